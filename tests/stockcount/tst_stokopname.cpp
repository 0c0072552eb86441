// Posting a stock count: the item's stock, the movement row and the count row of counts above,
// below and equal to the stock; the stock read inside the posting when another process sold in
// between; a repeated Id; a correction; the deletion that gives the difference back; the rights.
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "stockcount/StokOpname.h"
#include "support/TestSupport.h"
#include "till/DataUji.h"
#include "till/PenjualanKasir.h"

#include "posting/Stok.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

namespace {

using uji::cocokkan;
using uji::semuaBaris;

const QDateTime Saat(QDate(2023, 8, 24), QTime(14, 5, 33));

// The operator who counts holds the three rights of the count list.
class DatabaseGudang : public uji::DatabaseKasir
{
public:
    DatabaseGudang()
    {
        uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA"), QStringLiteral("StokOpnameB"),
                                                       QStringLiteral("StokOpnameC")});
        ModVariableGlobal::strNamaUser = QStringLiteral("gudang");
        uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1500, 2000, 10);
    }
};

StokOpname::Hitungan hitungan(const QString &stokNyata, const QString &kode = QStringLiteral("ABC"))
{
    StokOpname::Hitungan h;
    h.kode = kode;
    h.nama = QStringLiteral("Sabun Mandi");
    h.satuan = QStringLiteral("PCS");
    h.hargaBeli = QStringLiteral("1500");
    h.stokKomputer = QStringLiteral("10");
    h.stokNyata = stokNyata;
    h.alasan = QStringLiteral("  Rusak ");
    h.tanggal = QDate(2023, 8, 20);
    return h;
}

// The worker mode of this executable: one cash sale of one ABC by "kasir", saved into the file.
int pekerja(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ModVariableGlobal::LokasiDatabase = app.arguments().at(2);
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    try {
        ModKoneksi::BukaKoneksi();
        PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// Every stored row of the tables a count writes, for "nothing written" compared row by row.
QList<QList<QStringList>> semuaTersimpan()
{
    return {testing::barisTersimpan(QStringLiteral("MASTERBARANG"), {QStringLiteral("Kode"), QStringLiteral("Jumlah"),
                                                                     QStringLiteral("HargaBeli")}),
            testing::barisTersimpan(QStringLiteral("KeluarMasuk"),
                                    {QStringLiteral("Faktur"), QStringLiteral("Kode"), QStringLiteral("Masuk"),
                                     QStringLiteral("Keluar"), QStringLiteral("StokLama"), QStringLiteral("StokBaru")}),
            testing::barisTersimpan(QStringLiteral("StokOpname"),
                                    {QStringLiteral("Id"), QStringLiteral("Kode"), QStringLiteral("StokKomputer"),
                                     QStringLiteral("StokNyata"), QStringLiteral("Selisih"), QStringLiteral("Alasan")})};
}

// A sale of `jumlah` ABC by another copy, on a connection of its own in a thread: it takes the
// write lock, lets the test know, holds the lock for a while and then commits.
class PenjualanLain : public QThread
{
public:
    PenjualanLain(QString path, double jumlah) : m_path(std::move(path)), m_jumlah(jumlah) {}
    QSemaphore terkunci;
    bool ok = false;

protected:
    void run() override
    {
        const QString nama = QStringLiteral("kasir-lain");
        {
            const QSqlDatabase koneksi = ModKoneksi::bukaKoneksiTerpisah(m_path, nama);
            try {
                db::Transaksi trx(db::Transaksi::Immediate, koneksi);
                posting::Gerakan g;
                g.faktur = QStringLiteral("J-LAIN");
                g.tanggal = Saat.date();
                g.waktu = Saat;
                g.kode = QStringLiteral("ABC");
                g.nama = QStringLiteral("Sabun Mandi");
                g.arah = posting::Arah::Keluar;
                g.jumlah = m_jumlah;
                g.keterangan = posting::Keterangan::Penjualan;
                g.namaOperator = QStringLiteral("kasir");
                ok = posting::gerakkanStok(g, koneksi).has_value();
                terkunci.release();
                QThread::msleep(400);
                trx.commit();
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s\n", e.what());
                ok = false;
                terkunci.release();
            }
        }
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }

private:
    QString m_path;
    double m_jumlah;
};

} // namespace

class TstStokOpname : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        Tanggal::aturSekarangUntukUji(Saat);
    }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void periksa_data();
    void periksa();
    void hitunganDicatat_data();
    void hitunganDicatat();
    void stokDibacaDalamPosting();
    void hitunganDiSampingPenjualan();
    void ditolakTidakMenulisApaPun_data();
    void ditolakTidakMenulisApaPun();
    void idGandaTidakMenulisApaPun();
    void barangHilangTidakMenulisApaPun();
    void koreksi();
    void hapusMengembalikanSelisih();
    void hapusTanpaBarangTidakMenghapus();
    void hak_data();
    void hak();
};

