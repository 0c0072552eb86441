// The first day of a new shop: no operator exists yet, so the program runs for the unnamed
// operator, the empty text. Through the till window that operator rings up a sale, holds it,
// takes it up again from the held-sales list and saves it. Every row written carries the empty
// operator (so the operator's own cart and held sales are found again), and no text column the
// till writes from an empty box or label is NULL; the columns the till leaves unwritten are.
#include "DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/CcJualPending.h"
#include "platform/StripedList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void ketik(CcJual *till, const QString &entri)
{
    till->TxtKode->setText(entri);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
}

const QStringList KolomPihak = {
    QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"),
    QStringLiteral("PelangganTelpon"), QStringLiteral("DokterKode"), QStringLiteral("DokterNama"),
    QStringLiteral("DokterAlamat"), QStringLiteral("DokterTelpon"), QStringLiteral("SalesKode"),
    QStringLiteral("SalesNama"), QStringLiteral("SalesAlamat"), QStringLiteral("SalesTelpon")};

// The columns checked, table by table: every row has Operator "" and each column named in
// `kosong` holds the empty text (not NULL); each column in `takDitulis` is NULL.
struct Periksa
{
    const char *tabel;
    QStringList kosong;
    QStringList takDitulis;
};

void periksa(const Periksa &p)
{
    const QList<uji::Baris> baris = uji::semuaBaris(QLatin1String(p.tabel));
    QVERIFY2(!baris.isEmpty(), p.tabel);
    for (const uji::Baris &b : baris) {
        for (const QString &k : QStringList{QStringLiteral("Operator")} + p.kosong) {
            const QString nama = QLatin1String(p.tabel) + u'.' + k;
            QVERIFY2(b.contains(k), qPrintable(nama));
            QVERIFY2(!b.value(k).isNull(), qPrintable(nama + QStringLiteral(" is NULL")));
            QVERIFY2(b.value(k).toString().isEmpty(), qPrintable(nama + QStringLiteral(" = ") + b.value(k).toString()));
        }
        for (const QString &k : p.takDitulis)
            QVERIFY2(b.value(k).isNull(), qPrintable(QLatin1String(p.tabel) + u'.' + k + QStringLiteral(" is set")));
    }
}

} // namespace

class TstJalanPertama : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jualTahanLanjutkanSimpan();
};

void TstJalanPertama::jualTahanLanjutkanSimpan()
{
    // As the login window leaves it when it finds no operator: the empty operator name.
    testing::resetGlobals();
    QVERIFY(ModVariableGlobal::strNamaUser.isEmpty());
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    testing::TestDatabase db;
    testing::MessageLog pesan;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10, 2.5);

    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    QVERIFY(till);
    // Ringing up: each line is written to the operator's cart and found there again.
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("XYZ"));
    QVERIFY(pesan.messages.isEmpty());
    QCOMPARE(till->LV1->itemCount(), 2);
    periksa({"TempKasir", {QStringLiteral("k")}, {QStringLiteral("m"), QStringLiteral("n")}});

    // Holding: the key ends in "-PENDING-" and the empty name.
    QTest::keyClick(till->TxtKode, Qt::Key_F3);
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Transaksi telah dipending")});
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
    const QList<uji::Baris> tertahan = uji::semuaBaris(QStringLiteral("PendingPenjualanGlobal"));
    QCOMPARE(tertahan.size(), 1);
    QCOMPARE(tertahan.at(0).value(QStringLiteral("Faktur")).toString(), QStringLiteral("20230824140533-PENDING-"));
    periksa({"PendingPenjualanGlobal", KolomPihak,
             {QStringLiteral("Status"), QStringLiteral("Keterangan"), QStringLiteral("ReturRp")}});
    periksa({"PendingPenjualanDetail", KolomPihak + QStringList{QStringLiteral("Level")},
             {QStringLiteral("Waktu"), QStringLiteral("JumlahRetur")}});

    // The held-sales list shows the unnamed operator's own held sale; Enter takes it up.
    pesan.clear();
    QTest::keyClick(till->TxtKode, Qt::Key_F4);
    CcJualPending *daftar = CcJualPending::Get();
    QVERIFY(daftar && daftar->isVisible());
    QCOMPARE(daftar->LV1->itemCount(), 1);
    QTest::keyClick(daftar->LV1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPending::IsLoaded());
    QVERIFY(pesan.messages.isEmpty());
    QCOMPARE(till->LV1->itemCount(), 2);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 0);
    periksa({"TempKasir", {QStringLiteral("k")}, {QStringLiteral("m"), QStringLiteral("n")}});
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 2);

    // Saving with Enter in the cash box.
    till->TxtTunai->setText(QStringLiteral("20000"));
    QTest::keyClick(till->TxtTunai, Qt::Key_Return);
    QVERIFY2(pesan.messages.isEmpty(), qPrintable(pesan.texts().join(u'|')));
    QVERIFY(!till->CmdSimpan->isEnabled());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QVERIFY(till->TxtFaktur->text().startsWith(QStringLiteral("PJL20230824-0001--")));

    // The table of the columns checked (the cart and the held sale were checked as they were
    // written, above).
    const QList<Periksa> tabel = {
        {"PenjualanGlobal", KolomPihak,
         {QStringLiteral("Waktu"), QStringLiteral("ResepNonResep"), QStringLiteral("Status"),
          QStringLiteral("Keterangan"), QStringLiteral("ReturRp"), QStringLiteral("ReturLaba")}},
        {"PenjualanDetail", KolomPihak + QStringList{QStringLiteral("Level")},
         {QStringLiteral("Waktu"), QStringLiteral("JumlahRetur")}},
        {"KeluarMasuk", {}, {}},
        {"Kas", {}, {}},
    };
    for (const Periksa &p : tabel)
        periksa(p);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 2);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 2);

    uji::tutupJendelaKasir();
    Tanggal::aturSekarangUntukUji(QDateTime());
}

QTEST_MAIN(TstJalanPertama)
#include "tst_jalanpertama.moc"
