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
    const KunciTersimpan k = bentukKunci(kodeBersih(b.kode), b.nama);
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

// The first stored code that begins with `awal` (a stored form) and that `cocok` takes, in key
// order; the scan ends at the first code that no longer begins with it.
template <class Fn>
std::optional<QString> pertamaBerawalan(const QString &awal, Fn &&cocok, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode >= ? ORDER BY Kode"), database);
    q.bind(awal).run();
    std::optional<QString> hasil;
    while (q.next()) {
        const QString k = q.text(0);
        if (!k.startsWith(awal))
            break;
        if (cocok(k)) {
            hasil = k;
            break;
        }
    }
    q.selesaiBaca();
    return hasil;
}

// The stored key (scrambled) of an item stored with blanks around the code (not empty), or none.
// The stored form of a text's beginning is the beginning of its stored form, so such a code
// lies among the codes that begin with the code and a blank, or with one, two, ... blanks and
// the code.
std::optional<QString> kunciBerblank(const QString &bersih, const QSqlDatabase &database)
{
    const auto cocok = [&bersih](const QString &tersimpan) {
        return Teks::trim(EnkripsiNamaBarang::Dekripsi(tersimpan)) == bersih;
    };
    if (std::optional<QString> k = pertamaBerawalan(EnkripsiNamaBarang::Enkripsi(bersih + u' '), cocok, database))
        return k;
    const auto ada = [](const QString &) { return true; };
    for (QString depan(1, u' '); depan.size() < EnkripsiNamaBarang::PanjangMaks; depan += u' ') {
        if (!pertamaBerawalan(EnkripsiNamaBarang::Enkripsi(depan), ada, database))
            break; // no code begins with this many blanks
        if (std::optional<QString> k = pertamaBerawalan(EnkripsiNamaBarang::Enkripsi(depan + bersih), cocok, database))
            return k;
    }
    return std::nullopt;
}

bool adaKunci(const QString &kunci, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT 1 FROM MASTERBARANG WHERE Kode = ? LIMIT 1"), database);
    q.bind(kunci).run();
    const bool ada = q.next();
    q.selesai();
    return ada;
}

// The stored key (scrambled) of the item a code finds, or none: a code given with blanks that is
// stored exactly so first (the item list shows stored codes as they are, and two stored codes may
// differ in their blanks alone), then the code without blanks, then one stored with blanks.
std::optional<QString> kunciItem(const QString &kode, const QSqlDatabase &database)
{
    const QString bersih = kodeBersih(kode);
    if (bersih.isEmpty())
        return std::nullopt;
    if (kode != bersih) {
        const QString persis = EnkripsiNamaBarang::Enkripsi(kode);
        if (adaKunci(persis, database))
            return persis;
    }
    const QString kunci = EnkripsiNamaBarang::Enkripsi(bersih);
    if (adaKunci(kunci, database))
        return kunci;
    return kunciBerblank(bersih, database);
}

// An item row as baca() gives it, from the first fourteen columns of the query's current row;
// with `kodeApaAdanya` its code as stored, blanks kept.
Barang barangDari(const db::Query &q, bool kodeApaAdanya = false)
{
    Barang b;
    b.kode = EnkripsiNamaBarang::Dekripsi(q.value(0));
    if (!kodeApaAdanya)
        b.kode = kodeBersih(b.kode);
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

// The item stored under a key (scrambled), as baca() gives it; with `kodeApaAdanya` its code as
// stored, blanks kept.
std::optional<Barang> bacaKunci(const QString &kunci, bool kodeApaAdanya = false)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, "
                               "SuplierNama, StokMin, Expired, Lokasi, DiskonPersen, BarangJasa "
                               "FROM MASTERBARANG WHERE Kode = ? LIMIT 1"));
    q.bind(kunci).run();
    if (!q.next())
        return std::nullopt;
    return barangDari(q, kodeApaAdanya);
}

// A refusal other than a taken code is logged where the window tells it (kit/PesanGagal).
HasilSimpan gagal(const db::DbError &e)
{
    return {e.jenis() == db::DbError::Jenis::KunciGanda ? Hasil::KodeSudahAda : Hasil::Gagal, e};
}

} // namespace

QString kodeBersih(const QString &kode)
{
    return Teks::trim(kode);
}

