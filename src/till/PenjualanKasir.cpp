#include "PenjualanKasir.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "posting/Buku.h"
#include "posting/NomorHarian.h"
#include "posting/PenulisBaris.h"
#include "HitungJual.h"
#include "PihakKasir.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"

#include <cmath>

namespace PenjualanKasir {

namespace {

// A cash sale: the terms box as it stands.
bool tunai(const DataPenjualan &d)
{
    return posting::termTunai(d.tunaiKredit, posting::SpasiTepi::Dihitung);
}

// The twelve party columns in the order the header and the lines write them.
const QStringList KolomPihak = {
    QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"),
    QStringLiteral("PelangganTelpon"), QStringLiteral("DokterKode"), QStringLiteral("DokterNama"),
    QStringLiteral("DokterAlamat"), QStringLiteral("DokterTelpon"), QStringLiteral("SalesKode"),
    QStringLiteral("SalesNama"), QStringLiteral("SalesAlamat"), QStringLiteral("SalesTelpon"),
};

// The sale as its postings write it, made once where the save (or the hold) takes the till's
// value: the columns stored trimmed trimmed once, the terms decided once, the grand total read
// once, the due date worked out once. What is written as the till shows it (the lines' cells,
// the receivable's term, the cash row's remark, the operator) the postings take from `d`.
struct Jual
{
    const DataPenjualan &d;
    bool tunai;          // the terms box as it stands is "TUNAI" (any letter case)
    QString tunaiKredit; // the terms, trimmed
    QString hari;        // the days box, trimmed, its text unchanged
    QDate jatuhTempo;    // the sale date plus the days box read as days
    double grandTotal;
    QVariantList pihak;  // the KolomPihak values, trimmed

