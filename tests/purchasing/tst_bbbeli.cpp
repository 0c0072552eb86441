// The purchase entry window: a new purchase and the permissions, the item lookups (a code that
// another code continues, a code not found, a failed read), the entry row's Enter keys and the
// cost-price window, deleting a line, the terms and the supplier, saving (once; the view mode;
// nothing written when a posting fails or the number is stored), printing, closing and layout.
#include "DataBeli.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/SettingsStore.h"
#include "posting/PenulisBaris.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliBarang.h"
#include "purchasing/BbBeliHPP.h"
#include "purchasing/BbBeliSuplier.h"
#include "purchasing/CetakStrukBeli.h"
#include "purchasing/PembelianKasir.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

using platform::Answer;

BbBeli *buka()
{
    BbBeliBack::Show();
    return BbBeli::Get();
}

void tekan(QWidget *w, Qt::Key k)
{
    QTest::keyClick(w, k);
}

// Types an entry as the operator does: the code (looked up as it changes), the quantity and the
// price, then Enter in the price box; the cost-price window comes up.
BbBeliHPP *masukkan(BbBeli *beli, const QString &kode, const QString &jumlah, const QString &harga = QString())
{
    beli->TxtKode->setText(kode);
    beli->TxtJumlah->setText(jumlah);
    if (!harga.isNull())
        beli->TxtHargaBeli->setText(harga);
    tekan(beli->TxtHargaBeli, Qt::Key_Return);
    return BbBeliHPP::Get();
}

// An entry taken through the cost-price window into the list.
void tambah(BbBeli *beli, const QString &kode, const QString &jumlah, const QString &harga)
{
    BbBeliHPP *hpp = masukkan(beli, kode, jumlah, harga);
    QVERIFY(hpp);
    QTest::mouseClick(hpp->CmdLanjut, Qt::LeftButton);
}

QStringList sel(const BbBeli *beli, int baris)
{
    QStringList s;
    for (int k = 0; k < 9; ++k)
        s << beli->LV1->text(baris, k);
    return s;
}

bool terlihat(const QWidget *w)
{
    return w->isVisibleTo(w->window());
}

} // namespace

class TstBbBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void transaksiBaru();
    void izin_data();
    void izin();
    void izinGagalDibaca();
    void tokoBaruMengetikHarga();
    void kodeYangDiteruskanKodeLain();
    void kodeTidakAdaDanGagalBaca();
    void enterDiBarisEntri();
    void angkaTerisiDiketikUlang();
    void jendelaHargaPokok();
    void hargaJualBukanAngka();
    void angkaDiketikDitolak();
    void hitunganMeluapDitolak();
    void batalKembaliKeHarga();
    void hapusBaris();
    void tekanKananDaftar();
    void diskonFaktur();
    void terminDanJatuhTempo();
    void suplier();
    void simpanTunaiLaluLihat();
    void simpanKredit();
    void kodeTersimpanDenganSpasi();
    void simpanGagalTetapDiisi();
    void nomorSudahAda();
    void cetak();
    void tutup();
    void tataLetak();

private:
    uji::DatabaseBeli *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstBbBeli::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = uji::Pembeli;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    m_pesan = new testing::MessageLog;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("123"), QStringLiteral("Kopi"), 500, 700, 0);
    uji::tambahBarang(QStringLiteral("1234"), QStringLiteral("Kopi Susu"), 800, 1000, 0);
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"));
}

void TstBbBeli::cleanup()
{
    uji::tutupJendelaBeli();
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstBbBeli::transaksiBaru()
{
    BbBeli *beli = buka();
    QVERIFY(beli->isVisible());
    QCOMPARE(platform::ownerOf(beli), BbBeliBack::Get());
    QVERIFY(!beli->parentWidget());
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("20230824-140533-"));
    QCOMPARE(beli->TxtTanggal->date(), QDate(2023, 8, 24));
    QCOMPARE(beli->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("0"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian TUNAI"));
    QVERIFY(!terlihat(beli->TxtHari) && !terlihat(beli->TxtJatuhTempo));
    QVERIFY(terlihat(beli->TxtTunai) && terlihat(beli->TxtKembali));
    QCOMPARE(beli->TxtStruk->currentText(), QStringLiteral("Model 1"));
    QVERIFY(beli->CmdSimpan->isEnabled());
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    QCOMPARE(beli->LV1->itemCount(), 0);
    QVERIFY(m_pesan->messages.isEmpty());
    // A stored slip model comes back at the next purchase; Esc answered No keeps everything.
    platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli"),
                          QStringLiteral(" MODEL 2 "));
    beli->TxtFaktur->setText(QStringLiteral("INV-77"));
    tekan(beli->TxtKode, Qt::Key_Escape);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Keluar dari jendela pembelian ?     "));
    QCOMPARE(m_pesan->last().icon, platform::Icon::Question);
    QCOMPARE(m_pesan->last().defaultButton, 2);
    QVERIFY(BbBeli::IsLoaded());
    QCOMPARE(beli->pembelian().faktur, QStringLiteral("INV-77"));
    tekan(beli->TxtKode, Qt::Key_F5);
    QCOMPARE(beli->TxtStruk->currentText(), QStringLiteral("MODEL 2"));
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("20230824-140533-"));
}

