/*
 * Checks a purchase, words the refusals and saves it. A save recalculates the figures, runs the
 * checks, then writes everything in one transaction: items with their price log and movements, the
 * supplier's balance for a credit purchase, the header, the lines, and last a cash row or a
 * payable. The items come first because the lines store the cost price worked out for them. A
 * refusal inside the transaction leaves by exception before the commit, so the purchase is stored
 * whole or not at all.
 */
#include "PembelianKasir.h"

#include "HargaPokok.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "posting/Buku.h"
#include "posting/PenulisBaris.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"
#include "till/PihakKasir.h"

#include <cmath>

namespace PembelianKasir {

namespace {

QString pesanBarangHilang(const QString &kode)
{
    return QStringLiteral("    Barang dengan kode ") + kode
        + QStringLiteral(" tidak ada lagi di data barang. Hapus barisnya, lalu simpan lagi    ");
}

// Per line: the item's stock, cost and sale price, then its price-change and movement rows.
// Returns the cost price each line gave its item.
QStringList postingBarang(const DataPembelian &p, const QString &namaOperator, const QDateTime &waktu,
                          const QSqlDatabase &db)
{
    // One movement serves all lines: the fields set here are common to the purchase, while code,
    // name and quantity are replaced in each round of the loop.
    posting::Gerakan g;
    g.faktur = Teks::trim(p.faktur);
    g.tanggal = p.tanggal;
    // The movement is dated on the purchase day but carries the time of saving, so a purchase
    // entered days later still falls on its own day.
    g.waktu = QDateTime(p.tanggal, waktu.time());
    g.arah = posting::Arah::Masuk;
    g.keterangan = posting::Keterangan::Pembelian;
    g.namaOperator = namaOperator;
    // The stored prices come back in `lain` in this order: cost at 0, sale price at 1.
    const QStringList kolom{QStringLiteral("HargaBeli"), QStringLiteral("HargaJual")};
    posting::PenulisBaris log(QStringLiteral("PerubahanHarga"),
                              {QStringLiteral("Operator"), QStringLiteral("Faktur"), QStringLiteral("Tanggal"),
                               QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("NaikTurun"),
                               QStringLiteral("HargaBeliLama"), QStringLiteral("HargaBeliBaru"),
                               QStringLiteral("HargaJualLama"), QStringLiteral("HargaJualBaru")},
                              db);
    // One entry per line, in line order; postingDetail and simpan read it by the same index. With
    // no stock of an item, a line of 10 at 1000 gives 1000, and a second line of 10 at 1200 starts
    // from those 10 and gives 1100.
    QStringList pokok;
    pokok.reserve(p.baris.size());
    for (const BarisBeli &b : p.baris) {
        // Read afresh for every line: a second line of one item starts from what the first wrote.
        // The row is found by the item master's code rule, as the entry found the item (a code
        // stored with blanks around it).
        const std::optional<QString> kunci = DataBarang::kodeTersimpan(b.kode, db);
        // Reads by the code as stored, not as the line has it. An item deleted since the line was
        // entered ends in the refusal below.
        const std::optional<posting::BarisBarang> item =
            kunci ? posting::bacaBarang(*kunci, kolom, db) : std::nullopt;
        if (!item)
            throw Ditolak(pesanBarangHilang(b.kode));
        const double stokLama = item->stok;
        const double pokokLama = Angka::baca(item->lain.value(0));
        const double jualLama = Angka::baca(item->lain.value(1));
        const double q = Angka::baca(b.jumlah);
        // Kept unrounded for the log's direction: with an old cost of 1000 and an average of
        // 1000.3 the log says NAIK, although the rounded new cost is again 1000.
        const double rata = HargaPokok::rataRata(stokLama, pokokLama, q, Angka::baca(b.hargaBeli));
        // Cutting to the stored precision first keeps floating-point noise from deciding a half:
        // 1001.4999999999999 becomes 1001.5 and rounds to 1002, where rounding it directly would
        // give 1001.
        const double pokokBaru = Angka::bulat(Angka::tersimpan(rata));
        const double jualBaru = Angka::bulat(Angka::baca(b.hargaJual));
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = q;
        // The stock and the average over it as the item stands now: beyond the range, nothing of
        // the purchase is kept.
        if (!std::isfinite(posting::stokSetelah(stokLama, g)))
            throw Ditolak(Angka::pesanMeluap(QStringLiteral("Stok")));
        if (!std::isfinite(rata))
            throw Ditolak(Angka::pesanMeluap(QStringLiteral("Harga Pokok")));
        // Stock and both prices go out in the same call, so a following line of the same item
        // reads all three as this line left them.
        posting::tulisStok(*item, posting::stokSetelah(stokLama, g), g,
                           {{QStringLiteral("HargaBeli"), pokokBaru}, {QStringLiteral("HargaJual"), jualBaru}}, db);
        // The price log keeps the number as it was typed, blanks included.
        log.tulis({namaOperator, p.faktur, waktu.date(), b.kode, b.nama, HargaPokok::naikTurun(rata, pokokLama),
                   pokokLama, pokokBaru, jualLama, jualBaru});
        pokok << Angka::tulis(pokokBaru);
    }
    return pokok;
}

// The number is trimmed just as simpan trims it for its duplicate check; if the two differed, a
// repeated number could go unnoticed. Amounts are stored as numbers read from the texts the
// recalculation wrote.
void postingKepala(const DataPembelian &p, const QString &namaOperator, const QSqlDatabase &db)
{
    posting::tambah(QStringLiteral("PembelianGlobal"),
                    {
                        {QStringLiteral("Faktur"), Teks::trim(p.faktur)},
                        {QStringLiteral("Tanggal"), p.tanggal},
                        {QStringLiteral("TunaiKredit"), Teks::trim(p.tunaiKredit)},
                        {QStringLiteral("nHari"), Teks::trim(p.hari)},
                        {QStringLiteral("JatuhTempo"), HitungBeli::jatuhTempo(p)},
                        {QStringLiteral("SuplierKode"), Teks::trim(p.suplierKode)},
                        {QStringLiteral("SuplierNama"), Teks::trim(p.suplier.nama)},
                        {QStringLiteral("DiskonFakturPersen"), Angka::baca(p.diskonPersen)},
                        {QStringLiteral("GrandTotal"), Angka::baca(p.grandTotal)},
                        {QStringLiteral("Tunai"), Angka::baca(p.tunai)},
                        {QStringLiteral("Operator"), namaOperator},
                    },
                    db);
}

// The column HargaBeli receives the item's new average cost, not the invoice price. For 5 bought
// at 1300 on top of 10 at 1000 the row holds HargaBeli 1100 and Total 6500, so the price paid can
// only be had from Total divided by Jumlah. `pokok` must have an entry for every line.
void postingDetail(const DataPembelian &p, const QStringList &pokok, const QString &namaOperator,
                   const QSqlDatabase &db)
{
    posting::PenulisBaris detail(QStringLiteral("PembelianDetail"),
                                 {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                                  QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                  QStringLiteral("HargaBeli"), QStringLiteral("Total"), QStringLiteral("Operator"),
                                  QStringLiteral("HargaJual")},
                                 db);
    const QString faktur = Teks::trim(p.faktur);
    for (qsizetype i = 0; i < p.baris.size(); ++i) {
        const BarisBeli &b = p.baris.at(i);
        // The list's texts, copied as they stand; the cost price the item was given.
        detail.tulis({faktur, p.tanggal, b.kode, b.nama, b.jumlah, b.satuan, pokok.at(i), b.total, namaOperator,
                      Angka::bulat(Angka::baca(b.hargaJual))});
    }
}

// Exactly one of two rows is written: a cash row for a cash purchase, a payable for any other
// terms. The cash row carries the grand total, not the cash handed over, since the change comes
// back.
void postingUang(const DataPembelian &p, const QString &namaOperator, const QSqlDatabase &db)
{
    const QString faktur = Teks::trim(p.faktur);
    const double grand = Angka::baca(p.grandTotal);
    if (HitungBeli::tunai(p)) {
        posting::tulisKas(posting::barisPoster(posting::Poster::Pembelian, faktur, p.tanggal, grand,
                                               posting::KeteranganKas::pembelian(faktur), namaOperator),
                          db);
        return;
    }
    posting::BarisHutangPiutang h;
    h.faktur = faktur;
    h.tanggal = p.tanggal;
    h.tempo = p.tunaiKredit; // as shown, not trimmed
    // Worked out by the same function as the header's due date, so the two agree: 5 March 2024
    // with 30 days gives 4 April 2024.
    h.jatuhTempo = HitungBeli::jatuhTempo(p);
    h.kode = Teks::trim(p.suplierKode);
    h.nama = Teks::trim(p.suplier.nama);
    h.jumlah = grand;
    h.keterangan = QStringLiteral("Pembelian: ") + faktur;
    h.namaOperator = namaOperator;
    posting::tulisHutang(h, db);
}

} // namespace

// The base class holds the message as UTF-8 for what(), while the QString is kept for showing it
// without converting back.
Ditolak::Ditolak(const QString &pesan) : std::runtime_error(pesan.toStdString()), m_pesan(pesan) {}

namespace {
QString pesanJumlahTidakPositif()
{
    return QStringLiteral("    Jumlah barang yang dibeli harus lebih dari 0     ");
}
} // namespace

QString pesanFakturAda()
{
    return QStringLiteral("    Nomor Faktur Pembelian sudah ada    ");
}

// Returns the first rule broken, so the order of the checks decides which message the operator
// sees. The purchase must have been through AturHitungan, because the check on the cash paid reads
// the change from its text.
Penolakan periksa(const DataPembelian &p)
{
    // With no lines the recalculation empties the figures, so this is settled before any of them
    // is looked at.
    if (p.baris.isEmpty())
        return Penolakan::DaftarKosong;
    // What the leading-number rule would read as 0 or as another number is refused, not stored.
    auto sah = [](const QString &teks) { return Angka::periksaKetikan(teks) == Angka::Ketikan::Sah; };
    for (const BarisBeli &b : p.baris) {
        if (!sah(b.jumlah))
            return Penolakan::JumlahTidakTerbaca;
        if (!sah(b.hargaBeli))
            return Penolakan::HargaTidakTerbaca;
        if (!sah(b.hargaJual))
            return Penolakan::HargaJualTidakTerbaca;
    }
    if (!sah(p.diskonPersen))
        return Penolakan::DiskonTidakTerbaca;
    if (!sah(p.tunai))
        return Penolakan::TunaiTidakTerbaca;
    // The entry row takes a quantity above 0 only: a line of -5 would lower the stock.
    for (const BarisBeli &b : p.baris)
        if (!(Angka::baca(b.jumlah) > 0))
            return Penolakan::JumlahTidakPositif;
    // The figures from the lines' own quantities and prices: a product or sum beyond the range
    // has been written as "0".
    double sub = 0;
    // Worked out again as plain numbers, since an overflow is visible only before it is turned
    // into text. The change is tested along with the subtotal, discount and grand total.
    for (const BarisBeli &b : p.baris) {
        const double total = Angka::baca(b.jumlah) * Angka::baca(b.hargaBeli);
        if (!std::isfinite(total))
            return Penolakan::AngkaMeluap;
        sub += total;
    }
    const double diskon = Angka::baca(p.diskonPersen) / 100 * sub;
    const double grand = sub - diskon;
    for (const double x : {sub, diskon, grand, Angka::baca(p.tunai) - grand})
        if (!std::isfinite(x))
            return Penolakan::AngkaMeluap;
    // Tested as it will be stored, so a number of blanks alone counts as none.
    if (Teks::trim(p.faktur).isEmpty())
        return Penolakan::FakturKosong;
    const bool tunai = HitungBeli::tunai(p);
    // The name as shown, not trimmed.
    if (!tunai && p.suplier.nama.size() < 2)
        return Penolakan::KreditTanpaSuplier;
    // Cash of 40000 for a grand total of 45000 leaves a change of -5000 and is refused; paying the
    // exact amount leaves 0 and passes. Credit terms skip this test, as nothing need be paid at
    // once.
    if (tunai && Angka::baca(p.kembali) < 0)
        return Penolakan::TunaiKurang;
    if (!PihakKasir::hariSah(p.tanggal, p.hari))
        return Penolakan::HariTidakSah;
    return Penolakan::Tidak;
}

// The rules of saving come first, so an unsaved purchase with a fault hears of the fault; only one
// that could be saved is told to save before printing.
Penolakan periksaCetak(const DataPembelian &p)
{
    const Penolakan t = periksa(p);
    if (t != Penolakan::Tidak)
        return t;
    return p.tersimpan ? Penolakan::Tidak : Penolakan::BelumDisimpan;
}

// The second text stays empty except for a cash shortfall, which brings its own. Without a default
// case, a compiler that warns about switches can point out a new refusal that has no message yet.
Pesan pesan(Penolakan p)
{
    switch (p) {
    case Penolakan::Tidak:
        break;
    case Penolakan::DaftarKosong:
        return {QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "), QString()};
    case Penolakan::JumlahTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Jumlah")), QString()};
    case Penolakan::HargaTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("HargaBeli")), QString()};
    case Penolakan::HargaJualTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Harga Jual Baru")), QString()};
    case Penolakan::DiskonTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Diskon")), QString()};
    case Penolakan::TunaiTidakTerbaca:
        return {Angka::pesanKetikan(QStringLiteral("Tunai")), QString()};
    case Penolakan::JumlahTidakPositif:
        return {pesanJumlahTidakPositif(), QString()};
    case Penolakan::AngkaMeluap:
        return {Angka::pesanMeluap(QStringLiteral("Total")), QString()};
    case Penolakan::FakturKosong:
        return {QStringLiteral("    Isikan Nomor Faktur Pembelian dari Suplier    "), QString()};
    case Penolakan::KreditTanpaSuplier:
        return {QStringLiteral("    Untuk pembelian kredit, identitas suplier harus diisi        "), QString()};
    case Penolakan::TunaiKurang:
        return {QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PEMBELIAN TUNAI")};
    case Penolakan::HariTidakSah:
        return {PihakKasir::pesanHari(), QString()};
    case Penolakan::BelumDisimpan:
        return {QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "), QString()};
    }
    return {};
}

// Works on its own copy: the caller's purchase stays as it was, and the stored state comes back
// only in the return value.
DataPembelian simpan(const DataPembelian &masukan, const QString &namaOperator, const QSqlDatabase &db)
{
    // Comes before anything else, so an operator without the right learns nothing about the
    // purchase or its number.
    Hak::wajib(Hak::PembelianA);
    // Recalculated here rather than taken from the caller, whose figures may lag behind the last
    // edit; the checks and the postings then see the same numbers.
    DataPembelian p = HitungBeli::AturHitungan(masukan);
    if (const Penolakan t = periksa(p); t != Penolakan::Tidak)
        throw Ditolak(pesan(t).teks);
    // An immediate transaction takes SQLite's write lock at its start, so the stock and prices
    // read below cannot be changed by another connection before the commit.
    db::Transaksi trx(db::Transaksi::Immediate, db);
    // Inside the write lock, so two copies saving one number cannot both find it free.
    if (db::scalar(QStringLiteral("SELECT 1 FROM PembelianGlobal WHERE Faktur = ? LIMIT 1"), {Teks::trim(p.faktur)}, db)
            .isValid())
        throw Ditolak(pesanFakturAda());
    // Taken once, so all item movements and price log rows of this save share one moment.
    const QDateTime waktu = Tanggal::sekarang();
    // Has to run before postingDetail, which needs the cost prices it returns.
    const QStringList pokok = postingBarang(p, namaOperator, waktu, db);
    // Only a credit purchase touches the supplier's balance, by the same grand total that
    // postingUang enters as the payable.
    if (!HitungBeli::tunai(p))
        posting::ubahPihak(posting::Pihak::Suplier, p.suplierKode,
                           {posting::saldo(posting::Pihak::Suplier, Angka::baca(p.grandTotal))}, db);
    postingKepala(p, namaOperator, db);
    postingDetail(p, pokok, namaOperator, db);
    postingUang(p, namaOperator, db);
    trx.commit();
    // Filled in after the commit, so a purchase is marked as stored, with the costs its items
    // really got, only once the database has kept it. These replace the costs proposed during
    // entry, which may differ if the stock moved in between.
    for (qsizetype i = 0; i < p.baris.size(); ++i)
        p.baris[i].hppBaru = pokok.at(i);
    p.tersimpan = true;
    return p;
}

} // namespace PembelianKasir
