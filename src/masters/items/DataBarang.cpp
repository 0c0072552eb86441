#include "DataBarang.h"

#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "core/CariPihak.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"


namespace DataBarang {

namespace {

// An empty box is stored as empty text, not as null.
QString teks(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// The columns both saves write, in their order.
db::Row barisSimpan(const Barang &b)
{
    auto trim = [](const QString &s) { return teks(Teks::trim(s)); };
    const KunciTersimpan k = bentukKunci(b.kode, b.nama);
    return {
        {QStringLiteral("Kode"), k.kode},
        {QStringLiteral("Kode2"), k.kode2},
        {QStringLiteral("Nama"), k.nama},
        {QStringLiteral("Nama2"), k.nama2},
        {QStringLiteral("Kategori"), trim(b.kategori)},
        {QStringLiteral("Satuan"), trim(b.satuan)},
        {QStringLiteral("HargaBeli"), Angka::baca(b.hargaBeli)},
        {QStringLiteral("HargaJual"), Angka::baca(b.hargaJual)},
        {QStringLiteral("Jumlah"), Angka::baca(b.jumlah)},
        {QStringLiteral("SuplierKode"), trim(b.suplierKode)},
        {QStringLiteral("SuplierNama"), trim(b.suplierNama)},
        {QStringLiteral("StokMin"), Angka::baca(b.stokMin)},
        {QStringLiteral("Expired"), b.expired.isValid() ? QVariant(b.expired) : QVariant()},
        {QStringLiteral("Lokasi"), trim(b.lokasi)},
        {QStringLiteral("DiskonPersen"), Angka::baca(b.diskonPersen)},
        {QStringLiteral("BarangJasa"), teks(Teks::trim(b.barangJasa).toUpper())},
    };
}

// A refusal other than a taken code is logged where the window tells it (shell/PesanGagal).
HasilSimpan gagal(const db::DbError &e)
{
    return {e.jenis() == db::DbError::Jenis::KunciGanda ? Hasil::KodeSudahAda : Hasil::Gagal, e};
}

} // namespace

KunciTersimpan bentukKunci(const QString &kode, const QString &nama)
{
    auto Enkripsi = [](const QString &s) { return teks(EnkripsiNamaBarang::Enkripsi(s)); };
    return {Enkripsi(kode), Enkripsi(kode.toLower()), Enkripsi(nama), Enkripsi(nama.toLower())};
}

QDate tanpaExpired()
{
    return QDate(9999, 12, 31);
}

QDate batasExpired()
{
    return QDate(8888, 12, 31);
}

QDate expiredAwal()
{
    return QDate(8889, 8, 31);
}

bool adaExpired(const QDate &tanggal)
{
    return tanggal.isValid() && tanggal < batasExpired();
}

QDate expiredBaru(const QDate &hariIni)
{
    return hariIni.addDays(365);
}

QString teksExpired(const QDate &tanggal)
{
    if (!adaExpired(tanggal))
        return QStringLiteral("Tanpa expired");
    return Format::tanggal(tanggal, QStringLiteral("dd-MMM-yyyy"));
}

std::optional<Kekurangan> periksa(const Barang &b)
{
    if (b.kode.isEmpty())
        return Kekurangan{Kekurangan::Kode, QStringLiteral("    Isikan barcode / kode barang   ")};
    if (b.nama.isEmpty())
        return Kekurangan{Kekurangan::Nama, QStringLiteral("    Isikan nama barang    ")};
    const std::optional<Kekurangan> angka = periksaAngka(b);
    if (angka && angka->isian == Kekurangan::HargaBeli)
        return angka;
    if (Angka::baca(b.hargaBeli) <= 0)
        return Kekurangan{Kekurangan::HargaBeli, QStringLiteral("  Isikan harga beli    ")};
    if (angka && angka->isian == Kekurangan::HargaJual)
        return angka;
    if (Angka::baca(b.hargaJual) <= 0)
        return Kekurangan{Kekurangan::HargaJual, QStringLiteral("  Isikan harga jual    ")};
    return angka;
}

std::optional<Kekurangan> periksaAngka(const Barang &b)
{
    // Each box with its caption in the entry window.
    const std::pair<const QString &, std::pair<Kekurangan::Isian, const char *>> kotak[] = {
        {b.hargaBeli, {Kekurangan::HargaBeli, "Harga Beli"}},
        {b.hargaJual, {Kekurangan::HargaJual, "Harga Jual"}},
        {b.jumlah, {Kekurangan::Jumlah, "Stok (Jumlah)"}},
        {b.stokMin, {Kekurangan::StokMin, "Stok Min."}},
        {b.diskonPersen, {Kekurangan::DiskonPersen, "Diskon"}},
    };
    for (const auto &[teks, isian] : kotak)
        if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
            return Kekurangan{isian.first, Angka::pesanKetikan(QLatin1String(isian.second))};
    return std::nullopt;
}

HasilSimpan simpanBaru(const Barang &barang)
{
    if (!Hak::Dimiliki(Hak::BarangA))
        return {Hasil::TidakBerhak};
    if (const std::optional<Kekurangan> k = periksaAngka(barang))
        return {Hasil::AngkaDitolak, std::nullopt, k};
    try {
        posting::tambah(QStringLiteral("MASTERBARANG"), barisSimpan(barang));
    } catch (const db::DbError &e) {
        return gagal(e);
    }
    return {Hasil::Berhasil};
}

HasilSimpan simpanEdit(const QString &kodeLama, const Barang &barang)
{
    if (!Hak::Dimiliki(Hak::BarangB))
        return {Hasil::TidakBerhak};
    if (const std::optional<Kekurangan> k = periksaAngka(barang))
        return {Hasil::AngkaDitolak, std::nullopt, k};
    try {
        if (posting::ubah(QStringLiteral("MASTERBARANG"), barisSimpan(barang), QStringLiteral("Kode = ?"),
                          {EnkripsiNamaBarang::Enkripsi(kodeLama)})
            < 1)
            return {Hasil::TidakDitemukan};
    } catch (const db::DbError &e) {
        return gagal(e);
    }
    return {Hasil::Berhasil};
}

HasilSimpan hapus(const QString &kodePolos)
{
    if (!Hak::Dimiliki(Hak::BarangC))
        return {Hasil::TidakBerhak};
    db::Query q(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kodePolos));
    if (!q.exec())
        return gagal(q.kesalahan());
    if (q.rowsAffected() < 1)
        return {Hasil::TidakDitemukan};
    return {Hasil::Berhasil};
}

std::optional<Barang> baca(const QString &kodePolos)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, "
                               "SuplierNama, StokMin, Expired, Lokasi, DiskonPersen, BarangJasa "
                               "FROM MASTERBARANG WHERE Kode = ? LIMIT 1"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kodePolos)).run();
    if (!q.next())
        return std::nullopt;
    Barang b;
    b.kode = EnkripsiNamaBarang::Dekripsi(q.value(0));
    b.nama = EnkripsiNamaBarang::Dekripsi(q.value(1));
    b.kategori = Teks::trim(q.text(2));
    b.satuan = Teks::trim(q.text(3));
    b.hargaBeli = Angka::polos(q.value(4));
    b.hargaJual = Angka::polos(q.value(5));
    b.jumlah = Angka::polos(q.value(6));
    b.suplierKode = Teks::trim(q.text(7));
    b.suplierNama = Teks::trim(q.text(8));
    b.stokMin = Angka::polos(q.value(9));
    b.expired = q.date(QStringLiteral("Expired")).date();
    b.lokasi = Teks::trim(q.text(11));
    b.diskonPersen = Angka::polos(q.value(12));
    b.barangJasa = q.text(13);
    return b;
}

