#pragma once
// Window lifetimes as the system knows them: one instance of each window, loaded on first use
// (its load step runs once), shown without waiting, unloaded by closing; and owned windows,
// which keep above their owner and disable it until they close, without being its Qt child
// (a disabled Qt parent would disable them too).
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// Base of the single-instance windows. `T` derives from QWidget (or a subclass) and has a
// public `void FormLoad()` that runs once when the window is loaded.
//
// A window counts as loaded from its load until it is closed, whichever way it is closed
// (Unload, its own close box, its owner closing it): an accepted close clears the
// WA_DeleteOnClose that Load sets, so a window waiting for its deferred deletion is already
// unloaded and the next Load makes a new one.
template <class T>
class SingleForm
{
public:
    static T *Load()
    {
        if (!live()) {
            T *form = new T();
            form->setAttribute(Qt::WA_DeleteOnClose);
            slot() = form;
            form->FormLoad();
        }
        // Even a window that closed itself in its load is returned (its caller may read it).
        return slot().data();
    }
    static T *Get() { return live(); }
    static bool IsLoaded() { return live() != nullptr; }
    static void Show()
    {
        T *form = Load();
        if (form)
            form->show();
    }
    // Closes the window; a close that the window refuses leaves it loaded.
    static bool Unload()
    {
        T *form = live();
        if (!form)
            return true;
        if (form->close()) {
            slot().clear();
            return true;
        }
        return false;
    }
    // Forget the instance when it is deleted without Unload (tests, the main window's end).
    static void Forget() { slot().clear(); }

private:
    static QPointer<T> &slot()
    {
        static QPointer<T> instance;
        return instance;
    }
    static T *live()
    {
        T *form = slot().data();
        return (form && form->testAttribute(Qt::WA_DeleteOnClose)) ? form : nullptr;
    }
};

// Shows `window` (a top-level window without a Qt parent) owned by `owner`: it stays above the
// owner, and with `disableOwner` the owner is disabled until the window closes, hides or is
// deleted, when the owner is enabled and activated again.
//
// The window manager learns the owner before the window is first mapped (a transient set later
// is not always honoured), so a click on the owner never brings it over the window. While the
// owner is disabled, activating it (a click on it, the task bar) activates the window instead,
// as a disabled owner cannot be activated on the original platform; the owner takes no keys in
// that time.
void showOwned(QWidget *window, QWidget *owner, bool disableOwner = true);

// Places a top-level window in the middle of its screen's work area (a window that opens
// "centred on the screen"); its size stays.
void centreOnScreen(QWidget *window);

// Loads Qt's image-format plugins on a thread of its own, once. A sub-window of the main
// window's work area takes the style's standard title-bar icons as it is made, and Qt then asks
// every image-format plugin whether it reads their files: started early, that loading is done
// beside the start-up instead of in the main window's first paint. The application waits for
// the thread before it ends.
void loadImageFormatsAhead();

// The owner a window was shown with, or null.
QWidget *ownerOf(const QWidget *window);

// The frame of a top-level window as its window table gives it: its border, whether it has a
// control box (the close box with the window menu) and minimise and maximise boxes, whether it
// is shown in the task bar, and its client area in twips.
enum class Border {
    None,    // no border and no title bar
    Fixed,   // a fixed single or fixed dialog border: the window keeps its size
    Sizable, // a sizable border
};
struct WindowFrame
{
    Border border = Border::Fixed;
    bool controlBox = true;
    bool minButton = false;
    bool maxButton = false;
    bool taskbar = true;
    int width = 0; // twips; 0 leaves the size as it is
    int height = 0;
};

// Gives `window` (a top-level window, before it is first shown) its frame: the window-manager
// hints of the border and of each box, and the size (fixed for the fixed borders and for a
// window without a border that has a size). From then on an empty title shows as an empty title
// bar, never as the program's name that the window system puts in its place; and a window without
// a minimise box that the window manager minimises anyway (some always offer it) comes straight
// back, so an owned window never vanishes and leaves its owner disabled.
void setFrame(QWidget *window, const WindowFrame &frame);

// The window's tab order begins with `first`, in that order (so the first of them takes the
// focus when the window opens with no control chosen), and every other control that Tab
// reaches follows in its present order.
void beginTabOrder(const QList<QWidget *> &first);

// Runs `work` once, from the event loop, after the first widget of a visible window has been
// painted: for work in the background that should not delay the first window the user sees. In
// a run that paints nothing (no window shown) the work never runs. The work belongs to `owner`
// (the window that asks for it; null: the application): an owner that goes before anything is
// painted takes it along, so it never runs at some later window's paint.
void afterFirstPaint(QObject *owner, std::function<void()> work);

} // namespace platform
