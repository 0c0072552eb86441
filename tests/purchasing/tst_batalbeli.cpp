// Cancelling a stored purchase through the posting layer: a cash and a credit purchase posted by
// the purchase entry's own posting and then cancelled, row by row; the numbers a cancel refuses
// (none, blanks, a sale's or a cash entry's number, a number two purchases share); the right;
// 600 lines; an item gone; a second cancel of the same number, from another copy on a connection
// of its own; another purchase whose number differs only in letter case or blanks, or that a
// pattern would match, left whole; and nothing changed when a statement fails midway or a read
// the cancel relies on fails part way.
#include "DataBeli.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/Pembatalan.h"
#include "posting/PenulisBaris.h"
#include "purchasing/HapusPembelian.h"
#include "purchasing/PembelianKasir.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::semuaBaris;

// The owner: buys and cancels.
const QString Pemilik = QStringLiteral("pemilik");

const QStringList TabelBatal = {"MASTERBARANG", "MASTERSUPLIER", "KeluarMasuk", "Kas", "Hutang", "BayarHutang",
                                "PerubahanHarga", "PembelianGlobal", "PembelianDetail"};

QMap<QString, QList<Baris>> potret()
{
    QMap<QString, QList<Baris>> p;
    for (const QString &t : TabelBatal)
        p.insert(t, semuaBaris(t));
    return p;
}

posting::HasilPembatalan batalkan(const QString &faktur)
{
    return posting::batalkan(posting::DokumenPembelian, faktur, Pemilik);
}

DataPembelian tunai(const QString &faktur = QStringLiteral("INV-T"))
{
    return uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1200")),
                      uji::garis(QStringLiteral("XYZ"), QStringLiteral("2.5"), QStringLiteral("800"))},
                     faktur, QStringLiteral("TUNAI"), QStringLiteral("10000"));
}

DataPembelian kredit(const QString &faktur = QStringLiteral("INV-K"))
{
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral("1000"))}, faktur,
                                QStringLiteral("1 Minggu"));
    p.hari = QStringLiteral("7");
    p.suplierKode = QStringLiteral("SUP1");
    p.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    return p;
}

QString kolom(const QString &tabel, const QString &kolom, int baris = 0)
{
    return semuaBaris(tabel).at(baris).value(kolom).toString();
}

} // namespace

class TstBatalBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pembelianTunaiDibatalkan();
    void pembelianKreditDibatalkan();
    void nomorYangDitolak_data();
    void nomorYangDitolak();
    void hakDitolak();
    void enamRatusBaris();
    void barangHilangDanKeduaKali();
    void pembelianLainUtuh_data();
    void pembelianLainUtuh();
    void komputerLainMembatalkanDulu();
    void gagalDiTengahTidakAdaYangBerubah_data();
    void gagalDiTengahTidakAdaYangBerubah();
    void bacaTerputusTidakAdaYangBerubah_data();
    void bacaTerputusTidakAdaYangBerubah();

private:
    uji::DatabaseBeli *m_db = nullptr;
};

void TstBatalBeli::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = Pemilik;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    uji::tambahOperator(Pemilik, {QStringLiteral("pembelianA"), QStringLiteral("pembelianB")});
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), 800, 900, 1, QVariant(),
                      QStringLiteral("BTL"));
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"), 5000);
}

