// Instalments on payables and receivables without windows: their numbers, the posting checked
// row by row in every table it writes, a second instalment that settles, an overpayment, a
// failure midway, the right, and two processes paying one debt at the same moment.
#include "debts/Angsuran.h"

#include "DataHutang.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "support/TestSupport.h"

#include <QtTest>

using DaftarHutang::Sisi;

namespace {

const QDate Hari(2024, 3, 7);
const QDateTime Jam(Hari, QTime(10, 15, 42));

void tambahPihak(bool piutang, const QString &kode, const QString &saldo)
{
    posting::tambah(piutang ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER"),
                    {{QStringLiteral("Kode"), kode},
                     {QStringLiteral("Nama"), QString(QStringLiteral("Nama ") + kode)},
                     {piutang ? QStringLiteral("SaldoPiutang") : QStringLiteral("SaldoHutang"), saldo}});
}

// A debt F001 of S1 over 100000, 25000 of it paid, and the party's balance of 300000.
void siapkan(bool piutang)
{
    uji::Debt d;
    d.faktur = QStringLiteral("F001");
    d.tanggal = QDateTime(Hari.addDays(-10), QTime(0, 0));
    d.jatuhTempo = QDateTime(Hari, QTime(0, 0));
    d.awal = QStringLiteral("125000");
    d.dibayar = QStringLiteral("25000");
    d.sisa = QStringLiteral("100000");
    uji::tambahDebt(d, piutang);
    tambahPihak(piutang, QStringLiteral("S1"), QStringLiteral("300000"));
    // The operator with both ribbon rights.
    if (db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).toInt() == 0)
        posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("ani")},
                                                       {Hak::Hutang.kolom(), QStringLiteral("True")},
                                                       {Hak::Piutang.kolom(), QStringLiteral("True")}});
}

Angsuran::Angsuran angsuran(Sisi sisi, const QString &tunai, const QDate &tanggal = Hari)
{
    return {Angsuran::nomor(sisi, QStringLiteral("F001"), Jam), tanggal, QStringLiteral("F001"), QStringLiteral("S1"),
            QStringLiteral("Sumber Jaya"), tunai, QStringLiteral("ani")};
}

QStringList debtRow(bool piutang)
{
    const QString a = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
    return testing::barisTersimpan(a, {a + QStringLiteral("Awal"), a + QStringLiteral("Dibayar"), a, QStringLiteral("Status")})
        .value(0);
}

QString saldo(bool piutang)
{
    return piutang ? db::scalar(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN WHERE Kode = 'S1'")).toString()
                   : db::scalar(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'")).toString();
}

const QStringList KolomKas{"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan",
                           "Operator",  "Status",  "PemasukanPengeluaran", "Waktu"};

} // namespace

class TstAngsuran : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("ani");
        Tanggal::aturSekarangUntukUji(QDateTime(Hari, QTime(16, 0, 5)));
    }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }
    void nomor_data();
    void nomor();
    void bayarHutangBarisDemiBaris();
    void bayarPiutangBarisDemiBaris();
    void lunasDanLebihBayar_data();
    void lunasDanLebihBayar();
    void tunaiTidakSah();
    void gagalDiTengahTidakMeninggalkanApaPun();
    void hakDanDebtHilang();
    void duaProsesSekaligus();
};

void TstAngsuran::nomor_data()
{
    QTest::addColumn<int>("sisi");
    QTest::addColumn<QDateTime>("jam");
    QTest::addColumn<QString>("hasil");
    const auto hutang = int(Sisi::Hutang), piutang = int(Sisi::Piutang);
    QTest::newRow("BH 09:05 on 7 March 2024") << hutang << QDateTime(Hari, QTime(9, 5, 59)) << "BH-F001-070324-0905";
    QTest::newRow("BH after noon, a day and month of one digit")
        << hutang << QDateTime(QDate(2025, 1, 2), QTime(23, 0, 0)) << "BH-F001-020125-2300";
    QTest::newRow("BP 10:15:42: 15720 cut to four digits") << piutang << Jam << "BP-F001-1572";
    QTest::newRow("BP the same second of another minute collides")
        << piutang << QDateTime(Hari, QTime(18, 44, 42)) << "BP-F001-1572";
    QTest::newRow("BP another day of the month collides too")
        << piutang << QDateTime(QDate(2024, 3, 28), QTime(8, 0, 42)) << "BP-F001-1572";
    QTest::newRow("BP second 0 of January 2024: 124 x 100") << piutang << QDateTime(QDate(2024, 1, 9), QTime(7, 30, 0))
                                                            << "BP-F001-1240";
    QTest::newRow("BP December 2099, second 59: 1299 x 1259 mod 15848")
        << piutang << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << "BP-F001-3097";
    QTest::newRow("BP January 2000, second 59: a code of two digits")
        << piutang << QDateTime(QDate(2000, 1, 15), QTime(12, 0, 59)) << "BP-F001-52";
}