    QString pelangganKode() const { return pihak.at(0).toString(); }
    QString pelangganNama() const { return pihak.at(1).toString(); }
};

Jual bersihkan(const DataPenjualan &d)
{
    return Jual{d,
                tunai(d),
                Teks::trim(d.tunaiKredit),
                Teks::trim(d.hari),
                jatuhTempo(d.tanggal, d.hari),
                Angka::baca(d.grandTotal),
                {Teks::trim(d.pelangganKode), Teks::trim(d.pelangganNama), Teks::trim(d.pelangganAlamat),
                 Teks::trim(d.pelangganTelpon), Teks::trim(d.dokter.kode), Teks::trim(d.dokter.nama),
                 Teks::trim(d.dokter.alamat), Teks::trim(d.dokter.telpon), Teks::trim(d.sales.kode),
                 Teks::trim(d.sales.nama), Teks::trim(d.sales.alamat), Teks::trim(d.sales.telpon)}};
}

void postingBarang(const Jual &j, const QString &faktur, const QDateTime &waktu)
{
    posting::Gerakan g;
    g.faktur = faktur;
    g.tanggal = j.d.tanggal;
    g.waktu = QDateTime(j.d.tanggal, waktu.time());
    g.arah = posting::Arah::Keluar;
    g.keterangan = posting::Keterangan::Penjualan;
    g.namaOperator = j.d.namaOperator;
    for (const BarisKeranjang &b : j.d.baris) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = Angka::baca(b.jumlah);
        // The item's row by the item master's code rule (a code stored with blanks around it).
        g.kodeTersimpan = DataBarang::kodeTersimpan(b.kode).value_or(QString());
        // An item deleted since it entered the cart has no stock to change and no movement.
        posting::gerakkanStok(g);
    }
}

void postingPelanggan(const Jual &j)
{
    // A sale without a customer (an empty code) changes no customer.
    QList<posting::Tambahan> tambahan;
    if (!j.tunai)
        tambahan << posting::saldo(posting::Pihak::Pelanggan, j.grandTotal);
    tambahan << posting::Tambahan{QStringLiteral("RatingTransaksi"), 1}
             << posting::Tambahan{QStringLiteral("RatingAkumulasi"), j.grandTotal};
    posting::ubahPihak(posting::Pihak::Pelanggan, j.pelangganKode(), tambahan);
}

void postingKepala(const TabelJual &tabel, const Jual &j, const QString &faktur, const QDateTime &waktu)
{
    const DataPenjualan &d = j.d;
    db::Row row = {
        {QStringLiteral("Faktur"), faktur},
        {QStringLiteral("Tanggal"), d.tanggal},
    };
    if (waktu.isValid())
        row.append({QStringLiteral("Waktu"), waktu});
    row += db::Row{
        {QStringLiteral("TunaiKredit"), j.tunaiKredit},
        {QStringLiteral("nHari"), j.hari},
        {QStringLiteral("JatuhTempo"), j.jatuhTempo},
    };
    for (qsizetype k = 0; k < KolomPihak.size(); ++k)
        row.append({KolomPihak.at(k), j.pihak.at(k)});
    row += db::Row{
        {QStringLiteral("Operator"), d.namaOperator},
        {QStringLiteral("SubTotal"), Angka::baca(d.subTotal)},
        {QStringLiteral("Pembulatan"), Angka::baca(d.pembulatan)},
        {QStringLiteral("DiskonRp"), Angka::baca(d.diskonRp)},
        {QStringLiteral("GrandTotal"), j.grandTotal},
        {QStringLiteral("HPP"), Angka::baca(d.totalHargaBeli)},
        {QStringLiteral("Laba"), Angka::baca(d.totalLaba)},
        {QStringLiteral("Tunai"), Angka::baca(d.tunai)},
        {QStringLiteral("kembali"), Angka::baca(d.kembali)},
    };
    posting::tambah(QLatin1String(tabel.kepala), row);
}

// One statement for every line: the line's cells, then what each line repeats of the sale.
void postingDetail(const TabelJual &tabel, const Jual &j, const QString &faktur)
{
    static const QStringList kolom = QStringList{
        QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"), QStringLiteral("Nama"),
        QStringLiteral("Jumlah"), QStringLiteral("Satuan"), QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),
        QStringLiteral("Diskon"), QStringLiteral("HargaBersih"), QStringLiteral("Total"), QStringLiteral("Laba"),
        QStringLiteral("Level"), QStringLiteral("LabaPerUnit"), QStringLiteral("Operator"),
        QStringLiteral("TunaiKredit")} + KolomPihak;
    const DataPenjualan &d = j.d;
    posting::PenulisBaris tulis(QLatin1String(tabel.detail), kolom);
    QVariantList nilai;
    nilai.reserve(kolom.size());
    for (const BarisKeranjang &b : d.baris) {
        // The cart's texts, copied without conversion.
        nilai = {faktur, d.tanggal, b.kode, b.nama, b.jumlah, b.satuan, b.hargaBeli, b.hargaJual, b.diskon,
                 b.hargaBersih, b.total, b.laba, b.level, b.labaPerUnit, d.namaOperator, j.tunaiKredit};
        nilai += j.pihak;
        tulis.tulis(nilai);
    }
}

QString keteranganKas(const DataPenjualan &d, const QString &faktur)
{
    if (d.pelangganNama.size() <= 2)
        return faktur;
    return faktur + QStringLiteral(" -Pelanggan: ") + d.pelangganKode + u' ' + d.pelangganNama + u' '
        + d.pelangganAlamat + u' ' + d.pelangganTelpon + u' ' + d.pelangganLevel;
}

void postingKasAtauPiutang(const Jual &j, const QString &faktur)
{
    const DataPenjualan &d = j.d;
    if (j.tunai) {
        posting::tulisKas(posting::barisPoster(posting::Poster::Penjualan, faktur, d.tanggal, j.grandTotal,
                                               keteranganKas(d, faktur), d.namaOperator));
        return;
    }
    posting::BarisHutangPiutang p;
    p.faktur = faktur;
    p.tanggal = d.tanggal;
    p.tempo = d.tunaiKredit;
    p.jatuhTempo = j.jatuhTempo;
    p.kode = j.pelangganKode();
    p.nama = j.pelangganNama();
    p.jumlah = j.grandTotal;
    p.keterangan = faktur;
    p.namaOperator = d.namaOperator;
    posting::tulisPiutang(p);
}