void TstStokOpname::periksa_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("pesan");
    QTest::newRow("no code") << "" << "Sabun" << "    Isikan barcode / kode barang   ";
    // Blanks are a code: the item lookup then found nothing.
    QTest::newRow("blanks") << "   " << "" << "    data belum terplih    ";
    QTest::newRow("no item") << "ZZZ" << "" << "    data belum terplih    ";
    QTest::newRow("ready") << "ABC" << "Sabun" << "";
}

void TstStokOpname::periksa()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, pesan);
    StokOpname::Hitungan h;
    h.kode = kode;
    h.nama = nama;
    QCOMPARE(StokOpname::periksa(h).value_or(QString()), pesan);
}

void TstStokOpname::hitunganDicatat_data()
{
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<QString>("stokBaru");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("masuk");
    QTest::addColumn<QString>("keluar");
    QTest::addColumn<QString>("selisih");
    QTest::addColumn<QString>("totalSelisih");
    QTest::newRow("above") << "12" << "12" << "Masuk" << "2" << "0" << "2" << "3000";
    QTest::newRow("below") << "7" << "7" << "Keluar" << "0" << "3" << "-3" << "-4500";
    // No difference still logs the count, without a direction.
    QTest::newRow("equal") << "10" << "10" << "" << "" << "" << "0" << "0";
    // The count is the stock exactly: 2.5 stays 2.5.
    QTest::newRow("fraction") << "2.5" << "2.5" << "Keluar" << "0" << "7.5" << "-7.5" << "-11250";
    QTest::newRow("empty box counts 0") << "" << "0" << "Keluar" << "0" << "10" << "-10" << "-15000";
    QTest::newRow("negative") << "-2" << "-2" << "Keluar" << "0" << "12" << "-12" << "-18000";
}

void TstStokOpname::hitunganDicatat()
{
    QFETCH(QString, diketik);
    QFETCH(QString, stokBaru);
    QFETCH(QString, status);
    QFETCH(QString, masuk);
    QFETCH(QString, keluar);
    QFETCH(QString, selisih);
    QFETCH(QString, totalSelisih);
    DatabaseGudang db;
    const StokOpname::HasilPosting hasil = StokOpname::simpan(hitungan(diketik));
    QCOMPARE(int(hasil.hasil), int(StokOpname::Hasil::Berhasil));
    QCOMPARE(hasil.id, QStringLiteral("24082023140533ABC"));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), stokBaru);

    const QList<uji::Baris> gerakan = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerakan.size(), 1);
    cocokkan(gerakan.at(0),
             {{"Faktur", "20230824-140533SO"}, {"Tanggal", "2023-08-24 00:00:00"}, {"Waktu", "2023-08-24 14:05:33"},
              {"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Masuk", masuk}, {"Keluar", keluar}, {"StokLama", "10"},
              {"StokBaru", stokBaru}, {"Operator", "gudang"}, {"Status", status}, {"Keterangan", "StokOpname"}},
             "KeluarMasuk");
    const QList<uji::Baris> hitung = semuaBaris(QStringLiteral("StokOpname"));
    QCOMPARE(hitung.size(), 1);
    cocokkan(hitung.at(0),
             {{"Id", "24082023140533ABC"}, {"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Satuan", "PCS"},
              {"HargaBeli", "1500"}, {"StokKomputer", "10"}, {"StokNyata", stokBaru}, {"Selisih", selisih},
              {"TotalSelisih", totalSelisih}, {"Alasan", "Rusak"}, {"Tanggal", "2023-08-20 00:00:00"},
              {"Operator", "gudang"}},
             "StokOpname");
}

