#include "Buku.h"

#include "PenulisBaris.h"

namespace posting {

void tulisKas(const BarisKas &k, const QSqlDatabase &database)
{
    db::Row row{
        {QStringLiteral("Faktur"), k.faktur},
        {QStringLiteral("Tanggal"), k.tanggal},
        {QStringLiteral("Kategori"), k.kategori},
        {QStringLiteral("Pemasukan"), k.pemasukan},
        {QStringLiteral("Pengeluaran"), k.pengeluaran},
        {QStringLiteral("Keterangan"), k.keterangan},
        {QStringLiteral("Operator"), k.namaOperator},
    };
    if (k.status)
        row.append({QStringLiteral("Status"), *k.status});
    row.append({QStringLiteral("PemasukanPengeluaran"), k.arah});
    tambah(QStringLiteral("Kas"), row, database);
}

namespace {

void tulisHutangPiutang(const QString &tabel, const QString &awalan, const QString &pihak,
                        const BarisHutangPiutang &h, const QSqlDatabase &database)
{
    tambah(tabel, {
                      {QStringLiteral("Faktur"), h.faktur},
                      {QStringLiteral("Tanggal"), h.tanggal},
                      {QStringLiteral("Tempo"), h.tempo},
                      {QStringLiteral("JatuhTempo"), h.jatuhTempo},
                      {pihak + QStringLiteral("Kode"), h.kode},
                      {pihak + QStringLiteral("Nama"), h.nama},
                      {awalan + QStringLiteral("Awal"), h.jumlah},
                      {awalan, h.jumlah},
                      {QStringLiteral("Keterangan"), h.keterangan},
                      {QStringLiteral("Operator"), h.namaOperator},
                      {QStringLiteral("Status"), BelumLunas},
                  },
          database);
}

} // namespace

void tulisPiutang(const BarisHutangPiutang &p, const QSqlDatabase &database)
{
    tulisHutangPiutang(QStringLiteral("Piutang"), QStringLiteral("Piutang"), QStringLiteral("Pelanggan"), p, database);
}

void tulisHutang(const BarisHutangPiutang &h, const QSqlDatabase &database)
{
    tulisHutangPiutang(QStringLiteral("Hutang"), QStringLiteral("Hutang"), QStringLiteral("Suplier"), h, database);
}

} // namespace posting
