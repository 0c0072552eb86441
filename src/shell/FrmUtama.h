#pragma once
// The main window: hosts the child windows (lists, menus, reports) maximised in its work area,
// owns the entry windows, and carries the ribbon of the operator's rights.
#include "platform/Forms.h"

#include <QColor>
#include <QMainWindow>
#include <QPixmap>

class QMdiArea;

class FrmUtama : public QMainWindow, public platform::SingleForm<FrmUtama>
{
    Q_OBJECT
public:
    FrmUtama();
    void FormLoad();

    // Focusing a child window: the first focusing loads it and shows it maximised in the work
    // area; a later one brings it to the front without loading it again. Without a main
    // window (tests, tools) the window is shown on its own.
    template <class T>
    static T *Fokus()
    {
        const bool baru = !T::IsLoaded();
        T *w = T::Load();
        if (FrmUtama *m = Get())
            m->tampilkanAnak(w, baru);
        else
            w->show();
        return w;
    }
    void tampilkanAnak(QWidget *child, bool baru);
    // Focuses the home page (what "Keluar" of a list, menu or report window does before it
    // closes itself).
    static void FokusBeranda();
    QMdiArea *area() const { return m_area; }

    // The ribbon skin's colour and background picture (the themed window look).
    QColor warnaSkin() const;
    QPixmap gambarSkin() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiArea *m_area = nullptr;
};
