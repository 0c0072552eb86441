// Viewing a stored sale in the till from the sales list: cash, credit and discounted sales saved
// through the till's posting come back on the till's screen (lines, parties, terms, totals,
// rounding) read-only, the main window neither hidden nor disabled; the save key saves nothing and
// closing holds nothing; a sale whose header is gone opens an empty, read-only till.
#include "../till/DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/DaftarPenjualan.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/PenjualanKasir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

void toko()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), 12000, 12345, 30, 2.5,
                      QStringLiteral("BTL"));
    uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level);
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB1 = 'True'"));
}

// The sales list of the day of `faktur`'s sale, that sale selected, its view command pressed.
CcJual *lihat(const QString &faktur, const QDate &tanggal)
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJualTabel *w = FrmUtama::Fokus<CcJualTabel>();
    w->TxtTanggal1->setDate(tanggal);
    w->TxtTanggal2->setDate(tanggal);
    for (int i = 0; i < w->LV1->itemCount(); ++i)
        if (w->LV1->text(i, DaftarPenjualan::KolFaktur) == faktur)
            w->LV1->setCurrentRow(i);
    QTest::mouseClick(w->CmdLihat, Qt::LeftButton);
    return CcJual::IsLoaded() ? CcJual::Get() : nullptr;
}

QStringList sel(const CcJual *till, int kolom)
{
    QStringList s;
    for (int i = 0; i < till->LV1->itemCount(); ++i)
        s << till->LV1->text(i, kolom);
    return s;
}

} // namespace

class TstLihatPenjualan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        uji::tutupJendelaKasir();
        CcJualTabelDetail::Unload();
        CcJualTabel::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void penjualanTunaiDenganDiskon();
    void penjualanKredit_data();
    void penjualanKredit();
    void kepalaHilang();
    void keranjangTerbuka_data();
    void keranjangTerbuka();
};

void TstLihatPenjualan::penjualanTunaiDenganDiskon()
{
    uji::Kasir k;
    toko();
    uji::aturPembulatan(QStringLiteral("500"));
    const DataPenjualan d = uji::jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")}, QStringLiteral("TUNAI"),
                                      QStringLiteral("50000"), Budi, QStringLiteral("0"), QStringLiteral("1000"));
    const QString F = PenjualanKasir::simpan(d).faktur;
    // Since the sale: the customer moved, the rounding unit changed, the cashier's open cart
    // holds another sale's line.
    db::execute(QStringLiteral("UPDATE MASTERPELANGGAN SET Alamat = 'Jl. Melati 9', Telpon = '0899'"));
    uji::aturPembulatan(QStringLiteral("100"));
    uji::jual({QStringLiteral("ABC")});
    const qint64 gerak = uji::jumlahBaris(QStringLiteral("KeluarMasuk"));

    CcJual *till = lihat(F, QDate(2023, 8, 24));
    QVERIFY(till);
    QVERIFY(CcJualBack::IsLoaded() && CcJualBack::Get()->isVisible());
    QVERIFY(FrmUtama::Get()->isVisible() && FrmUtama::Get()->isEnabled());
    // The lines as stored, numbered in their order; the unit profit left empty.
    QCOMPARE(sel(till, 0), (QStringList{"1", "2"}));
    QCOMPARE(sel(till, 1), (QStringList{"ABC", "XYZ"}));
    QCOMPARE(sel(till, 2), (QStringList{"Sabun Mandi", "Minyak Goreng 2L"}));
    QCOMPARE(sel(till, 3), (QStringList{"2", "3"}));
    QCOMPARE(sel(till, 4), (QStringList{"PCS", "BTL"}));
    QCOMPARE(sel(till, 9), (QStringList{d.baris.at(0).total, d.baris.at(1).total}));
    QCOMPARE(sel(till, 11), (QStringList{"GOLD", "GOLD"}));
    QCOMPARE(sel(till, 12), (QStringList{"", ""}));
    // The header: the stored name with the customer's present address; the stored rounding and
    // figures, whatever the unit says now.
    QCOMPARE(till->TxtFaktur->text(), F);
    QCOMPARE(till->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan TUNAI"));
    QCOMPARE(till->TxtPelangganKode->text(), Budi.kode);
    QCOMPARE(till->TxtPelangganNama->text(), Budi.nama);
    QCOMPARE(till->TxtPelangganAlamat->text(), QStringLiteral("Jl. Melati 9"));
    QCOMPARE(till->TxtPelangganTelpon->text(), QStringLiteral("0899"));
    QCOMPARE(till->TxtSubTotal->text(), d.subTotal);
    QCOMPARE(till->TxtDiskonRp->text(), QStringLiteral("1000"));
    QCOMPARE(till->TxtPembulatan->text(), d.pembulatan);
    QCOMPARE(till->TxtGrandTotal->text(), d.grandTotal);
    QCOMPARE(till->TxtTunai->text(), QStringLiteral("50000"));
    QCOMPARE(till->TxtKembali->text(), d.kembali);
    QVERIFY(d.pembulatan != QStringLiteral("0"));
    // Read-only, in the after-saving state.
    for (QWidget *w : std::initializer_list<QWidget *>{till->TxtKode, till->TxtFaktur, till->TxtTunaiKredit,
                                                       till->TxtPelangganKode, till->TxtDiskonRp, till->TxtTunai,
                                                       till->TxtPembulatan, till->CmdSimpan, till->LV1})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
    // The till's print command reprints the viewed sale.
    testing::PrintLog cetakan;
    till->KeyDown(Qt::Key_F9);
    QCOMPARE(cetakan.jobs.size(), 1);
    QCOMPARE(cetakan.jobs.last()->documentName, QStringLiteral("Struk ") + F);
    QVERIFY(cetakan.lastLines().join(u'\n').contains(QStringLiteral("Budi Santoso")));
    // The save key saves nothing; closing holds nothing and changes no row.
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), gerak);
    till->close();
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 2);
    // The sales list is as it was.
    QCOMPARE(CcJualTabel::Get()->TxtTanggal1->date(), QDate(2023, 8, 24));
    QCOMPARE(CcJualTabel::Get()->fakturDipilih(), F);
}

