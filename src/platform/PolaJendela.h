#pragma once
// Window patterns every window shares: the keyboard conventions
// (the window sees every key before its focused control and acts on Ctrl+letter or Alt+letter,
// Shift not held, or on a key pressed alone) and the
// window's activation (as a top-level window, or as a child window inside the main window).
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace PolaJendela {

class Pintasan : public QObject
{
public:
    explicit Pintasan(QWidget *jendela);
    ~Pintasan() override;

    // Ctrl+`tombol` and Alt+`tombol` run `aksi` while `boleh` holds; a key the window takes runs
    // nothing else (neither the focused control nor a button's underlined letter).
    void tambah(Qt::Key tombol, std::function<bool()> boleh, std::function<void()> aksi);
    // The key alone, without Shift, Ctrl or Alt (Esc of the till's pickers), likewise.
    void tambahTanpaPengubah(Qt::Key tombol, std::function<bool()> boleh, std::function<void()> aksi);
    // Keys the window acts on go on to the focused control as well, once, while the window is
    // still open (the master lists and entries: Ctrl+E edits and the search box still moves its
    // cursor); never to a button's underlined letter, so a key acts only once.
    void teruskan(bool ya) { m_teruskan = ya; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entri
    {
        Qt::Key tombol;
        bool tanpaPengubah;
        std::function<bool()> boleh;
        std::function<void()> aksi;
    };
    const Entri *cocok(QObject *watched, QEvent *event) const;

    QPointer<QWidget> m_jendela;
    std::vector<Entri> m_entri;
    bool m_teruskan = false;
    bool m_meneruskan = false; // the key going on to the control is not a new key
};

// Runs `aksi` each time `jendela` becomes the active window, or the active child window of the
// main window.
void padaAktif(QWidget *jendela, std::function<void()> aksi);

// The question before a value of a choice list (categories, units) is deleted: "Hapus <value>  ?"
// with Yes and No, over `jendela`, the window that asks. True for Yes.
bool tanyaHapusNilai(QWidget *jendela, const QString &nilai);

// A button that is visible and enabled in its window (what a key acts on).
bool tersedia(const QWidget *tombol);

// The background of a window or a group.
void warnai(QWidget *w, const QColor &warna);
// The background of a box or group, its text area included.
void warnaiKotak(QWidget *w, const QColor &warna);
// The colour of a label's text (and of a box's).
void warnaTeks(QWidget *w, const QColor &warna);

// Sets a text only when it differs, so a live recalculation repaints nothing that stays.
template <class W>
void aturTeks(W *w, const QString &teks)
{
    if (w && w->text() != teks)
        w->setText(teks);
}

} // namespace PolaJendela
