#include "PenjualanKasir.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

#include <map>
#include <memory>

namespace PenjualanKasir {

namespace {

// Appends rows with one prepared statement per table and column list, so a sale of many lines
// prepares each of its statements once.
class Penulis
{
public:
    void tambah(const char *tabel, const db::Row &row)
    {
        QString kolom, tanda;
        for (const auto &entry : row) {
            if (!kolom.isEmpty()) {
                kolom += u',';
                tanda += u',';
            }
            kolom += entry.first;
            tanda += u'?';
        }
        const QString sql = QStringLiteral("INSERT INTO ") + QLatin1String(tabel) + QStringLiteral(" (") + kolom
            + QStringLiteral(") VALUES (") + tanda + u')';
        std::unique_ptr<db::Query> &q = m_siap[sql];
        if (!q)
            q = std::make_unique<db::Query>(sql);
        for (const auto &entry : row)
            q->bind(entry.second);
        q->run();
    }

private:
    std::map<QString, std::unique_ptr<db::Query>> m_siap;
};

// A number read from a box and kept exactly as its decimal text says.
double angka(const QString &teks)
{
    return Angka::baca(teks);
}

double tarikNomor(const QDate &hari)
{
    db::Query cari(QStringLiteral("SELECT rowid, Nilai FROM FakturPenjualan WHERE Tanggal = ? ORDER BY rowid LIMIT 1"));
    cari.bind(hari).run();
    if (!cari.next()) {
        db::insert(QStringLiteral("FakturPenjualan"), {{QStringLiteral("Tanggal"), hari}, {QStringLiteral("Nilai"), 1}});
        return 1;
    }
    const double nomor = cari.number(1) + 1;
    db::update(QStringLiteral("FakturPenjualan"), {{QStringLiteral("Nilai"), nomor}}, QStringLiteral("rowid = ?"),
               {cari.value(0)});
    return nomor;
}

void postingBarang(const DataPenjualan &d, const QString &faktur, const QDateTime &waktu, Penulis &penulis)
{
    db::Query stok(QStringLiteral("SELECT rowid, Jumlah FROM MASTERBARANG WHERE Kode = ? LIMIT 1"));
    db::Query ubah(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE rowid = ?"));
    const QDateTime waktuGerak(d.tanggal, waktu.time());
    for (const BarisKeranjang &b : d.baris) {
        stok.bind(EnkripsiNamaBarang::Enkripsi(b.kode)).run();
        // An item deleted since it entered the cart has no stock to change and no movement.
        if (!stok.next())
            continue;
        const QVariant rowid = stok.value(0);
        const double lama = stok.number(1);
        const double q = angka(b.jumlah);
        // Stock moves by the exact quantity, so StokLama minus Keluar is always StokBaru.
        const double baru = Angka::baca(Angka::tulis(lama - q));
        stok.raw().finish();
        ubah.bind(baru).bind(rowid).run();
        penulis.tambah("KeluarMasuk", {
                                          {QStringLiteral("Faktur"), faktur},
                                          {QStringLiteral("Tanggal"), d.tanggal},
                                          {QStringLiteral("Waktu"), waktuGerak},
                                          {QStringLiteral("Kode"), b.kode},
                                          {QStringLiteral("Nama"), b.nama},
                                          {QStringLiteral("Masuk"), 0},
                                          {QStringLiteral("Keluar"), q},
                                          {QStringLiteral("StokLama"), lama},
                                          {QStringLiteral("StokBaru"), baru},
                                          {QStringLiteral("Operator"), d.namaOperator},
                                          {QStringLiteral("Status"), QStringLiteral("Keluar")},
                                          {QStringLiteral("Keterangan"), QStringLiteral("Penjualan")},
                                      });
    }
}

void postingPelanggan(const DataPenjualan &d)
{
    const QString kode = Teks::trim(d.pelangganKode);
    if (kode.isEmpty())
        return; // a sale without a customer changes no customer
    db::Query q(QStringLiteral("SELECT rowid, SaldoPiutang, RatingTransaksi, RatingAkumulasi FROM MASTERPELANGGAN "
                               "WHERE Kode = ? LIMIT 1"));
    q.bind(kode).run();
    if (!q.next())
        return;
    const double grand = angka(d.grandTotal);
    db::Row set;
    if (!Tunai(d.tunaiKredit))
        set.append({QStringLiteral("SaldoPiutang"), q.number(1) + grand});
    set.append({QStringLiteral("RatingTransaksi"), q.number(2) + 1});
    set.append({QStringLiteral("RatingAkumulasi"), q.number(3) + grand});
    const QVariant rowid = q.value(0);
    q.raw().finish();
    db::update(QStringLiteral("MASTERPELANGGAN"), set, QStringLiteral("rowid = ?"), {rowid});
}

// The twelve party columns in the order the header and the lines write them.
db::Row kolomPihak(const DataPenjualan &d)
{
    return {
        {QStringLiteral("PelangganKode"), Teks::trim(d.pelangganKode)},
        {QStringLiteral("PelangganNama"), Teks::trim(d.pelangganNama)},
        {QStringLiteral("PelangganAlamat"), Teks::trim(d.pelangganAlamat)},
        {QStringLiteral("PelangganTelpon"), Teks::trim(d.pelangganTelpon)},
        {QStringLiteral("DokterKode"), Teks::trim(d.dokter.kode)},
        {QStringLiteral("DokterNama"), Teks::trim(d.dokter.nama)},
        {QStringLiteral("DokterAlamat"), Teks::trim(d.dokter.alamat)},
        {QStringLiteral("DokterTelpon"), Teks::trim(d.dokter.telpon)},
        {QStringLiteral("SalesKode"), Teks::trim(d.sales.kode)},
        {QStringLiteral("SalesNama"), Teks::trim(d.sales.nama)},
        {QStringLiteral("SalesAlamat"), Teks::trim(d.sales.alamat)},
        {QStringLiteral("SalesTelpon"), Teks::trim(d.sales.telpon)},
    };
}

void postingKepala(const TabelJual &tabel, const DataPenjualan &d, const QString &faktur, const QDateTime &waktu,
                   Penulis &penulis)
{
    db::Row row = {
        {QStringLiteral("Faktur"), faktur},
        {QStringLiteral("Tanggal"), d.tanggal},
    };
    if (waktu.isValid())
        row.append({QStringLiteral("Waktu"), waktu});
    row += db::Row{
        {QStringLiteral("TunaiKredit"), Teks::trim(d.tunaiKredit)},
        {QStringLiteral("nHari"), Teks::trim(d.hari)},
        {QStringLiteral("JatuhTempo"), jatuhTempo(d.tanggal, d.hari)},
    };
    const db::Row pihak = kolomPihak(d);
    row += pihak.mid(0, 4);  // customer
    row += pihak.mid(4, 4);  // doctor
    row += pihak.mid(8, 4);  // sales person
    row += db::Row{
        {QStringLiteral("Operator"), d.namaOperator},
        {QStringLiteral("SubTotal"), angka(d.subTotal)},
        {QStringLiteral("Pembulatan"), angka(d.pembulatan)},
        {QStringLiteral("DiskonRp"), angka(d.diskonRp)},
        {QStringLiteral("GrandTotal"), angka(d.grandTotal)},
        {QStringLiteral("HPP"), angka(d.totalHargaBeli)},
        {QStringLiteral("Laba"), angka(d.totalLaba)},
        {QStringLiteral("Tunai"), angka(d.tunai)},
        {QStringLiteral("kembali"), angka(d.kembali)},
    };
    penulis.tambah(tabel.kepala, row);
}

void postingDetail(const TabelJual &tabel, const DataPenjualan &d, const QString &faktur, Penulis &penulis)
{
    const db::Row pihak = kolomPihak(d);
    for (const BarisKeranjang &b : d.baris) {
        db::Row row = {
            {QStringLiteral("Faktur"), faktur},
            {QStringLiteral("Tanggal"), d.tanggal},
            // The cart's texts, copied without conversion.
            {QStringLiteral("Kode"), b.kode},
            {QStringLiteral("Nama"), b.nama},
            {QStringLiteral("Jumlah"), b.jumlah},
            {QStringLiteral("Satuan"), b.satuan},
            {QStringLiteral("HargaBeli"), b.hargaBeli},
            {QStringLiteral("HargaJual"), b.hargaJual},
            {QStringLiteral("Diskon"), b.diskon},
            {QStringLiteral("HargaBersih"), b.hargaBersih},
            {QStringLiteral("Total"), b.total},
            {QStringLiteral("Laba"), b.laba},
            {QStringLiteral("Level"), b.level},
            {QStringLiteral("LabaPerUnit"), b.labaPerUnit},
            {QStringLiteral("Operator"), d.namaOperator},
            {QStringLiteral("TunaiKredit"), Teks::trim(d.tunaiKredit)},
        };
        row += pihak;
        penulis.tambah(tabel.detail, row);
    }
}

QString keteranganKas(const DataPenjualan &d, const QString &faktur)
{
    if (d.pelangganNama.size() <= 2)
        return faktur;
    return faktur + QStringLiteral(" -Pelanggan: ") + d.pelangganKode + u' ' + d.pelangganNama + u' '
        + d.pelangganAlamat + u' ' + d.pelangganTelpon + u' ' + d.pelangganLevel;
}

void postingKasAtauPiutang(const DataPenjualan &d, const QString &faktur, Penulis &penulis)
{
    const double grand = angka(d.grandTotal);
    if (Tunai(d.tunaiKredit)) {
        penulis.tambah("Kas", {
                                  {QStringLiteral("Faktur"), faktur},
                                  {QStringLiteral("Tanggal"), d.tanggal},
                                  {QStringLiteral("Kategori"), QStringLiteral("Penjualan")},
                                  {QStringLiteral("Pemasukan"), grand},
                                  {QStringLiteral("Pengeluaran"), 0},
                                  {QStringLiteral("Keterangan"), keteranganKas(d, faktur)},
                                  {QStringLiteral("Operator"), d.namaOperator},
                                  {QStringLiteral("Status"), QStringLiteral("Pemasukan")},
                                  {QStringLiteral("PemasukanPengeluaran"), QStringLiteral("Pemasukan")},
                              });
        return;
    }
    penulis.tambah("Piutang", {
                                  {QStringLiteral("Faktur"), faktur},
                                  {QStringLiteral("Tanggal"), d.tanggal},
                                  {QStringLiteral("Tempo"), d.tunaiKredit},
                                  {QStringLiteral("JatuhTempo"), jatuhTempo(d.tanggal, d.hari)},
                                  {QStringLiteral("PelangganKode"), Teks::trim(d.pelangganKode)},
                                  {QStringLiteral("PelangganNama"), Teks::trim(d.pelangganNama)},
                                  {QStringLiteral("PiutangAwal"), grand},
                                  {QStringLiteral("Piutang"), grand},
                                  {QStringLiteral("Keterangan"), faktur},
                                  {QStringLiteral("Operator"), d.namaOperator},
                                  {QStringLiteral("Status"), QStringLiteral("Belum lunas")},
                              });
}

void postingRating(const DataPenjualan &d, Penulis &penulis)
{
    for (const BarisKeranjang &b : d.baris)
        penulis.tambah("RatingBarang", {
                                           {QStringLiteral("Kode"), b.kode},
                                           {QStringLiteral("Nama"), b.nama},
                                           {QStringLiteral("Tanggal"), d.tanggal},
                                           {QStringLiteral("Rating1"), 1},
                                           {QStringLiteral("Rating2"), b.jumlah},
                                       });
}

} // namespace

QDate jatuhTempo(const QDate &tanggal, const QString &hari)
{
    return tanggal.addDays(qint64(Angka::bulat(Angka::baca(hari))));
}

void tulisKepalaDanDetail(const TabelJual &tabel, const DataPenjualan &d, const QString &faktur,
                          const QDateTime &waktu)
{
    Penulis penulis;
    postingKepala(tabel, d, faktur, waktu, penulis);
    postingDetail(tabel, d, faktur, penulis);
}

bool Tunai(const QString &tunaiKredit)
{
    return Teks::samaTanpaHuruf(tunaiKredit, QStringLiteral("TUNAI"));
}

Penolakan periksa(const DataPenjualan &d)
{
    if (d.baris.isEmpty())
        return Penolakan::KeranjangKosong;
    if (!Tunai(d.tunaiKredit) && d.pelangganNama.isEmpty())
        return Penolakan::KreditTanpaPelanggan;
    if (Tunai(d.tunaiKredit) && Angka::baca(d.kembali) < 0)
        return Penolakan::TunaiKurang;
    return Penolakan::Tidak;
}

Pesan pesan(Penolakan p)
{
    switch (p) {
    case Penolakan::Tidak:
        break;
    case Penolakan::KeranjangKosong:
        return {QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "), QString()};
    case Penolakan::KreditTanpaPelanggan:
        return {QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        "), QString()};
    case Penolakan::TunaiKurang:
        return {QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PENJUALAN TUNAI")};
    }
    return {};
}

QString nomorFaktur(double nomor, const QDateTime &waktu, const QString &namaOperator)
{
    QString hitungan;
    if (nomor > 9999)
        hitungan = QStringLiteral("-(^_^)");
    else if (nomor >= 1000)
        hitungan = u'-' + Angka::tulis(nomor);
    else if (nomor >= 100)
        hitungan = QStringLiteral("-0") + Angka::tulis(nomor);
    else if (nomor >= 10)
        hitungan = QStringLiteral("-00") + Angka::tulis(nomor);
    else
        hitungan = QStringLiteral("-000") + Angka::tulis(nomor);
    const QString nomorTeks = QStringLiteral("PJL") + waktu.date().toString(QStringLiteral("yyyyMMdd")) + hitungan
        + u'-' + Teks::trim(namaOperator).left(3) + u'-' + waktu.time().toString(QStringLiteral("HHmmss"));
    return nomorTeks.toUpper();
}

Hasil simpan(const DataPenjualan &d)
{
    db::Transaksi trx(db::Transaksi::Immediate);
    // The clock is read once the write lock is held, so the counter's day and the number's date
    // are the same day.
    const QDateTime waktu = Tanggal::sekarang();
    Hasil hasil;
    hasil.nomor = tarikNomor(waktu.date());
    hasil.faktur = nomorFaktur(hasil.nomor, waktu, d.namaOperator);

    Penulis penulis;
    postingBarang(d, hasil.faktur, waktu, penulis);
    postingPelanggan(d);
    postingKepala(TabelPenjualan, d, hasil.faktur, QDateTime(), penulis);
    postingDetail(TabelPenjualan, d, hasil.faktur, penulis);
    postingKasAtauPiutang(d, hasil.faktur, penulis);
    postingRating(d, penulis);
    // The saved sale's cart goes with it, so it can never be saved a second time.
    Keranjang(d.namaOperator).kosongkan();
    trx.commit();
    return hasil;
}

} // namespace PenjualanKasir
