// The item picker: what a search finds through the scrambled columns ("%" and "_" as themselves,
// the dropped characters, letter case), the page size, the cells of a listed item, what a pick
// writes into the till's code box, and the picker's ways in and out of the till.
#include "../DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/pickers/CariBarangKasir.h"
#include "till/pickers/CcJualBarang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList kode(const QList<QStringList> &baris)
{
    return uji::kolom(baris, CariBarangKasir::KolKode);
}

} // namespace

class TstCcJualBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_k = std::make_unique<uji::Kasir>();
        uji::tambahBarang(QStringLiteral("AB01"), QStringLiteral("SABUN CAIR"), 1000, 12500, 12.5);
        uji::tambahBarang(QStringLiteral("ab02"), QStringLiteral("Sabun batang"), 800, 1000, 13.5);
        uji::tambahBarang(QStringLiteral("SAB9"), QStringLiteral("Minyak Goreng"), 12000, 15000, 3);
        uji::tambahBarang(QStringLiteral("abc1"), QStringLiteral("Gula"), 10, 20, 1);
        uji::tambahBarang(QStringLiteral("%OFF"), QStringLiteral("Kupon"), 0, 0, 0);
        uji::tambahBarang(QStringLiteral("_X1"), QStringLiteral("Kue_Lapis"), 0, 0, 0);
    }
    void cleanup() { m_k.reset(); }

    void cari();
    void selBarang();
    void ukuranHalaman();
    void entriKasir_data();
    void entriKasir();
    void dibukaDariKasirDanDipilih();
    void keluarSembunyiEscTutup();
    void halamanDariKotakTampilkan();
    void pilihDiDaftarKosong();
    void tombolBiruPermen();

private:
    std::unique_ptr<uji::Kasir> m_k;
};

void TstCcJualBarang::cari()
{
    struct Kasus
    {
        const char *teks;
        QStringList harapan;
    };
    const Kasus kasus[] = {
        {"sab", {"AB01", "ab02", "SAB9"}}, // small letters: code or name, any case
        {"SAB", {"AB01", "SAB9"}},         // as stored
        {"Sabun", {"ab02"}},
        {"a.b/c", {"abc1"}},               // dots and slashes dropped
        {"ab", {"AB01", "ab02", "abc1"}},
        {"%", {"%OFF"}},                   // not a wildcard
        {"_", {"_X1"}},
        {"a_", {}},
        {"kue_", {"_X1"}},
        {"", {"AB01", "ab02", "SAB9", "abc1", "%OFF", "_X1"}},
        {"tidak ada", {}},
    };
    for (const Kasus &k : kasus)
        QVERIFY2(kode(CariBarangKasir::cari(QLatin1String(k.teks), 50)) == k.harapan, k.teks);
    // The page size caps the rows, in the table's order.
    QCOMPARE(kode(CariBarangKasir::cari(QString(), 2)), (QStringList{"AB01", "ab02"}));
    QVERIFY(CariBarangKasir::cari(QString(), 0).isEmpty());
    // Another copy's new item is found at once.
    uji::tambahBarang(QStringLiteral("SABX"), QStringLiteral("Sabun Baru"), 1, 2, 3);
    QCOMPARE(kode(CariBarangKasir::cari(QStringLiteral("SAB"), 50)), (QStringList{"AB01", "SAB9", "SABX"}));
}

void TstCcJualBarang::selBarang()
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("zz")},
                                                {QStringLiteral("Kategori"), QStringLiteral("  SABUN ")}});
    const QList<QStringList> baris = CariBarangKasir::cari(QString(), 50);
    QCOMPARE(baris.at(0), (QStringList{"1", "AB01", "SABUN CAIR", "", "12", "PCS", "12,500"}));
    QCOMPARE(baris.at(1).at(CariBarangKasir::KolStok), QStringLiteral("14"));
    // Missing values leave their cells empty.
    const QStringList kosong = baris.last();
    QCOMPARE(kosong.at(CariBarangKasir::KolKategori), QStringLiteral("SABUN"));
    QVERIFY(kosong.at(CariBarangKasir::KolStok).isEmpty());
    QVERIFY(kosong.at(CariBarangKasir::KolHargaJual).isEmpty());
    QVERIFY(kosong.at(CariBarangKasir::KolNama).isEmpty());
}