void postingRating(const Jual &j)
{
    posting::PenulisBaris rating(QStringLiteral("RatingBarang"),
                                 {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Tanggal"),
                                  QStringLiteral("Rating1"), QStringLiteral("Rating2")});
    for (const BarisKeranjang &b : j.d.baris)
        rating.tulis({b.kode, b.nama, j.d.tanggal, 1, b.jumlah});
}

} // namespace

QDate jatuhTempo(const QDate &tanggal, const QString &hari)
{
    // The one rule of the due date; days beyond its bound give no date (the checks refuse them).
    return PihakKasir::jatuhTempo(tanggal, hari).value_or(QDate());
}

void tulisKepalaDanDetail(const TabelJual &tabel, const DataPenjualan &d, const QString &faktur,
                          const QDateTime &waktu)
{
    const Jual j = bersihkan(d);
    postingKepala(tabel, j, faktur, waktu);
    postingDetail(tabel, j, faktur);
}

std::optional<DataPenjualan> bacaKepala(const TabelJual &tabel, const QString &faktur, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(
        QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, nHari, PelangganKode, PelangganNama, DokterKode, "
                       "DokterNama, DokterAlamat, DokterTelpon, SalesKode, SalesNama, SalesAlamat, SalesTelpon, "
                       "SubTotal, ReturRp, DiskonRp, Pembulatan, GrandTotal, Tunai FROM ")
            + QLatin1String(tabel.kepala) + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid LIMIT 1"),
        database);
    q.bind(faktur).run();
    if (!q.next())
        return std::nullopt;
    DataPenjualan p;
    p.faktur = q.text(0);
    p.tanggal = Tanggal::bacaTanggal(q.value(1));
    // The numbers as plain decimal text; a column without a value stays empty.
    p.tunaiKredit = q.text(2);
    p.hari = Angka::polosAtauKosong(q.value(3));
    p.pelangganKode = q.text(4);
    p.pelangganNama = q.text(5);
    p.dokter = {q.text(6), q.text(7), q.text(8), q.text(9)};
    p.sales = {q.text(10), q.text(11), q.text(12), q.text(13)};
    p.subTotal = Angka::polosAtauKosong(q.value(14));
    p.returRp = Angka::polosAtauKosong(q.value(15));
    p.diskonRp = Angka::polosAtauKosong(q.value(16));
    p.pembulatan = Angka::polosAtauKosong(q.value(17));
    p.grandTotal = Angka::polosAtauKosong(q.value(18));
    p.tunai = Angka::polosAtauKosong(q.value(19));
    q.selesai();
    return p;
}

QList<BarisKeranjang> bacaDetail(const TabelJual &tabel, const QString &faktur, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(
        QStringLiteral("SELECT Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, Diskon, HargaBersih, Total, Laba, "
                       "Level, LabaPerUnit FROM ")
            + QLatin1String(tabel.detail) + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid"),
        database);
    q.bind(faktur).run();
    QList<BarisKeranjang> baris;
    // A column without a value stays empty.
    const auto angka = [&q](int kolom) { return Angka::polosAtauKosong(q.value(kolom)); };
    while (q.next())
        baris << BarisKeranjang{Teks::trim(q.text(0)), Teks::trim(q.text(1)), angka(2), Teks::trim(q.text(3)),
                                angka(4), angka(5), angka(6), angka(7), angka(8), angka(9), Teks::trim(q.text(10)),
                                angka(11)};
    q.selesaiBaca();
    return baris;
}

