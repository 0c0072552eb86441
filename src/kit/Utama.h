#pragma once
// What the windows of the subsystems ask of the main window, without its class: the owner of
// owned windows, the work area that hosts child windows, the home page, the skin, and a window
// of another subsystem opened by its kind. The main window registers itself when it is made
// and leaves when it goes; without one (tests, tools) windows are shown on their own, owned by
// nothing, and keep their own colours.
#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

class QMdiArea;
class QWidget;

class Utama
{
public:
    // The windows one subsystem opens in another. The start-up's own table maps each kind to
    // its window, so the subsystem that asks needs none of the other's headers.
    enum class Jenis {
        ImportBarang,        // the item import, a child window
        LembarBarcode,       // the label sheet, owned (the main window stays usable)
        BarcodeBarang,       // the item barcode window, owned (the main window stays usable)
        LaporanBayarHutang,  // the payables' payments report, a child window
        LaporanBayarPiutang, // the receivables' payments report, a child window
        ReturJual,           // the sales return entry, owned
        ReturJualTabel,      // the sales returns list, a child window
        ReturBeli,           // the purchase return entry, owned
        ReturBeliTabel,      // the purchase returns list, a child window
    };
    // What opens a kind; `kode` is the item code a barcode window opens with (none: empty).
    using Pembuka = void (*)(Jenis jenis, const std::optional<QString> &kode);

    virtual ~Utama();

    // The registered main window, or nullptr.
    static Utama *Get();
    // The main window as the owner of owned windows (nullptr without one).
    static QWidget *jendela();

    // Focusing a child window: the first focusing loads it and shows it maximised in the work
    // area; a later one brings it to the front without loading it again. Without a main
    // window the window is shown on its own.
    template <class T>
    static T *Fokus()
    {
        const bool baru = !T::IsLoaded();
        T *w = T::Load();
        // A window that closed itself while loading is not shown.
        if (!w || !T::IsLoaded())
            return w;
        if (Utama *m = Get())
            m->tampilkanAnak(w, baru);
        else
            w->show();
        return w;
    }
    // Focuses the home page (what "Keluar" of a list, menu or report window does before it
    // closes itself); nothing without a main window.
    static void FokusBeranda();
    // Opens a window of another subsystem by its kind.
    static void buka(Jenis jenis, const std::optional<QString> &kode = std::nullopt);
    // The start-up's table of kinds, set once when the window library loads.
    static void pasangPembuka(Pembuka pembuka);

    virtual QWidget *widget() = 0;
    virtual QMdiArea *area() const = 0;
    virtual void tampilkanAnak(QWidget *child, bool baru) = 0;
    virtual void fokusBeranda() = 0;
    // The ribbon skin's colour and background picture (the themed window look).
    virtual QColor warnaSkin() const = 0;
    virtual QPixmap gambarSkin() const = 0;

protected:
    // The main window registers itself once it is made, and leaves before it is taken apart.
    static void pasang(Utama *utama);
    static void lepas(Utama *utama);
};
