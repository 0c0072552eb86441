/*
 * Works out the figures of the line being entered and of the whole sale, and picks what the
 * display shows. Texts are parsed to numbers, calculated and written back as texts, and nothing is
 * kept between calls: the previous subtotal and rounding come in with the input. The sale totals
 * come from the cart lines alone, so the line being entered does not count until it is in the
 * cart. The DataPenjualan overload runs the same calculation on a sale value.
 */
#include "HitungJual.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "core/PengaturanToko.h"

#include <cmath>
#include <utility>


namespace HitungJual {

Baris hitungBaris(double hargaJual, double hargaBeli, double diskonPersen, double jumlah)
{
    Baris b;
    // Multiplying before the division keeps two decimals. Price 1500, cost 1000, 12.5 percent and
    // quantity 3 give discount 18750 / 100 = 187.5, profit 312.5, net price 1312 (1312.5 rounded
    // half to even) and total 3936, which builds on the rounded net price.
    b.diskonRp = Angka::bulat(hargaJual * diskonPersen) / 100.0;
    b.laba = hargaJual - hargaBeli - b.diskonRp;
    b.hargaBersih = Angka::bulat(hargaJual - b.diskonRp);
    b.total = Angka::bulat(jumlah * b.hargaBersih);
    return b;
}

std::optional<QString> angkaMeluap(const Baris &b)
{
    // The order follows the calculation: an infinite discount also spoils the net price, total and
    // profit, so the first hit names the figure where the trouble began.
    const std::pair<double, QString> angka[] = {
        {b.diskonRp, Keranjang::namaKotak(Keranjang::Kotak::DiskonRp)},
        {b.hargaBersih, Keranjang::namaKotak(Keranjang::Kotak::HargaBersih)},
        {b.total, Keranjang::namaMeluap()},
        {b.laba, Keranjang::namaKotak(Keranjang::Kotak::Laba)},
    };
    for (const auto &[nilai, nama] : angka)
        if (!std::isfinite(nilai))
            return nama;
    return std::nullopt;
}

TeksBaris hitungTeksBaris(const QString &hargaJual, const QString &hargaBeli, const QString &diskonPersen,
                          const QString &jumlah)
{
    const Baris b = hitungBaris(Angka::baca(hargaJual), Angka::baca(hargaBeli), Angka::baca(diskonPersen),
                                Angka::baca(jumlah));
    return {Angka::tulisAtauKosong(b.diskonRp), Angka::tulisAtauKosong(b.laba), Angka::tulisAtauKosong(b.hargaBersih),
            Angka::tulisAtauKosong(b.total), angkaMeluap(b)};
}

Jumlah jumlahkan(const QList<BarisKeranjang> &baris)
{
    Jumlah j;
    for (const BarisKeranjang &b : baris) {
        // These are line figures that already contain the quantity, so they are not multiplied
        // again.
        j.hargaBeli += Angka::baca(b.hargaBeli);
        j.total += Angka::baca(b.total);
        j.laba += Angka::baca(b.laba);
    }
    return j;
}

Hasil hitung(const Masukan &m, const std::function<double()> &satuanPembulatan)
{
    Hasil h;
    TeksBaris b = hitungTeksBaris(m.hargaJual, m.hargaBeli, m.diskonPersen, m.jumlah);
    h.diskonRpBaris = std::move(b.diskonRp);
    h.laba = std::move(b.laba);
    h.hargaBersih = std::move(b.hargaBersih);
    h.total = std::move(b.total);

    if (m.baris.isEmpty()) {
        // Reports a change only while the old subtotal still has text; once the emptied text is
        // written back, the next call reports none.
        h.subTotalBerubah = !m.subTotal.isEmpty();
        h.totalLaba = m.totalLaba;
        return h; // every other text empty
    }
    const Jumlah j = jumlahkan(m.baris);
    h.totalHargaBeli = Angka::tulis(j.hargaBeli);
    h.totalLaba = Angka::tulis(j.laba);
    h.subTotal = Angka::tulis(j.total);
    // The texts are compared, not the numbers. While they match, the rounding already in the box
    // is kept and the unit is not read.
    h.subTotalBerubah = h.subTotal != m.subTotal;
    if (h.subTotalBerubah) {
        const double satuan = satuanPembulatan ? satuanPembulatan() : 0.0;
        h.pembulatan = Angka::tulis(PengaturanToko::pembulatan(Angka::baca(h.subTotal), satuan));
    } else {
        h.pembulatan = m.pembulatan;
    }
    h.diskonRp = m.diskonRp; // typed by the cashier; kept while the cart has lines
    // Needs the rounding settled above, which is based on the subtotal before the discount.
    // Subtotal 1230, discount 30 and rounding 70 give 1270; cash of 2000 then gives 730 change.
    const double grand = Angka::baca(h.subTotal) - Angka::baca(h.diskonRp) + Angka::baca(h.pembulatan);
    h.grandTotal = Angka::tulis(grand);
    h.kembali = Angka::tulis(Angka::baca(m.tunai) - Angka::baca(h.grandTotal));
    return h;
}

Layar layar(const KeadaanLayar &k)
{
    Layar l;
    // A grand total of 0 (a discount as large as the subtotal) is a total like any other, and
    // one below 0, which no save takes, is shown as it stands: the display never keeps an amount
    // the sale no longer has, and a saved sale of 0 shows that it is saved.
    const bool ada = k.jumlahBaris >= 1 && k.grandTotal >= 0;
    // One case matches no branch: lines present, a total of 0 or more, no cash and the save button
    // disabled. The content then stays TidakBerubah.
    if (k.jumlahBaris == 0) {
        l.isi = Layar::Isi::Kosong;
    } else if (!ada) {
        l.isi = Layar::Isi::Total;
        l.angka = Format::ribuan(k.grandTotal);
        l.keterangan = QStringLiteral("   Total");
    } else if (ada && k.tunai <= 0 && k.terbuka) {
        l.isi = Layar::Isi::Total;
        l.angka = Format::ribuan(k.grandTotal);
        l.keterangan = QStringLiteral("   Total");
    } else if (ada && k.tunai > 0 && k.terbuka) {
        l.isi = Layar::Isi::Tunai;
        l.angka = Format::ribuan(k.tunai);
        l.keterangan = QStringLiteral("   Tunai");
    } else if (ada && k.tunai > 0 && !k.terbuka) {
        l.isi = Layar::Isi::Kembali;
        l.angka = Format::ribuan(k.kembali);
        l.keterangan = QStringLiteral("   Kembali");
    }
    // The save button separates the two flags, so they are never both set. Once it is disabled, a
    // sale without cash counts as saved if its total is 0 with change not negative, or if hari is
    // above 0.
    if (ada && k.tunai > 0 && k.kembali >= 0 && k.terbuka)
        l.cukup = true;
    else if (ada && (k.tunai > 0 || k.grandTotal == 0) && k.kembali >= 0 && !k.terbuka)
        l.tersimpan = true;
    else if (ada && k.hari > 0 && !k.terbuka)
        l.tersimpan = true;
    return l;
}

void hitung(DataPenjualan &p, const std::function<double()> &satuanPembulatan)
{
    // The entry line's texts stay empty, and its results in h are ignored. The sale's old subtotal
    // and rounding are inputs too: if the subtotal still fits the lines, the old rounding
    // survives.
    Masukan m;
    m.baris = p.baris;
    m.subTotal = p.subTotal;
    m.pembulatan = p.pembulatan;
    m.diskonRp = p.diskonRp;
    m.tunai = p.tunai;
    m.totalLaba = p.totalLaba;
    const Hasil h = hitung(m, satuanPembulatan);
    p.subTotal = h.subTotal;
    p.pembulatan = h.pembulatan;
    p.diskonRp = h.diskonRp;
    p.grandTotal = h.grandTotal;
    p.totalHargaBeli = h.totalHargaBeli;
    p.totalLaba = h.totalLaba;
    p.kembali = h.kembali;
}

} // namespace HitungJual
