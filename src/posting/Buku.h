#pragma once
// The money books: one Kas row for every movement of money, one Piutang row per credit sale and
// one Hutang row per credit purchase. Each poster fills the values its document gives:
//
//   posting::BarisKas kas;
//   kas.faktur = faktur; kas.tanggal = tanggal; kas.kategori = posting::KategoriKas::Pembelian;
//   kas.pengeluaran = grandTotal; kas.keterangan = QStringLiteral("Pembelian: ") + faktur;
//   kas.namaOperator = operator;
//   kas.status = QStringLiteral("Pengeluaran"); kas.arah = QStringLiteral("pengeluaran");
//   posting::tulisKas(kas);
//
// A cancel or a return changes the first row of the document's number through the row writer
// (posting::ubahPertama, posting::tambahkan). Runs in the caller's transaction; throws
// db::DbError.
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace posting {

// The six Kategori texts of the automatic postings.
namespace KategoriKas {
inline const QString Penjualan = QStringLiteral("Penjualan");
inline const QString Pembelian = QStringLiteral("Pembelian");
inline const QString ReturPenjualan = QStringLiteral("Retur Penjualan");
inline const QString ReturPembelian = QStringLiteral("Retur Pembelian");
inline const QString BayarHutang = QStringLiteral("Bayar Hutang");
inline const QString BayarPiutang = QStringLiteral("Bayar Piutang");
} // namespace KategoriKas

// The status of a new receivable or payable, and of one paid off.
inline const QString BelumLunas = QStringLiteral("Belum lunas");
inline const QString Lunas = QStringLiteral("Lunas");

struct BarisKas
{
    QString faktur;
    QDate tanggal;
    QString kategori;
    double pemasukan = 0;
    double pengeluaran = 0;
    QString keterangan;
    QString namaOperator;
    // Written by the automatic postings only; a manual entry leaves the column unwritten.
    std::optional<QString> status;
    QString arah; // PemasukanPengeluaran, in the poster's letter case
};
void tulisKas(const BarisKas &kas, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// A new receivable (Piutang, the customer's columns) or payable (Hutang, the supplier's): the
// amount is both the amount at creation and the amount still open; what was paid stays
// unwritten and the status is "Belum lunas".
struct BarisHutangPiutang
{
    QString faktur;
    QDate tanggal;
    QString tempo;      // the term as the document shows it
    QDate jatuhTempo;
    QString kode, nama; // the party
    double jumlah = 0;
    QString keterangan;
    QString namaOperator;
};
void tulisPiutang(const BarisHutangPiutang &piutang, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
void tulisHutang(const BarisHutangPiutang &hutang, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
