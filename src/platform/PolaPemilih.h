#pragma once
// The frame of the till's owned windows, and the combo boxes whose choice from the list acts at
// once. The pickers' keys and clicks are the list window base's (platform/JendelaDaftar.h).
#include <QLineEdit>
#include <QWidget>

class QComboBox;
#include <functional>

namespace PolaPemilih {

// The frame of the till's owned windows: a fixed dialog border without minimise or maximise box,
// the client area in twips, and the window's name.
void bingkai(QWidget *jendela, const QString &nama, int lebar, int tinggi);

// Runs `aksi` when an entry is chosen from the combo's list (the pop-up or the arrow keys), not
// when Enter confirms a text typed into it: what is typed counts for the moment only.
void saatDipilih(QComboBox *combo, std::function<void()> aksi);

} // namespace PolaPemilih
