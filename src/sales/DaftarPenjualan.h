#pragma once
// The sales list's rules: which saved sales a fill by date range lists (the terms, operator,
// sales, customer and doctor filters, in invoice-number order), what a search over the whole
// history finds, the 18 cells of a listed sale and the total of the listed grand totals. The
// sales list window (CcJualTabel) only shows what these give.
#include "core/DaftarDokumen.h"
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "till/Penjualan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace DaftarPenjualan {

// The columns of a listed row, from the row's own text (the running number). The view, the
// detail window and the cancel window read the invoice number from KolFaktur of the selected
// row; the detail window shows KolFaktur to KolGrandTotal.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolHari,
    KolJatuhTempo,
    KolGrandTotal,
    KolReturRp,
    KolOperator,
    KolPemisah,
    KolSalesKode,
    KolSalesNama,
    KolSalesTelpon,
    KolPelangganKode,
    KolPelangganNama,
    KolPelangganAlamat,
    KolPelangganTelpon,
    KolKeterangan,
    JumlahKolom
};
static_assert(KolFaktur == DaftarDokumen::KolomFaktur && KolGrandTotal == KolFaktur + DaftarDokumen::JumlahKepalaDetail - 1);

using DaftarDokumen::JudulKolom;
// The 18 columns in order.
const QList<JudulKolom> &kolom();

// The text of every row's divider column.
QString pemisah();

// The filters of a fill by range as their boxes hold them. A box whose text reads "semua" in any
// letter case, blanks around it ignored, is no filter; otherwise its text is compared as it
// stands (untrimmed), without regard to letter case. The terms box: "tunai" (so read) lists the
// sales whose terms equal its text, any other text every sale whose terms are not "TUNAI".
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString operatorNama = QStringLiteral("SEMUA");
    QString salesKode = QStringLiteral("SEMUA");
    QString pelangganKode = QStringLiteral("SEMUA");
    QString dokterKode = QStringLiteral("SEMUA");
};

using DaftarDokumen::Hasil;

// A fill by range: the sales dated from `mulai` to `sampai` that meet every filter, ordered by
// invoice number; the Keterangan column stays empty. Throws db::DbError when the read fails.
Hasil isi(const Filter &filter, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// A search over the whole history, ignoring dates and filters: every sale whose invoice number,
// terms, customer code and customer name joined (an empty one adds nothing) contain the typed
// text, letter case ignored. The text is bound inside a pattern with a wildcard on each side;
// "%" and "_" typed into it keep their meaning as wildcards. No order is imposed; the
// Keterangan column is filled. An empty text lists every sale. Throws db::DbError.
Hasil cari(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// isi() and cari() with the rows as read, for the list to keep as they are (the same texts).
using HasilDaftar = DaftarDokumen::HasilDaftar;
HasilDaftar isiDaftar(const Filter &filter, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
HasilDaftar cariDaftar(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The statement of a fill or a search and its bound values, as isi() and cari() run it.
struct Pernyataan
{
    QString sql;
    QVariantList nilai;
};
Pernyataan pernyataanIsi(const Filter &filter);
Pernyataan pernyataanCari(const QString &teks);

// The sum of the leading numbers of the rows' grand totals (returns are not subtracted).
double total(const QList<QStringList> &baris);
// The total as the list shows it: rounded half to even to whole units, grouped ("1,250,000").
using DaftarDokumen::teksTotal;

// A listed sale as it is stored, for viewing it again in the till: its header (nullopt when no
// row carries the number any more, a sale cancelled from another copy) and its lines, both as
// the till shows them (PenjualanKasir::bacaKepala, bacaDetail).
struct Tersimpan
{
    std::optional<DataPenjualan> kepala;
    QList<BarisKeranjang> baris;

    // The sale the till shows for viewing: these lines (the unit profit left empty) and the
    // header's values over `dasar`, what the till shows before them (without a header row the
    // till's own header stays), stored, so the till shows it read-only and never saves it again.
    DataPenjualan untukDilihat(const DataPenjualan &dasar) const;
};
// Throws db::DbError when the sale cannot be read.
Tersimpan bacaTersimpan(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace DaftarPenjualan
