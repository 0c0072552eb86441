#pragma once
// The payables and receivables lists' rules, one set of rules with two parameter sets: the
// payables (Hutang, the suppliers) and the receivables (Piutang, the customers). A fill lists
// the debts of a date range that are not settled, for every party or one; a search lists those
// whose number, party and remark joined contain a text; each row carries the rowid of its debt,
// its thirteen cells and whether it is due; the fill's three totals. The list windows
// (JendelaHutang) only show what these give.
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "posting/Saldo.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace DaftarHutang {

enum class Sisi { Hutang, Piutang };

// What differs between the two sides: tables and columns, the texts of their windows and
// printouts, the ribbon right.
struct Parameter
{
    Sisi sisi;
    QString tabel;                          // "Hutang" / "Piutang"
    QString kolomKode, kolomNama;           // SuplierKode, SuplierNama / PelangganKode, ...
    QString kolomAwal, kolomDibayar, kolomSisa; // HutangAwal, HutangDibayar, Hutang / Piutang...
    QString tabelBayar, kolomFakturBayar;   // BayarHutang, FakturHutang / BayarPiutang, FakturPiutang
    posting::Pihak pihak;
    Hak::Kolom hak;                         // the ribbon's right: hutang / piutang
    QString judul;                          // "HUTANG" / "PIUTANG"
    QString labelPihak;                     // "SUPLIER" / "PELANGGAN"
    QString kepalaKode, kepalaNama;         // "Kode Suplier", "Nama Suplier"
    QString kepalaAwal, kepalaSisa;         // "Hutang Awal", "Sisa Hutang"
    QString labelAwal, labelSisa;           // the totals' captions
    QString pesanKosong;                    // "Daftar Hutang Kosong !     "
};
const Parameter &parameter(Sisi sisi);

// The columns of a listed debt; the printout and the instalment window read them by position.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTempo,
    KolJatuhTempo,
    KolKode,
    KolNama,
    KolAwal,
    KolDibayar,
    KolSisa,
    KolKeterangan,
    KolOperator,
    KolStatus,
    JumlahKolom
};
// The column heads and widths in twips, in order.
QList<QPair<QString, int>> kolom(Sisi sisi);

struct Baris
{
    qint64 id = 0;    // the debt row's rowid
    QStringList sel;  // the thirteen cells as the list shows them
    bool jatuhTempo = false; // due today or earlier: the row is red
};

// The fill's totals: the initial and paid amounts summed as they are, the remaining amount
// summed in whole units, rounded half to even at each addition. All three are held as doubles,
// so a sum of any stored amounts (1e23 and more) stays right instead of wrapping at a fixed
// width.
struct Total
{
    double awal = 0;
    double dibayar = 0;
    double sisa = 0;
    void tambah(double awal, double dibayar, double sisa);
    // As the labels show them: "1,234,567".
    QString teksAwal() const;
    QString teksDibayar() const;
    QString teksSisa() const;
};

struct Isi
{
    QList<Baris> baris;
    Total total;
};

// A fill: the debts dated from midnight of the first day to midnight of the last (both bound
// as dates) whose Status is not "Lunas" in any letter case, for every party when the party
// text trimmed is "semua" in any letter case, else for the party code equal to the text as it
// is; in ascending number order. `hariIni` decides what is due. Throws db::DbError (never an
// empty fill for a read that failed).
Isi isi(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &pihak, const QDate &hariIni,
        const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// A search: the open debts of the date range, of every party, whose number, party code, party
// name and remark joined end to end contain the text as typed (LIKE, bound; a typed "%" or "_"
// keeps its wildcard meaning, as a quote is any other character), in the table's order. No
// totals. Throws db::DbError: a failed read is never an empty result.
QList<Baris> cari(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &teks, const QDate &hariIni,
                  const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The same fill and search with the rows as they are read, for the list to keep as they are (the
// cells of Baris::sel; a cell's text made when it is painted or printed): each row's debt rowid
// and the rows that are due beside them; the search's totals stay zero.
struct Daftar
{
    platform::ListRows baris;
    QList<qint64> id;
    QList<int> jatuhTempo; // the due rows, in order
    Total total;
};
Daftar isiDaftar(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &pihak, const QDate &hariIni,
                 const QSqlDatabase &database = ModVariableGlobal::Koneksi());
Daftar cariDaftar(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &teks, const QDate &hariIni,
                  const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// A stored amount as a cell shows it: rounded half to even and grouped; empty when missing.
QString selJumlah(const QVariant &nilai);

// The party selector's choices: "SEMUA", then every code of the party table in its order.
QStringList pilihanPihak(Sisi sisi, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The party's name, address and telephone for the selector's text trimmed; nullopt when no
// party has that code ("SEMUA" included).
struct Pihak
{
    QString nama, alamat, telpon;
};
std::optional<Pihak> bacaPihak(Sisi sisi, const QString &kode,
                               const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace DaftarHutang