void TstStokOpname::stokDibacaDalamPosting()
{
    // The window showed a stock of 10; another till sells one before the count of 8 is saved.
    DatabaseGudang db;
    QProcess kasir;
    kasir.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kasir.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pekerja"), db.databasePath()});
    QVERIFY(kasir.waitForFinished(60000));
    QCOMPARE(kasir.exitCode(), 0);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));

    StokOpname::simpan(hitungan(QStringLiteral("8")));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    const uji::Baris gerakan = semuaBaris(QStringLiteral("KeluarMasuk")).last();
    QCOMPARE(gerakan.value("StokLama").toString(), QStringLiteral("9"));
    QCOMPARE(gerakan.value("StokBaru").toString(), QStringLiteral("8"));
    QCOMPARE(gerakan.value("Keluar").toString(), QStringLiteral("1"));
    const uji::Baris hitung = semuaBaris(QStringLiteral("StokOpname")).last();
    QCOMPARE(hitung.value("StokKomputer").toString(), QStringLiteral("9"));
    QCOMPARE(hitung.value("Selisih").toString(), QStringLiteral("-1"));
    QCOMPARE(hitung.value("TotalSelisih").toString(), QStringLiteral("-1500"));
}

void TstStokOpname::hitunganDiSampingPenjualan()
{
    // The window showed 10. Another copy's sale of 2 holds the write lock as the count of 7 is
    // saved: the count waits for it, takes the 8 the sale left as the system stock, and the
    // stock is the count exactly; the next sale of that copy counts from the 7.
    DatabaseGudang db;
    PenjualanLain jual(db.databasePath(), 2);
    jual.start();
    QVERIFY(jual.terkunci.tryAcquire(1, 30000));
    const StokOpname::HasilPosting hasil = StokOpname::simpan(hitungan(QStringLiteral("7")));
    QVERIFY(jual.wait(30000));
    QVERIFY(jual.ok);
    QCOMPARE(int(hasil.hasil), int(StokOpname::Hasil::Berhasil));
    QCOMPARE(hasil.stokLama, 8.0);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("7"));
    const uji::Baris hitung = semuaBaris(QStringLiteral("StokOpname")).last();
    QCOMPARE(hitung.value("StokKomputer").toString(), QStringLiteral("8"));
    QCOMPARE(hitung.value("Selisih").toString(), QStringLiteral("-1"));
    QCOMPARE(hitung.value("TotalSelisih").toString(), QStringLiteral("-1500"));
    const uji::Baris gerakan = semuaBaris(QStringLiteral("KeluarMasuk")).last();
    QCOMPARE(gerakan.value("StokLama").toString(), QStringLiteral("8"));
    QCOMPARE(gerakan.value("Keluar").toString(), QStringLiteral("1"));

    PenjualanLain lagi(db.databasePath(), 3);
    lagi.start();
    QVERIFY(lagi.wait(30000));
    QVERIFY(lagi.ok);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("4"));
}

void TstStokOpname::ditolakTidakMenulisApaPun_data()
{
    // Each way a count is refused, after a first count has written its rows.
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<QString>("namaOperator");
    QTest::addColumn<bool>("barangDihapus");
    QTest::addColumn<int>("hasil"); // the result, or -1 for a refused right
    const int jumlahDitolak = int(StokOpname::Hasil::JumlahDitolak);
    QTest::newRow("too large") << "1e309" << "gudang" << false << jumlahDitolak;
    QTest::newRow("NaN") << "NaN" << "gudang" << false << jumlahDitolak;
    QTest::newRow("hexadecimal") << "0x10" << "gudang" << false << jumlahDitolak;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0665") << "gudang" << false << jumlahDitolak;
    // 1e308 counted at a cost of 1,500: the difference's value is beyond a double's range.
    QTest::newRow("value beyond the range") << "1e308" << "gudang" << false << int(StokOpname::Hasil::Meluap);
    QTest::newRow("no right") << "8" << "tamu" << false << -1;
    QTest::newRow("item gone") << "8" << "gudang" << true << int(StokOpname::Hasil::BarangTidakAda);
}

