/*
 * Saves, corrects and deletes stock counts, keeping the item's stock, its movement log and the
 * count row in step. Each posting checks the operator's right, opens a transaction, reads the
 * stored rows, tests the arithmetic, writes the stock with its movement, then changes the count
 * row and commits last. Refusals return before the first write, so the uncommitted transaction has
 * nothing to undo. The cost and system stock shown in the window do not enter a posting; both come
 * from the database. The checks and live differences work on the window's texts alone.
 */
#include "StokOpname.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "posting/Stok.h"

#include <cmath>

namespace StokOpname {

namespace {

// Used for the insert and the update; the SELECT and DELETE statements below spell the table name
// out, so a rename has to reach them too.
const QString Tabel = QStringLiteral("StokOpname");

// The movement of one item's stock from `lama` to `baru`, as a count logs it.
posting::Gerakan gerakan(const QDateTime &saat, const QString &kode, const QString &nama, double lama, double baru)
{
    posting::Gerakan g;
    g.faktur = fakturGerakan(saat);
    g.tanggal = saat.date();
    g.waktu = saat;
    g.kode = kode;
    g.nama = nama;
    // The sign goes into arah and the size into jumlah: from 10 to 7.5 is Keluar with 2.5, from
    // 7.5 to 10 is Masuk with 2.5. Equal stocks still give a movement, Tetap with 0.
    const double beda = Angka::tersimpan(baru - lama);
    g.arah = beda > 0 ? posting::Arah::Masuk : beda < 0 ? posting::Arah::Keluar : posting::Arah::Tetap;
    g.jumlah = std::abs(beda);
    g.keterangan = posting::Keterangan::StokOpname;
    g.namaOperator = ModVariableGlobal::strNamaUser;
    return g;
}

// The columns a save and a correction write, Id and Waktu aside.
db::Row kolomHitungan(const Hitungan &h, const QString &kode, double hargaBeli, double komputer, double nyata)
{
    // The difference is counted minus system stock, so a shortage is negative: 8 counted against
    // 10 at cost 500 stores -2 and -1000. An invalid count date is replaced by today's.
    const double beda = Angka::tersimpan(nyata - komputer);
    return {
        {QStringLiteral("Kode"), kode},
        {QStringLiteral("Nama"), Teks::trim(h.nama)},
        {QStringLiteral("Satuan"), Teks::trim(h.satuan)},
        {QStringLiteral("HargaBeli"), hargaBeli},
        {QStringLiteral("StokKomputer"), komputer},
        {QStringLiteral("StokNyata"), nyata},
        {QStringLiteral("Selisih"), beda},
        {QStringLiteral("TotalSelisih"), Angka::tersimpan(beda * hargaBeli)},
        {QStringLiteral("Alasan"), Teks::trim(h.alasan)},
        {QStringLiteral("Tanggal"), h.tanggal.isValid() ? h.tanggal : Tanggal::sekarang().date()},
        {QStringLiteral("Operator"), ModVariableGlobal::strNamaUser},
    };
}

// The outcome of a posting that wrote nothing.
HasilPosting tanpaPosting(Hasil hasil, const QString &id = {}, const QString &satuan = {})
{
    // stokLama and stokBaru keep their default 0 here; they say nothing about the item's real
    // stock, so look at hasil first.
    HasilPosting h;
    h.hasil = hasil;
    h.id = id;
    h.satuan = satuan;
    return h;
}

// The difference and its value at cost, as the count row stores them, are numbers.
bool hitunganTerhingga(double komputer, double nyata, double hargaBeli)
{
    // The product needs its own test: a difference of 1e308 is finite, but at cost 10 it becomes
    // infinite. isfinite also refuses NaN.
    const double beda = nyata - komputer;
    return std::isfinite(beda) && std::isfinite(beda * hargaBeli);
}

// The part of a count row that a correction or deletion needs. The two numbers stay as stored
// until the caller converts them.
struct Tersimpan
{
    QString kode, nama, satuan;
    QVariant stokKomputer, selisih;
};

// Called inside the caller's transaction, so the row cannot change between this read and the write
// that relies on it.
std::optional<Tersimpan> bacaTersimpan(const QString &id)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Satuan, StokKomputer, Selisih FROM StokOpname "
                                                 "WHERE Id = ? LIMIT 1"));
    q.bind(id).run();
    if (!q.next())
        return std::nullopt;
    Tersimpan t{Teks::trim(q.text(0)), Teks::trim(q.text(1)), Teks::trim(q.text(2)), q.value(3), q.value(4)};
    q.selesai();
    return t;
}

} // namespace