void TstBatalBeli::cleanup()
{
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstBatalBeli::pembelianTunaiDibatalkan()
{
    PembelianKasir::simpan(tunai(), Pemilik);
    // A manual cash entry and a sale that carry the same number are not the purchase's.
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("INV-T")},
                                            {QStringLiteral("Kategori"), QStringLiteral("Penjualan")},
                                            {QStringLiteral("Pemasukan"), QStringLiteral("777")}});
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("13"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("3.5"));
    const QString hargaAbc = kolom(QStringLiteral("MASTERBARANG"), QStringLiteral("HargaBeli"));
    const QList<Baris> hargaSebelum = semuaBaris(QStringLiteral("PerubahanHarga"));

    // The clock moves on: the cancel's rows carry its own day and moment.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 9, 2), QTime(9, 30, 0)));
    const posting::HasilPembatalan h = batalkan(QStringLiteral("  INV-T "));
    QCOMPARE(int(h.penolakan), int(posting::PenolakanBatal::Tidak));
    QCOMPARE(h.stok, 2);
    QVERIFY(h.kas);
    QVERIFY(!h.hutangPiutang);
    QVERIFY(h.kepala);
    QCOMPARE(h.detail, 2);

    // Stock back by the exact quantities; prices as the purchase left them.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("1"));
    QCOMPARE(kolom(QStringLiteral("MASTERBARANG"), QStringLiteral("HargaBeli")), hargaAbc);
    QCOMPARE(semuaBaris(QStringLiteral("PerubahanHarga")), hargaSebelum);

    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 4);
    QCOMPARE(gerak.at(0).value(QStringLiteral("Keterangan")).toString(), QStringLiteral("Pembelian"));
    cocokkan(gerak.at(2),
             {{"Faktur", "INV-T"}, {"Tanggal", "2023-09-02 00:00:00"}, {"Waktu", "2023-09-02 09:30:00"}, {"Kode", "ABC"},
              {"Nama", "Sabun Mandi"}, {"Masuk", "0"}, {"Keluar", "3"}, {"StokLama", "13"}, {"StokBaru", "10"},
              {"Operator", "pemilik"}, {"Status", "Keluar"},
              {"Keterangan", "Hapus Pembelian (Cancel Transaksi Pembelian)"}},
             "KeluarMasuk");
    cocokkan(gerak.at(3),
             {{"Faktur", "INV-T"}, {"Tanggal", "2023-09-02 00:00:00"}, {"Waktu", "2023-09-02 09:30:00"}, {"Kode", "XYZ"},
              {"Nama", "Minyak Goreng 2L"}, {"Masuk", "0"}, {"Keluar", "2.5"}, {"StokLama", "3.5"}, {"StokBaru", "1"},
              {"Operator", "pemilik"}, {"Status", "Keluar"},
              {"Keterangan", "Hapus Pembelian (Cancel Transaksi Pembelian)"}},
             "KeluarMasuk");

    // The purchase's cash row zeroed in place; the other category's row as it was.
    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), 2);
    cocokkan(kas.at(0),
             {{"Faktur", "INV-T"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Kategori", "Pembelian"}, {"Pemasukan", "0"},
              {"Pengeluaran", "0"}, {"Keterangan", "Transaksi dibatalkan (dihapus)"}, {"Operator", "pemilik"},
              {"Status", "Pengeluaran"}, {"PemasukanPengeluaran", "pengeluaran"}},
             "Kas");
    QCOMPARE(kas.at(1).value(QStringLiteral("Pemasukan")).toString(), QStringLiteral("777"));

    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Hutang")), 0);
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("5000"));
}

void TstBatalBeli::pembelianKreditDibatalkan()
{
    PembelianKasir::simpan(kredit(), Pemilik);
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("9000"));
    // One instalment paid: its own row and cash row stay, only the remainder goes off the balance.
    posting::ubah(QStringLiteral("Hutang"), {{QStringLiteral("Hutang"), QStringLiteral("2500")},
                                             {QStringLiteral("HutangDibayar"), QStringLiteral("1500")}},
                  QStringLiteral("Faktur = ?"), {QStringLiteral("INV-K")});
    posting::ubah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("SaldoHutang"), QStringLiteral("7500")}},
                  QStringLiteral("Kode = ?"), {QStringLiteral("SUP1")});
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("INV-K")},
                                            {QStringLiteral("Kategori"), QStringLiteral("Bayar Hutang")},
                                            {QStringLiteral("Pengeluaran"), QStringLiteral("1500")}});

    const posting::HasilPembatalan h = batalkan(QStringLiteral("INV-K"));
    QVERIFY(!h.kas);
    QVERIFY(h.hutangPiutang);
    QCOMPARE(h.sisa, 2500.0);

    cocokkan(semuaBaris(QStringLiteral("Hutang")).at(0),
             {{"Faktur", "INV-K"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Tempo", "1 Minggu"},
              {"JatuhTempo", "2023-08-27 00:00:00"}, {"SuplierKode", "SUP1"}, {"SuplierNama", "PT Sumber Rejeki"},
              {"HutangAwal", "4000"}, {"Hutang", "0"}, {"HutangDibayar", "1500"},
              {"Keterangan", "Transaksi dibatalkan (dihapus)"}, {"Operator", "pemilik"}, {"Status", "Belum lunas"}},
             "Hutang");
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("5000"));
    // The instalment's cash row is untouched.
    cocokkan(semuaBaris(QStringLiteral("Kas")).at(0),
             {{"Faktur", "INV-K"}, {"Kategori", "Bayar Hutang"}, {"Pengeluaran", "1500"}}, "Kas");
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 0);
}

