// The customer picker: its lists (every customer, ten blank rows for an empty table, the search
// over code and name joined with "%", "_" and quotes as typed), what a pick writes into the
// till, and every way out giving the till back with the focus in its item-code box.
#include "../DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/pickers/CariPelanggan.h"
#include "till/pickers/CcJualPelanggan.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList kode(const QList<QStringList> &baris)
{
    return uji::kolom(baris, CariPelanggan::KolKode);
}

void pelangganUji()
{
    uji::tambahPelanggan(QStringLiteral("PLG0000007"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"));
    uji::tambahPelanggan(QStringLiteral("P2"), QStringLiteral("O'Neil"), QString(), QString(), QString());
    uji::tambahPelanggan(QStringLiteral("P3"), QStringLiteral("Diskon 50%"), QString(), QString(), QString());
    uji::tambahPelanggan(QStringLiteral("P_4"), QStringLiteral("Sari"), QString(), QString(), QString());
}

} // namespace

class TstCcJualPelanggan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_k = std::make_unique<uji::Kasir>(); }
    void cleanup() { m_k.reset(); }

    void daftarDanCari();
    void dipilihDariKasir();
    void tabelKosong();
    void cariTanpaHasil();
    void caraKeluar();

private:
    std::unique_ptr<uji::Kasir> m_k;
};

void TstCcJualPelanggan::daftarDanCari()
{
    pelangganUji();
    QCOMPARE(CariPelanggan::semua().at(0), (QStringList{"1", "PLG0000007", "Budi", "Jl. Mawar"}));
    struct Kasus
    {
        const char *teks;
        QStringList harapan;
    };
    const Kasus kasus[] = {
        {"", {"PLG0000007", "P2", "P3", "P_4"}},
        {"7Bu", {"PLG0000007"}}, // from the end of the code into the name
        {"budi", {"PLG0000007"}},
        {"O'Neil", {"P2"}},      // a quote is matched as typed
        {"%", {"P3"}},           // "%" and "_" are themselves
        {"_", {"P_4"}},
        {"P_", {"P_4"}},
        {"0%", {"P3"}},
        {"Jl", {}},              // the address is not searched
    };
    for (const Kasus &k : kasus)
        QVERIFY2(kode(CariPelanggan::cari(QString::fromUtf8(k.teks))) == k.harapan, k.teks);
    // The running number counts within the result.
    QCOMPARE(CariPelanggan::cari(QStringLiteral("Sari")).at(0).at(CariPelanggan::KolNo), QStringLiteral("1"));
}

void TstCcJualPelanggan::dipilihDariKasir()
{
    pelangganUji();
    CcJual *till = CcJual::Load();
    QTest::keyClick(till->TxtPelangganKode, Qt::Key_Return);
    CcJualPelanggan *picker = CcJualPelanggan::Get();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(platform::ownerOf(picker), till);
    QVERIFY(!till->isEnabled());
    QCOMPARE(picker->LV1->itemCount(), 4);
    picker->TxtCari->setText(QStringLiteral("7bu"));
    QTest::keyClick(picker->TxtCari, Qt::Key_Return);
    QCOMPARE(picker->LV1->itemCount(), 1);
    QTest::mouseDClick(picker->LV1->viewport(), Qt::LeftButton,
                       {}, picker->LV1->visualRect(picker->LV1->model()->index(0, 1)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPelanggan::IsLoaded());
    QVERIFY(till->isEnabled());
    QCOMPARE(till->focusWidget(), till->TxtKode);
    // The till's own lookup fills the panel from the code.
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("PLG0000007"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi"));
    QCOMPARE(till->TxtPelangganLevel->text(), QStringLiteral("GOLD"));
    // The button and a double click in the box open it too; each opening lists afresh.
    till->CmdPelanggan->click();
    QVERIFY(CcJualPelanggan::Get()->isVisible());
    QVERIFY(CcJualPelanggan::Get()->TxtCari->text().isEmpty());
    QCOMPARE(CcJualPelanggan::Get()->LV1->itemCount(), 4);
    CcJualPelanggan::Get()->CmdKeluar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseDClick(till->TxtPelangganKode, Qt::LeftButton);
    QVERIFY(CcJualPelanggan::IsLoaded());
}

void TstCcJualPelanggan::tabelKosong()
{
    CcJual *till = CcJual::Load();
    till->TxtPelangganKode->setText(QStringLiteral("X"));
    till->TampilkanPencarianPelanggan();
    CcJualPelanggan *picker = CcJualPelanggan::Get();
    QCOMPARE(picker->LV1->itemCount(), 0);
    QCOMPARE(picker->LV1->rowCount(), 10);
    // Picking a blank row writes an empty code: the panel is cleared.
    picker->LV1->setCurrentRow(3);
    picker->CmdPilih->click();
    QVERIFY(till->TxtPelangganKode->text().isEmpty());
    QVERIFY(till->TxtPelangganNama->text().isEmpty());
}

void TstCcJualPelanggan::cariTanpaHasil()
{
    pelangganUji();
    CcJual *till = CcJual::Load();
    till->TxtPelangganKode->setText(QStringLiteral("P2"));
    till->TampilkanPencarianPelanggan();
    CcJualPelanggan *picker = CcJualPelanggan::Get();
    picker->TxtCari->setText(QStringLiteral("tidak ada"));
    picker->LakukanPencarian();
    QCOMPARE(picker->LV1->rowCount(), 0); // no blank rows after a search
    picker->LV1->setFocus();
    QTest::keyClick(picker->LV1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPelanggan::IsLoaded());
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("P2"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("O'Neil"));
    QVERIFY(till->isEnabled());
}

void TstCcJualPelanggan::caraKeluar()
{
    pelangganUji();
    CcJual *till = CcJual::Load();
    struct Cara
    {
        const char *nama;
        std::function<void(CcJualPelanggan *)> keluar;
    };
    const Cara cara[] = {
        {"Esc", [](CcJualPelanggan *p) { QTest::keyClick(p->TxtCari, Qt::Key_Escape); }},
        {"Ctrl+K", [](CcJualPelanggan *p) { QTest::keyClick(p->LV1, Qt::Key_K, Qt::ControlModifier); }},
        {"Alt+K", [](CcJualPelanggan *p) { QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::AltModifier); }},
        {"Keluar", [](CcJualPelanggan *p) { p->CmdKeluar->click(); }},
        {"close box", [](CcJualPelanggan *p) { p->close(); }},
    };
    for (const Cara &c : cara) {
        till->TxtTunai->setFocus();
        till->TampilkanPencarianPelanggan();
        CcJualPelanggan *picker = CcJualPelanggan::Get();
        // Ctrl and Alt together close nothing.
        QTest::keyClick(picker->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY2(picker->isVisible(), c.nama);
        c.keluar(picker);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!CcJualPelanggan::IsLoaded(), c.nama);
        QVERIFY2(till->isEnabled(), c.nama);
        QVERIFY2(till->focusWidget() == till->TxtKode, c.nama);
        QVERIFY2(till->TxtPelangganKode->text().isEmpty(), c.nama);
    }
}

QTEST_MAIN(TstCcJualPelanggan)
#include "tst_ccjualpelanggan.moc"