void TstAngsuran::nomor()
{
    QFETCH(int, sisi);
    QFETCH(QDateTime, jam);
    QFETCH(QString, hasil);
    QCOMPARE(Angsuran::nomor(Sisi(sisi), QStringLiteral("F001"), jam), hasil);
}

void TstAngsuran::bayarHutangBarisDemiBaris()
{
    testing::TestDatabase base;
    siapkan(false);
    const Angsuran::Hasil h = Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, QStringLiteral("40000"), Hari.addDays(-2)));
    QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::Tersimpan));
    QCOMPARE(h.sisa, 60000.0);
    QCOMPARE(debtRow(false), (QStringList{"125000", "65000", "60000", "Belum lunas"}));
    QCOMPARE(saldo(false), QStringLiteral("260000"));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), KolomKas),
             (QList<QStringList>{{"BH-F001-070324-1015", "2024-03-05 00:00:00", "Bayar Hutang", "0", "40000",
                                  "Bayar Hutang: BH-F001-070324-1015 - S1-Sumber Jaya", "ani", "Pengeluaran",
                                  "Pengeluaran", "<null>"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Faktur", "Tanggal", "FakturHutang", "SuplierKode",
                                                             "SuplierNama", "Tunai", "Operator", "Waktu"}),
             (QList<QStringList>{{"BH-F001-070324-1015", "2024-03-05 00:00:00", "F001", "S1", "Sumber Jaya", "40000",
                                  "ani", "<null>"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Faktur"}), QList<QStringList>{});
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarPiutang"), {"Faktur"}), QList<QStringList>{});
}

// The receivable's cash as typed in its instalment row, the cash book's row as the poster
// table gives it (lower-case direction), the hand-over row dated today.
void TstAngsuran::bayarPiutangBarisDemiBaris()
{
    testing::TestDatabase base;
    siapkan(true);
    const Angsuran::Hasil h = Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("50.000"), Hari.addDays(-2)));
    QCOMPARE(h.sisa, 99950.0);
    QCOMPARE(debtRow(true), (QStringList{"125000", "25050", "99950", "Belum lunas"}));
    QCOMPARE(saldo(true), QStringLiteral("299950"));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), KolomKas),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-05 00:00:00", "Bayar Piutang", "50", "0",
                                  "Bayar Piutang: BP-F001-1572 - S1-Sumber Jaya", "ani", "Pemasukan", "pemasukan",
                                  "<null>"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarPiutang"), {"Faktur", "Tanggal", "FakturPiutang", "PelangganKode",
                                                              "PelangganNama", "Tunai", "Operator"}),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-05 00:00:00", "F001", "S1", "Sumber Jaya", "50.000", "ani"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Faktur", "Tanggal", "Waktu", "Operator", "Kasir", "Jenis",
                                                              "KasMasuk", "KasKeluar", "Status", "Pihak", "Keterangan"}),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-07 00:00:00", "2024-03-07 16:00:05", "ani", "ani",
                                  "BayarPiutang", "50", "0", "Belum Disetor", "S1 Sumber Jaya", "F001"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Faktur"}), QList<QStringList>{});
}

// A second instalment settles; one equal to the rest settles; an overpayment settles below 0.
void TstAngsuran::lunasDanLebihBayar_data()
{
    QTest::addColumn<int>("sisi");
    QTest::addColumn<QStringList>("tunai");
    QTest::addColumn<QStringList>("hasil");
    QTest::addColumn<QString>("saldo");
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const QByteArray n = s == Sisi::Hutang ? "payable: " : "receivable: ";
        QTest::newRow(QByteArray(n + "two instalments, the second settles").constData())
            << int(s) << QStringList{"30000", "70000"} << QStringList{"125000", "125000", "0", "Lunas"} << "200000";
        QTest::newRow(QByteArray(n + "an overpayment").constData()) << int(s) << QStringList{"150000"}
                                            << QStringList{"125000", "175000", "-50000", "Lunas"} << "150000";
        QTest::newRow(QByteArray(n + "below the rest stays open").constData())
            << int(s) << QStringList{"99999.5"} << QStringList{"125000", "124999.5", "0.5", "Belum lunas"} << "200000.5";
    }
}

void TstAngsuran::lunasDanLebihBayar()
{
    QFETCH(int, sisi);
    QFETCH(QStringList, tunai);
    QFETCH(QStringList, hasil);
    QFETCH(QString, saldo);
    const bool piutang = Sisi(sisi) == Sisi::Piutang;
    testing::TestDatabase base;
    siapkan(piutang);
    for (const QString &t : tunai)
        Angsuran::simpan(Sisi(sisi), angsuran(Sisi(sisi), t));
    QCOMPARE(debtRow(piutang), hasil);
    QCOMPARE(::saldo(piutang), saldo);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), tunai.size());
}