void TstBatalBeli::nomorYangDitolak_data()
{
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<int>("penolakan");
    using P = posting::PenolakanBatal;
    QTest::newRow("empty") << "" << int(P::FakturKosong);
    QTest::newRow("blanks") << "   " << int(P::FakturKosong);
    QTest::newRow("a sale's number") << "PJL20230824-0001-KAS-140533" << int(P::TidakAda);
    QTest::newRow("a cash entry's number") << "KAS-20230824-0001" << int(P::TidakAda);
    QTest::newRow("a number two purchases share") << "INV-D" << int(P::Ganda);
    QTest::newRow("a wildcard") << "INV-%" << int(P::TidakAda);
}

void TstBatalBeli::nomorYangDitolak()
{
    QFETCH(QString, faktur);
    PembelianKasir::simpan(tunai(QStringLiteral("INV-D")), Pemilik);
    // A second header of the number, as an older copy of the program could store it.
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("INV-D")}});
    for (const QString &n : {QStringLiteral("PJL20230824-0001-KAS-140533"), QStringLiteral("KAS-20230824-0001")})
        posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), n},
                                                {QStringLiteral("Kategori"), QStringLiteral("Pembelian")},
                                                {QStringLiteral("Pengeluaran"), QStringLiteral("100")}});
    const auto sebelum = potret();
    QTEST(int(batalkan(faktur).penolakan), "penolakan");
    QCOMPARE(potret(), sebelum);
}

void TstBatalBeli::hakDitolak()
{
    PembelianKasir::simpan(tunai(), Pemilik);
    uji::tambahOperator(QStringLiteral("budi2"), {QStringLiteral("pembelianA")});
    ModVariableGlobal::strNamaUser = QStringLiteral("budi2");
    const auto sebelum = potret();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, batalkan(QStringLiteral("INV-T")));
    QCOMPARE(potret(), sebelum);
}

void TstBatalBeli::enamRatusBaris()
{
    QList<BarisBeli> baris;
    for (int i = 0; i < 600; ++i)
        baris << uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    PembelianKasir::simpan(uji::beli(baris, QStringLiteral("BESAR"), QStringLiteral("TUNAI"), QStringLiteral("600000")),
                           Pemilik);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("610"));
    const posting::HasilPembatalan h = batalkan(QStringLiteral("BESAR"));
    QCOMPARE(h.stok, 600);
    QCOMPARE(h.detail, 600);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1200);
}

void TstBatalBeli::barangHilangDanKeduaKali()
{
    // Fractions go exactly, and a stock may go below 0; an item gone moves nothing.
    PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1.5"), QStringLiteral("1000")),
                                      uji::garis(QStringLiteral("XYZ"), QStringLiteral("0.5"), QStringLiteral("800"))},
                                     QStringLiteral("INV-H"), QStringLiteral("TUNAI"), QStringLiteral("2000")),
                           Pemilik);
    posting::ubah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Jumlah"), QStringLiteral("1")}},
                  QStringLiteral("Kode = ?"), {semuaBaris(QStringLiteral("MASTERBARANG")).at(0).value("Kode")});
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE rowid = (SELECT max(rowid) FROM MASTERBARANG)"));
    const posting::HasilPembatalan h = batalkan(QStringLiteral("INV-H"));
    QCOMPARE(h.stok, 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("-0.5"));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 3);
    QCOMPARE(gerak.at(2).value(QStringLiteral("Keluar")).toString(), QStringLiteral("1.5"));
    QCOMPARE(gerak.at(2).value(QStringLiteral("StokBaru")).toString(), QStringLiteral("-0.5"));

    // A second cancel of the number finds no purchase and changes nothing.
    const auto sebelum = potret();
    QCOMPARE(int(batalkan(QStringLiteral("INV-H")).penolakan), int(posting::PenolakanBatal::TidakAda));
    QCOMPARE(potret(), sebelum);
}

// Another purchase whose number a cancel could mistake for this one's: its header, lines, cash
// row, payable and the stock of its item stay exactly as they were, while this one is cancelled
// whole. The cancel window lists only this purchase's lines.
void TstBatalBeli::pembelianLainUtuh_data()
{
    QTest::addColumn<QString>("batal");
    QTest::addColumn<QString>("lain");
    QTest::addColumn<QString>("diketik");
    QTest::newRow("letter case") << "INV-K" << "inv-k" << "INV-K";
    QTest::newRow("letter case, the other typed") << "inv-k" << "INV-K" << "inv-k";
    QTest::newRow("a trailing blank") << "INV-K" << "INV-K " << " INV-K ";
    QTest::newRow("a leading blank") << "INV-K" << " INV-K" << "INV-K";
    QTest::newRow("an underscore a pattern would match") << "INV_K" << "INVXK" << "INV_K";
    QTest::newRow("a percent sign a pattern would match") << "INV%" << "INV-K" << "INV%";
}

