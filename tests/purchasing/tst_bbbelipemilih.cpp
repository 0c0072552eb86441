// The purchase entry's pickers: the supplier picker (every supplier, the joined code and name
// searched with "%" and "_" as themselves, a choice looked up by the entry, its keys) and the
// item picker (the deferred first fill, the page size, the stored-form search, a choice that
// moves on to the quantity, "Keluar" that keeps it, Esc that unloads it).
#include "DataBeli.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliBarang.h"
#include "purchasing/BbBeliSuplier.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList kolom(const platform::StripedList *daftar, int k)
{
    QStringList hasil;
    for (int i = 0; i < daftar->itemCount(); ++i)
        hasil << daftar->text(i, k);
    return hasil;
}

BbBeli *buka()
{
    BbBeliBack::Show();
    return BbBeli::Get();
}

} // namespace

class TstBbBeliPemilih : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void suplierDaftarDanCari();
    void suplierPilihDanTutup();
    void suplierGagalDibaca();
    void barangIsiTertunda();
    void barangCari();
    void barangPilih();
    void barangKeluarDanEsc();

private:
    uji::DatabaseBeli *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstBbBeliPemilih::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = uji::Pembeli;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    m_pesan = new testing::MessageLog;
}

void TstBbBeliPemilih::cleanup()
{
    uji::tutupJendelaBeli();
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstBbBeliPemilih::suplierDaftarDanCari()
{
    uji::tambahSuplier(QStringLiteral("SP1"), QStringLiteral("ABADI JAYA"), QStringLiteral("Jl. Satu"));
    uji::tambahSuplier(QStringLiteral("S%2"), QStringLiteral("Toko 50%"), QStringLiteral("Jl. Dua"));
    uji::tambahSuplier(QStringLiteral("S_3"), QStringLiteral("Grosir_Baru"));
    uji::tambahSuplier(QStringLiteral("SX4"), QStringLiteral("Sinar"));
    BbBeli *beli = buka();
    beli->CmdSuplier_Click();
    BbBeliSuplier *p = BbBeliSuplier::Get();
    QCOMPARE(kolom(p->LV1, 1), (QStringList{"SP1", "S%2", "S_3", "SX4"}));
    QCOMPARE(p->LV1->rows().at(0), (QStringList{"1", "SP1", "ABADI JAYA", "Jl. Satu"}));
    QVERIFY(p->TxtCari->text().isEmpty());
    struct Kasus
    {
        const char *teks;
        QStringList harapan;
    };
    const Kasus kasus[] = {
        {"1AB", {"SP1"}},            // code and name joined: a code ending in 1, a name beginning AB
        {"1ab", {"SP1"}},            // in any letter case
        {"%", {"S%2"}},              // "%" is a plain character
        {"_", {"S_3"}},              // so is "_"
        {"S_", {"S_3"}},
        {"0%", {"S%2"}},
        {"TIDAK", {}},
        {"", {"SP1", "S%2", "S_3", "SX4"}},
    };
    for (const Kasus &k : kasus) {
        p->TxtCari->setText(QLatin1String(k.teks));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QVERIFY2(kolom(p->LV1, 1) == k.harapan, k.teks);
        QCOMPARE(p->focusWidget(), p->TxtCari);
    }
}

void TstBbBeliPemilih::suplierGagalDibaca()
{
    // A supplier table that cannot be read is told, not listed as no supplier; the operator's
    // search is told again, and a choice from the empty list changes nothing.
    uji::tambahSuplier(QStringLiteral("SP1"), QStringLiteral("ABADI JAYA"));
    BbBeli *beli = buka();
    db::execute(QStringLiteral("ALTER TABLE MASTERSUPLIER RENAME TO MASTERSUPLIER_LAMA"));
    m_pesan->clear();
    beli->CmdSuplier_Click();
    BbBeliSuplier *p = BbBeliSuplier::Get();
    QVERIFY(p);
    const QString pesan = QStringLiteral("    Data suplier gagal dibaca. Silakan ulangi     ");
    QCOMPARE(m_pesan->texts(), QStringList{pesan});
    QCOMPARE(p->LV1->rowCount(), 0);
    p->TxtCari->setText(QStringLiteral("SP"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(m_pesan->texts(), (QStringList{pesan, pesan}));
    QCOMPARE(p->LV1->rowCount(), 0);
    // Readable again: the search lists it.
    db::execute(QStringLiteral("ALTER TABLE MASTERSUPLIER_LAMA RENAME TO MASTERSUPLIER"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(kolom(p->LV1, 1), QStringList{QStringLiteral("SP1")});
    QCOMPARE(m_pesan->messages.size(), 2);
}

void TstBbBeliPemilih::suplierPilihDanTutup()
{
    uji::tambahSuplier(QStringLiteral("SP1"), QStringLiteral("ABADI JAYA"), QStringLiteral("Jl. Satu"), QStringLiteral("0812"));
    uji::tambahSuplier(QStringLiteral("SP2"), QStringLiteral("BERKAH"));
    BbBeli *beli = buka();
    // Choosing without a click takes the first row; the entry looks the code up.
    beli->CmdSuplier_Click();
    QTest::mouseClick(BbBeliSuplier::Get()->CmdPilih, Qt::LeftButton);
    QVERIFY(!BbBeliSuplier::IsLoaded());
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->TxtSuplierKode->text(), QStringLiteral("SP1"));
    QCOMPARE(beli->TxtSuplierNama->text(), QStringLiteral("ABADI JAYA"));
    QCOMPARE(beli->TxtSuplierTelpon->text(), QStringLiteral("0812"));
    // A double click chooses the row clicked; Enter in the list does not choose.
    beli->CmdSuplier_Click();
    BbBeliSuplier *p = BbBeliSuplier::Get();
    p->LV1->setCurrentRow(1);
    QTest::keyClick(p->LV1, Qt::Key_Return);
    QVERIFY(BbBeliSuplier::IsLoaded());
    const QRect r = p->LV1->visualRect(p->LV1->model()->index(1, 1));
    QTest::mouseDClick(p->LV1->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(!BbBeliSuplier::IsLoaded());
    QCOMPARE(beli->TxtSuplierNama->text(), QStringLiteral("BERKAH"));
    // Esc, Ctrl+K, Alt+K and "Keluar" close it without a choice.
    for (auto cara : {0, 1, 2, 3}) {
        beli->CmdSuplier_Click();
        p = BbBeliSuplier::Get();
        if (cara == 0)
            QTest::keyClick(p->TxtCari, Qt::Key_Escape);
        else if (cara == 1)
            QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
        else if (cara == 2)
            QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::AltModifier);
        else
            QTest::mouseClick(p->CmdKeluar, Qt::LeftButton);
        QVERIFY(!BbBeliSuplier::IsLoaded());
        QVERIFY(beli->isEnabled());
        QCOMPARE(beli->TxtSuplierKode->text(), QStringLiteral("SP2"));
    }
    // Ctrl+P goes to the list; with no supplier at all a choice leaves the entry's supplier.
    beli->CmdSuplier_Click();
    p = BbBeliSuplier::Get();
    QTest::keyClick(p->TxtCari, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(p->focusWidget(), p->LV1);
    p->TxtCari->setText(QStringLiteral("TIDAK"));
    p->LakukanPencarian();
    p->Pilih();
    QCOMPARE(beli->TxtSuplierKode->text(), QStringLiteral("SP2"));
}

void TstBbBeliPemilih::barangIsiTertunda()
{
    for (int i = 1; i <= 120; ++i)
        uji::tambahBarang(QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Barang %1").arg(i), 100,
                          12500, 12.5);
    BbBeli *beli = buka();
    QTest::mouseDClick(beli->TxtKode, Qt::LeftButton);
    BbBeliBarang *p = BbBeliBarang::Get();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->TxtView->currentText(), QStringLiteral("50"));
    // Empty at first; a term searched within the first second is replaced by the full list.
    QCOMPARE(p->LV1->itemCount(), 0);
    p->TxtCari->setText(QStringLiteral("B11"));
    p->LakukanPencarian();
    QCOMPARE(p->LV1->itemCount(), 10);
    QTRY_COMPARE_WITH_TIMEOUT(p->LV1->itemCount(), 50, 3000);
    QCOMPARE(p->LV1->rows().at(0), (QStringList{"1", "B001", "Barang 1", "", "12", "PCS", "12,500"}));
    QVERIFY(p->windowTitle().isEmpty());
    // The page size: "10" searches again with the term as it stands.
    p->TxtCari->setText(QStringLiteral("B1"));
    p->TxtView->setCurrentIndex(0);
    Q_EMIT p->TxtView->activated(0);
    QCOMPARE(p->ukuranHalaman(), 10);
    QCOMPARE(p->LV1->itemCount(), 10);
    QCOMPARE(p->TxtCari->text(), QStringLiteral("B1"));
}

void TstBbBeliPemilih::barangCari()
{
    uji::tambahBarang(QStringLiteral("AB%1"), QStringLiteral("Kopi 50%"), 100, 200, 13.5);
    uji::tambahBarang(QStringLiteral("AB_1"), QStringLiteral("Teh_Celup"), 100, 200, 1);
    uji::tambahBarang(QStringLiteral("ABX1"), QStringLiteral("Gula Pasir"), 100, 200, 1);
    uji::tambahBarang(QStringLiteral("ZZ9"), QStringLiteral("Abc Sabun"), 100, 200, 1);
    // The entry reads the picker's search index ahead as it opens: the first search reads no table.
    IndeksCariBarang::lupakan();
    const int dibacaSemua = IndeksCariBarang::bacaan().bacaSemua;
    BbBeli *beli = buka();
    beli->TampilkanPencarianBarang();
    BbBeliBarang *p = BbBeliBarang::Get();
    struct Kasus
    {
        const char *teks;
        QStringList harapan;
    };
    const Kasus kasus[] = {
        {"AB", {"AB%1", "AB_1", "ABX1"}},        // code or name begins with it, as typed
        {"ab", {"AB%1", "AB_1", "ABX1", "ZZ9"}}, // the lower-case copies: any letter case
        {"AB%", {"AB%1"}},                        // "%" is itself
        {"AB_", {"AB_1"}},                        // "_" is itself
        {"A.B/X", {"ABX1"}},                      // full stops and slashes dropped
        {"X1", {}},                               // not at the start
        {"TIDAK", {}},
    };
    for (const Kasus &k : kasus) {
        p->TxtCari->setText(QLatin1String(k.teks));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QVERIFY2(kolom(p->LV1, 1) == k.harapan, k.teks);
        QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, dibacaSemua);
        // Rows found: the focus goes to the list; none: back to the search box.
        QCOMPARE(p->focusWidget(), k.harapan.isEmpty() ? static_cast<QWidget *>(p->TxtCari) : p->LV1);
    }
    p->TxtCari->setText(QStringLiteral("AB%"));
    p->LakukanPencarian();
    QCOMPARE(p->LV1->text(0, 4), QStringLiteral("14")); // 13.5 to the even neighbour
}

void TstBbBeliPemilih::barangPilih()
{
    uji::tambahBarang(QStringLiteral("123"), QStringLiteral("Kopi"), 500, 700, 0);
    uji::tambahBarang(QStringLiteral("1234"), QStringLiteral("Kopi Susu"), 800, 1000, 0);
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("12"));
    QTest::keyClick(beli->TxtKode, Qt::Key_Return);
    BbBeliBarang *p = BbBeliBarang::Get();
    QVERIFY(p && !beli->isEnabled());
    // The search box starts empty; the first row is chosen when none was clicked, even the code
    // another code continues.
    QVERIFY(p->TxtCari->text().isEmpty());
    p->TxtCari->setText(QStringLiteral("123"));
    p->LakukanPencarian();
    QTest::keyClick(p->LV1, Qt::Key_Return);
    QVERIFY(!BbBeliBarang::IsLoaded());
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->TxtKode->text(), QStringLiteral("123"));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Kopi"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("500"));
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
    // The code already in the box, chosen again, refreshes the boxes.
    beli->TxtNama->setText(QStringLiteral("x"));
    beli->TampilkanPencarianBarang();
    p = BbBeliBarang::Get();
    p->TxtCari->setText(QStringLiteral("123"));
    p->LakukanPencarian();
    QTest::mouseClick(p->CmdPilih, Qt::LeftButton);
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Kopi"));
    // An empty list: the code box empties with its boxes, the focus still goes to the quantity.
    beli->TampilkanPencarianBarang();
    p = BbBeliBarang::Get();
    p->TxtCari->setText(QStringLiteral("TIDAK"));
    p->LakukanPencarian();
    p->Pilih();
    QVERIFY(beli->TxtKode->text().isEmpty() && beli->TxtNama->text().isEmpty() && beli->TxtHargaBeli->text().isEmpty());
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
}

void TstBbBeliPemilih::barangKeluarDanEsc()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 100, 200, 1);
    BbBeli *beli = buka();
    beli->TampilkanPencarianBarang();
    BbBeliBarang *p = BbBeliBarang::Get();
    p->TxtCari->setText(QStringLiteral("AB"));
    p->TxtView->setCurrentIndex(1);
    Q_EMIT p->TxtView->activated(1);
    QCOMPARE(p->LV1->itemCount(), 1);
    // "Keluar" hides it: reopened, it shows what it had, without a new load.
    QTest::mouseClick(p->CmdKeluar, Qt::LeftButton);
    QVERIFY(!p->isVisible() && BbBeliBarang::IsLoaded());
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    beli->TampilkanPencarianBarang();
    QCOMPARE(BbBeliBarang::Get(), p);
    QCOMPARE(p->TxtCari->text(), QStringLiteral("AB"));
    QCOMPARE(p->ukuranHalaman(), 20);
    QCOMPARE(p->LV1->itemCount(), 1);
    QVERIFY(!beli->isEnabled());
    // Ctrl+K is "Keluar"; Esc unloads, and the next one opens empty with 50 rows a page.
    QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!p->isVisible() && BbBeliBarang::IsLoaded());
    beli->TampilkanPencarianBarang();
    QTest::keyClick(p->TxtCari, Qt::Key_Escape);
    QVERIFY(!BbBeliBarang::IsLoaded());
    QVERIFY(beli->isEnabled());
    beli->TampilkanPencarianBarang();
    p = BbBeliBarang::Get();
    QVERIFY(p->TxtCari->text().isEmpty());
    QCOMPARE(p->ukuranHalaman(), 50);
    QCOMPARE(p->LV1->itemCount(), 0);
    // Closing it enables the entry, and nothing else: the main window was never disabled.
    QVERIFY(p->close());
    QVERIFY(beli->isEnabled());
}

QTEST_MAIN(TstBbBeliPemilih)
#include "tst_bbbelipemilih.moc"
