#pragma once
// The batch code generator: a child window of the main window that makes a batch of sequential
// codes (a prefix of up to three characters and a seven-digit number) and hands it over as a
// spreadsheet. The batch is written by KodeOtomatisBatch::Penulis in a worker thread; the window
// shows the progress meanwhile and stays usable.
#include "KodeOtomatisBatch.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QTimer;

class FrmKodeOtomatis : public QWidget, public platform::SingleForm<FrmKodeOtomatis>
{
    Q_OBJECT
public:
    FrmKodeOtomatis();
    void FormLoad();

    // Starts a run: empty the table, write the codes, hand the workbook over.
    void CmdEksport_Click();
    void CmdKeluar_Click();

    bool berjalan() const { return m_penulis->berjalan(); }
    KodeOtomatisBatch::Penulis *penulis() const { return m_penulis; }
    const platform::FormBuilder &ui() const { return m_ui; }

Q_SIGNALS:
    // A run has ended (after the hand-over or the failure message).
    void selesai();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void tampilkanKemajuan();
    void Eksport(bool ok, const QString &alasan);
    void akhiri();

    platform::FormBuilder m_ui;
    KodeOtomatisBatch::Penulis *m_penulis = nullptr;
    QTimer *m_kemajuan = nullptr;
    QString m_prefix;
    qint64 m_jumlah = 0;
};