void TstBatalBeli::pembelianLainUtuh()
{
    QFETCH(QString, batal);
    QFETCH(QString, lain);
    QFETCH(QString, diketik);
    PembelianKasir::simpan(kredit(batal), Pemilik);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("14"));
    // The other purchase, as an older copy of the program could store it beside this one.
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), lain},
                                                        {QStringLiteral("SuplierKode"), QStringLiteral("SUP1")}});
    posting::tambah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Faktur"), lain},
                                                        {QStringLiteral("Kode"), QStringLiteral("XYZ")},
                                                        {QStringLiteral("Nama"), QStringLiteral("Minyak Goreng 2L")},
                                                        {QStringLiteral("Jumlah"), QStringLiteral("5")}});
    posting::tulisKas(posting::barisPoster(posting::Poster::Pembelian, lain, QDate(2023, 8, 20), 999,
                                           QStringLiteral("beli"), Pemilik));
    posting::tambah(QStringLiteral("Hutang"), {{QStringLiteral("Faktur"), lain},
                                               {QStringLiteral("SuplierKode"), QStringLiteral("SUP1")},
                                               {QStringLiteral("Hutang"), QStringLiteral("777")},
                                               {QStringLiteral("Status"), QStringLiteral("Belum lunas")}});
    const auto lainnya = [&lain] {
        QMap<QString, QList<Baris>> p;
        for (const QString &t : {QStringLiteral("PembelianGlobal"), QStringLiteral("PembelianDetail"),
                                 QStringLiteral("Kas"), QStringLiteral("Hutang")}) {
            QList<Baris> baris;
            for (const Baris &b : semuaBaris(t))
                if (b.value(QStringLiteral("Faktur")).toString() == lain)
                    baris << b;
            p.insert(t, baris);
        }
        return p;
    };
    const auto sebelum = lainnya();
    QCOMPARE(sebelum.value("PembelianDetail").size(), 1);

    const QList<QStringList> daftar = HapusPembelian::baris(diketik);
    QCOMPARE(daftar.size(), 1);
    QCOMPARE(daftar.at(0).mid(0, 4), (QStringList{"1", "ABC", "Sabun Mandi", "4"}));

    const posting::HasilPembatalan h = HapusPembelian::batalkan(diketik, Pemilik);
    QCOMPARE(int(h.penolakan), int(posting::PenolakanBatal::Tidak));
    QCOMPARE(h.stok, 1);
    QCOMPARE(h.detail, 1);
    QVERIFY(h.hutangPiutang);
    QCOMPARE(h.sisa, 4000.0);
    QVERIFY(!h.kas);
    QCOMPARE(lainnya(), sebelum);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("1"));
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("5000"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 1);
    const QList<Baris> hutang = semuaBaris(QStringLiteral("Hutang"));
    QCOMPARE(hutang.at(0).value(QStringLiteral("Faktur")).toString(), batal);
    QCOMPARE(hutang.at(0).value(QStringLiteral("Hutang")).toString(), QStringLiteral("0"));
}

// Two copies cancel the same purchase: the one that comes second, on the other connection,
// finds it gone and changes nothing; the stock went back once.
void TstBatalBeli::komputerLainMembatalkanDulu()
{
    PembelianKasir::simpan(kredit(), Pemilik);
    QCOMPARE(HapusPembelian::baris(QStringLiteral("INV-K")).size(), 1);
    {
        const QString nama = QStringLiteral("komputer-lain");
        const QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(m_db->databasePath(), nama);
        QCOMPARE(int(HapusPembelian::batalkan(QStringLiteral("INV-K"), Pemilik, lain).penolakan),
                 int(posting::PenolakanBatal::Tidak));
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }
    const auto sebelum = potret();
    QCOMPARE(int(HapusPembelian::batalkan(QStringLiteral("INV-K"), Pemilik).penolakan),
             int(posting::PenolakanBatal::TidakAda));
    QCOMPARE(potret(), sebelum);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("5000"));
    QVERIFY(HapusPembelian::baris(QStringLiteral("INV-K")).isEmpty());
}

