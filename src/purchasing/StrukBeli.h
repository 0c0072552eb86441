#pragma once
// The purchase's printed documents as print commands (NaskahCetak), without a printer:
// - the slip of the purchase the entry window shows, in one of its two models (rows of one
//   layout table: font size, rule, the heads of the cost columns, whether the new sale price
//   prints as a ninth column), and which model the entry keeps in the per-user setting
//   "Struk" / "Ukuran" / "Beli";
// - the detail listing of one stored purchase, as its detail window shows it.
#include "Pembelian.h"
#include "core/PengaturanToko.h"
#include "platform/NaskahCetak.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace StrukBeli {

enum class Model { Model1, Model2 };

// The stored model text, trimmed; "Model 1" while none is stored.
QString bacaModel();
// Stores the text upper-cased and trimmed ("MODEL 2"); false when the store cannot be written.
bool simpanModel(const QString &teks);
// "Model 2" in any letter case prints the second slip; every other text the first.
Model pilih(const QString &teks);

// What a slip prints: the purchase as the entry window shows it, and the rest at the moment of
// printing.
struct StrukPembelian
{
    DataPembelian beli;
    QString jatuhTempo;   // the caption of the due-date label
    QString namaOperator; // the operator logged in now
    QDateTime waktuCetak;
    // The shop's header lines of the settings row "Header", as stored; none without the row.
    std::optional<PengaturanToko::HeaderFooter> kepala;
};

// The slip on A4, from the printer set-up to the operator line: the three header lines (bold,
// untrimmed), the supplier, the lines 40 to a page under the rule and the heads (repeated on
// each page that holds lines), then the count and subtotal, the discount and grand total when
// there is a discount, the cash when there is some, the change when it is 0 or more, the due
// date on the last of those lines, the rule, and the number, time of printing and operator.
// Amounts are whole and grouped ("1,250,000"), each followed by ",-" but the grand total. The
// end of document is the caller's (NaskahCetak::cetakKe).
NaskahCetak susun(Model model, const StrukPembelian &struk);

// The detail listing: "DETAIL Pembelian", the six texts of the window's labels (number, date,
// terms, days, due date, supplier code) each on a line, the lines 1000 to a page under the rule
// and the heads, each row's running number and its eight cells (the list's rows, their own text
// first), and a closing rule (DaftarDokumen::susunDetail, the sale's listing too). Arial 7, the
// paper as the printer has it.
NaskahCetak susunDetail(const QStringList &kepala, const QList<QStringList> &baris);

} // namespace StrukBeli