void TstAngsuran::tunaiTidakSah()
{
    testing::TestDatabase base;
    siapkan(false);
    for (const QString &t : {QString(), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral(",5")}) {
        QVERIFY2(!Angsuran::tunaiSah(t), qPrintable(t));
        QCOMPARE(int(Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, t)).status),
                 int(Angsuran::Hasil::Status::TunaiKosong));
    }
    QVERIFY(Angsuran::tunaiSah(QStringLiteral(" 0.01")));
    QCOMPARE(debtRow(false), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
}

// The instalment row refused: the debt, the balance and the cash book stay as they were.
void TstAngsuran::gagalDiTengahTidakMeninggalkanApaPun()
{
    for (const bool piutang : {false, true}) {
        testing::TestDatabase base;
        siapkan(piutang);
        const QString tabel = piutang ? QStringLiteral("BayarPiutang") : QStringLiteral("BayarHutang");
        db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON ") + tabel
                    + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
        const Sisi s = piutang ? Sisi::Piutang : Sisi::Hutang;
        QVERIFY_THROWS_EXCEPTION(db::DbError, Angsuran::simpan(s, angsuran(s, QStringLiteral("40000"))));
        QCOMPARE(debtRow(piutang), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
        QCOMPARE(saldo(piutang), QStringLiteral("300000"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM SetoranKasir")).toInt(), 0);
        QVERIFY(!db::Transaksi::berjalan());
    }
}

void TstAngsuran::hakDanDebtHilang()
{
    testing::TestDatabase base;
    siapkan(false);
    siapkan(true);
    // The operator keeps the receivables' right only.
    posting::ubah(QStringLiteral("MASTERUSER"), {{Hak::Hutang.kolom(), QStringLiteral("False")}}, QStringLiteral("1"), {});
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, QStringLiteral("1"))));
    QCOMPARE(debtRow(false), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
    Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("1")));
    QCOMPARE(debtRow(true).at(2), QStringLiteral("99999"));

    // The number found trimmed, the first of two rows sharing it.
    uji::Debt kembar;
    kembar.faktur = QStringLiteral("F001");
    kembar.tanggal = QDateTime(Hari, QTime(0, 0));
    uji::tambahDebt(kembar, true);
    Angsuran::Angsuran a = angsuran(Sisi::Piutang, QStringLiteral("9"));
    a.faktur = QStringLiteral(" F001 ");
    Angsuran::simpan(Sisi::Piutang, a);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Piutang"), {"Piutang"}), (QList<QStringList>{{"99990"}, {"1000"}}));

    // A debt another copy removed meanwhile: nothing is written.
    db::execute(QStringLiteral("DELETE FROM Piutang"));
    QCOMPARE(int(Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("5"))).status),
             int(Angsuran::Hasil::Status::TidakAda));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM BayarPiutang")).toInt(), 2);
}

// Two copies of the program pay the same debt at the same moment, each on its own process and
// connection: both amounts count in the paid and the remaining figures and in the balance.
void TstAngsuran::duaProsesSekaligus()
{
    testing::TestDatabase base;
    siapkan(false);
    const QString mulai = base.file(QStringLiteral("mulai"));
    QList<QProcess *> proses;
    for (const char *tunai : {"30000", "45000"}) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--bayar"), base.databasePath(), mulai, QLatin1String(tunai)});
        QVERIFY(p->waitForStarted());
        proses << p;
    }
    // Both wait for the same moment, then post.
    QTest::qWait(300);
    base.writeFile(QStringLiteral("mulai"), "1");
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(30000));
        QVERIFY2(p->exitCode() == 0, p->readAll().constData());
    }
    base.reopen();
    QCOMPARE(debtRow(false), (QStringList{"125000", "100000", "25000", "Belum lunas"}));
    QCOMPARE(saldo(false), QStringLiteral("225000"));
    QList<QStringList> tunai = testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Tunai"});
    std::sort(tunai.begin(), tunai.end());
    QCOMPARE(tunai, (QList<QStringList>{{"30000"}, {"45000"}}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT sum(ANGKA(Pengeluaran)) FROM Kas")).toDouble(), 75000.0);
}

namespace {

// The second process of duaProsesSekaligus: waits for the start file, then pays.
int bayarSebagaiProses(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    ModVariableGlobal::LokasiDatabase = arg.at(2);
    ModKoneksi::BukaKoneksi();
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    QElapsedTimer jam;
    jam.start();
    while (!QFile::exists(arg.at(3)) && jam.elapsed() < 20000)
        QThread::usleep(200);
    try {
        Angsuran::simpan(Sisi::Hutang, {QStringLiteral("BH-F001"), Hari, QStringLiteral("F001"), QStringLiteral("S1"),
                                        QStringLiteral("Sumber Jaya"), arg.at(4), QStringLiteral("ani")});
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 5 && qstrcmp(argv[1], "--bayar") == 0)
        return bayarSebagaiProses(argc, argv);
    QCoreApplication app(argc, argv);
    TstAngsuran t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_angsuran.moc"
