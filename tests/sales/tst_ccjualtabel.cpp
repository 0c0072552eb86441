// The sales list window: opened from the sales menu into the main window, today's sales at each
// activation, a refill at each keystroke of a filter and at each pick, the search over the whole
// history and back to the range view, the total, the selected row the other windows read, the
// buttons (nothing on an empty list; the detail and cancel windows owned by the main window,
// which stays enabled) and the rights that show them.
#include "../till/DataUji.h"
#include "PenjualanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "sales/CcJual0.h"
#include "till/CcJual.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/DaftarPenjualan.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList faktur(const CcJualTabel *w)
{
    QStringList f;
    for (int i = 0; i < w->LV1->itemCount(); ++i)
        f << w->LV1->text(i, DaftarPenjualan::KolFaktur);
    return f;
}

const QString J1 = QStringLiteral("PJL20240110-0001"), J2 = QStringLiteral("PJL20240110-0002"),
              J3 = QStringLiteral("PJL20240111-0001"), J4 = QStringLiteral("PJL20240112-0001"),
              J5 = QStringLiteral("PJL20240113-0001");

} // namespace

class TstCcJualTabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dibukaDariMenu();
    void hariIniSaatAktif();
    void filterSetiapKetikan();
    void pencarianLaluKembali();
    void tombolPadaDaftarKosong();
    void detailDanHapus();
    void pilihanFilterDanKartu();
    void pilihanTakTerbaca();
    void hakTombol_data();
    void hakTombol();
    void ukuranDanKeluar();

private:
    CcJualTabel *buka();

    testing::TestDatabase *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstCcJualTabel::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 1, 11), QTime(9, 0)));
    m_db = new testing::TestDatabase;
    m_pesan = new testing::MessageLog;
    uji::tambahEnamPenjualan();
}

void TstCcJualTabel::cleanup()
{
    uji::tutupJendelaKasir();
    CcJualHapus::Unload();
    CcJualTabelDetail::Unload();
    CcJualTabel::Unload();
    CcJual0::Unload();
    delete FrmUtama::Get();
    FrmUtama::Forget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

CcJualTabel *TstCcJualTabel::buka()
{
    CcJualTabel *w = CcJualTabel::Load();
    w->show();
    w->saatAktif();
    return w;
}

void TstCcJualTabel::dibukaDariMenu()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    QTest::mouseClick(menu->CmdJualTabel, Qt::LeftButton);
    QVERIFY(CcJualTabel::IsLoaded());
    CcJualTabel *w = CcJualTabel::Get();
    QCOMPARE(utama->area()->activeSubWindow()->widget(), w);
    QCOMPARE(faktur(w), QStringList{J3});
    // Pressed again while open: the same list comes forward with its filters as they were.
    w->TxtTunaiKredit->setEditText(QStringLiteral("KREDIT"));
    utama->area()->setActiveSubWindow(utama->area()->subWindowList().first());
    QTest::mouseClick(menu->CmdJualTabel, Qt::LeftButton);
    QCOMPARE(CcJualTabel::Get(), w);
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("KREDIT"));
    QCOMPARE(utama->area()->activeSubWindow()->widget(), w);
}

