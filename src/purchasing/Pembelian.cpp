/*
 * Holds the open purchase as texts and recalculates its figures from them. The recalculation takes
 * a purchase by value and returns the changed copy, so it can be run again at any time. Rows
 * convert to list cells and back by position.
 */
#include "Pembelian.h"

#include "common/Angka.h"
#include "posting/Buku.h"
#include "till/PenjualanKasir.h"

#include <cmath>

QStringList BarisBeli::sel() const
{
    return {nomor, kode, nama, jumlah, satuan, hargaBeli, hppBaru, total, hargaJual};
}

// Must keep the order of sel(), or a row would change on its way through the list. Missing cells
// become empty texts.
BarisBeli BarisBeli::dariSel(const QStringList &sel)
{
    BarisBeli b;
    b.nomor = sel.value(0);
    b.kode = sel.value(1);
    b.nama = sel.value(2);
    b.jumlah = sel.value(3);
    b.satuan = sel.value(4);
    b.hargaBeli = sel.value(5);
    b.hppBaru = sel.value(6);
    b.total = sel.value(7);
    b.hargaJual = sel.value(8);
    return b;
}

namespace PembelianBaru {

QString usulanFaktur(const QDateTime &waktu)
{
    return waktu.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-';
}

DataPembelian buat(const QDateTime &waktu)
{
    DataPembelian p;
    p.tanggal = waktu.date();
    p.faktur = usulanFaktur(waktu);
    return p;
}

} // namespace PembelianBaru

namespace HitungBeli {

namespace {

// A discount percent above 100 taken as its whole number (half to even) modulo 100.
QString diskonDalamBatas(const QString &teks)
{
    // A text up to 100 is returned untouched, so the operator's typing is not reformatted. Above
    // that, 250.5 rounds to the even 250 and gives 50.
    const double persen = Angka::baca(teks);
    if (!(persen > 100))
        return teks;
    return Angka::tulis(std::fmod(Angka::bulat(persen), 100.0));
}

} // namespace

DataPembelian AturHitungan(DataPembelian p)
{
    EntriBeli &e = p.entri;
    if (Angka::baca(e.jumlah) > 0 && !e.nama.isEmpty()) {
        e.disk = Angka::tulis(Angka::baca(e.hargaBeli) * Angka::baca(e.diskPersen) / 100);
        e.hargaBersih = Angka::tulis(Angka::baca(e.hargaBeli) - Angka::baca(e.disk));
        e.total = Angka::tulis(Angka::baca(e.hargaBersih) * Angka::baca(e.jumlah));
    } else {
        e.disk.clear();
        e.hargaBersih.clear();
        e.total.clear();
    }

    // The cash paid is not emptied with the rest: it is typed by the operator, not worked out.
    if (p.baris.isEmpty()) {
        p.subTotal.clear();
        p.diskonPersen.clear();
        p.diskonRp.clear();
        p.grandTotal.clear();
        p.kembali.clear();
        return p;
    }
    double sub = 0;
    for (const BarisBeli &b : std::as_const(p.baris))
        sub += Angka::baca(b.total);
    // Each figure is read back from the text just written, as the boxes hold it.
    p.subTotal = Angka::tulis(sub);
    // The order matters, as each figure uses the one before. With a subtotal of 50000, 10 percent
    // and 50000 in cash, the discount is 5000, the grand total 45000 and the change 5000.
    p.diskonPersen = diskonDalamBatas(p.diskonPersen);
    p.diskonRp = Angka::tulis(Angka::baca(p.diskonPersen) / 100 * Angka::baca(p.subTotal));
    p.grandTotal = Angka::tulis(Angka::baca(p.subTotal) - Angka::baca(p.diskonRp));
    p.kembali = Angka::tulis(Angka::baca(p.tunai) - Angka::baca(p.grandTotal));
    return p;
}

bool tunai(const DataPembelian &p)
{
    return posting::termTunai(p.tunaiKredit, posting::SpasiTepi::Dihitung);
}

QDate jatuhTempo(const DataPembelian &p)
{
    return PenjualanKasir::jatuhTempo(p.tanggal, p.hari);
}

} // namespace HitungBeli
