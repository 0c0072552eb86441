#pragma once
// The notice that the program is waiting for its database file because another copy holds it
// locked (a posting in progress, or a copy stopped in the middle of one). While a
// `PenantiDatabase` lives, a step that finds the file busy waits for it (see Sibuk); once the
// wait has lasted TampilSetelahMs, this window shows the file and how long the program has
// waited. Closing it stops the wait: the step then fails as for a file that cannot be opened.
#include "db/Sibuk.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLabel;

class FrmTungguDatabase : public QWidget, public platform::SingleForm<FrmTungguDatabase>
{
    Q_OBJECT
public:
    FrmTungguDatabase();
    void FormLoad();
    // The seconds waited so far.
    void tampilkanWaktu(qint64 msMenunggu);

    QLabel *Label1 = nullptr;
    QLabel *LblLokasi = nullptr;
    QLabel *LblWaktu = nullptr;

Q_SIGNALS:
    // The operator closed the notice: stop waiting.
    void ditutup();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    platform::FormBuilder m_ui;
};

// Waits for a busy database file for as long as it lives, with the notice above.
class PenantiDatabase
{
public:
    PenantiDatabase();
    ~PenantiDatabase();
    PenantiDatabase(const PenantiDatabase &) = delete;
    PenantiDatabase &operator=(const PenantiDatabase &) = delete;

    static constexpr qint64 TampilSetelahMs = 500;

private:
    bool tunggu(qint64 msMenunggu);

    Sibuk::Penunggu m_lama;
    bool m_dibatalkan = false;
    bool m_selesai = false;
};
