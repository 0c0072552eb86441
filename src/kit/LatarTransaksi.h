#pragma once
// The transaction backdrop: a full-screen window without border or title bar, out of the task
// bar, behind the transaction window it owns (the till, the purchase entry). Its load takes the
// input colour of the palette and then the main window's ribbon picture and colour; once shown
// it shows its transaction window owned by itself, so that window always stays in front; a
// click on it hands the focus to that window; Keluar() lets it go 200 ms later.
//
// A backdrop derives from it and from platform::SingleForm, names its window in jendela() and
// its own unloading in the constructor, and may prepare its window before it is shown.
#include <QWidget>
#include <functional>

class QTimer;

class LatarTransaksi : public QWidget
{
    Q_OBJECT
public:
    // `tutup` unloads the backdrop (its SingleForm's Unload).
    LatarTransaksi(const QString &nama, std::function<void()> tutup);

    // Starts the timer whose first tick unloads the backdrop.
    void Keluar();

    QTimer *Timer1 = nullptr;

protected:
    // The themed look of the load, then maximised.
    void terapkanTampilan();
    // The transaction window the backdrop owns, or null while it is not loaded.
    virtual QWidget *jendela() const = 0;
    // Called once before the window is first shown owned (the till is maximised).
    virtual void siapkanJendela(QWidget *jendela);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
};