void TstStokOpname::ditolakTidakMenulisApaPun()
{
    QFETCH(QString, diketik);
    QFETCH(QString, namaOperator);
    QFETCH(bool, barangDihapus);
    QFETCH(int, hasil);
    DatabaseGudang db;
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Sikat"), 1000, 1500, 4);
    const QString id = StokOpname::simpan(hitungan(QStringLiteral("9"))).id;
    Tanggal::aturSekarangUntukUji(Saat.addSecs(30));
    uji::tambahOperator(QStringLiteral("tamu"), {QStringLiteral("StokOpname")});
    ModVariableGlobal::strNamaUser = namaOperator;
    if (barangDihapus)
        db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode <> ?"), {QStringLiteral("XYZ")});
    const QList<QList<QStringList>> sebelum = semuaTersimpan();

    for (const bool koreksi : {false, true}) {
        int didapat = -1;
        try {
            didapat = int(koreksi ? StokOpname::simpanKoreksi(id, hitungan(diketik)).hasil
                                  : StokOpname::simpan(hitungan(diketik)).hasil);
        } catch (const Hak::Ditolak &) {
        }
        QCOMPARE(didapat, hasil);
        QCOMPARE(semuaTersimpan(), sebelum);
    }
    // The window's own check names the box, the same refusal before the posting.
    if (hasil == int(StokOpname::Hasil::JumlahDitolak))
        QCOMPARE(StokOpname::periksa(hitungan(diketik)).value_or(QString()), StokOpname::pesanJumlah());
}

void TstStokOpname::idGandaTidakMenulisApaPun()
{
    DatabaseGudang db;
    StokOpname::simpan(hitungan(QStringLiteral("8")));
    // A second count of the item within the same second repeats the Id: the key refuses it and
    // neither the stock nor the log changes.
    try {
        StokOpname::simpan(hitungan(QStringLiteral("5")));
        QFAIL("the second count was saved");
    } catch (const db::DbError &e) {
        QCOMPARE(int(e.jenis()), int(db::DbError::Jenis::KunciGanda));
    }
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 1);
    // A second later it is another count.
    Tanggal::aturSekarangUntukUji(Saat.addSecs(1));
    StokOpname::simpan(hitungan(QStringLiteral("5")));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 2);
}

void TstStokOpname::barangHilangTidakMenulisApaPun()
{
    // The item was deleted after the window showed it.
    DatabaseGudang db;
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG"));
    QCOMPARE(int(StokOpname::simpan(hitungan(QStringLiteral("8"))).hasil), int(StokOpname::Hasil::BarangTidakAda));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 0);
}

void TstStokOpname::koreksi()
{
    // Counted 8 of 10, then corrected to 9: the row keeps its Id and the system stock it
    // recorded, and the log shows the real change from 8 to 9.
    DatabaseGudang db;
    const QString id = StokOpname::simpan(hitungan(QStringLiteral("8"))).id;
    Tanggal::aturSekarangUntukUji(Saat.addSecs(60));
    StokOpname::Hitungan h = hitungan(QStringLiteral("9"));
    h.alasan = QStringLiteral("Hilang");
    const StokOpname::HasilPosting hasil = StokOpname::simpanKoreksi(id, h);
    QCOMPARE(int(hasil.hasil), int(StokOpname::Hasil::Berhasil));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
    const uji::Baris gerakan = semuaBaris(QStringLiteral("KeluarMasuk")).last();
    QCOMPARE(gerakan.value("StokLama").toString(), QStringLiteral("8"));
    QCOMPARE(gerakan.value("StokBaru").toString(), QStringLiteral("9"));
    QCOMPARE(gerakan.value("Masuk").toString(), QStringLiteral("1"));
    QCOMPARE(gerakan.value("Faktur").toString(), QStringLiteral("20230824-140633SO"));
    const std::optional<StokOpname::Baris> baris = StokOpname::baca(id);
    QVERIFY(baris);
    QCOMPARE(baris->stokKomputer, QStringLiteral("10"));
    QCOMPARE(baris->stokNyata, QStringLiteral("9"));
    QCOMPARE(baris->selisih, QStringLiteral("-1"));
    QCOMPARE(baris->alasan, QStringLiteral("Hilang"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 1);

    QCOMPARE(int(StokOpname::simpanKoreksi(QStringLiteral("nope"), h).hasil), int(StokOpname::Hasil::TidakDitemukan));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
}

void TstStokOpname::hapusMengembalikanSelisih()
{
    // 10 in the system, 7 counted, 2 sold since: deleting the count gives its 3 back (8), and
    // the log keeps the count, the sale and the deletion.
    DatabaseGudang db;
    const QString id = StokOpname::simpan(hitungan(QStringLiteral("7"))).id;
    QProcess kasir;
    for (int i = 0; i < 2; ++i) {
        kasir.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pekerja"), db.databasePath()});
        QVERIFY(kasir.waitForFinished(60000));
        QCOMPARE(kasir.exitCode(), 0);
    }
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));

    Tanggal::aturSekarangUntukUji(Saat.addDays(1));
    const StokOpname::HasilPosting hasil = StokOpname::hapus(id);
    QCOMPARE(int(hasil.hasil), int(StokOpname::Hasil::Berhasil));
    QCOMPARE(hasil.stokBaru, 8.0);
    QCOMPARE(hasil.satuan, QStringLiteral("PCS"));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 0);
    const QList<uji::Baris> log = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(log.size(), 4);
    cocokkan(log.last(),
             {{"Faktur", "20230825-140533SO"}, {"Tanggal", "2023-08-25 00:00:00"}, {"Waktu", "2023-08-25 14:05:33"},
              {"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Masuk", "3"}, {"Keluar", "0"}, {"StokLama", "5"},
              {"StokBaru", "8"}, {"Operator", "gudang"}, {"Status", "Masuk"}, {"Keterangan", "StokOpname"}},
             "KeluarMasuk");

    // Gone already: nothing more happens.
    QCOMPARE(int(StokOpname::hapus(id).hasil), int(StokOpname::Hasil::TidakDitemukan));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 4);
}

