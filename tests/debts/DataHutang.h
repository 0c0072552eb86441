#pragma once
// Debt rows for the tests of the payables and receivables: a row with its texts exactly as given.
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <QDate>
#include <QStringList>

namespace uji {

struct Debt
{
    QString faktur;
    QVariant tanggal{}; // a date left out is stored without a value (NULL)
    QVariant jatuhTempo{}; // likewise
    QString kode = QStringLiteral("S1");
    QString nama = QStringLiteral("Sumber Jaya");
    QVariant awal = QStringLiteral("1000");
    QVariant dibayar = QStringLiteral("0");
    QVariant sisa = QStringLiteral("1000");
    QVariant keterangan = QStringLiteral("ket");
    QVariant status = QStringLiteral("Belum lunas");
    QString tempo = QStringLiteral("1 Minggu");
};

// Appends the row to Hutang (or Piutang); returns its rowid.
inline qint64 tambahDebt(const Debt &d, bool piutang = false)
{
    const QString a = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
    const QString p = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Suplier");
    posting::tambah(a, {{QStringLiteral("Faktur"), d.faktur},
                        {QStringLiteral("Tanggal"), d.tanggal},
                        {QStringLiteral("Tempo"), d.tempo},
                        {QStringLiteral("JatuhTempo"), d.jatuhTempo},
                        {p + QStringLiteral("Kode"), d.kode},
                        {p + QStringLiteral("Nama"), d.nama},
                        {a + QStringLiteral("Awal"), d.awal},
                        {a + QStringLiteral("Dibayar"), d.dibayar},
                        {a, d.sisa},
                        {QStringLiteral("Keterangan"), d.keterangan},
                        {QStringLiteral("Operator"), QStringLiteral("ani")},
                        {QStringLiteral("Status"), d.status}});
    return db::scalar(QStringLiteral("SELECT max(rowid) FROM ") + a).toLongLong();
}

} // namespace uji