// The order decides which message appears when several things are wrong. simpan and simpanKoreksi
// repeat the quantity check only; the empty code and name are tested here.
std::optional<QString> periksa(const Hitungan &h)
{
    if (h.kode.isEmpty())
        return QStringLiteral("    Isikan barcode / kode barang   ");
    if (h.nama.isEmpty())
        return QStringLiteral("    data belum terplih    ");
    if (!jumlahSah(h.stokNyata))
        return pesanJumlah();
    return std::nullopt;
}

bool jumlahSah(const QString &stokNyata)
{
    return Angka::periksaKetikan(stokNyata) == Angka::Ketikan::Sah;
}

QString pesanJumlah()
{
    return Angka::pesanKetikan(QStringLiteral("Stok Nyata"));
}

QString pesanMeluap()
{
    return Angka::pesanMeluap(QStringLiteral("Total Selisih"));
}

QString pesanMeluapHapus()
{
    return Angka::pesanMeluap(QStringLiteral("Stok"));
}

// "8" counted against "10" gives "-2"; totalSelisih takes that text on, and at cost "500" gives
// "-1000".
QString selisih(const QString &stokNyata, const QString &stokKomputer)
{
    return Angka::tulis(Angka::baca(stokNyata) - Angka::baca(stokKomputer));
}

QString totalSelisih(const QString &selisih, const QString &hargaBeli)
{
    return Angka::tulis(Angka::baca(selisih) * Angka::baca(hargaBeli));
}

QString idBaru(const QDateTime &saat, const QString &kode)
{
    // The moment always fills 14 digits, so the code starts at the fifteenth character and needs
    // no separator.
    return saat.toString(QStringLiteral("ddMMyyyyHHmmss")) + Teks::trim(kode);
}

QString fakturGerakan(const QDateTime &saat)
{
    // Without the item code in it, this number is shared by movements of different items posted
    // within the same second.
    return saat.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("SO");
}

HasilPosting simpan(const Hitungan &h)
{
    Hak::wajib(Hak::StokOpnameA);
    if (!jumlahSah(h.stokNyata))
        return tanpaPosting(Hasil::JumlahDitolak);
    const QDateTime saat = Tanggal::sekarang();
    const QString kode = Teks::trim(h.kode);
    const double nyata = Angka::tersimpan(Angka::baca(h.stokNyata));

    // Immediate takes the write lock before the stock is read, so no other till can change it
    // between the read and the write.
    db::Transaksi trx(db::Transaksi::Immediate);
    // The cost is requested as an extra column and comes back as lain.at(0).
    const std::optional<posting::BarisBarang> b = posting::bacaBarang(kode, {QStringLiteral("HargaBeli")});
    if (!b)
        return tanpaPosting(Hasil::BarangTidakAda);
    const double hargaBeli = Angka::tersimpan(Angka::baca(b->lain.at(0)));
    if (!hitunganTerhingga(b->stok, nyata, hargaBeli))
        return tanpaPosting(Hasil::Meluap);
    // Filled by position: the old stock comes before the new one. Both are doubles, so swapping
    // them would still compile.
    const HasilPosting hasil{Hasil::Berhasil, idBaru(saat, kode), b->stok, nyata, Teks::trim(h.satuan)};
    // The stock is written before the count row. If the insert then fails on a repeated Id, the
    // missing commit takes the stock change back as well.
    posting::tulisStok(*b, nyata, gerakan(saat, kode, Teks::trim(h.nama), b->stok, nyata));
    db::Row baris{{QStringLiteral("Id"), hasil.id}};
    baris += kolomHitungan(h, kode, hargaBeli, b->stok, nyata);
    posting::tambah(Tabel, baris);
    trx.commit();
    return hasil;
}