void TstBbBeli::izin_data()
{
    QTest::addColumn<bool>("adaBaris");
    QTest::addColumn<QString>("tanggal");
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<bool>("bolehTanggal");
    QTest::addColumn<bool>("bolehHarga");
    QTest::addColumn<bool>("bolehDiskon");
    // A new shop: what the settings window shows while no row exists.
    QTest::newRow("no row") << false << "" << "" << "" << true << true << true;
    QTest::newRow("empty values") << true << "" << "" << "" << false << false << false;
    QTest::newRow("all granted") << true << "TANGGAL PEMBELIAN BISA DIRUBAH" << "HARGA PEMBELIAN BISA DIRUBAH"
                                 << "DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR" << true << true << true;
    QTest::newRow("price only, lower case with blanks") << true << "" << "  harga pembelian bisa dirubah " << ""
                                                        << false << true << false;
    QTest::newRow("the refusing texts") << true << "TANGGAL PEMBELIAN TIDAK BISA DIRUBAH"
                                        << "HARGA PEMBELIAN TIDAK BISA DIRUBAH"
                                        << "TIDAK DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR" << false << false << false;
}

void TstBbBeli::izin()
{
    QFETCH(bool, adaBaris);
    QFETCH(QString, tanggal);
    QFETCH(QString, harga);
    QFETCH(QString, diskon);
    if (adaBaris)
        posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                                                       {QStringLiteral("Nilai01"), tanggal},
                                                       {QStringLiteral("Nilai02"), harga},
                                                       {QStringLiteral("Nilai03"), diskon}});
    BbBeli *beli = buka();
    QTEST(beli->TxtTanggal->isEnabled(), "bolehTanggal");
    QTEST(!beli->TxtHargaBeli->isReadOnly(), "bolehHarga");
    QTEST(beli->TxtDiskonPersen->isEnabled(), "bolehDiskon");
    // Enabling the inputs again (a new purchase) keeps the permissions.
    beli->CmdBaru_Click();
    QTEST(beli->TxtTanggal->isEnabled(), "bolehTanggal");
    QTEST(!beli->TxtHargaBeli->isReadOnly(), "bolehHarga");
    QTEST(beli->TxtDiskonPersen->isEnabled(), "bolehDiskon");
}

void TstBbBeli::izinGagalDibaca()
{
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                                                   {QStringLiteral("Nilai02"), QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH")}});
    db::execute(QStringLiteral("ALTER TABLE Pengaturan RENAME TO PengaturanLain"));
    BbBeli *beli = buka();
    QVERIFY(beli->TxtHargaBeli->isReadOnly());
    QVERIFY(!beli->TxtTanggal->isEnabled() && !beli->TxtDiskonPersen->isEnabled());
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("Pengaturan toko gagal dibaca")));
}

void TstBbBeli::tokoBaruMengetikHarga()
{
    // A new shop has no permission row: the settings window shows "HARGA PEMBELIAN BISA
    // DIRUBAH", and the operator types what the supplier charged.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Pengaturan")), 0);
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("ABC"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("1000"));
    beli->TxtJumlah->setText(QStringLiteral("10"));
    beli->TxtHargaBeli->setFocus();
    beli->TxtHargaBeli->selectAll();
    QTest::keyClicks(beli->TxtHargaBeli, QStringLiteral("1200"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("1200"));
    tekan(beli->TxtHargaBeli, Qt::Key_Return);
    BbBeliHPP *hpp = BbBeliHPP::Get();
    QVERIFY(hpp);
    QCOMPARE(hpp->TxtHargaBeli->text(), QStringLiteral("1200"));
    QTest::mouseClick(hpp->CmdLanjut, Qt::LeftButton);
    QCOMPARE(beli->LV1->text(0, 5), QStringLiteral("1200"));
    beli->TxtFaktur->setText(QStringLiteral("INV-BARU"));
    beli->TxtTunai->setText(QStringLiteral("12000"));
    beli->CmdSimpan_Click();
    QCOMPARE(db::scalar(QStringLiteral("SELECT Total FROM PembelianDetail")).toString(), QStringLiteral("12000"));
}

void TstBbBeli::kodeYangDiteruskanKodeLain()
{
    BbBeli *beli = buka();
    // "123" is found as its last character is typed, but "1234" continues it: a scan may still
    // be coming in, so the focus stays in the code box and the next character lands there.
    beli->TxtKode->setText(QStringLiteral("1"));
    beli->TxtKode->setText(QStringLiteral("12"));
    beli->TxtKode->setText(QStringLiteral("123"));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Kopi"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("500"));
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    beli->TxtKode->setText(QStringLiteral("1234"));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Kopi Susu"));
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
    // Enter takes the shorter code for what it is.
    beli->TxtKode->setFocus();
    beli->TxtKode->setText(QStringLiteral("123"));
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    tekan(beli->TxtKode, Qt::Key_Return);
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
    QCOMPARE(beli->TxtSatuan->text(), QStringLiteral("PCS"));
    // A code no other code continues moves on at once.
    beli->TxtKode->setFocus();
    beli->TxtKode->setText(QStringLiteral("ABC"));
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
    QVERIFY(!BbBeliBarang::IsLoaded());
}

void TstBbBeli::kodeTidakAdaDanGagalBaca()
{
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("ABC"));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    // Blanks around a code are not part of it, as at the till and in the item entry.
    beli->TxtKode->setText(QStringLiteral("ABC "));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    // A code no item has: nothing is found and the boxes empty.
    beli->TxtKode->setText(QStringLiteral("ABX"));
    QVERIFY(beli->TxtNama->text().isEmpty() && beli->TxtHargaBeli->text().isEmpty() && beli->TxtSatuan->text().isEmpty());
    QVERIFY(!BbBeliBarang::IsLoaded());
    // Enter on it opens the item picker, owned by the entry, which waits disabled.
    tekan(beli->TxtKode, Qt::Key_Return);
    QVERIFY(BbBeliBarang::IsLoaded() && BbBeliBarang::Get()->isVisible());
    QCOMPARE(platform::ownerOf(BbBeliBarang::Get()), beli);
    QVERIFY(!beli->isEnabled());
    BbBeliBarang::Unload();
    QVERIFY(beli->isEnabled());
    // F1 does the same.
    beli->TxtKode->setText(QStringLiteral("QQQ"));
    tekan(beli->TxtKode, Qt::Key_F1);
    QVERIFY(BbBeliBarang::Get()->isVisible());
    BbBeliBarang::Unload();

    // A read that fails is no match: typing empties the boxes quietly, Enter says so and opens
    // no picker.
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANG_LAMA"));
    beli->TxtKode->setText(QStringLiteral("ABC"));
    QVERIFY(beli->TxtNama->text().isEmpty());
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    QVERIFY(m_pesan->messages.isEmpty());
    tekan(beli->TxtKode, Qt::Key_Return);
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("Data barang gagal dibaca")));
    QVERIFY(!BbBeliBarang::IsLoaded());
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG_LAMA RENAME TO MASTERBARANG"));
}