std::optional<QString> kodeTersimpan(const QString &kode, const QSqlDatabase &database)
{
    const std::optional<QString> kunci = kunciItem(kode, database);
    if (!kunci)
        return std::nullopt;
    return EnkripsiNamaBarang::Dekripsi(*kunci);
}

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
    if (kodeBersih(b.kode).isEmpty())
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
        // An item stored earlier with blanks around the code has the code already.
        if (kunciItem(kodeBersih(barang.kode), ModVariableGlobal::Koneksi()))
            return {Hasil::KodeSudahAda};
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
        const std::optional<QString> kunci = kunciItem(kodeLama, ModVariableGlobal::Koneksi());
        if (!kunci)
            return {Hasil::TidakDitemukan};
        // A new code that another item has, also with blanks around it, is taken.
        const std::optional<QString> lain = kunciItem(kodeBersih(barang.kode), ModVariableGlobal::Koneksi());
        if (lain && *lain != *kunci)
            return {Hasil::KodeSudahAda};
        if (posting::ubah(QStringLiteral("MASTERBARANG"), barisSimpan(barang), QStringLiteral("Kode = ?"), {*kunci}) < 1)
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
    std::optional<QString> kunci;
    try {
        kunci = kunciItem(kodePolos, ModVariableGlobal::Koneksi());
    } catch (const db::DbError &e) {
        return gagal(e);
    }
    if (!kunci)
        return {Hasil::TidakDitemukan};
    db::Query q(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"));
    q.bind(*kunci);
    if (!q.exec())
        return gagal(q.kesalahan());
    if (q.rowsAffected() < 1)
        return {Hasil::TidakDitemukan};
    return {Hasil::Berhasil};
}

std::optional<Barang> baca(const QString &kodePolos)
{
    // In the order of kunciItem, one read of the row for the common case of a code stored as it
    // is given.
    const QString bersih = kodeBersih(kodePolos);
    if (bersih.isEmpty())
        return std::nullopt;
    if (kodePolos != bersih) {
        if (std::optional<Barang> b = bacaKunci(EnkripsiNamaBarang::Enkripsi(kodePolos)))
            return b;
    }
    if (std::optional<Barang> b = bacaKunci(EnkripsiNamaBarang::Enkripsi(bersih)))
        return b;
    const std::optional<QString> kunci = kunciBerblank(bersih, ModVariableGlobal::Koneksi());
    return kunci ? bacaKunci(*kunci) : std::nullopt;
}

std::optional<Barang> bacaPersis(const QString &kodeTersimpan)
{
    return bacaKunci(EnkripsiNamaBarang::Enkripsi(kodeTersimpan), true);
}

QStringList semuaKode()
{
    db::Query q(QStringLiteral("SELECT Kode FROM MASTERBARANG"));
    q.run();
    QStringList kode;
    while (q.next())
        kode << EnkripsiNamaBarang::Dekripsi(q.value(0));
    q.selesaiBaca();
    return kode;
}

std::optional<Barang> bacaCepat(const QString &kodePolos)
{
    const QString bersih = kodeBersih(kodePolos);
    if (bersih.isEmpty() || kodePolos != bersih)
        return baca(kodePolos);
    // In one statement: the row stored under the code; else the first stored code from the code
    // and a blank on, and the first from a blank on. Unless the one begins with the code and a
    // blank or the other with a blank, no item is stored with blanks around this code (what
    // baca() would go on to look for) and the code finds nothing.
    db::Query q = db::Query::siap(QStringLiteral(
        "SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, "
        "Expired, Lokasi, DiskonPersen, BarangJasa, 0 FROM (SELECT Kode, Nama, Kategori, Satuan, HargaBeli, "
        "HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, Expired, Lokasi, DiskonPersen, BarangJasa FROM "
        "MASTERBARANG WHERE Kode = ? LIMIT 1) UNION ALL SELECT Kode, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, 1 FROM (SELECT Kode FROM MASTERBARANG WHERE Kode >= ? ORDER BY Kode LIMIT 1) "
        "UNION ALL SELECT Kode, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2 FROM "
        "(SELECT Kode FROM MASTERBARANG WHERE Kode >= ? ORDER BY Kode LIMIT 1)"));
    const QString denganBlank = EnkripsiNamaBarang::Enkripsi(bersih + u' ');
    static const QString blank = EnkripsiNamaBarang::Enkripsi(QStringLiteral(" "));
    q.bind(EnkripsiNamaBarang::Enkripsi(bersih)).bind(denganBlank).bind(blank).run();
    bool adaBerblank = false;
    while (q.next()) {
        const int sumber = q.value(14).toInt();
        if (sumber == 0) {
            Barang b = barangDari(q);
            q.selesai();
            return b;
        }
        if (q.text(0).startsWith(sumber == 1 ? denganBlank : blank))
            adaBerblank = true;
    }
    q.selesaiBaca();
    if (!adaBerblank)
        return std::nullopt;
    const std::optional<QString> kunci = kunciBerblank(bersih, ModVariableGlobal::Koneksi());
    return kunci ? bacaKunci(*kunci) : std::nullopt;
}

bool adaKodeLebihPanjang(const QString &kodePolos)
{
    // The smallest stored code above the key: when any code continues the key, this one does.
    const QString kunci = EnkripsiNamaBarang::Enkripsi(kodeBersih(kodePolos));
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