void TstBatalBeli::gagalDiTengahTidakAdaYangBerubah_data()
{
    QTest::addColumn<QString>("pemicu");
    QTest::addColumn<bool>("kredit");
    QTest::newRow("the second movement row") << "BEFORE INSERT ON KeluarMasuk WHEN (SELECT count(*) FROM KeluarMasuk) >= 3"
                                             << false;
    QTest::newRow("the cash row") << "BEFORE UPDATE ON Kas" << false;
    QTest::newRow("the payable row") << "BEFORE UPDATE ON Hutang" << true;
    QTest::newRow("the supplier's balance") << "BEFORE UPDATE ON MASTERSUPLIER" << true;
    QTest::newRow("the header") << "BEFORE DELETE ON PembelianGlobal" << false;
    QTest::newRow("the last line") << "BEFORE DELETE ON PembelianDetail WHEN (SELECT count(*) FROM PembelianDetail) = 1"
                                   << false;
}

void TstBatalBeli::gagalDiTengahTidakAdaYangBerubah()
{
    QFETCH(QString, pemicu);
    QFETCH(bool, kredit);
    DataPembelian p = kredit ? ::kredit() : tunai();
    if (kredit)
        p.baris << uji::garis(QStringLiteral("XYZ"), QStringLiteral("1"), QStringLiteral("800"));
    p = HitungBeli::AturHitungan(p);
    PembelianKasir::simpan(p, Pemilik);
    db::execute(QStringLiteral("CREATE TRIGGER gagal %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(pemicu));
    const auto sebelum = potret();
    QVERIFY_THROWS_EXCEPTION(db::DbError, batalkan(p.faktur));
    QCOMPARE(potret(), sebelum);
    // With the cause gone the same cancel lands whole.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    QVERIFY(batalkan(p.faktur).kepala);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 0);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
}

// A read the cancel relies on fails at its second row (an interrupted statement): the cancel is
// refused with nothing written. Cut short, the lines would give back the first line's stock only
// and every line would still be deleted; the header lookup, having seen the first of the two
// headers the typed "inv-t" finds ("INV-T", another purchase), would take it for the only one
// and cancel that purchase instead.
void TstBatalBeli::bacaTerputusTidakAdaYangBerubah_data()
{
    QTest::addColumn<QString>("bacaan");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<int>("baris");
    QTest::newRow("the lines") << "SELECT Kode, Nama, Jumlah FROM PembelianDetail" << "INV-T" << 2;
    QTest::newRow("the header lookup") << "SELECT rowid, Faktur FROM PembelianGlobal" << "inv-t" << 1;
}

void TstBatalBeli::bacaTerputusTidakAdaYangBerubah()
{
    QFETCH(QString, bacaan);
    QFETCH(QString, diketik);
    QFETCH(int, baris);
    PembelianKasir::simpan(tunai(), Pemilik);
    // Another purchase whose number differs only in letter case, as an older copy could store it.
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("inv-t")},
                                                        {QStringLiteral("SuplierKode"), QStringLiteral("SUP1")}});
    posting::tambah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Faktur"), QStringLiteral("inv-t")},
                                                        {QStringLiteral("Kode"), QStringLiteral("XYZ")},
                                                        {QStringLiteral("Nama"), QStringLiteral("Minyak Goreng 2L")},
                                                        {QStringLiteral("Jumlah"), QStringLiteral("5")}});
    const auto sebelum = potret();
    {
        testing::BacaTerputus putus(bacaan);
        try {
            batalkan(diketik);
            QFAIL("the cancel went on past a read cut short");
        } catch (const db::DbError &e) {
            QVERIFY2(e.reason().contains(QLatin1String("interrupt")), qPrintable(e.reason()));
        }
        QCOMPARE(putus.terputus(), 1);
    }
    QCOMPARE(potret(), sebelum);
    // Read whole, the same cancel takes the purchase typed, all its lines.
    const posting::HasilPembatalan h = batalkan(diketik);
    QVERIFY(h.kepala);
    QCOMPARE(h.detail, baris);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(semuaBaris(QStringLiteral("PembelianGlobal")).at(0).value(QStringLiteral("Faktur")).toString(),
             diketik == QLatin1String("INV-T") ? QStringLiteral("inv-t") : QStringLiteral("INV-T"));
}

QTEST_MAIN(TstBatalBeli)
#include "tst_batalbeli.moc"
