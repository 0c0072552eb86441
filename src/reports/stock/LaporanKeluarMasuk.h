#pragma once
// The stock-movement report's rules: which movements a period and its three filters list (in the
// order the log gives them), the twelve cells of a row, the chosen item's labels, the totals in
// and out, the title and print button by the direction, and the three printouts (all movements,
// incoming, outgoing). The window EeLaporanKeluarMasuk only shows what these give.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace LaporanKeluarMasuk {

// The cells of a row.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolKode,
    KolNama,
    KolStokLama,
    KolMasuk,
    KolKeluar,
    KolStokBaru,
    KolOperator,
    KolStatus,
    KolKeterangan,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The period and the three filters as the window holds them. Each filter whose text reads
// "semua" (any case, blanks around it ignored) is none; any other text, its blanks removed, must
// equal the column, letter case ignored (so "MASUK" matches the stored "Masuk").
struct Filter
{
    QDate mulai, sampai; // both days included
    QString arah = QStringLiteral("SEMUA");
    QString operatorNama = QStringLiteral("SEMUA");
    QString kode = QStringLiteral("SEMUA");
};

// The listed rows, numbered from 1. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as read, for the list to keep as they are (the same texts).
platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The item of the code filter's text, looked up as it stands (blanks not removed) in its stored
// form: its decoded code and name and its category; none when no item has that code.
struct Barang
{
    QString kode, nama, kategori;
};
std::optional<Barang> barang(const QString &kodeTeks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The entries of the item filter after "SEMUA": every item's decoded code, in the table's order.
QStringList kodeBarang(const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The totals of the listed quantities in and out, rounded half away from zero and grouped
// ("1,235"); both empty for an empty list.
struct Total
{
    QString masuk, keluar;
};
Total total(const QList<QStringList> &baris);
Total totalDaftar(const platform::ListRows &baris);

// Which print button the direction shows.
enum class Tombol { Semua, Masuk, Keluar, Tetap /* any other text: the buttons stay */ };
struct Judul
{
    QString teks;
    Tombol tombol;
};
// By the direction text trimmed, case ignored: "semua", "masuk", "keluar"; any other text gives
// an empty title and leaves the buttons.
Judul judul(const QString &arah);

// What the printouts read from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;
    QString judul;
    QString tgl1, tgl2;
    QString kode, nama, kategori; // the code filter's text and the item labels
    QString operatorTeks;
    QString masuk, keluar; // the total labels
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
enum class Jenis { Semua, Masuk, Keluar };
// All movements: Verdana 6 on A4, 80 rows a page, a break after 50; incoming and outgoing:
// Verdana 7, 60 rows a page. Each page: head A with the five filter lines, the rows, the totals
// and the print stamp.
CetakLaporan::Cetakan susunCetak(const Cetak &c, Jenis jenis);

} // namespace LaporanKeluarMasuk
