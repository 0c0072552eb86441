#pragma once
// What the stock report tests share: movement rows and items written as the postings and the
// item master write them (codes and names of items in their stored form), and price changes.
#include "common/EnkripsiNamaBarang.h"
#include "posting/PenulisBaris.h"

#include <QString>
#include <QVariant>

namespace uji {

// An empty text stands for no value (NULL).
inline QVariant atauNull(const QString &t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

struct Gerak
{
    QString faktur{}, tanggal{}, kode{}, nama{};
    QString stokLama = QStringLiteral("0"), masuk = QStringLiteral("0"), keluar = QStringLiteral("0"),
            stokBaru = QStringLiteral("0");
    QString operatorNama = QStringLiteral("kasir"), status = QStringLiteral("Masuk"),
            keterangan = QStringLiteral("Pembelian");
};

inline void tambahGerak(const Gerak &g)
{
    posting::tambah(QStringLiteral("KeluarMasuk"),
                    {{QStringLiteral("Faktur"), g.faktur},
                     {QStringLiteral("Tanggal"), g.tanggal},
                     {QStringLiteral("Waktu"), g.tanggal},
                     {QStringLiteral("Kode"), g.kode},
                     {QStringLiteral("Nama"), g.nama},
                     {QStringLiteral("StokLama"), atauNull(g.stokLama)},
                     {QStringLiteral("Masuk"), atauNull(g.masuk)},
                     {QStringLiteral("Keluar"), atauNull(g.keluar)},
                     {QStringLiteral("StokBaru"), atauNull(g.stokBaru)},
                     {QStringLiteral("Operator"), g.operatorNama},
                     {QStringLiteral("Status"), g.status},
                     {QStringLiteral("Keterangan"), g.keterangan}});
}

// An item; empty texts are left without a value, but for the code and the name.
struct Barang
{
    QString kode{}, nama{}, kategori{}, satuan = QStringLiteral("PCS"), hargaBeli{}, hargaJual{}, jumlah{};
    QString suplierKode{}, suplierNama{}, stokMin{}, expired{};
};

inline void tambahBarang(const Barang &b)
{
    posting::tambah(QStringLiteral("MASTERBARANG"),
                    {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(b.kode)},
                     {QStringLiteral("Kode2"), EnkripsiNamaBarang::Enkripsi(b.kode.toLower())},
                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(b.nama)},
                     {QStringLiteral("Nama2"), EnkripsiNamaBarang::Enkripsi(b.nama.toLower())},
                     {QStringLiteral("Kategori"), atauNull(b.kategori)},
                     {QStringLiteral("Satuan"), atauNull(b.satuan)},
                     {QStringLiteral("HargaBeli"), atauNull(b.hargaBeli)},
                     {QStringLiteral("HargaJual"), atauNull(b.hargaJual)},
                     {QStringLiteral("Jumlah"), atauNull(b.jumlah)},
                     {QStringLiteral("SuplierKode"), atauNull(b.suplierKode)},
                     {QStringLiteral("SuplierNama"), atauNull(b.suplierNama)},
                     {QStringLiteral("StokMin"), atauNull(b.stokMin)},
                     {QStringLiteral("Expired"), atauNull(b.expired)}});
}

} // namespace uji