void TstCcJualBarang::ukuranHalaman()
{
    QCOMPARE(CariBarangKasir::ukuranHalaman(QStringLiteral("50")), 50);
    QCOMPARE(CariBarangKasir::ukuranHalaman(QStringLiteral("12.5")), 12);
    QCOMPARE(CariBarangKasir::ukuranHalaman(QStringLiteral("abc")), 0);
}

void TstCcJualBarang::entriKasir_data()
{
    QTest::addColumn<QString>("entri");
    QTest::addColumn<QString>("hasil");
    QTest::newRow("quantity") << "3*abc" << "3*AB01";
    QTest::newRow("no star") << "abc" << "1*AB01";
    QTest::newRow("empty") << "" << "1*AB01";
    QTest::newRow("blanks around the star") << "2.5 * x" << "2.5*AB01";
    QTest::newRow("leading zero") << "02*x" << "2*AB01";
    QTest::newRow("nothing before the star") << "*x" << "0*AB01";
    QTest::newRow("no number before the star") << "x*y" << "0*AB01";
}

void TstCcJualBarang::entriKasir()
{
    QFETCH(QString, entri);
    QTEST(CariBarangKasir::entriKasir(entri, QStringLiteral("AB01")), "hasil");
}

void TstCcJualBarang::dibukaDariKasirDanDipilih()
{
    CcJual *till = CcJual::Load();
    till->TxtKode->setText(QStringLiteral("2*sabun"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    CcJualBarang *picker = CcJualBarang::Get();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(platform::ownerOf(picker), till);
    QVERIFY(picker->parentWidget() == nullptr);
    QVERIFY(!till->isEnabled());
    // The code part only is searched for.
    QCOMPARE(picker->TxtCari->text(), QStringLiteral("sabun"));
    QCOMPARE(picker->LV1->itemCount(), 2);
    QVERIFY(picker->LV1->isColumnHidden(CariBarangKasir::KolNo));
    QVERIFY(picker->windowTitle().isEmpty());
    picker->LV1->setCurrentRow(1);
    QTest::keyClick(picker->LV1, Qt::Key_Return);
    QVERIFY(!picker->isVisible());
    QVERIFY(CcJualBarang::IsLoaded());
    QVERIFY(till->isEnabled());
    // The quantity stays; the item is shown, not yet in the cart.
    QCOMPARE(till->TxtKode->text(), QStringLiteral("2*ab02"));
    QCOMPARE(till->TxtNama->text(), QStringLiteral("Sabun batang"));
    QCOMPARE(till->TxtHargaJual->text(), QStringLiteral("1000"));
    QCOMPARE(till->LV1->itemCount(), 0);
    QVERIFY(m_k->pesan.messages.isEmpty());
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("2"));

    // A double click in the code box opens it too, without clearing the line boxes; a pick with
    // the first row (selected until another is) through the button.
    till->TxtKode->setText(QStringLiteral("SAB9"));
    QTest::mouseDClick(till->TxtKode, Qt::LeftButton);
    QVERIFY(picker->isVisible() && !till->isEnabled());
    QCOMPARE(till->TxtNama->text(), QStringLiteral("Minyak Goreng"));
    QCOMPARE(picker->LV1->itemCount(), 1);
    picker->CmdPilih->click();
    QCOMPARE(till->TxtKode->text(), QStringLiteral("1*SAB9"));
    QVERIFY(till->isEnabled());
}

void TstCcJualBarang::keluarSembunyiEscTutup()
{
    CcJual *till = CcJual::Load();
    till->TampilkanPencarianBarang(QStringLiteral("ab"));
    CcJualBarang *picker = CcJualBarang::Get();
    // Ctrl and Alt together is neither.
    QTest::keyClick(picker->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(picker->isVisible());
    QTest::keyClick(picker->TxtCari, Qt::Key_K, Qt::AltModifier);
    QVERIFY(!picker->isVisible() && CcJualBarang::IsLoaded());
    QVERIFY(till->isEnabled());
    QCOMPARE(till->TxtKode->text(), QString()); // leaving writes nothing
    till->TampilkanPencarianBarang(QStringLiteral("ab"));
    QCOMPARE(CcJualBarang::Get(), picker);
    QVERIFY(!till->isEnabled());
    QTest::keyClick(picker->LV1, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(picker->LV1->hasFocus() || picker->focusWidget() == picker->LV1);
    QTest::keyClick(picker->LV1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualBarang::IsLoaded());
    QVERIFY(till->isEnabled());
}

void TstCcJualBarang::halamanDariKotakTampilkan()
{
    for (int i = 0; i < 75; ++i)
        uji::tambahBarang(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Kopi"), 1, 2, 3);
    CcJual *till = CcJual::Load();
    till->TampilkanPencarianBarang(QStringLiteral("Kopi"));
    CcJualBarang *picker = CcJualBarang::Get();
    QCOMPARE(picker->LV1->itemCount(), 50);
    // Typed, even with Enter, is not chosen: nothing changes.
    picker->TxtView->setEditText(QStringLiteral("10"));
    QTest::keyClick(picker->TxtView->lineEdit(), Qt::Key_Return);
    QCOMPARE(picker->ukuranHalaman(), 50);
    QCOMPARE(picker->LV1->itemCount(), 50);
    // Chosen from the list: the page size and a new search.
    const int seratus = picker->TxtView->findText(QStringLiteral("100"));
    picker->TxtView->setCurrentIndex(seratus);
    Q_EMIT picker->TxtView->activated(seratus);
    QCOMPARE(picker->ukuranHalaman(), 100);
    QCOMPARE(picker->LV1->itemCount(), 75);
    // Hidden and shown again, the page size stays; unloaded, it is 50 again.
    picker->CmdKeluar->click();
    till->TampilkanPencarianBarang(QStringLiteral("Kopi"));
    QCOMPARE(picker->ukuranHalaman(), 100);
    QCOMPARE(picker->LV1->itemCount(), 75);
    CcJualBarang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    till->TampilkanPencarianBarang(QStringLiteral("Kopi"));
    QCOMPARE(CcJualBarang::Get()->ukuranHalaman(), 50);
    QCOMPARE(CcJualBarang::Get()->LV1->itemCount(), 50);
}

void TstCcJualBarang::pilihDiDaftarKosong()
{
    CcJual *till = CcJual::Load();
    till->TxtKode->setText(QStringLiteral("3*tidak ada"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    CcJualBarang *picker = CcJualBarang::Get();
    QCOMPARE(picker->LV1->itemCount(), 0);
    QCOMPARE(picker->focusWidget(), picker->TxtCari);
    QTest::mouseDClick(picker->LV1->viewport(), Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QVERIFY(till->isEnabled());
    // Nothing picked: the code box is emptied and the item boxes cleared.
    QVERIFY(till->TxtKode->text().isEmpty());
    QVERIFY(till->TxtNama->text().isEmpty());
}

void TstCcJualBarang::tombolBiruPermen()
{
    // Both buttons wear the candy blue, RGB(80,153,233), in Tahoma 9.
    CcJualBarang *picker = CcJualBarang::Load();
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    for (QPushButton *b : {picker->CmdPilih, picker->CmdKeluar}) {
        const QImage muka = b->grab().toImage();
        QCOMPARE(QColor(muka.pixel(6, muka.height() / 2)), QColor(80, 153, 233));
        QCOMPARE(b->font().pointSizeF(), 9.0);
    }
}

QTEST_MAIN(TstCcJualBarang)
#include "tst_ccjualbarang.moc"
