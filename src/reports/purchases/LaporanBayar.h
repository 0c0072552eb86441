#pragma once
// The instalment histories' rules, one set of rules with two parameter sets (the payable
// instalments on BayarHutang, the receivable ones on BayarPiutang): which instalments a period
// and the party filter list (one row per instalment, in the order the table gives them), the
// eight cells of a row, the total of the rounded amounts, the party card of the filter's code
// and the printed history on A4 with the party lines in every page head. The windows
// EeLaporanBayarHutang and EeLaporanBayarPiutang only show what these give.
#include "core/CariPihak.h"
#include "db/ModVariableGlobal.h"
#include "debts/DaftarHutang.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace LaporanBayar {

using Sisi = DaftarHutang::Sisi;

// The cells of a row, from the row's number on.
enum Kolom { KolNo, KolFaktur, KolTanggal, KolFakturDebt, KolKode, KolNama, KolTunai, KolOperator, JumlahKolom };

// The texts and names that differ between the two histories.
struct Teks
{
    QString judul;                    // "HISTORY ANGSURAN HUTANG"
    const char *kotak;                // the party filter box "TxtSuplierKode"
    QString labelKotak;               // its caption "KODE SUPLIER"
    CariPihak::Tabel tabelPihak;      // the party master
    const char *tabelMaster;          // "MASTERSUPLIER"
    std::array<const char *, 4> kartu;  // the card's value labels: code, name, address, telephone
    std::array<QString, 4> labelKartu;  // their captions "Kode Suplier", ...
    std::array<QString, 4> cetakPihak;  // the printed party lines "Kode Suplier", ..., "Telp. Suplier"
    QString kolomDebt, kolomKode, kolomNama;      // the list's heads "Faktur Hutang", "Kode Suplier", ...
    QString cetakDebt, cetakKode, cetakNama;      // the printed heads "FakturHutang", "KodeSuplier", ...
};
const Teks &teks(Sisi sisi);

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
// The eight columns of the list, in order.
QList<JudulKolom> kolom(Sisi sisi);

// The period and the party box as the window holds them. The party text reading "semua" (any
// letter case, blanks around it ignored) is no filter; any other text, the empty text of a fresh
// window included, lists the instalments whose party code equals it trimmed, letter case ignored.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString pihak;
};

struct Pernyataan
{
    QString sql;
    QVariantList nilai;
};
Pernyataan pernyataan(Sisi sisi, const Filter &f);

// The listed rows: the date as "dd-mm-yyyy", the amount as a whole number (its leading number,
// half to even, plain digits: a stored "1,500" lists as 1), a column without a value an empty
// cell. Throws db::DbError when the read fails.
QList<QStringList> isi(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The total of the listed amounts as its label shows it ("2,200"); empty for an empty list.
QString total(const QList<QStringList> &baris);

// The rows and their total from one pass (the total of the rounded amounts as they are written
// into the cells: the same as total(baris), without reading the cells back).
struct Hasil
{
    QList<QStringList> baris;
    QString total;
};
Hasil isiDenganTotal(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same with the rows as read, for the list to keep as they are (their texts the same).
struct HasilDaftar
{
    platform::ListRows baris;
    QString total;
};
HasilDaftar isiDaftar(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The party card of the filter's text: the first party whose code equals the text trimmed, its
// four values trimmed; with none, the text as typed and three empty values. Throws db::DbError
// when the lookup fails.
std::array<QString, 4> kartu(Sisi sisi, const QString &pihak);

// What the printed history reads from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;          // the list's rows as shown
    QString tgl1, tgl2;                // the printable copies of the two dates
    QString pihak;                     // the party box's text, unchanged
    QString nama, alamat, telpon;      // the card's name, address and telephone
    QString judul;                     // the title label
    CetakLaporan::KepalaToko toko;     // the shop's header lines
};
// The printed history: Verdana 7 on A4, 60 rows a page, a page break after a page of 50 rows or
// more; the standard head, the period and the four party lines, the column heads between two
// rules of 119 "_", one line a row (the party's name cut to 15 characters), and under every page
// a rule and an empty line: no total and no print stamp.
CetakLaporan::Cetakan susunCetak(Sisi sisi, const Cetak &c);

} // namespace LaporanBayar