void TstLihatPenjualan::penjualanKredit_data()
{
    QTest::addColumn<QString>("tempo");
    QTest::addColumn<QString>("hari");
    QTest::addColumn<QString>("jatuhTempo");
    QTest::addColumn<bool>("kotakHari");
    QTest::newRow("two weeks") << "2 Minggu" << "14" << "05-January-2024" << false;
    QTest::newRow("custom 45 days") << "Custom" << "45" << "05-February-2024" << true;
}

void TstLihatPenjualan::penjualanKredit()
{
    QFETCH(QString, tempo);
    QFETCH(QString, hari);
    uji::Kasir k;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 12, 22), QTime(10, 0)));
    toko();
    const DataPenjualan d = uji::jual({QStringLiteral("4*ABC")}, tempo, QString(), Budi, hari);
    const QString F = PenjualanKasir::simpan(d).faktur;
    // Viewed some days later, the customer since deleted.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 1, 3), QTime(10, 0)));
    db::execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
    CcJual *till = lihat(F, QDate(2023, 12, 22));
    QVERIFY(till);
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan KREDIT"));
    QCOMPARE(till->TxtTunaiKredit->currentText(), tempo);
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 12, 22));
    QCOMPARE(till->TxtHari->text(), hari);
    QTEST(till->TxtJatuhTempo->text(), "jatuhTempo");
    QTEST(till->TxtHari->isVisibleTo(till), "kotakHari");
    QVERIFY(till->TxtJatuhTempo->isVisibleTo(till));
    QVERIFY(!till->TxtTunai->isVisibleTo(till) && !till->TxtKembali->isVisibleTo(till));
    // The stored name; address, phone and level of a customer gone are empty.
    QCOMPARE(till->TxtPelangganNama->text(), Budi.nama);
    QCOMPARE(till->TxtPelangganAlamat->text(), QString());
    QCOMPARE(till->TxtGrandTotal->text(), QStringLiteral("6000"));
    QCOMPARE(sel(till, 3), QStringList{"4"});
    QVERIFY(!till->CmdSimpan->isEnabled());
}