bool adaKodeLebihPanjang(const QString &kodePolos)
{
    // The smallest stored code above the key: when any code continues the key, this one does.
    const QString kunci = EnkripsiNamaBarang::Enkripsi(kodePolos);
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode > ? ORDER BY Kode LIMIT 1"));
    q.bind(kunci).run();
    const bool ada = q.next() && q.text(0).startsWith(kunci);
    q.selesai();
    return ada;
}

Laba hitungLaba(const QString &hargaBeli, const QString &hargaJual)
{
    const double b = Angka::baca(hargaBeli);
    const double j = Angka::baca(hargaJual);
    const double m = b == 0 ? 0.0 : (j - b) / b * 100.0;
    Laba laba;
    laba.teks = Angka::tulis(Angka::bulat(m, 2));
    laba.tampil = j > 0;
    const double shown = Angka::baca(laba.teks);
    laba.warna = shown < 0 ? Laba::Merah : (shown > 100 ? Laba::Biru : Laba::Biasa);
    laba.hargaBeliTampil = b > 0 ? Format::ribuan(b) : QString();
    return laba;
}

QStringList daftarKodeSuplier()
{
    try {
        return CariPihak::kode(CariPihak::Tabel::Suplier, true);
    } catch (const db::DbError &e) {
        // As the category and unit lists: a list that cannot be read offers nothing.
        Catatan::gagal("item entry supplier codes", e);
        return {};
    }
}

} // namespace DataBarang
