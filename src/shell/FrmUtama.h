#pragma once
// The main window: hosts the child windows (lists, menus, reports) maximised in its work area,
// owns the entry windows, and carries the ribbon of the operator's rights. Closing it closes
// its children and asks for the exit confirmation while the close guard nCegahTutup is set.
#include "kit/Utama.h"
#include "platform/Forms.h"

#include <QColor>
#include <QMainWindow>
#include <QPixmap>

class QMdiArea;
class QMdiSubWindow;

namespace platform {
class Ribbon;
}

class FrmUtama : public QMainWindow, public platform::SingleForm<FrmUtama>, public Utama
{
    Q_OBJECT
public:
    FrmUtama();
    void FormLoad();
    // Starts drawing the ribbon buttons' pictures on a thread of their own, so that the main
    // window finds them drawn when it builds its ribbon.
    static void siapkanGambarPita();

    // Child windows, the home page and the skin as the kit asks for them (kit/Utama.h);
    // Fokus<T>() comes with it.
    using platform::SingleForm<FrmUtama>::Get;
    QWidget *widget() override { return this; }
    void tampilkanAnak(QWidget *child, bool baru) override;
    // Focuses the home page (what "Keluar" of a list, menu or report window does before it
    // closes itself).
    static void FokusBeranda();
    void fokusBeranda() override { FokusBeranda(); }
    QMdiArea *area() const override { return m_area; }
    // The child windows open in the work area, front first.
    QList<QWidget *> anak() const;

    // The ribbon skin's colour and background picture (the themed window look).
    QColor warnaSkin() const override;
    QPixmap gambarSkin() const override;
    platform::Ribbon *pita() const { return ACPRibbon1; }

    // The title rules: the 'TitleBar' row, then judul.ini, then the product title.
    void MenampilkanTitleBar();
    void bacaJUDULini();
    // Each activation: the login window goes, the title is set again.
    void Form_Activate();
    // A ribbon button: opens its window. Ids of buttons the ribbon does not hold do nothing.
    void ACPRibbon1_ButtonClick(const QString &id, const QString &caption);

    // True once the main window is closing for good (guard 0): windows it owned then do not
    // hand control back to it.
    bool berakhir() const { return m_berakhir; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void bangunPita();
    // Closes every child window; false when one refused.
    bool tutupSemuaAnak();

    QMdiArea *m_area = nullptr;
    platform::Ribbon *ACPRibbon1 = nullptr;
    QObject *m_penjagaAnak = nullptr;
    bool m_berakhir = false;
};