void TstLihatPenjualan::kepalaHilang()
{
    uji::Kasir k;
    toko();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("2000"), Budi))
                          .faktur;
    FrmUtama::Load()->show();
    CcJualTabel *w = FrmUtama::Fokus<CcJualTabel>();
    QCOMPARE(w->fakturDipilih(), F);
    // Another copy cancels the sale's header after the list was filled.
    db::execute(QStringLiteral("DELETE FROM PenjualanGlobal"));
    w->CmdLihat_Click();
    CcJual *till = CcJual::Get();
    QVERIFY(till);
    QCOMPARE(till->TxtFaktur->text(), QString());
    QCOMPARE(till->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(till->TxtPelangganNama->text(), QString());
    QCOMPARE(sel(till, 1), QStringList{"ABC"});
    QVERIFY(!till->CmdSimpan->isEnabled() && !till->TxtKode->isEnabled());
}

void TstLihatPenjualan::keranjangTerbuka_data()
{
    QTest::addColumn<bool>("ya");
    QTest::newRow("Yes: held, then the sale shown") << true;
    QTest::newRow("No: the cart kept, nothing shown") << false;
}

// The view takes over a till on which a sale is being rung up: first the question closing the
// till asks, before anything of the stored sale is shown; Yes holds the open sale as closing
// does and then shows the stored one, No leaves the open sale as it was.
void TstLihatPenjualan::keranjangTerbuka()
{
    QFETCH(bool, ya);
    uji::Kasir k;
    toko();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("2*ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("5000")))
                          .faktur;
    // The till opened by an earlier view, then a new sale rung up on it.
    CcJual *till = lihat(F, QDate(2023, 8, 24));
    QVERIFY(till);
    till->KeyDown(Qt::Key_F5);
    till->TxtKode->setText(QStringLiteral("3*XYZ"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(sel(till, 1), QStringList{"XYZ"});
    const QList<QStringList> keranjang = till->LV1->rows();

    QString fakturSaatDitanya;
    QList<QStringList> barisSaatDitanya;
    QStringList pesan;
    platform::setMessageResponder([&](const platform::Message &m) {
        pesan << m.text;
        if (m.buttons == platform::Buttons::YesNo) {
            fakturSaatDitanya = till->TxtFaktur->text();
            barisSaatDitanya = till->LV1->rows();
            return ya ? platform::Answer::Yes : platform::Answer::No;
        }
        return platform::Answer::Ok;
    });
    QCOMPARE(lihat(F, QDate(2023, 8, 24)), till);
    // Closing at the end answers with the default buttons again.
    platform::setMessageResponder(
        [](const platform::Message &m) { return platform::buttonAt(m.buttons, m.defaultButton); });
    QCOMPARE(pesan.value(0), QStringLiteral("Keluar dari jendela Penjualan ?     "));
    QCOMPARE(fakturSaatDitanya, QString());
    QCOMPARE(barisSaatDitanya, keranjang);
    if (ya) {
        QCOMPARE(pesan, (QStringList{QStringLiteral("Keluar dari jendela Penjualan ?     "),
                                     QStringLiteral("Transaksi telah dipending")}));
        QCOMPARE(testing::barisTersimpan(QStringLiteral("PendingPenjualanDetail"),
                                         {QStringLiteral("Kode"), QStringLiteral("Jumlah")}),
                 (QList<QStringList>{{"XYZ", "3"}}));
        QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
        QCOMPARE(till->TxtFaktur->text(), F);
        QCOMPARE(sel(till, 1), QStringList{"ABC"});
        QVERIFY(!till->CmdSimpan->isEnabled() && !till->TxtKode->isEnabled());
    } else {
        QCOMPARE(pesan.size(), 1);
        QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
        QCOMPARE(testing::barisTersimpan(QStringLiteral("TempKasir"), {QStringLiteral("a"), QStringLiteral("c")}),
                 (QList<QStringList>{{"XYZ", "3"}}));
        QCOMPARE(till->LV1->rows(), keranjang);
        QCOMPARE(till->TxtFaktur->text(), QString());
        QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());
    }
}

QTEST_MAIN(TstLihatPenjualan)
#include "tst_lihatpenjualan.moc"
