#pragma once
// The steps the two item-label windows (the label sheet and the item barcode window) share: the
// code list, the lookup that fills the name and price boxes, and the label size of the size box.
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace PolaLabel {

// A code or size box: typed text and a drop-down list (typed text is never completed, as in
// every table combo box, so a typed code is looked up as typed) and no measuring of a long list.
void siapkanKotak(QComboBox *kotak);

// Fills the code list with every item's code, in the table's order; the box's text is left
// empty and nothing is selected. Nothing else runs while it fills. A list that cannot be read is
// told over the box's window.
void isiDaftarKode(QComboBox *kode);

// Looks the code up and writes the item's name and its price ("Rp.15,000") into the two boxes,
// or empties both when no item has the code; when the table cannot be read they keep their
// texts. The boxes are written without running their own change steps: the caller draws once.
void tampilkanDataBarang(const QString &kode, QLineEdit *nama, QLineEdit *harga);

// The label height of a size text in twips: its leading number, 0 when there is none. A
// negative size, one above ten inches, or a number the codec refuses ("1e309", "NaN", "0x10",
// other scripts' digits, Angka::periksaKetikan) is refused (nullopt) and the labels keep theirs.
std::optional<double> ukuran(const QString &teks);
// The same as a window applies the size box: a number the codec refuses is told (the message
// naming the box "Ukuran", over `jendela`) once for each text, `diberitahu` keeping the text last
// told, so the window that applies its size at every activation (the message's own closing among
// them) does not tell it again.
std::optional<double> terapkanUkuran(QWidget *jendela, const QString &teks, QString &diberitahu);

// The look of the headings "Kode" and "Ukuran": blue MS Sans Serif 10 on the window, sized to
// the text.
void aturJudul(QLabel *judul);

} // namespace PolaLabel