void TstBbBeli::enterDiBarisEntri()
{
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("ABC"));
    // A quantity of nothing, 0 or letters: Enter does nothing.
    for (const char *jumlah : {"", "0", "abc", "-2"}) {
        beli->TxtJumlah->setFocus();
        beli->TxtJumlah->setText(QLatin1String(jumlah));
        tekan(beli->TxtJumlah, Qt::Key_Return);
        QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
        tekan(beli->TxtHargaBeli, Qt::Key_Return);
        QVERIFY(!BbBeliHPP::IsLoaded());
    }
    beli->TxtJumlah->setText(QStringLiteral("2,5"));
    tekan(beli->TxtJumlah, Qt::Key_Return);
    QCOMPARE(beli->focusWidget(), beli->TxtHargaBeli);
    QCOMPARE(beli->TxtTotal->text(), QStringLiteral("2000"));
    // Enter in the unit or total box opens the cost-price window as the price box does.
    for (QLineEdit *kotak : {beli->TxtSatuan, beli->TxtTotal, beli->TxtHargaBeli}) {
        tekan(kotak, Qt::Key_Return);
        BbBeliHPP *hpp = BbBeliHPP::Get();
        QVERIFY(hpp && hpp->isVisible());
        QCOMPARE(platform::ownerOf(hpp), beli);
        QVERIFY(!beli->isEnabled());
        QCOMPARE(hpp->TxtJumlah->text(), QStringLiteral("2"));
        hpp->CmdBatal_Click();
        QVERIFY(beli->isEnabled());
        QCOMPARE(beli->LV1->itemCount(), 0);
    }
    // An empty price: the window opens with 0 and a total of 0.
    BbBeliHPP *hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral(""));
    QCOMPARE(hpp->TxtHargaBeli->text(), QStringLiteral("0"));
    QCOMPARE(hpp->TxtTotalHargaBeli->text(), QStringLiteral("0"));
}

// The operator's path on the keys alone: the code and Enter, the quantity and Enter, then the
// price the supplier charged typed over the item's stored one (not "8501000"). Back in the price
// box after "Batal", the figure the operator typed keeps its cursor.
void TstBbBeli::angkaTerisiDiketikUlang()
{
    BbBeli *beli = buka();
    QVERIFY(QTest::qWaitForWindowActive(beli));
    QCOMPARE(QApplication::focusWidget(), beli->TxtKode);
    QTest::keyClicks(beli->TxtKode, QStringLiteral("ABC"));
    tekan(beli->TxtKode, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), beli->TxtJumlah);
    QTest::keyClicks(beli->TxtJumlah, QStringLiteral("10"));
    tekan(beli->TxtJumlah, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), beli->TxtHargaBeli);
    QCOMPARE(beli->TxtHargaBeli->selectedText(), QStringLiteral("1000"));
    QTest::keyClicks(beli->TxtHargaBeli, QStringLiteral("850"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("850"));
    QTRY_COMPARE(beli->TxtTotal->text(), QStringLiteral("8500"));
    tekan(beli->TxtHargaBeli, Qt::Key_Return);
    BbBeliHPP *hpp = BbBeliHPP::Get();
    QVERIFY(hpp);
    QCOMPARE(hpp->TxtHargaBeli->text(), QStringLiteral("850"));
    QTest::mouseClick(hpp->CmdBatal, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(beli));
    QTRY_COMPARE(QApplication::focusWidget(), beli->TxtHargaBeli);
    QCOMPARE(beli->TxtHargaBeli->selectedText(), QString());
    QTest::keyClicks(beli->TxtHargaBeli, QStringLiteral("0"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("8500"));
}

void TstBbBeli::jendelaHargaPokok()
{
    BbBeli *beli = buka();
    BbBeliHPP *hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    QVERIFY(hpp);
    QCOMPARE(hpp->windowTitle(), QStringLiteral("Atur Harga"));
    QCOMPARE(hpp->TxtKode->text(), QStringLiteral("ABC"));
    QCOMPARE(hpp->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(hpp->TxtStokLama->text(), QStringLiteral("10"));
    QCOMPARE(hpp->TxtStokBaru->text(), QStringLiteral("20"));
    QCOMPARE(hpp->TxtHargaBeliLama->text(), QStringLiteral("1000"));
    QCOMPARE(hpp->TxtHargaBeliBaru->text(), QStringLiteral("1100"));
    QCOMPARE(hpp->TxtTotalHargaBeli->text(), QStringLiteral("12000"));
    QCOMPARE(hpp->TxtHargaJualLama1->text(), QStringLiteral("1500"));
    QCOMPARE(hpp->TxtHargaJualBaru1->text(), QStringLiteral("1650"));
    QCOMPARE(hpp->TxtLabaLama1->text(), QStringLiteral("50"));
    QCOMPARE(hpp->TxtLabaBaru1->text(), QStringLiteral("50"));
    QCOMPARE(hpp->focusWidget(), hpp->TxtHargaJualBaru1);
    QVERIFY(hpp->TxtHargaBeliBaru->isReadOnly() && !hpp->TxtHargaJualBaru1->isReadOnly());
    // The new sale price is the operator's; its markup follows each edit.
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("2300"));
    QCOMPARE(hpp->TxtLabaBaru1->text(), QStringLiteral("109.09"));
    QCOMPARE(hpp->TxtLabaBaru1->palette().color(QPalette::Base), QColor(0, 0, 255));
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("1089"));
    QCOMPARE(hpp->TxtLabaBaru1->text(), QStringLiteral("-1"));
    QCOMPARE(hpp->TxtLabaBaru1->palette().color(QPalette::Base), QColor(255, 0, 0));
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("0"));
    QVERIFY(hpp->TxtLabaBaru1->text().isEmpty());
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("1800"));
    QCOMPARE(hpp->TxtLabaBaru1->text(), QStringLiteral("63.64"));
    QCOMPARE(hpp->TxtLabaBaru1->palette().color(QPalette::Base), hpp->palette().color(QPalette::Window));
    QTest::mouseClick(hpp->CmdLanjut, Qt::LeftButton);
    QVERIFY(!BbBeliHPP::IsLoaded());
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 1);
    QCOMPARE(sel(beli, 0), (QStringList{"1.", "ABC", "Sabun Mandi", "10", "PCS", "1200", "1100", "12000", "1800"}));
    // The entry row empties, the price with it, and the next scan goes to the code box.
    for (QLineEdit *k : {beli->TxtKode, beli->TxtNama, beli->TxtJumlah, beli->TxtSatuan, beli->TxtTotal, beli->TxtHargaBeli})
        QVERIFY(k->text().isEmpty());
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    QCOMPARE(beli->TxtSubTotal->text(), QStringLiteral("12000"));
    QCOMPARE(beli->TxtGrandTotal->text(), QStringLiteral("12000"));
    // The same item again is a line of its own, priced from the item as it still stands.
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1400"));
    QCOMPARE(sel(beli, 1), (QStringList{"2.", "ABC", "Sabun Mandi", "10", "PCS", "1400", "1200", "14000", "1800"}));
    QCOMPARE(beli->TxtSubTotal->text(), QStringLiteral("26000"));
}