void TstCcJualTabel::hariIniSaatAktif()
{
    CcJualTabel *w = buka();
    // Today's sales only, with both pickers on today; the first row selected.
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 1, 11));
    QCOMPARE(w->TxtTanggal2->date(), QDate(2024, 1, 11));
    QCOMPARE(faktur(w), QStringList{J3});
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("1,000"));
    QCOMPARE(w->fakturDipilih(), J3);
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
    // A change of a picker refills.
    w->TxtTanggal1->setDate(QDate(2024, 1, 10));
    QCOMPARE(faktur(w), (QStringList{J1, J2, J3}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("266,000"));
    QCOMPARE(w->fakturDipilih(), J1);
    // The operator selects another row; the next refill selects the first again.
    w->LV1->setCurrentRow(2);
    QCOMPARE(w->fakturDipilih(), J3);
    QCOMPARE(w->barisDipilih().mid(0, 3), (QStringList{"3", J3, "1/11/2024"}));
    // A start after the end: empty list, total "0", no selected row.
    w->TxtTanggal1->setDate(QDate(2024, 1, 12));
    QCOMPARE(faktur(w), QStringList{});
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
    QCOMPARE(w->fakturDipilih(), QString());
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstCcJualTabel::filterSetiapKetikan()
{
    CcJualTabel *w = buka();
    w->TxtTanggal1->setDate(QDate(2024, 1, 9));
    w->TxtTanggal2->setDate(QDate(2024, 1, 13));
    QCOMPARE(faktur(w).size(), 6);
    // Typing in the operator box refills at each keystroke.
    QLineEdit *kotak = w->TxtOperator->lineEdit();
    kotak->selectAll();
    QTest::keyClicks(kotak, QStringLiteral("bu"));
    QCOMPARE(faktur(w), QStringList{});
    QTest::keyClicks(kotak, QStringLiteral("di"));
    QCOMPARE(faktur(w), (QStringList{J2, J4}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("250,000"));
    QTest::keyClick(kotak, Qt::Key_Backspace);
    QCOMPARE(faktur(w), QStringList{});
    w->TxtOperator->setEditText(QStringLiteral("SEMUA"));
    // A pick from the terms list refills: cash in any stored case.
    w->TxtTunaiKredit->setCurrentIndex(1);
    Q_EMIT w->TxtTunaiKredit->activated(1);
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(faktur(w), (QStringList{QStringLiteral("PJL20240109-0001"), J1, J3}));
    // The customer code in another letter case.
    w->TxtPelangganKode->setEditText(QStringLiteral("plg1"));
    QCOMPARE(faktur(w), (QStringList{J1, J3}));
    w->TxtTunaiKredit->setEditText(QStringLiteral("kredit"));
    QCOMPARE(faktur(w), QStringList{J5});
}

void TstCcJualTabel::pencarianLaluKembali()
{
    CcJualTabel *w = buka();
    // The placeholder goes when the box takes the focus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->TxtCari->setFocus();
    QCOMPARE(w->TxtCari->text(), QString());
    QTest::keyClicks(w->TxtCari, QStringLiteral("minggu"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    // The whole history, whatever the dates and filters say.
    QCOMPARE(faktur(w), (QStringList{J2, J5}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("250,900"));
    QCOMPARE(w->fakturDipilih(), J2);
    // Typed wildcards keep their meaning.
    w->TxtCari->setText(QStringLiteral("PLG_Budi"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(faktur(w), (QStringList{J1, J3, J5}));
    QCOMPARE(w->LV1->text(0, DaftarPenjualan::KolKeterangan), QStringLiteral("catatan"));
    // The next activation returns to the range view with the placeholder.
    w->saatAktif();
    QCOMPARE(faktur(w), QStringList{J3});
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
}

void TstCcJualTabel::tombolPadaDaftarKosong()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    CcJualTabel *w = buka();
    QCOMPARE(w->LV1->itemCount(), 0);
    w->CmdLihat_Click();
    w->CmdDetail_Click();
    w->CmdHapus_Click();
    QVERIFY(!CcJualTabelDetail::IsLoaded());
    QVERIFY(!CcJualHapus::IsLoaded());
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstCcJualTabel::detailDanHapus()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJualTabel *w = FrmUtama::Fokus<CcJualTabel>();
    w->TxtTanggal1->setDate(QDate(2024, 1, 10));
    w->LV1->setCurrentRow(1);
    // A click on a row loads the detail window hidden; it follows the list whether shown or not.
    QTest::mouseClick(w->LV1->viewport(), Qt::LeftButton, {}, w->LV1->visualRect(w->LV1->model()->index(1, 1)).center());
    QVERIFY(CcJualTabelDetail::IsLoaded());
    QVERIFY(!CcJualTabelDetail::Get()->isVisible());
    // "Lihat Detail": the detail window at the top left, owned by the main window, which stays
    // enabled.
    QTest::mouseClick(w->CmdDetail, Qt::LeftButton);
    CcJualTabelDetail *detail = CcJualTabelDetail::Get();
    QVERIFY(detail->isVisible());
    QCOMPARE(detail->pos(), QPoint(0, 0));
    QCOMPARE(platform::ownerOf(detail), utama);
    QVERIFY(utama->isEnabled());
    // "Hapus": the cancel window with the selected sale's number, the main window enabled.
    QTest::mouseClick(w->CmdHapus, Qt::LeftButton);
    QVERIFY(CcJualHapus::IsLoaded());
    CcJualHapus *hapus = CcJualHapus::Get();
    QVERIFY(hapus->isVisible());
    QCOMPARE(hapus->windowTitle(), QStringLiteral("HAPUS SATU TRANSAKSI"));
    QCOMPARE(hapus->TxtFaktur->text(), J2);
    QCOMPARE(platform::ownerOf(hapus), utama);
    QVERIFY(utama->isEnabled());
}

void TstCcJualTabel::pilihanFilterDanKartu()
{
    uji::tambahOperator(QStringLiteral("Budi"), {});
    uji::tambahOperator(QStringLiteral("kasir"), {});
    uji::tambahPelanggan(QStringLiteral("PLG1"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                         QStringLiteral("0812"), QVariant());
    uji::tambahPelanggan(QStringLiteral("O'NEIL"), QStringLiteral("Toko O'Neil"), QStringLiteral("Pasar 2"),
                         QVariant(), QVariant());
    db::execute(QStringLiteral("INSERT INTO MASTERSALES (Kode, Nama, Alamat, Telpon) VALUES ('S01', 'Andi', 'Jl. A', '0813')"));
    CcJualTabel *w = buka();
    auto pilihan = [](const QComboBox *c) {
        QStringList p;
        for (int i = 0; i < c->count(); ++i)
            p << c->itemText(i);
        return p;
    };
    // "SEMUA", then each name or code in the table's order; no doctors: "SEMUA" alone.
    QCOMPARE(pilihan(w->TxtOperator), (QStringList{"SEMUA", "Budi", "kasir"}));
    QCOMPARE(pilihan(w->TxtPelangganKode), (QStringList{"SEMUA", "PLG1", "O'NEIL"}));
    QCOMPARE(pilihan(w->TxtSalesKode), (QStringList{"SEMUA", "S01"}));
    QCOMPARE(pilihan(w->TxtDokterKode), QStringList{"SEMUA"});
    for (const QComboBox *c : {w->TxtOperator, w->TxtPelangganKode, w->TxtSalesKode, w->TxtDokterKode})
        QCOMPARE(c->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtPelangganNama->text(), QString());
    // A picked customer: the list refilled and the card shown; the other cards refreshed from their
    // own boxes.
    w->TxtTanggal1->setDate(QDate(2024, 1, 9));
    w->TxtTanggal2->setDate(QDate(2024, 1, 13));
    w->TxtSalesKode->setEditText(QStringLiteral("S01"));
    QCOMPARE(w->TxtSalesNama->text(), QStringLiteral("Andi"));
    w->TxtPelangganKode->setCurrentIndex(1);
    QCOMPARE(faktur(w), (QStringList{J1, J3}));
    QCOMPARE((QStringList{w->TxtPelangganNama->text(), w->TxtPelangganAlamat->text(), w->TxtPelangganTelpon->text()}),
             (QStringList{"Budi Santoso", "Jl. Mawar 1", "0812"}));
    QCOMPARE(w->TxtSalesTelpon->text(), QStringLiteral("0813"));
    // Blanks around a typed code; an apostrophe; a code nobody has empties the card.
    w->TxtPelangganKode->setEditText(QStringLiteral("  o'neil "));
    QCOMPARE(w->TxtPelangganNama->text(), QStringLiteral("Toko O'Neil"));
    QCOMPARE(w->TxtPelangganTelpon->text(), QString());
    w->TxtPelangganKode->setEditText(QStringLiteral("PLG9"));
    QCOMPARE((QStringList{w->TxtPelangganNama->text(), w->TxtPelangganAlamat->text()}), (QStringList{"", ""}));
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstCcJualTabel::pilihanTakTerbaca()
{
    db::execute(QStringLiteral("ALTER TABLE MASTERSALES RENAME TO MASTERSALES_LAMA"));
    CcJualTabel *w = buka();
    // The box keeps "SEMUA" alone, and the operator is told why.
    QCOMPARE(w->TxtSalesKode->count(), 1);
    QCOMPARE(w->TxtSalesKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("SEMUA")));
    // The list itself is filled.
    QCOMPARE(faktur(w), QStringList{J3});
}

void TstCcJualTabel::hakTombol_data()
{
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<QList<bool>>("tombol"); // view, detail, cancel
    QTest::newRow("first run: no operator at all") << "" << QStringList() << QList<bool>{true, true, true};
    QTest::newRow("all refused") << "kasir" << QStringList() << QList<bool>{false, false, false};
    QTest::newRow("view and cancel") << "kasir" << QStringList{"penjualanB1", "penjualanB3"}
                                     << QList<bool>{true, false, true};
    QTest::newRow("operator without a row") << "budi" << QStringList{"penjualanB1"} << QList<bool>{false, false, false};
    QTest::newRow("the operator table cannot be read") << "kasir!" << QStringList{"penjualanB1", "penjualanB2"}
                                                       << QList<bool>{false, false, false};
}

void TstCcJualTabel::hakTombol()
{
    QFETCH(QString, operatorNama);
    QFETCH(QStringList, hak);
    QFETCH(QList<bool>, tombol);
    if (!operatorNama.isEmpty())
        uji::tambahOperator(QStringLiteral("kasir"), hak);
    // "!": the operator table is gone, so the query fails.
    const bool rusak = operatorNama.endsWith(u'!');
    if (rusak) {
        operatorNama.chop(1);
        db::execute(QStringLiteral("ALTER TABLE MASTERUSER RENAME TO MASTERUSER_LAMA"));
    }
    ModVariableGlobal::strNamaUser = operatorNama;
    CcJualTabel *w = buka();
    QCOMPARE((QList<bool>{w->CmdLihat->isVisibleTo(w), w->CmdDetail->isVisibleTo(w), w->CmdHapus->isVisibleTo(w)}),
             tombol);
    QVERIFY(w->CmdKeluar->isVisibleTo(w));
    // A double click on a row opens the view only while the view button is shown.
    QCOMPARE(w->LV1->itemCount(), 1);
    QTest::mouseDClick(w->LV1->viewport(), Qt::LeftButton, {}, w->LV1->visualRect(w->LV1->model()->index(0, 1)).center());
    QCOMPARE(CcJual::IsLoaded(), tombol.at(0));
    if (rusak)
        return;
    // Rights changed while the window is open count at the next activation.
    if (operatorNama == QLatin1String("kasir")) {
        db::execute(QStringLiteral("UPDATE MASTERUSER SET penjualanB2 = 'True'"));
        w->saatAktif();
        QVERIFY(w->CmdDetail->isVisibleTo(w));
    }
}

void TstCcJualTabel::ukuranDanKeluar()
{
    CcJualTabel *w = buka();
    w->resize(1200, 700);
    const int W = 1200 * 15, H = 700 * 15;
    QVERIFY(qAbs(w->LV1->height() - platform::px(H - 2700)) <= 1);
    QVERIFY(qAbs(w->LV1->width() - platform::px(W - 500)) <= 1);
    QVERIFY(qAbs(w->CmdKeluar->x() - platform::px(W - 1600)) <= 1);
    QVERIFY(qAbs(w->TxtCari->width() - platform::px(W / 3 - 1000)) <= 1);
    QVERIFY(qAbs(w->TxtCari->x() - platform::px((W - (W / 3 - 1000)) / 2)) <= 1);
    for (QPushButton *b : {w->CmdLihat, w->CmdDetail, w->CmdHapus, w->CmdKeluar})
        QVERIFY(qAbs(b->y() - platform::px(H - 1000)) <= 1);
    w->CmdKeluar_Click();
    QVERIFY(!CcJualTabel::IsLoaded());
}

QTEST_MAIN(TstCcJualTabel)
#include "tst_ccjualtabel.moc"
