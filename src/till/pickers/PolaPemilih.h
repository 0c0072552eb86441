#pragma once
// The keyboard and mouse conventions the till's list windows share (the item and customer
// pickers and the held-sales list): the window sees every key first; Ctrl+K or Alt+K leaves,
// Ctrl+P or Alt+P puts the focus into the list, Esc closes, Enter in the list or a double click
// on it chooses (also with no row selected), and each activation puts the focus into the search
// box. Also the combo boxes of the till whose choice from the list acts at once.
#include <QLineEdit>
#include <QWidget>

class QComboBox;
#include <functional>

namespace platform {
class StripedList;
}

namespace PolaPemilih {

struct Aksi
{
    std::function<void()> pilih;  // Enter in the list, a double click on it
    std::function<void()> keluar; // Ctrl+K, Alt+K
    std::function<void()> esc;    // Esc
};

// The frame of the till's owned windows: a fixed dialog border without minimise or maximise box,
// the client area in twips, and the window's name.
void bingkai(QWidget *jendela, const QString &nama, int lebar, int tinggi);

void pasang(QWidget *jendela, platform::StripedList *daftar, QLineEdit *cari, Aksi aksi);

// The row the window acts on: the selected one (a filled list has the first selected until
// another is chosen; a blank filler row counts as a row), -1 for an empty list.
int barisTerpilih(const platform::StripedList *daftar);

// Runs `aksi` when an entry is chosen from the combo's list (the pop-up or the arrow keys), not
// when Enter confirms a text typed into it: what is typed counts for the moment only.
void saatDipilih(QComboBox *combo, std::function<void()> aksi);

} // namespace PolaPemilih