void TstBbBeli::hargaJualBukanAngka()
{
    BbBeli *beli = buka();
    BbBeliHPP *hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("abc"));
    QVERIFY(hpp->TxtLabaBaru1->text().isEmpty());
    QVERIFY(!hpp->CmdLanjut->isEnabled());
    hpp->IsiKolomBelanja();
    QVERIFY(BbBeliHPP::IsLoaded());
    QCOMPARE(beli->LV1->itemCount(), 0);
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("1e999"));
    QVERIFY(!hpp->CmdLanjut->isEnabled());
    for (const char *tolak : {"nan", "-Infinity", "0x1F"}) {
        hpp->TxtHargaJualBaru1->setText(QLatin1String(tolak));
        QVERIFY2(!hpp->CmdLanjut->isEnabled(), tolak);
    }
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("12abc"));
    QVERIFY(hpp->CmdLanjut->isEnabled());
    hpp->IsiKolomBelanja();
    QCOMPARE(beli->LV1->text(0, 8), QStringLiteral("12"));

    // An item that cannot be read is not an item without prices: no line from it.
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANG_LAMA"));
    hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("Data barang gagal dibaca")));
    QVERIFY(!hpp->CmdLanjut->isEnabled());
    hpp->CmdBatal_Click();
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG_LAMA RENAME TO MASTERBARANG"));
    QCOMPARE(beli->LV1->itemCount(), 1);
}

void TstBbBeli::angkaDiketikDitolak()
{
    // A quantity or price the codec refuses is named at Enter; the cost-price window does not
    // open, so no line can carry it.
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("ABC"));
    beli->TxtJumlah->setText(QStringLiteral("1e309"));
    tekan(beli->TxtJumlah, Qt::Key_Return);
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Jumlah")));
    QCOMPARE(beli->focusWidget(), beli->TxtJumlah);
    QVERIFY(!BbBeliHPP::IsLoaded());
    beli->TxtJumlah->setText(QStringLiteral("10"));
    beli->TxtHargaBeli->setText(QStringLiteral("NaN"));
    tekan(beli->TxtHargaBeli, Qt::Key_Return);
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("HargaBeli")));
    QCOMPARE(beli->focusWidget(), beli->TxtHargaBeli);
    QVERIFY(!BbBeliHPP::IsLoaded());
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    QCOMPARE(beli->LV1->itemCount(), 1);

    // The invoice discount and the cash, at the save.
    beli->TxtFaktur->setText(QStringLiteral("INV-7"));
    beli->TxtDiskonPersen->setText(QStringLiteral("1e400"));
    beli->TxtTunai->setText(QStringLiteral("20000"));
    beli->CmdSimpan_Click();
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Diskon")));
    QCOMPARE(beli->focusWidget(), beli->TxtDiskonPersen);
    beli->TxtDiskonPersen->clear();
    beli->TxtTunai->setText(QStringLiteral("inf"));
    beli->CmdSimpan_Click();
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Tunai")));
    QCOMPARE(beli->focusWidget(), beli->TxtTunai);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 0);
    QVERIFY(beli->CmdSimpan->isEnabled());
}