void TstStokOpname::hapusTanpaBarangTidakMenghapus()
{
    // Without its item the difference cannot be given back: the count stays as it is.
    DatabaseGudang db;
    const QString id = StokOpname::simpan(hitungan(QStringLiteral("7"))).id;
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG"));
    const StokOpname::HasilPosting hasil = StokOpname::hapus(id);
    QCOMPARE(int(hasil.hasil), int(StokOpname::Hasil::BarangTidakAda));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1);
    // A stock that giving the difference back would carry beyond a double's range: the same.
    db::execute(QStringLiteral("UPDATE StokOpname SET Selisih = '-1e308'"));
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1500, 2000, QStringLiteral("1.7e308"));
    QCOMPARE(int(StokOpname::hapus(id).hasil), int(StokOpname::Hasil::Meluap));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("1.7e308")); // as it was
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 1);
}

void TstStokOpname::hak_data()
{
    // The rights the operator holds, and which of the new count, the correction and the deletion
    // he may post.
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<bool>("simpan");
    QTest::addColumn<bool>("koreksi");
    QTest::addColumn<bool>("hapus");
    QTest::newRow("all three") << QStringList{"StokOpnameA", "StokOpnameB", "StokOpnameC"} << true << true << true;
    QTest::newRow("add only") << QStringList{"StokOpnameA"} << true << false << false;
    QTest::newRow("window only") << QStringList{"StokOpname"} << false << false << false;
    QTest::newRow("edit and delete") << QStringList{"StokOpnameB", "StokOpnameC"} << false << true << true;
    QTest::newRow("none") << QStringList{} << false << false << false;
}

void TstStokOpname::hak()
{
    QFETCH(QStringList, hak);
    QFETCH(bool, simpan);
    QFETCH(bool, koreksi);
    QFETCH(bool, hapus);
    DatabaseGudang db;
    // A count saved by the right holder, for the correction and the deletion to act on.
    const QString id = StokOpname::simpan(hitungan(QStringLiteral("8"))).id;
    Tanggal::aturSekarangUntukUji(Saat.addSecs(5));
    uji::tambahOperator(QStringLiteral("tamu"), hak);
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");

    auto berhasil = [](const std::function<void()> &posting) {
        try {
            posting();
            return true;
        } catch (const Hak::Ditolak &) {
            return false;
        }
    };
    const qint64 gerakanAwal = uji::jumlahBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(berhasil([] { StokOpname::simpan(hitungan(QStringLiteral("6"))); }), simpan);
    QCOMPARE(berhasil([&] { StokOpname::simpanKoreksi(id, hitungan(QStringLiteral("9"))); }), koreksi);
    QCOMPARE(berhasil([&] { StokOpname::hapus(id); }), hapus);
    // A refused posting writes nothing.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), gerakanAwal + int(simpan) + int(koreksi) + int(hapus));
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--pekerja") == 0)
        return pekerja(argc, argv);
    QCoreApplication app(argc, argv);
    TstStokOpname test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stokopname.moc"