Penolakan periksaAngka(const DataPenjualan &d)
{
    // What the leading-number rule would read as 0 or as another number is refused, not stored.
    if (Angka::periksaKetikan(d.diskonRp) != Angka::Ketikan::Sah)
        return Penolakan::DiskonTidakTerbaca;
    if (Angka::periksaKetikan(d.tunai) != Angka::Ketikan::Sah)
        return Penolakan::TunaiTidakTerbaca;
    if (Angka::periksaKetikan(d.pembulatan) != Angka::Ketikan::Sah)
        return Penolakan::PembulatanTidakTerbaca;
    // The figures from the lines themselves: a sum beyond the range has been written as "0".
    const HitungJual::Jumlah j = HitungJual::jumlahkan(d.baris);
    const double grand = j.total - Angka::baca(d.diskonRp) + Angka::baca(d.pembulatan);
    for (const double x : {j.hargaBeli, j.total, j.laba, grand, Angka::baca(d.tunai) - grand})
        if (!std::isfinite(x))
            return Penolakan::AngkaMeluap;
    return Penolakan::Tidak;
}

Penolakan periksa(const DataPenjualan &d)
{
    if (d.baris.isEmpty())
        return Penolakan::KeranjangKosong;
    if (const Penolakan t = periksaAngka(d); t != Penolakan::Tidak)
        return t;
    if (!tunai(d) && d.pelangganNama.isEmpty())
        return Penolakan::KreditTanpaPelanggan;
    if (tunai(d) && Angka::baca(d.kembali) < 0)
        return Penolakan::TunaiKurang;
    if (!PihakKasir::hariSah(d.tanggal, d.hari))
        return Penolakan::HariTidakSah;
    if (Angka::baca(d.diskonRp) > 0 && Angka::baca(d.grandTotal) < 0)
        return Penolakan::DiskonMelebihiTotal;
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
    case Penolakan::DiskonTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Diskon")), QString()};
    case Penolakan::TunaiTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Tunai")), QString()};
    case Penolakan::PembulatanTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Pembulatan")), QString()};
    case Penolakan::AngkaMeluap:
        return {Angka::pesanMeluap(QStringLiteral("Total")), QString()};
    case Penolakan::TunaiKurang:
        return {QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PENJUALAN TUNAI")};
    case Penolakan::HariTidakSah:
        return {PihakKasir::pesanHari(), QString()};
    case Penolakan::DiskonMelebihiTotal:
        return {QStringLiteral("    GrandTotal Kurang Dari Nol, Diskon Melebihi Total Belanja     "),
                QStringLiteral("PENJUALAN")};
    }
    return {};
}

Ditolak::Ditolak(Penolakan alasan) : std::runtime_error(PenjualanKasir::pesan(alasan).teks.toStdString()), m_alasan(alasan) {}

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
    Hak::wajib(Hak::PenjualanA);
    if (const Penolakan t = periksa(d); t != Penolakan::Tidak)
        throw Ditolak(t);
    const Jual j = bersihkan(d);
    db::Transaksi trx(db::Transaksi::Immediate);
    // The clock is read once the write lock is held, so the counter's day and the number's date
    // are the same day.
    const QDateTime waktu = Tanggal::sekarang();
    Hasil hasil;
    hasil.nomor = posting::tarikNomorHarian(QStringLiteral("FakturPenjualan"), waktu.date());
    hasil.faktur = nomorFaktur(hasil.nomor, waktu, d.namaOperator);

    postingBarang(j, hasil.faktur, waktu);
    postingPelanggan(j);
    postingKepala(TabelPenjualan, j, hasil.faktur, QDateTime());
    postingDetail(TabelPenjualan, j, hasil.faktur);
    postingKasAtauPiutang(j, hasil.faktur);
    postingRating(j);
    // The saved sale's cart goes with it, so it can never be saved a second time.
    Keranjang(d.namaOperator).kosongkan();
    trx.commit();
    return hasil;
}

} // namespace PenjualanKasir
