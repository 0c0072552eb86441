#pragma once
// The menu windows of the transaction side (the sales menu, the purchase menu): children of the
// main window with a title, two frames of candy buttons and "Keluar" at the bottom right. Their
// look, the rights check that runs at every activation, and the place of "Keluar" on resizing.
#include <QList>
#include <functional>

class QGroupBox;
class QPushButton;
class QWidget;

namespace PolaMenu {

// The themed look: the menu takes the list look (the skin picture and colour), its frames the
// palette's PictureRegistrasi, the buttons' face the menu's colour, "Keluar" the blue scheme.
void terapkanTampilan(QWidget *menu, const QList<QGroupBox *> &bingkai, const QList<QPushButton *> &tombol,
                      QPushButton *keluar);

// Runs `aturTombol` (the menu's rights check) each time the menu becomes the active child window
// of the main window, or the active window when it stands alone; and keeps `keluar` at 1600
// twips from the right and 1000 from the bottom whenever the menu is resized.
void pasang(QWidget *menu, QPushButton *keluar, std::function<void()> aturTombol);

} // namespace PolaMenu