HasilPosting simpanKoreksi(const QString &id, const Hitungan &h)
{
    Hak::wajib(Hak::StokOpnameB);
    if (!jumlahSah(h.stokNyata))
        return tanpaPosting(Hasil::JumlahDitolak, id);
    const QDateTime saat = Tanggal::sekarang();
    const QString kode = Teks::trim(h.kode);
    const double nyata = Angka::tersimpan(Angka::baca(h.stokNyata));

    db::Transaksi trx(db::Transaksi::Immediate);
    const std::optional<Tersimpan> lama = bacaTersimpan(id);
    if (!lama)
        return tanpaPosting(Hasil::TidakDitemukan, id);
    const std::optional<posting::BarisBarang> b = posting::bacaBarang(kode, {QStringLiteral("HargaBeli")});
    if (!b)
        return tanpaPosting(Hasil::BarangTidakAda, id);
    const double hargaBeli = Angka::tersimpan(Angka::baca(b->lain.at(0)));
    // The system stock at the count stays the one the row recorded; another item's is its own now.
    const double komputer = lama->kode == kode ? Angka::tersimpan(Angka::baca(lama->stokKomputer)) : b->stok;
    // Two differences are tested because they can part: the count row's runs from the recorded
    // system stock, the movement's from the stock now.
    if (!hitunganTerhingga(komputer, nyata, hargaBeli) || !std::isfinite(nyata - b->stok))
        return tanpaPosting(Hasil::Meluap, id);
    // Say the count recorded 10 and 8, and a sale has since left 7. Correcting to 9 logs a
    // movement of 2 in, from 7 to 9, while the row's Selisih becomes 9 - 10 = -1.
    posting::tulisStok(*b, nyata, gerakan(saat, kode, Teks::trim(h.nama), b->stok, nyata));
    // The row also takes the correcting operator's name and the item's present cost, from which
    // its total is worked out again.
    posting::ubah(Tabel, kolomHitungan(h, kode, hargaBeli, komputer, nyata), QStringLiteral("Id = ?"), {id});
    trx.commit();
    return {Hasil::Berhasil, id, b->stok, nyata, Teks::trim(h.satuan)};
}

HasilPosting hapus(const QString &id)
{
    Hak::wajib(Hak::StokOpnameC);
    const QDateTime saat = Tanggal::sekarang();

    db::Transaksi trx(db::Transaksi::Immediate);
    const std::optional<Tersimpan> baris = bacaTersimpan(id);
    if (!baris)
        return tanpaPosting(Hasil::TidakDitemukan, id);
    // No extra column is requested, since giving stock back does not involve the cost.
    const std::optional<posting::BarisBarang> b = posting::bacaBarang(baris->kode);
    if (!b)
        return tanpaPosting(Hasil::BarangTidakAda, id, baris->satuan);
    // What the count changed is given back; what moved the stock since stays.
    const double baru = Angka::tersimpan(b->stok - Angka::baca(baris->selisih));
    if (!std::isfinite(baru))
        return tanpaPosting(Hasil::Meluap, id, baris->satuan);
    // A count from 10 to 8 stored -2. If a sale has since left 7, the stock becomes 7 - (-2) = 9,
    // logged as 2 in.
    posting::tulisStok(*b, baru, gerakan(saat, baris->kode, baris->nama, b->stok, baru));
    db::execute(QStringLiteral("DELETE FROM StokOpname WHERE Id = ?"), {id});
    trx.commit();
    return {Hasil::Berhasil, id, b->stok, baru, baris->satuan};
}

std::optional<Baris> baca(const QString &id)
{
    // The fields below are read by position, so the column order here and the indexes 0 to 11 must
    // change together.
    db::Query q(QStringLiteral("SELECT Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
                               "TotalSelisih, Alasan, Tanggal, Operator FROM StokOpname WHERE Id = ? LIMIT 1"));
    q.bind(id).run();
    if (!q.next())
        return std::nullopt;
    Baris b;
    b.id = Teks::trim(q.text(0));
    b.kode = Teks::trim(q.text(1));
    b.nama = Teks::trim(q.text(2));
    b.satuan = Teks::trim(q.text(3));
    b.hargaBeli = Angka::polos(q.value(4));
    b.stokKomputer = Angka::polos(q.value(5));
    b.stokNyata = Angka::polos(q.value(6));
    b.selisih = Angka::polos(q.value(7));
    b.totalSelisih = Angka::polos(q.value(8));
    b.alasan = Teks::trim(q.text(9));
    b.tanggal = Tanggal::baca(q.value(10));
    b.namaOperator = q.text(11);
    return b;
}

} // namespace StokOpname
