#pragma once
// Items written straight into MASTERBARANG for the item tests, through the scrambler (so the
// tests hold whatever stored form the scrambler gives).
#include "common/EnkripsiNamaBarang.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace uji {

struct Item
{
    QString kode;
    QString nama;
    QVariant jumlah = QStringLiteral("10");
    QVariant hargaBeli = QStringLiteral("1000");
    QVariant hargaJual = QStringLiteral("1500");
    QString kategori = QStringLiteral("UMUM");
    QString satuan = QStringLiteral("PCS");
    QString suplierKode = QStringLiteral("S01");
    QString suplierNama = QStringLiteral("Sumber Jaya");
    QString barangJasa = QStringLiteral("BARANG");
    QVariant urut{};
    QVariant lokasi = QStringLiteral("Rak A");
    bool kolomCari = true; // Kode2 and Nama2, as the item window writes them
};

inline void simpan(const Item &i)
{
    using EnkripsiNamaBarang::Enkripsi;
    db::Row row = {
        {QStringLiteral("Kode"), Enkripsi(i.kode)},
        {QStringLiteral("Nama"), Enkripsi(i.nama)},
        {QStringLiteral("Kategori"), i.kategori},
        {QStringLiteral("Satuan"), i.satuan},
        {QStringLiteral("Jumlah"), i.jumlah},
        {QStringLiteral("HargaBeli"), i.hargaBeli},
        {QStringLiteral("HargaJual"), i.hargaJual},
        {QStringLiteral("SuplierKode"), i.suplierKode},
        {QStringLiteral("SuplierNama"), i.suplierNama},
        {QStringLiteral("BarangJasa"), i.barangJasa},
        {QStringLiteral("Urut"), i.urut},
        {QStringLiteral("Lokasi"), i.lokasi},
        {QStringLiteral("Expired"), QDate(9999, 12, 31)},
    };
    if (i.kolomCari) {
        row << std::pair{QStringLiteral("Kode2"), QVariant(Enkripsi(i.kode.toLower()))}
            << std::pair{QStringLiteral("Nama2"), QVariant(Enkripsi(i.nama.toLower()))};
    }
    posting::tambah(QStringLiteral("MASTERBARANG"), row);
}

inline void simpan(const QString &kode, const QString &nama)
{
    Item i;
    i.kode = kode;
    i.nama = nama;
    simpan(i);
}

inline qint64 jumlahBarang()
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM MASTERBARANG")).toLongLong();
}

// The stored row of a plain code, one column as text.
inline QVariant kolom(const QString &kode, const QString &namaKolom)
{
    return db::scalar(QStringLiteral("SELECT ") + namaKolom + QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?"),
                      {EnkripsiNamaBarang::Enkripsi(kode)});
}

// A logged-in operator with the three item rights as given.
inline void operatorDenganHak(const QString &nama, bool a, bool b, bool c)
{
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), nama},
                                              {QStringLiteral("BarangA"), a},
                                              {QStringLiteral("BarangB"), b},
                                              {QStringLiteral("BarangC"), c}});
}

} // namespace uji
