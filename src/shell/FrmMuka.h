#pragma once
// The home page: the maximised child window behind every work window, with the wallpaper, the
// system's title and a live clock. Leaving a work window focuses it.
#include "platform/Forms.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QTimer;

class FrmMuka : public QWidget, public platform::SingleForm<FrmMuka>
{
    Q_OBJECT
public:
    FrmMuka();
    void FormLoad();

    // Loads "wallpaper.jpg" of the program folder again; a missing or unreadable file keeps
    // the picture shown before, and so does one that is no plain file (a pipe, a device) or is
    // larger than BatasWallpaper. A file unchanged since it was shown is not read again.
    void AturBackground();
    // The largest wallpaper file read (and copied by the back office): a photograph of a good
    // camera is a tenth of it.
    static constexpr qint64 BatasWallpaper = 64 * 1024 * 1024;
    // The title, into the title label and the main window's caption.
    void MenampilkanTitleBar();
    // Refreshes the clock (every tick of TimerJam).
    void AturPenampilanJam();

    QLabel *LblLihatSekarang = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *TxtJudul = nullptr;
    QLabel *imgKotak = nullptr;
    QTimer *TimerJam = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void aturJam();
    // The file the picture shown came from: its time and size.
    QDateTime m_waktuWallpaper;
    qint64 m_ukuranWallpaper = -1;
    void aturTataLetak();
};
