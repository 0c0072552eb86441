/*
 * Builds purchase data for tests by running typed quantities and prices through the program's own
 * calculators, HargaPokok and HitungBeli. An item has to be stored before a line is made for it,
 * because its name, unit, stock and prices are read at that moment. The finished lines then go
 * into a purchase, which numbers them and works out its figures. Window teardown is separate and
 * acts on the purchase windows through their static calls.
 */
#include "DataBeli.h"

#include "common/Angka.h"
#include "posting/PenulisBaris.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliBarang.h"
#include "purchasing/BbBeliHPP.h"
#include "purchasing/BbBeliSuplier.h"
#include "purchasing/HargaPokok.h"
#include "masters/items/DataBarang.h"

#include <QCoreApplication>
#include <QEvent>

namespace uji {

DatabaseBeli::DatabaseBeli()
{
    tambahOperator(Pembeli, {QStringLiteral("pembelianA")});
}

void tambahSuplier(const QString &kode, const QString &nama, const QString &alamat, const QString &telpon,
                   const QVariant &saldo)
{
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {
                                                         {QStringLiteral("Kode"), kode},
                                                         {QStringLiteral("Nama"), nama},
                                                         {QStringLiteral("Alamat"), alamat},
                                                         {QStringLiteral("Telpon"), telpon},
                                                         {QStringLiteral("SaldoHutang"), saldo},
                                                     });
}

BarisBeli garis(const QString &kode, const QString &jumlah, const QString &harga)
{
    // Two lines of one item built before either is posted start from the same stock and prices.
    const auto d = DataBarang::baca(kode);
    const double q = Angka::baca(jumlah);
    const double c = Angka::baca(harga);
    // An unknown code still gives a line, proposed from zero stock and prices, with name and unit
    // empty.
    const HargaPokok::Usulan u = d ? HargaPokok::usul(Angka::baca(d->jumlah), Angka::baca(d->hargaBeli),
                                                      Angka::baca(d->hargaJual), q, c)
                                   : HargaPokok::usul(0, 0, 0, q, c);
    BarisBeli b;
    b.kode = kode;
    b.nama = d ? d->nama : QString();
    b.jumlah = Angka::tulis(q);
    b.satuan = d ? d->satuan : QString();
    b.hargaBeli = Angka::tulis(c);
    b.hppBaru = Angka::tulis(u.pokokBulat());
    b.total = Angka::tulis(q * c);
    b.hargaJual = Angka::tulis(u.hargaJualBulat());
    return b;
}

DataPembelian beli(const QList<BarisBeli> &baris, const QString &faktur, const QString &tunaiKredit, const QString &tunai,
               const QDate &tanggal)
{
    DataPembelian p;
    p.tanggal = tanggal;
    p.faktur = faktur;
    p.tunaiKredit = tunaiKredit;
    p.hari = QStringLiteral("0");
    p.tunai = tunai;
    for (int i = 0; i < baris.size(); ++i) {
        BarisBeli b = baris.at(i);
        // Replaces any number the line carried: index 0 becomes "1.".
        b.nomor = QString::number(i + 1) + u'.';
        p.baris << b;
    }
    // A caller that adds lines afterwards must run this again.
    return HitungBeli::AturHitungan(p);
}

void tutupJendelaBeli()
{
    BbBeliHPP::Unload();
    BbBeliBarang::Unload();
    BbBeliSuplier::Unload();
    if (BbBeli *beli = BbBeli::Get()) {
        // Lines not saved would make the close ask first.
        DataPembelian kosong = beli->pembelian();
        kosong.baris.clear();
        beli->tampilkan(kosong);
    }
    BbBeli::Unload();
    BbBeliBack::Unload();
    // Deferred deletes otherwise wait for the event loop, so they are delivered here before the
    // test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace uji