// Figures of a line beyond a double's range never reach the list as 0: a line total is named at
// Enter and the cost-price window does not open; a proposed sale price leaves its box empty, so
// nothing goes on until a price is typed.
void TstBbBeli::hitunganMeluapDitolak()
{
    BbBeli *beli = buka();
    masukkan(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1e308"));
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanMeluap(QStringLiteral("Total"))});
    QCOMPARE(beli->focusWidget(), beli->TxtHargaBeli);
    QVERIFY(!BbBeliHPP::IsLoaded());

    uji::tambahBarang(QStringLiteral("EMAS"), QStringLiteral("Emas"), QStringLiteral("1e-300"), QStringLiteral("1e300"), 0);
    BbBeliHPP *hpp = masukkan(beli, QStringLiteral("EMAS"), QStringLiteral("1"), QStringLiteral("1000"));
    QVERIFY(hpp);
    QCOMPARE(hpp->TxtHargaBeliBaru->text(), QStringLiteral("1000"));
    QCOMPARE(hpp->TxtHargaJualBaru1->text(), QString());
    QVERIFY(!hpp->CmdLanjut->isEnabled());
    hpp->IsiKolomBelanja();
    QCOMPARE(beli->LV1->itemCount(), 0);
    hpp->TxtHargaJualBaru1->setText(QStringLiteral("2000"));
    QTest::mouseClick(hpp->CmdLanjut, Qt::LeftButton);
    QCOMPARE(beli->LV1->text(0, 8), QStringLiteral("2000"));
}

void TstBbBeli::batalKembaliKeHarga()
{
    BbBeli *beli = buka();
    BbBeliHPP *hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("900"));
    QTest::mouseClick(hpp->CmdBatal, Qt::LeftButton);
    QVERIFY(!BbBeliHPP::IsLoaded());
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 0);
    QCOMPARE(beli->TxtKode->text(), QStringLiteral("ABC"));
    QCOMPARE(beli->TxtJumlah->text(), QStringLiteral("3"));
    QCOMPARE(beli->TxtHargaBeli->text(), QStringLiteral("900"));
    QCOMPARE(beli->focusWidget(), beli->TxtHargaBeli);
    // Its close box likewise; Esc does not close it.
    hpp = masukkan(beli, QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("900"));
    tekan(hpp->TxtHargaJualBaru1, Qt::Key_Escape);
    QVERIFY(BbBeliHPP::IsLoaded());
    QVERIFY(!BbBeli::Get()->isEnabled());
    hpp->close();
    QVERIFY(beli->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 0);
}

void TstBbBeli::hapusBaris()
{
    BbBeli *beli = buka();
    // Delete on an empty list asks nothing.
    tekan(beli->LV1, Qt::Key_Delete);
    QVERIFY(m_pesan->messages.isEmpty());
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    tambah(beli, QStringLiteral("1234"), QStringLiteral("2"), QStringLiteral("800"));
    tambah(beli, QStringLiteral("123"), QStringLiteral("3"), QStringLiteral("500"));
    beli->LV1->setCurrentRow(1);
    m_pesan->answerNext(Answer::No);
    tekan(beli->LV1, Qt::Key_Delete);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Kopi Susu") + QString(22, u' '));
    QCOMPARE(m_pesan->last().title, QStringLiteral("Batalkan pembelian"));
    QCOMPARE(m_pesan->last().defaultButton, 1);
    QCOMPARE(beli->LV1->itemCount(), 3);
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    beli->LV1->setCurrentRow(1);
    tekan(beli->LV1, Qt::Key_Delete); // Yes, the default
    QCOMPARE(beli->LV1->itemCount(), 2);
    QCOMPARE(beli->LV1->text(0, 0), QStringLiteral("1."));
    QCOMPARE(beli->LV1->text(1, 0), QStringLiteral("3."));
    QCOMPARE(beli->TxtSubTotal->text(), QStringLiteral("2500"));
    // A line added now counts the lines before it: a number can repeat.
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    QCOMPARE(beli->LV1->text(2, 0), QStringLiteral("3."));
    // The pop-up menu's "Hapus" deletes the selected line (the first when none is chosen).
    beli->LV1->setCurrentRow(-1);
    beli->mnuHapus_Click();
    QCOMPARE(beli->LV1->itemCount(), 2);
    QCOMPARE(beli->LV1->text(0, 1), QStringLiteral("123"));
    // The last line gone: the figures and the display empty at the next tick.
    beli->mnuHapus_Click();
    beli->mnuHapus_Click();
    beli->Timer1_Timer();
    QVERIFY(beli->TxtSubTotal->text().isEmpty() && beli->TxtGrandTotal->text().isEmpty());
    QVERIFY(beli->LblTampil->text().isEmpty());
}

void TstBbBeli::tekanKananDaftar()
{
    BbBeli *beli = buka();
    QWidget *layar = beli->LV1->viewport();
    const auto titik = [&](int baris) { return beli->LV1->visualRect(beli->LV1->model()->index(baris, 2)).center(); };
    // An empty list opens no menu.
    QTest::mousePress(layar, Qt::RightButton, {}, titik(0));
    QVERIFY(!beli->mnuMenu->isVisible());
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    tambah(beli, QStringLiteral("1234"), QStringLiteral("2"), QStringLiteral("800"));
    beli->LV1->setCurrentRow(0);
    // The right press chooses the line under it, then opens the delete menu.
    QTest::mousePress(layar, Qt::RightButton, {}, titik(1));
    QVERIFY(beli->mnuMenu->isVisible());
    QCOMPARE(beli->LV1->currentItem(), 1);
    beli->mnuMenu->hide();
    m_pesan->answerNext(Answer::No);
    beli->mnuHapus->trigger();
    QCOMPARE(m_pesan->last().text, QStringLiteral("Kopi Susu") + QString(22, u' '));
    QCOMPARE(beli->LV1->itemCount(), 2);
}

