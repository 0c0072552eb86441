#pragma once
// The purchases per supplier report's rules: the purchases of a period by terms and supplier
// (the filter table of the sales per customer report, Saringan::Syarat::bayarPihak), the nine
// cells, the total of the grand totals, the title by the terms and the printout with the
// supplier's card in every head and the totals at every foot.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanBeliPerSuplier {

enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolJatuhTempo,
    KolSuplierKode,
    KolSuplierNama,
    KolGrandTotal,
    KolOperator,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString suplierKode; // empty: the purchases whose supplier code is empty
};

// The listed rows in the database's order: dates dd-mm-yyyy, the grand total as stored. Throws
// db::DbError.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The total of the grand totals as its label shows it (rounded half to even, grouped); empty for
// an empty list.
QString total(const QList<QStringList> &baris);

// "LAPORAN PEMBELIAN PERSUPLIER", with " TUNAI" or " KREDIT" after it by the terms text; any
// other text empty.
QString judul(const QString &tunaiKredit);

struct Cetak
{
    QList<QStringList> baris;
    QString judul, tgl1, tgl2;
    QString suplierKode, nama, alamat, telpon; // the box's text and the card
    QString total;                             // the total label's text
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// A4, Verdana 7, 60 rows a page, a break after 50; the card in every head, the count, total and
// print stamp at every foot; an empty list prints nothing.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanBeliPerSuplier
