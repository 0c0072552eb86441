// The commission report window: opened by its entry point on the last 30 days, the figures
// before and after the first fill, the refill at a date change and at each activation, the
// printout of what the window shows, a database without the customer kinds, and a read that
// stops part way.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/sales/EeLaporanKomisi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TstEeLaporanKomisi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnTheLastThirtyDays();
    void printsWhatTheWindowShows();
    void withoutTheCustomerKinds();
    void aReadCutShortShowsTheFailure_data();
    void aReadCutShortShowsTheFailure();
};

namespace {

const QDateTime Sekarang(QDate(2024, 3, 31), QTime(10, 15, 0));

void jual(const QString &faktur, const QString &tanggal, const QString &laba, const QString &jenis)
{
    posting::tambah(QStringLiteral("PenjualanGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("HPP"), QStringLiteral("10")},
                                                        {QStringLiteral("Laba"), laba},
                                                        {QStringLiteral("PelangganJenis"), jenis}});
}

void dataToko()
{
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis TEXT"));
    jual("F2", "2024-03-31 00:00:00", "600", "UMUM");
    jual("F1", "2024-03-01 00:00:00", "400", "UMUM");
    jual("F3", "2024-03-20 00:00:00", "7", "RS");
    jual("F0", "2024-02-29 00:00:00", "5000", "UMUM"); // 31 days back: outside
}

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

QStringList kolom(const EeLaporanKomisi *w, int k)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(k);
    return f;
}

QStringList angka(const EeLaporanKomisi *w)
{
    QStringList a;
    for (const QLabel *l : w->angka)
        a << l->text();
    return a;
}

} // namespace

void TstEeLaporanKomisi::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

void TstEeLaporanKomisi::cleanup()
{
    EeLaporanKomisi::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanKomisi::opensOnTheLastThirtyDays()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanKomisi *w = JendelaLaporan::bukaBaru<EeLaporanKomisi>();
    QVERIFY(w);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN KOMISI-KOMISI"));
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 3, 1));
    QCOMPARE(w->TxtTanggal2->date(), QDate(2024, 3, 31));
    QCOMPARE(w->LV1->columnCount(), 6);
    aktifkan(w);
    QCOMPARE(kolom(w, LaporanKomisi::KolNo), (QStringList{"1", "2", "1"}));
    QCOMPARE(kolom(w, LaporanKomisi::KolFaktur), (QStringList{"F1", "F2", "F3"}));
    QCOMPARE(angka(w), (QStringList{"1000", "219", "125", "219", "62", "206", "31", "7", "4", "4"}));

    // A date change refills at once; an empty period shows 0 everywhere.
    w->TxtTanggal1->setDate(QDate(2024, 3, 21));
    QCOMPARE(kolom(w, LaporanKomisi::KolFaktur), (QStringList{"F2"}));
    QCOMPARE(angka(w).mid(0, 2), (QStringList{"600", "131"}));
    w->TxtTanggal2->setDate(QDate(2024, 3, 20));
    QVERIFY(kolom(w, LaporanKomisi::KolFaktur).isEmpty());
    QCOMPARE(angka(w), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));

    // A sale saved meanwhile shows at the next activation.
    w->TxtTanggal2->setDate(QDate(2024, 3, 31));
    jual("F4", "2024-03-25 00:00:00", "16", "RS");
    aktifkan(w);
    QCOMPARE(kolom(w, LaporanKomisi::KolFaktur), (QStringList{"F2", "F4"}));
    QCOMPARE(angka(w).mid(7), (QStringList{"16", "8", "8"}));

    w->CmdKeluar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!EeLaporanKomisi::IsLoaded());
}

void TstEeLaporanKomisi::printsWhatTheWindowShows()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    EeLaporanKomisi *w = JendelaLaporan::bukaBaru<EeLaporanKomisi>();
    // Before the first fill the figures show their design text; an empty list prints nothing.
    QCOMPARE(angka(w).first(), QStringLiteral("--"));
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 0);
    aktifkan(w);
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("01 March 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    // No header row: the shop's lines are left out.
    QCOMPARE(b.mid(0, 5), (QStringList{"1: ", "1: ", "1: ", "3:LAPORAN KOMISI-KOMISI",
                                       "3:Periode | 47:: | 50:01 March 2024 - 31 March 2024"}));
    QVERIFY(b.contains(QStringLiteral("3:KomisiRS (2%Umum + 2.5%RS) | 47:: | 50:125+4 = Rp. 129")));
    // The position runs on into the RS rows.
    QVERIFY(b.contains(QStringLiteral("5: 3  | 15:F3 | 40:20-03-2024 | 60:10 | 80:7 | 100:RS")));
    QCOMPARE(b.last(), "5:" + QString(119, u'_'));
    // The printout changes nothing in the window.
    QCOMPARE(angka(w).first(), QStringLiteral("1000"));
}

void TstEeLaporanKomisi::withoutTheCustomerKinds()
{
    // The program's own tables have no customer kind: the window opens empty with 0 everywhere
    // and says nothing.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .laba = "100"});
    EeLaporanKomisi *w = JendelaLaporan::bukaBaru<EeLaporanKomisi>();
    aktifkan(w);
    QVERIFY(kolom(w, LaporanKomisi::KolFaktur).isEmpty());
    QCOMPARE(angka(w), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(pesan.messages.isEmpty());
}

void TstEeLaporanKomisi::aReadCutShortShowsTheFailure_data()
{
    // The customer kind of each sale, in invoice order; the read of either kind stops after its
    // second row, so the other kind alone (or nothing) would be a shorter report.
    QTest::addColumn<QStringList>("jenis");
    QTest::newRow("UMUM cut, RS whole") << QStringList{"UMUM", "UMUM", "UMUM", "RS"};
    QTest::newRow("UMUM whole, RS cut") << QStringList{"UMUM", "RS", "RS", "RS"};
}

void TstEeLaporanKomisi::aReadCutShortShowsTheFailure()
{
    QFETCH(QStringList, jenis);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis TEXT"));
    for (int i = 0; i < jenis.size(); ++i)
        jual(QStringLiteral("F%1").arg(i + 1), QStringLiteral("2024-03-20 00:00:00"), QStringLiteral("160"), jenis.at(i));
    EeLaporanKomisi *w = JendelaLaporan::bukaBaru<EeLaporanKomisi>();
    aktifkan(w);
    QCOMPARE(w->LV1->itemCount(), 4);
    QCOMPARE(angka(w).first(), QString::number(160 * jenis.count(QStringLiteral("UMUM"))));
    QVERIFY(pesan.messages.isEmpty());
    {
        testing::BacaTerputus putus(QStringLiteral("PelangganJenis FROM PenjualanGlobal"), 2);
        aktifkan(w);
        QCOMPARE(putus.terputus(), 1);
    }
    // The failure, told; no row and no figure from a part of the sales.
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("    Laporan tidak dapat dibaca dari database.    ")});
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(angka(w), QStringList(LaporanKomisi::JumlahAngka, QString()));
    // Nothing to print from it.
    testing::PrintLog printer;
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 0);
    // Read whole again at the next activation.
    aktifkan(w);
    QCOMPARE(w->LV1->itemCount(), 4);
    QCOMPARE(angka(w).at(LaporanKomisi::TotalRS), QString::number(160 * jenis.count(QStringLiteral("RS"))));
}

QTEST_MAIN(TstEeLaporanKomisi)
#include "tst_eelaporankomisi.moc"