void TstBbBeli::diskonFaktur()
{
    posting::tambah(QStringLiteral("Pengaturan"),
                    {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                     {QStringLiteral("Nilai03"), QStringLiteral("DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR")}});
    BbBeli *beli = buka();
    // Typed before the first line, it is gone at the next tick.
    beli->TxtDiskonPersen->setText(QStringLiteral("10"));
    beli->Timer1_Timer();
    QVERIFY(beli->TxtDiskonPersen->text().isEmpty());
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1000"));
    beli->TxtDiskonPersen->setText(QStringLiteral("150"));
    QCOMPARE(beli->TxtDiskonPersen->text(), QStringLiteral("50"));
    QCOMPARE(beli->TxtDiskonRp->text(), QStringLiteral("5000"));
    QCOMPARE(beli->TxtGrandTotal->text(), QStringLiteral("5000"));
    beli->TxtDiskonPersen->setText(QStringLiteral("100"));
    QCOMPARE(beli->TxtGrandTotal->text(), QStringLiteral("0"));
}

void TstBbBeli::terminDanJatuhTempo()
{
    BbBeli *beli = buka();
    beli->TxtTunai->setText(QStringLiteral("5000"));
    beli->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("7"));
    QCOMPARE(beli->TxtJatuhTempo->text(), QStringLiteral("31-August-2023"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian KREDIT"));
    QVERIFY(terlihat(beli->TxtJatuhTempo) && !terlihat(beli->TxtHari));
    QVERIFY(!terlihat(beli->TxtTunai) && !terlihat(beli->TxtKembali));
    QVERIFY(beli->TxtTunai->text().isEmpty());
    // "1 Bulan" typed in any letter case; "Custom" keeps the days last written.
    beli->TxtTunaiKredit->setEditText(QStringLiteral("1 bulan"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("30"));
    QVERIFY(!terlihat(beli->TxtHari));
    beli->TxtTunaiKredit->setEditText(QStringLiteral("Custom"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("30"));
    QVERIFY(terlihat(beli->TxtHari) && terlihat(beli->LblHari));
    beli->TxtHari->setText(QStringLiteral("45"));
    QCOMPARE(beli->TxtJatuhTempo->text(), QStringLiteral("08-October-2023"));
    // Cash with a leading blank is a credit term with the days to type.
    beli->TxtTunaiKredit->setEditText(QStringLiteral(" TUNAI"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian KREDIT"));
    QVERIFY(terlihat(beli->TxtHari));
    // Back to cash: the days are 0, the cash box shows again, empty.
    beli->TxtTunaiKredit->setEditText(QStringLiteral("tunai"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("0"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian TUNAI"));
    QVERIFY(terlihat(beli->TxtTunai) && beli->TxtTunai->text().isEmpty());
    QVERIFY(!terlihat(beli->TxtJatuhTempo));
    // Picking a term from the list acts the same.
    beli->TxtTunaiKredit->setCurrentIndex(2);
    QCOMPARE(beli->pembelian().tunaiKredit, QStringLiteral("2 Minggu"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("14"));
}

void TstBbBeli::suplier()
{
    BbBeli *beli = buka();
    beli->TxtSuplierKode->setText(QStringLiteral(" SUP1 "));
    QCOMPARE(beli->TxtSuplierNama->text(), QStringLiteral("PT Sumber Rejeki"));
    QCOMPARE(beli->TxtSuplierAlamat->text(), QStringLiteral("Jl. Gudang 4"));
    QCOMPARE(beli->TxtSuplierTelpon->text(), QStringLiteral("021-555"));
    for (const char *kode : {"SUP", "", "SUP12"}) {
        beli->TxtSuplierKode->setText(QLatin1String(kode));
        QVERIFY(beli->TxtSuplierNama->text().isEmpty() && beli->TxtSuplierAlamat->text().isEmpty()
                && beli->TxtSuplierTelpon->text().isEmpty());
    }
    // Enter in the code box, a double click on it and the button open the picker.
    tekan(beli->TxtSuplierKode, Qt::Key_Return);
    QVERIFY(BbBeliSuplier::IsLoaded() && BbBeliSuplier::Get()->isVisible());
    QCOMPARE(platform::ownerOf(BbBeliSuplier::Get()), beli);
    QVERIFY(!beli->isEnabled());
    BbBeliSuplier::Unload();
    QVERIFY(beli->isEnabled());
    QTest::mouseDClick(beli->TxtSuplierKode, Qt::LeftButton);
    QVERIFY(BbBeliSuplier::IsLoaded());
    BbBeliSuplier::Unload();
    QTest::mouseClick(beli->CmdSuplier, Qt::LeftButton);
    QVERIFY(BbBeliSuplier::IsLoaded());
}

void TstBbBeli::simpanTunaiLaluLihat()
{
    testing::FifoUji port;
    QVERIFY(port.siap());
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    BbBeli *beli = buka();
    // The checks, each with its message and the box that gets the focus.
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->last().text,
             QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "));
    QCOMPARE(beli->focusWidget(), beli->TxtKode);
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    beli->TxtFaktur->setText(QStringLiteral("   "));
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Isikan Nomor Faktur Pembelian dari Suplier    "));
    QCOMPARE(beli->focusWidget(), beli->TxtFaktur);
    beli->TxtFaktur->setText(QStringLiteral(" INV-5 "));
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Jumlah Tunai Belum Cukup     "));
    QCOMPARE(m_pesan->last().title, QStringLiteral("PEMBELIAN TUNAI"));
    QCOMPARE(beli->focusWidget(), beli->TxtTunai);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    QVERIFY(port.bacaSemua().isEmpty());

    // Cash the codec refuses (another script's digit after it) is no cash on the display, as on
    // the till's: the save refuses it.
    beli->TxtTunai->setText(QString::fromUtf8("13000\u0661"));
    QCOMPARE(beli->LblTampilKet->text(), QStringLiteral("   Total"));
    QVERIFY(!terlihat(beli->LblCukup));

    // Cash entered: blue on the display and the "enough" frame; Enter in the cash box saves.
    beli->TxtTunai->setText(QStringLiteral("13000"));
    QCOMPARE(beli->LblTampil->text(), QStringLiteral("13,000"));
    QCOMPARE(beli->LblTampilKet->text(), QStringLiteral("   Tunai"));
    QVERIFY(terlihat(beli->LblCukup));
    m_pesan->clear();
    tekan(beli->TxtTunai, Qt::Key_Return);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("20"));
    QCOMPARE(port.bacaSemua(), QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA", 7));

    // View mode: the purchase stays on screen as saved, nothing of it can change.
    QVERIFY(beli->pembelian().tersimpan);
    QVERIFY(!beli->CmdSimpan->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{beli->TxtTanggal, beli->TxtFaktur, beli->TxtTunaiKredit,
                                                       beli->TxtSuplierKode, beli->CmdSuplier, beli->TxtKode,
                                                       beli->TxtJumlah, beli->TxtHargaBeli, beli->LV1,
                                                       beli->TxtDiskonPersen, beli->TxtTunai})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(beli->TxtHari->isEnabled() && beli->TxtStruk->isEnabled() && beli->CmdCetak->isEnabled()
            && beli->CmdBaru->isEnabled());
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral(" INV-5 "));
    QCOMPARE(beli->LV1->itemCount(), 1);
    QCOMPARE(beli->focusWidget(), beli->CmdCetak);
    beli->Timer1_Timer();
    QCOMPARE(beli->LblTampil->text(), QStringLiteral("1,000"));
    QCOMPARE(beli->LblTampilKet->text(), QStringLiteral("   Kembali"));
    QVERIFY(terlihat(beli->LblTersimpan) && !terlihat(beli->LblCukup));

    // F8 and Enter in the cash box save nothing more.
    tekan(beli->TxtKode, Qt::Key_F8);
    beli->CmdSimpan_Click();
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("20"));
    // F5: a new, empty purchase.
    tekan(beli->CmdCetak, Qt::Key_F5);
    QVERIFY(beli->CmdSimpan->isEnabled() && beli->TxtKode->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 0);
    QVERIFY(!beli->pembelian().tersimpan);
    QVERIFY(!terlihat(beli->LblTersimpan));
}

void TstBbBeli::simpanKredit()
{
    BbBeli *beli = buka();
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    beli->TxtFaktur->setText(QStringLiteral("INV-K"));
    beli->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Untuk pembelian kredit, identitas suplier harus diisi        "));
    QCOMPARE(beli->focusWidget(), beli->TxtSuplierKode);
    beli->TxtSuplierKode->setText(QStringLiteral("SUP1"));
    tekan(beli->TxtKode, Qt::Key_F8);
    QVERIFY(beli->pembelian().tersimpan);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Hutang")), 1);
    QCOMPARE(uji::semuaBaris(QStringLiteral("MASTERSUPLIER")).at(0).value(QStringLiteral("SaldoHutang")).toString(),
             QStringLiteral("12000"));
    // A saved credit purchase shows the saved frame through its days.
    beli->Timer1_Timer();
    QVERIFY(terlihat(beli->LblTersimpan));
}

void TstBbBeli::kodeTersimpanDenganSpasi()
{
    // An item whose code the item entry once stored with a blank before it (" SP3"): put on a
    // purchase by its code typed either way, and saved.
    uji::tambahBarang(QStringLiteral(" SP3"), QStringLiteral("Obat Batuk"), 1000, 1500, 4);
    BbBeli *beli = buka();
    beli->TxtKode->setText(QStringLiteral("SP3"));
    QCOMPARE(beli->TxtNama->text(), QStringLiteral("Obat Batuk"));
    tambah(beli, QStringLiteral(" SP3"), QStringLiteral("10"), QStringLiteral("1200"));
    QCOMPARE(beli->LV1->itemCount(), 1);
    QCOMPARE(beli->LV1->text(0, 1), QStringLiteral("SP3"));
    beli->TxtFaktur->setText(QStringLiteral("INV-SP3"));
    beli->TxtTunai->setText(QStringLiteral("12000"));
    beli->CmdSimpan_Click();
    QVERIFY2(m_pesan->messages.isEmpty(), qPrintable(m_pesan->texts().join(u'|')));
    QVERIFY(beli->pembelian().tersimpan);
    QCOMPARE(uji::stok(QStringLiteral(" SP3")), QStringLiteral("14"));
    // (4 x 1000 + 10 x 1200) / 14 = 1142.86, stored whole.
    QCOMPARE(db::scalar(QStringLiteral("SELECT HargaBeli FROM MASTERBARANG WHERE Kode = ?"),
                        {EnkripsiNamaBarang::Enkripsi(QStringLiteral(" SP3"))})
                 .toString(),
             QStringLiteral("1143"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Kode FROM KeluarMasuk")).toString(), QStringLiteral("SP3"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Kode FROM PembelianDetail")).toString(), QStringLiteral("SP3"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERBARANG")), 4);
}

void TstBbBeli::simpanGagalTetapDiisi()
{
    testing::FifoUji port;
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON Hutang BEGIN SELECT RAISE(ABORT, 'full'); END"));
    BbBeli *beli = buka();
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    tambah(beli, QStringLiteral("123"), QStringLiteral("2"), QStringLiteral("500"));
    beli->TxtFaktur->setText(QStringLiteral("INV-X"));
    beli->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    beli->TxtSuplierKode->setText(QStringLiteral("SUP1"));
    const DataPembelian sebelum = beli->pembelian();
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("Pembelian gagal disimpan")));
    // Nothing written, no kick; the window still holds the purchase for entry.
    for (const char *t : {"PembelianGlobal", "PembelianDetail", "KeluarMasuk", "PerubahanHarga", "Hutang"})
        QCOMPARE(uji::jumlahBaris(QLatin1String(t)), 0);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QVERIFY(port.bacaSemua().isEmpty());
    QCOMPARE(beli->pembelian(), sebelum);
    QVERIFY(beli->CmdSimpan->isEnabled() && beli->TxtKode->isEnabled() && beli->LV1->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 2);
    // The cause gone, the same purchase saves.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    tekan(beli->TxtKode, Qt::Key_F8);
    QVERIFY(beli->pembelian().tersimpan);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 2);
}

void TstBbBeli::nomorSudahAda()
{
    BbBeli *beli = buka();
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    beli->TxtFaktur->setText(QStringLiteral("INV-1"));
    beli->TxtTunai->setText(QStringLiteral("1000"));
    tekan(beli->TxtKode, Qt::Key_F8);
    tekan(beli->CmdCetak, Qt::Key_F5);
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    beli->TxtFaktur->setText(QStringLiteral("inv-1"));
    beli->TxtTunai->setText(QStringLiteral("1000"));
    tekan(beli->TxtKode, Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Nomor Faktur Pembelian sudah ada    "));
    QCOMPARE(beli->focusWidget(), beli->TxtFaktur);
    QVERIFY(!beli->pembelian().tersimpan && beli->CmdSimpan->isEnabled());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("11"));
}

void TstBbBeli::cetak()
{
    BbBeli *beli = buka();
    tekan(beli->TxtKode, Qt::Key_F9);
    QCOMPARE(m_pesan->last().text,
             QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "));
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    beli->TxtTunai->setText(QStringLiteral("1000"));
    tekan(beli->TxtKode, Qt::Key_F9);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
    QCOMPARE(beli->focusWidget(), beli->CmdSimpan);
    tekan(beli->TxtKode, Qt::Key_F8);
    // Saved, the proposed number left as it was: the model decides the slip. Model 1 heads its
    // cost columns "H.Beli" and "HPP", Model 2 "HargaBeli" and "HPP Baru" beside "H.Jual1".
    testing::PrintLog cetak;
    const auto model = [&cetak]() -> int {
        const QStringList b = cetak.lastLines();
        for (const QString &l : b)
            if (l.startsWith(QStringLiteral("1:NO |")))
                return l.contains(QStringLiteral("H.Jual1")) ? 2 : 1;
        return 0;
    };
    tekan(beli->CmdCetak, Qt::Key_F9);
    QCOMPARE(cetak.jobs.size(), 1);
    QCOMPARE(model(), 1);
    beli->TxtStruk->setCurrentIndex(1);
    Q_EMIT beli->TxtStruk->activated(1);
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli")),
             QStringLiteral("MODEL 2"));
    QCOMPARE(beli->focusWidget(), beli->CmdCetak);
    tekan(beli->CmdCetak, Qt::Key_Return);
    QCOMPARE(model(), 2);
    beli->TxtStruk->setEditText(QStringLiteral("model 2"));
    beli->CmdCetak_Click();
    QCOMPARE(model(), 2);
    beli->TxtStruk->setEditText(QStringLiteral("Model 3"));
    beli->CmdCetak_Click();
    QCOMPARE(model(), 1);
    QCOMPARE(cetak.jobs.size(), 4);

    // A missing printer: one warning, the window as it was.
    const qsizetype sebelum = m_pesan->messages.size();
    cetak.failure = QStringLiteral("no printer");
    beli->CmdCetak_Click();
    QCOMPARE(m_pesan->messages.size(), sebelum + 1);
    QCOMPARE(m_pesan->last().icon, platform::Icon::Warning);
    QVERIFY(!beli->CmdSimpan->isEnabled());
}

void TstBbBeli::tutup()
{
    BbBeli *beli = buka();
    // Without lines the close box asks nothing.
    QVERIFY(BbBeli::Unload());
    QTRY_VERIFY(!BbBeliBack::IsLoaded());
    QVERIFY(m_pesan->messages.isEmpty());

    // Lines not saved: the close box asks as Esc does; No keeps the window with its lines.
    beli = buka();
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    m_pesan->answerNext(Answer::No);
    QVERIFY(!beli->close());
    QCOMPARE(m_pesan->last().text, QStringLiteral("Keluar dari jendela pembelian ?     "));
    QVERIFY(BbBeli::IsLoaded());
    QCOMPARE(beli->LV1->itemCount(), 1);
    // Esc answered Yes asks once and closes, and the backdrop goes 200 ms later.
    m_pesan->clear();
    m_pesan->answerNext(Answer::Yes);
    tekan(beli->TxtKode, Qt::Key_Escape);
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(!BbBeli::IsLoaded());
    QVERIFY(BbBeliBack::IsLoaded());
    QTRY_VERIFY(!BbBeliBack::IsLoaded());

    // A saved purchase closes without a question.
    beli = buka();
    tambah(beli, QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    beli->TxtTunai->setText(QStringLiteral("1000"));
    tekan(beli->TxtKode, Qt::Key_F8);
    m_pesan->clear();
    QVERIFY(beli->close());
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstBbBeli::tataLetak()
{
    // A screen 16200 twips high (1080 pixels of 15 twips).
    const BbBeli::TataLetak t = BbBeli::tataLetak(16200);
    QCOMPARE(t.tinggiJendela, 15120);
    QCOMPARE(t.tinggiDaftar, 9195);
    QCOMPARE(t.atasBawah, 12060);
    QCOMPARE(t.atasJendela, 540);
    // The window on its screen follows the rule, its lower frame within it.
    BbBeli *beli = buka();
    QVERIFY(beli->FrameBawah->geometry().bottom() < beli->height());
    QVERIFY(beli->LV1->geometry().bottom() <= beli->FrameBawah->y() + 2);
}

QTEST_MAIN(TstBbBeli)
#include "tst_bbbeli.moc"
