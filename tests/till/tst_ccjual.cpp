// The till window: opening in its backdrop, the new-sale state and permissions, item entry with
// its stock question, the cart list, the live figures, the key map, saving (once, or not at all
// when a posting fails) and closing.
#include "DataUji.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/SettingsStore.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/HitungJual.h"
#include "till/CcJualBack.h"
#include "till/Keranjang.h"
#include "till/pickers/CcJualBarang.h"
#include "kit/AaaaTheme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString TanyaStok = QStringLiteral("Barang tidak cukup, apakah dilanjutkan ?");

// Rings up one entry as the cashier does: types it and presses Enter.
void ketik(CcJual *till, const QString &entri)
{
    till->TxtKode->setText(entri);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
}

// The line's figures in its boxes: discount, profit (hidden), net price and total.
QStringList kotakHitungan(const CcJual *till)
{
    return {till->TxtDiskRp->text(), till->TxtLaba->text(), till->TxtHargaBersih->text(), till->TxtTotal->text()};
}

void tutupSemua()
{
    CcJualBarang::Unload();
    CcJual::Unload();
    CcJualBack::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstCcJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bukaDariLatar();
    void transaksiBaruDanIzin();
    void izinDiberikan();
    void izinGagalDibaca();
    void entriKodeMasukKeranjang();
    void stokKurangBertanya();
    void ketikPerKunci();
    void kodeTidakAda();
    void enterDiKotakJumlahDanHarga();
    void jumlahDiluarBatas();
    void angkaBarisDitolak();
    void barisMeluapDitolak_data();
    void barisMeluapDitolak();
    void keranjangGagalDitulis();
    void barangGagalDibaca();
    void hapusBaris();
    void tekanKananDaftar();
    void daftarMengikutiKeranjang();
    void angkaDanTampilan();
    void penjualanSebagaiNilai();
    void pembulatanKeKelipatan_data();
    void pembulatanKeKelipatan();
    void simpanTunaiSekali();
    void simpanDitolak();
    void diskonDanTunaiDitolak();
    void simpanGagalSemuaTetap();
    void commitGagalPenjualanTetapTerbuka();
    void diskPenuhDanHanyaBacaDisebut();
    void laciDibukaSetelahSimpan();
    void laciGagalPenjualanTetapTersimpan();
    void baruDenganKeranjangBelumDisimpan();
    void tombolKeyPreview();
    void escTidakMengubahApaPun();
    void pelangganDiketik();
    void salesDanDokter();
    void terminDanJatuhTempo();
    void penjualanKreditDenganPelanggan();
    void pilihanStruk();
    void aturanUkuran();
    void warnaKotakDanDaftar();

private:
    testing::TestDatabase *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstCcJual::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    ModVariableGlobal::strHeader01 = QStringLiteral("TOKO MAJU JAYA");
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseKasir;
    m_pesan = new testing::MessageLog;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10, 2.5);
}

void TstCcJual::cleanup()
{
    tutupSemua();
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstCcJual::bukaDariLatar()
{
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")},
                                              {QStringLiteral("Nilai03"), QStringLiteral("Telp 123")}});
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    QVERIFY(till);
    QVERIFY(till->isVisible());
    QCOMPARE(platform::ownerOf(till), CcJualBack::Get());
    QVERIFY(till->parentWidget() == nullptr);
    QCOMPARE(CcJualBack::Get()->TxtHeader1->text(), QStringLiteral("TOKO MAJU    Telp 123"));
    QCOMPARE(till->TxtHeader01->text(), QStringLiteral("TOKO MAJU JAYA"));
    QVERIFY(till->LV1->isVisible());
    QCOMPARE(till->LV1->columnCount(), 13);
    for (int i : {0, 5, 10, 11, 12})
        QVERIFY(till->LV1->isColumnHidden(i));
    QCOMPARE(till->LV1->listModel()->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Total"));

    // Closing: the backdrop goes 200 ms after the till, never before.
    CcJual::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJual::IsLoaded());
    QVERIFY(CcJualBack::IsLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(!CcJualBack::IsLoaded(), 2000);
}

void TstCcJual::transaksiBaruDanIzin()
{
    platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"), QStringLiteral(" SEDANG "));
    // Rows left in the cart by an earlier run go; another operator's cart stays.
    Keranjang(QStringLiteral("kasir")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    Keranjang(QStringLiteral("budi")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    CcJual *till = CcJual::Load();
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 0);
    QCOMPARE(Keranjang(QStringLiteral("budi")).baca().size(), 1);
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(till->TxtStruk->currentText(), QStringLiteral("SEDANG"));
    QCOMPARE(till->TxtFontSize->currentText(), QStringLiteral("7"));
    QCOMPARE(till->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 24));
    // No permission row (a new shop): date, price and invoice discount are allowed, as the
    // settings window shows them.
    QVERIFY(till->TxtTanggal->isEnabled());
    QVERIFY(!till->TxtHargaJual->isReadOnly());
    QVERIFY(till->TxtDiskonRp->isEnabled());
    QVERIFY(till->CmdSimpan->isEnabled());
    QVERIFY(till->TxtKode->isEnabled());
    // Empty stored values deny all three.
    uji::aturIzin(QString(), QString(), QString());
    till->CmdBaru_Click();
    QVERIFY(!till->TxtTanggal->isEnabled());
    QVERIFY(till->TxtHargaJual->isReadOnly());
    QCOMPARE(till->TxtHargaJual->palette().color(QPalette::Base), till->TxtNama->palette().color(QPalette::Base));
    QVERIFY(!till->TxtDiskonRp->isEnabled());
    // F6 without the discount permission does nothing.
    till->TxtKode->setFocus();
    till->KeyDown(Qt::Key_F6);
    QVERIFY(till->focusWidget() != till->TxtDiskonRp);
}

void TstCcJual::izinGagalDibaca()
{
    // A permission row that cannot be read grants nothing, and the cashier is told why.
    uji::aturIzin(QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"),
                  QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
    db::execute(QStringLiteral("ALTER TABLE Pengaturan RENAME TO PengaturanLain"));
    CcJual *till = CcJual::Load();
    QVERIFY(!till->TxtTanggal->isEnabled());
    QVERIFY(till->TxtHargaJual->isReadOnly());
    QVERIFY(!till->TxtDiskonRp->isEnabled());
    const QString pesan = QStringLiteral("    Pengaturan toko gagal dibaca: tanggal, harga dan diskon dikunci.     ");
    QCOMPARE(std::count_if(m_pesan->messages.begin(), m_pesan->messages.end(),
                           [&](const platform::Message &m) { return m.text.startsWith(pesan); }),
             1);
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());
}

void TstCcJual::izinDiberikan()
{
    uji::aturIzin(QStringLiteral("tanggal penjualan bisa dirubah"), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"),
                  QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
    CcJual *till = CcJual::Load();
    QVERIFY(till->TxtTanggal->isEnabled());
    QVERIFY(!till->TxtHargaJual->isReadOnly());
    QCOMPARE(till->TxtHargaJual->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(till->TxtDiskonRp->isEnabled());
    till->KeyDown(Qt::Key_F6);
    QCOMPARE(till->focusWidget(), till->TxtDiskonRp);
    // The date is reset to today at every new sale, whatever the permission.
    till->TxtTanggal->setDate(QDate(2023, 1, 1));
    till->CmdBaru_Click();
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 24));
}

void TstCcJual::entriKodeMasukKeranjang()
{
    CcJual *till = CcJual::Load();
    till->TxtKode->setText(QStringLiteral("3*XYZ"));
    // Typing looks the code up at once, without touching the cart.
    QCOMPARE(till->TxtNama->text(), QStringLiteral("Minyak Goreng"));
    QCOMPARE(till->TxtHargaJual->text(), QStringLiteral("12345"));
    QCOMPARE(till->TxtDiskPersen->text(), QStringLiteral("2.5"));
    QCOMPARE(till->LV1->itemCount(), 0);
    till->TimerJumlah_Timer();
    QCOMPARE(till->TxtJumlah->text(), QStringLiteral("3"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->rows().at(0), (QStringList{"1", "XYZ", "Minyak Goreng", "3", "PCS", "36000", "12345", "308.62",
                                                   "12036", "36108", "109.14", "", "36.38"}));
    for (QLineEdit *k : {till->TxtKode, till->TxtNama, till->TxtHargaJual, till->TxtDiskPersen, till->TxtHargaBeli})
        QVERIFY(k->text().isEmpty());
    QCOMPARE(till->TxtSubTotal->text(), QStringLiteral("36108"));
    QCOMPARE(till->TxtTotalHargaBeli->text(), QStringLiteral("36000"));
    ketik(till, QStringLiteral("ABC"));
    ketik(till, QStringLiteral("0.5*ABC"));
    QCOMPARE(till->LV1->itemCount(), 2);
    QCOMPARE(till->LV1->text(1, 1), QStringLiteral("ABC"));
    QCOMPARE(till->LV1->text(1, 3), QStringLiteral("1.5")); // merged exactly
    QCOMPARE(till->LV1->text(1, 0), QStringLiteral("2"));
}

void TstCcJual::stokKurangBertanya()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("5*ABC")); // as much as in stock: no question
    QVERIFY(m_pesan->messages.isEmpty());
    // What the cart holds already is not counted: stock 5 and 5 in the cart, 5 more passes.
    ketik(till, QStringLiteral("5*ABC"));
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("10"));

    m_pesan->answerNext(platform::Answer::No);
    ketik(till, QStringLiteral("6*ABC"));
    QCOMPARE(m_pesan->messages.size(), 1);
    const platform::Message &m = m_pesan->last();
    QCOMPARE(m.text, TanyaStok);
    QVERIFY(m.title.isEmpty());
    QCOMPARE(m.buttons, platform::Buttons::YesNo);
    QCOMPARE(m.icon, platform::Icon::None);
    QCOMPARE(platform::buttonAt(m.buttons, m.defaultButton), platform::Answer::Yes);
    QCOMPARE(till->TxtKode->text(), QStringLiteral("6*ABC")); // No: the entry stays
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("10"));
    // Asked, the line boxes show the line's figures as the recalculation has them.
    QCOMPARE(kotakHitungan(till), (QStringList{"0", "500", "1500", "0"}));
    till->AturHitungan();
    QCOMPARE(kotakHitungan(till), (QStringList{"0", "500", "1500", "0"}));

    m_pesan->answerNext(platform::Answer::Yes);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("16"));
    QVERIFY(till->TxtKode->text().isEmpty());
}

// A code typed key by key: each key looks the text up, the boxes show the item whose code it is
// and are emptied while it is none; Enter takes the whole code, never the shorter one the boxes
// showed on the way, and its stock check goes on from Enter's own read of the item.
void TstCcJual::ketikPerKunci()
{
    uji::aturIzin(QString(), QString(), QString()); // the price box read-only
    uji::tambahBarang(QStringLiteral("AB"), QStringLiteral("Sikat Gigi"), 500, 800, 1);
    CcJual *till = CcJual::Load();
    till->TxtKode->setFocus();
    struct Kunci
    {
        char kunci; // '\b' is Backspace
        QString nama, hargaJual, satuan;
    };
    for (const Kunci &k : {Kunci{'A', {}, {}, {}}, Kunci{'B', "Sikat Gigi", "800", "PCS"},
                           Kunci{'C', "Sabun Mandi", "1500", "PCS"}, Kunci{'D', {}, {}, {}},
                           Kunci{'\b', "Sabun Mandi", "1500", "PCS"}}) {
        QTest::keyClick(till->TxtKode, k.kunci);
        QCOMPARE(till->TxtNama->text(), k.nama);
        QCOMPARE(till->TxtHargaJual->text(), k.hargaJual);
        QCOMPARE(till->TxtSatuan->text(), k.satuan);
    }
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(uji::kolom(till->LV1->rows(), 1), QStringList{"ABC"});
    QCOMPARE(till->LV1->text(0, 6), QStringLiteral("1500"));

    // The stock as it stands at Enter, not as the keys found it: sold out meanwhile, it asks.
    QTest::keyClicks(till->TxtKode, QStringLiteral("AB"));
    QCOMPARE(till->TxtNama->text(), QStringLiteral("Sikat Gigi"));
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"),
                {QStringLiteral("0"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("AB"))});
    m_pesan->answerNext(platform::Answer::No);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(m_pesan->texts(), QStringList{TanyaStok});
    QCOMPARE(till->TxtKode->text(), QStringLiteral("AB"));
    QCOMPARE(till->LV1->itemCount(), 1);
    // Enter in the quantity box reads the stock itself.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"),
                {QStringLiteral("1"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("AB"))});
    till->TimerJumlah_Timer();
    QTest::keyClick(till->TxtJumlah, Qt::Key_Return);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(uji::kolom(till->LV1->rows(), 1), (QStringList{"ABC", "AB"}));
}

void TstCcJual::kodeTidakAda()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->TxtKode->setText(QStringLiteral("2*sabun"));
    QVERIFY(till->TxtNama->text().isEmpty());
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(till->TxtKode->text(), QStringLiteral("2*sabun"));
    QCOMPARE(till->LV1->itemCount(), 1);
    QVERIFY(m_pesan->messages.isEmpty());
    // The item picker takes over, searching for the code part.
    QVERIFY(CcJualBarang::Get() && CcJualBarang::Get()->isVisible());
    QCOMPARE(CcJualBarang::Get()->TxtCari->text(), QStringLiteral("sabun"));
    QVERIFY(!till->isEnabled());
    CcJualBarang::Get()->CmdKeluar_Click();
    // F1 is Enter wherever the focus is.
    till->KeyDown(Qt::Key_F1);
    QCOMPARE(till->LV1->itemCount(), 1);
    QVERIFY(CcJualBarang::Get()->isVisible());
}

void TstCcJual::enterDiKotakJumlahDanHarga()
{
    uji::aturIzin(QString(), QString(), QString());
    CcJual *till = CcJual::Load();
    // Price box read-only: Enter in the quantity box goes straight to the stock check.
    till->TxtKode->setText(QStringLiteral("2*ABC"));
    till->TimerJumlah_Timer();
    QTest::keyClick(till->TxtJumlah, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("2"));

    // With the price permission the cashier moves to the price box, changes it and appends.
    uji::aturIzin(QString(), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"), QString());
    m_pesan->answerNext(platform::Answer::No);
    till->CmdBaru_Click(); // the unsaved cart: the hold question
    QCOMPARE(m_pesan->texts().size(), 1);
    QVERIFY(!till->TxtHargaJual->isReadOnly());
    till->TxtKode->setText(QStringLiteral("ABC"));
    till->TimerJumlah_Timer();
    QTest::keyClick(till->TxtJumlah, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 0);
    till->TxtHargaJual->setText(QStringLiteral("1750"));
    QTest::keyClick(till->TxtHargaJual, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->text(0, 6), QStringLiteral("1750"));
    QCOMPARE(till->LV1->text(0, 9), QStringLiteral("1750"));
    QCOMPARE(till->LV1->text(0, 12), QStringLiteral("750"));
}

void TstCcJual::jumlahDiluarBatas()
{
    CcJual *till = CcJual::Load();
    uji::tambahBarang(QStringLiteral("BANYAK"), QStringLiteral("Paku"), 10, 20, 100000);
    ketik(till, QStringLiteral("40000*BANYAK"));
    QCOMPARE(m_pesan->texts(), QStringList{QStringLiteral("    Jumlah beli di luar batas (-32768 sampai 32767)     ")});
    QCOMPARE(till->TxtKode->text(), QStringLiteral("40000*BANYAK"));
    QCOMPARE(till->LV1->itemCount(), 0);
    ketik(till, QStringLiteral("32000*BANYAK"));
    ketik(till, QStringLiteral("1000*BANYAK")); // the merged line would go beyond
    QCOMPARE(m_pesan->messages.size(), 2);
    QCOMPARE(till->TxtKode->text(), QStringLiteral("1000*BANYAK"));
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("32000"));
}

// A quantity, sale price or discount percent the codec refuses is named with its box, which takes
// the focus and keeps the text; a line beyond a double's range is refused; neither enters the
// cart. A rounding typed so is refused at the save, and a hold of the sale too.
void TstCcJual::angkaBarisDitolak()
{
    uji::aturIzin(QString(), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"), QString());
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("inf*ABC"));
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanKetikan(QStringLiteral("Jumlah Beli * Kode Barang"))});
    QCOMPARE(till->TxtKode->text(), QStringLiteral("inf*ABC"));
    QCOMPARE(till->focusWidget(), till->TxtKode);

    const std::tuple<QLineEdit *, QString, QString> kasus[] = {
        {till->TxtHargaJual, QStringLiteral("1e309"), QStringLiteral("Harga Jual")},
        {till->TxtDiskPersen, QStringLiteral("NaN"), QStringLiteral("Disc")},
    };
    for (const auto &[kotak, diketik, nama] : kasus) {
        m_pesan->clear();
        till->TxtKode->clear();
        till->TxtKode->setText(QStringLiteral("2*ABC")); // looked up: the item's price and percent
        till->TimerJumlah_Timer();
        kotak->setText(diketik);
        QTest::keyClick(till->TxtHargaJual, Qt::Key_Return);
        QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanKetikan(nama)});
        QCOMPARE(till->focusWidget(), kotak);
        QCOMPARE(kotak->text(), diketik);
        QCOMPARE(till->TxtKode->text(), QStringLiteral("2*ABC"));
    }
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);

    // 30000 at 1e305: the line total is beyond the range, shown as 0 and never stored so.
    m_pesan->clear();
    uji::tambahBarang(QStringLiteral("BANYAK"), QStringLiteral("Paku"), 10, QStringLiteral("1e305"), 100000);
    ketik(till, QStringLiteral("30000*BANYAK"));
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanMeluap(QStringLiteral("Total"))});
    QCOMPARE(till->TxtKode->text(), QStringLiteral("30000*BANYAK"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);

    m_pesan->clear();
    ketik(till, QStringLiteral("ABC"));
    QCOMPARE(till->LV1->itemCount(), 1);
    till->TxtPembulatan->setText(QStringLiteral("inf"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanKetikan(QStringLiteral("Pembulatan"))});
    QCOMPARE(till->focusWidget(), till->TxtPembulatan);
    QVERIFY(till->CmdSimpan->isEnabled());
    till->KeyDown(Qt::Key_F3);
    QCOMPARE(m_pesan->texts().size(), 2);
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Pembulatan")));
    QCOMPARE(till->LV1->itemCount(), 1);
    for (const char *tabel : {"PenjualanGlobal", "PendingPenjualanGlobal", "KeluarMasuk"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    // The till keeps the sale open while it cannot hold it; mended, it closes holding it.
    QVERIFY(!CcJual::Unload());
    QVERIFY(CcJual::Get());
    till->TxtPembulatan->clear();
    QVERIFY(CcJual::Unload());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
}

// Numbers the codec takes whose line figures leave a double's range: the line is refused with
// the figure named, its box shows no "0" for it, nothing enters the cart and no sale of 0 can be
// saved after it.
void TstCcJual::barisMeluapDitolak_data()
{
    QTest::addColumn<QString>("entri");
    QTest::addColumn<QString>("harga"); // empty: the item's
    QTest::addColumn<QString>("persen");
    QTest::addColumn<QString>("angka");
    QTest::addColumn<int>("kotak"); // the figure's box in kotakHitungan
    QTest::newRow("discount 1e306") << "2*ABC" << "" << "1e306" << "Disc Rp" << 0;
    QTest::newRow("discount 1e308") << "2*ABC" << "" << "1e308" << "Disc Rp" << 0;
    QTest::newRow("sale price with a negative discount") << "1*ABC" << "1.78e308" << "-1" << "HargaBersih" << 2;
    QTest::newRow("huge price times quantity") << "2*ABC" << "1e308" << "0" << "Total" << 3;
}

void TstCcJual::barisMeluapDitolak()
{
    QFETCH(QString, entri);
    QFETCH(QString, harga);
    QFETCH(QString, persen);
    QFETCH(QString, angka);
    QFETCH(int, kotak);
    uji::aturIzin(QString(), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"), QString());
    CcJual *till = CcJual::Load();
    till->TxtKode->setFocus();
    till->TxtKode->setText(entri); // looked up: the item's price and percent
    till->TimerJumlah_Timer();
    if (!harga.isEmpty())
        till->TxtHargaJual->setText(harga);
    till->TxtDiskPersen->setText(persen);
    QTest::keyClick(till->TxtHargaJual, Qt::Key_Return);
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanMeluap(angka)});
    QCOMPARE(till->TxtKode->text(), entri);
    QCOMPARE(till->TxtDiskPersen->text(), persen);
    QCOMPARE(kotakHitungan(till).at(kotak), QString());
    QCOMPARE(till->focusWidget() == till->TxtDiskPersen, angka != QStringLiteral("Total"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
    QCOMPARE(till->LV1->itemCount(), 0);
    till->TxtTunai->setText(QStringLiteral("0"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
}

void TstCcJual::keranjangGagalDitulis()
{
    CcJual *till = CcJual::Load();
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON TempKasir BEGIN SELECT RAISE(ABORT, 'x'); END"));
    ketik(till, QStringLiteral("2*ABC"));
    QCOMPARE(m_pesan->texts(), QStringList{QStringLiteral("    Barang gagal dimasukkan ke daftar belanja, silakan ulangi     ")});
    QCOMPARE(till->TxtKode->text(), QStringLiteral("2*ABC"));
    QCOMPARE(till->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(kotakHitungan(till), (QStringList{"0", "500", "1500", "0"})); // the line's figures as they were
    QCOMPARE(till->LV1->itemCount(), 0);
    db::execute(QStringLiteral("DROP TRIGGER tolak"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 1);
}

// A failed read of the item table is not "not found": the cashier is told, no picker opens and
// nothing enters the cart.
void TstCcJual::barangGagalDibaca()
{
    CcJual *till = CcJual::Load();
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANG_lama"));
    ketik(till, QStringLiteral("2*ABC"));
    QCOMPARE(m_pesan->texts(),
             QStringList{QStringLiteral("    Data barang gagal dibaca, tidak ada yang dimasukkan. Silakan ulangi     ")});
    QCOMPARE(m_pesan->last().icon, platform::Icon::Critical);
    QVERIFY(!CcJualBarang::Get());
    QCOMPARE(till->TxtKode->text(), QStringLiteral("2*ABC"));
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG_lama RENAME TO MASTERBARANG"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 1);
}

void TstCcJual::hapusBaris()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->LV1->setCurrentRow(0);
    m_pesan->answerNext(platform::Answer::No);
    QTest::keyClick(till->LV1, Qt::Key_Delete);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Sabun Mandi") + QString(22, u' '));
    QCOMPARE(m_pesan->last().title, QStringLiteral("Hapus"));
    QCOMPARE(m_pesan->last().icon, platform::Icon::Question);
    QCOMPARE(platform::buttonAt(m_pesan->last().buttons, m_pesan->last().defaultButton), platform::Answer::Yes);
    QCOMPARE(till->LV1->itemCount(), 2);
    till->LV1->setCurrentRow(0);
    till->mnuHapus_Click();
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->text(0, 1), QStringLiteral("XYZ"));
    QCOMPARE(till->LV1->text(0, 0), QStringLiteral("1"));
    till->mnuHapus_Click(); // the first line is the selected one
    QCOMPARE(till->LV1->itemCount(), 0);
    // An empty list still asks, with an empty text, and deletes nothing.
    till->mnuHapus_Click();
    QCOMPARE(m_pesan->last().text, QString(22, u' '));
    // Emptying the cart empties the figures.
    till->AturHitungan();
    QVERIFY(till->TxtSubTotal->text().isEmpty());
    QVERIFY(till->LblTampil->text().isEmpty());
}

void TstCcJual::tekanKananDaftar()
{
    CcJual *till = CcJual::Load();
    QWidget *layar = till->LV1->viewport();
    const auto titik = [&](int baris) { return till->LV1->visualRect(till->LV1->model()->index(baris, 2)).center(); };
    // An empty list opens no menu.
    QTest::mousePress(layar, Qt::RightButton, {}, titik(0));
    QVERIFY(!till->mnuMenu->isVisible());
    ketik(till, QStringLiteral("ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->LV1->setCurrentRow(0);
    // A left press is the list's own: it chooses the line.
    QTest::mouseClick(layar, Qt::LeftButton, {}, titik(1));
    QCOMPARE(till->LV1->currentItem(), 1);
    QVERIFY(!till->mnuMenu->isVisible());
    // The right press opens the delete menu on the chosen line, wherever it presses.
    QTest::mousePress(layar, Qt::RightButton, {}, titik(0));
    QVERIFY(till->mnuMenu->isVisible());
    QCOMPARE(till->LV1->currentItem(), 1);
    till->mnuMenu->hide();
    till->mnuHapus->trigger();
    QCOMPARE(m_pesan->last().text, QStringLiteral("Minyak Goreng") + QString(22, u' '));
    QCOMPARE(till->LV1->itemCount(), 1);
}

// The cart list takes each entry's line alone (no refill) and shows what a refill from the open
// cart would, through merges, a clock that moves on, and writes to the cart that this till did
// not make.
void TstCcJual::daftarMengikutiKeranjang()
{
    uji::tambahBarang(QStringLiteral("DEF"), QStringLiteral("Gula Pasir"), 10000, 14000, 50);
    CcJual *till = CcJual::Load();
    auto dariKeranjang = [] {
        const QList<BarisKeranjang> b = Keranjang(QStringLiteral("kasir")).baca();
        QList<QStringList> sel;
        for (int i = 0; i < b.size(); ++i)
            sel << b.at(i).sel(i + 1);
        return sel;
    };
    auto kode = [&] {
        QStringList k;
        for (int i = 0; i < till->LV1->itemCount(); ++i)
            k << till->LV1->text(i, 0) + u':' + till->LV1->text(i, 1);
        return k.join(u' ');
    };
    QSignalSpy diisiUlang(till->LV1->model(), &QAbstractItemModel::modelReset);
    ketik(till, QStringLiteral("ABC")); // the first entry reads the cart
    diisiUlang.clear();
    // Within one second a merged line keeps its place (the cart orders by the moment, then by
    // the order of writing).
    ketik(till, QStringLiteral("XYZ"));
    ketik(till, QStringLiteral("2*ABC"));
    QCOMPARE(kode(), QStringLiteral("1:ABC 2:XYZ"));
    QCOMPARE(till->LV1->text(0, 3), QStringLiteral("3"));
    QCOMPARE(till->LV1->rows(), dariKeranjang());
    // A second later a merged line moves to the end, and the numbers follow.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 34)));
    ketik(till, QStringLiteral("ABC"));
    QCOMPARE(kode(), QStringLiteral("1:XYZ 2:ABC"));
    ketik(till, QStringLiteral("DEF"));
    QCOMPARE(kode(), QStringLiteral("1:XYZ 2:ABC 3:DEF"));
    QCOMPARE(till->LV1->rows(), dariKeranjang());
    QCOMPARE(diisiUlang.count(), 0);
    QCOMPARE(till->penjualan().baris.size(), 3);

    // Another till of the same operator merges into a line and adds one: the next entry shows
    // it all.
    {
        QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(m_db->databasePath(), QStringLiteral("lain"));
        db::execute(QStringLiteral("UPDATE TempKasir SET c = '7' WHERE a = 'ABC'"), {}, lain);
        lain.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("lain"));
    ketik(till, QStringLiteral("DEF"));
    QCOMPARE(kode(), QStringLiteral("1:XYZ 2:ABC 3:DEF"));
    QCOMPARE(till->LV1->text(1, 3), QStringLiteral("7"));
    QCOMPARE(till->LV1->rows(), dariKeranjang());
    {
        QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(m_db->databasePath(), QStringLiteral("lain"));
        posting::tambah(QStringLiteral("TempKasir"), {{QStringLiteral("a"), QStringLiteral("LAIN")},
                                                      {QStringLiteral("b"), QStringLiteral("Dari kasir lain")},
                                                      {QStringLiteral("c"), QStringLiteral("1")},
                                                      {QStringLiteral("Waktu"), QStringLiteral("2023-08-24 14:05:34")},
                                                      {QStringLiteral("Operator"), QStringLiteral("kasir")}},
                        lain);
        lain.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("lain"));
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 35)));
    ketik(till, QStringLiteral("XYZ"));
    QCOMPARE(kode(), QStringLiteral("1:ABC 2:DEF 3:LAIN 4:XYZ"));
    QCOMPARE(till->LV1->rows(), dariKeranjang());
    // This copy empties the cart behind the list (a saved sale does): the next entry shows the
    // cart as it is.
    Keranjang(QStringLiteral("kasir")).kosongkan();
    ketik(till, QStringLiteral("DEF"));
    QCOMPARE(kode(), QStringLiteral("1:DEF"));
    QCOMPARE(till->LV1->rows(), dariKeranjang());
    // The cart's writes give the connection its own durability back.
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
}

void TstCcJual::angkaDanTampilan()
{
    uji::aturPembulatan(QStringLiteral("500"));
    uji::aturIzin(QString(), QString(), QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
    CcJual *till = CcJual::Load();
    // With an empty cart the discount box is emptied on every recalculation.
    till->TxtDiskonRp->setText(QStringLiteral("1000"));
    till->AturHitungan();
    QVERIFY(till->TxtDiskonRp->text().isEmpty());
    ketik(till, QStringLiteral("3*XYZ"));
    QCOMPARE(till->TxtSubTotal->text(), QStringLiteral("36108"));
    QCOMPARE(till->TxtPembulatan->text(), QStringLiteral("392"));
    QCOMPARE(till->TxtGrandTotal->text(), QStringLiteral("36500"));
    QCOMPARE(till->LblTampil->text(), QStringLiteral("36,500"));
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Total"));
    till->TxtDiskonRp->setText(QStringLiteral("1000"));
    till->AturHitungan();
    QCOMPARE(till->TxtGrandTotal->text(), QStringLiteral("35500"));
    till->TxtTunai->setText(QStringLiteral("50000"));
    QCOMPARE(till->TxtKembali->text(), QStringLiteral("14500"));
    QCOMPARE(till->LblTampil->text(), QStringLiteral("50,000"));
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Tunai"));
    QVERIFY(till->LblCukup->isVisibleTo(till));
    QVERIFY(!till->LblTersimpan->isVisibleTo(till));
    till->TxtTunai->setText(QStringLiteral("10,000")); // a comma ends the number
    QCOMPARE(till->TxtKembali->text(), QStringLiteral("-35490"));
    QVERIFY(!till->LblCukup->isVisibleTo(till));
}

// The till hands out the sale it shows as a value and shows a value it is handed: open (a held
// sale taken up) or stored (read-only, never posted again); the value's figures are the ones
// the recalculation shows.
void TstCcJual::penjualanSebagaiNilai()
{
    uji::aturPembulatan(QStringLiteral("500"));
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("3*XYZ"));
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("50000"));
    const DataPenjualan p = till->penjualan();
    QVERIFY(!p.tersimpan);
    QCOMPARE(p.baris.size(), 2);
    QCOMPARE(p.grandTotal, till->TxtGrandTotal->text());
    DataPenjualan dihitung = p;
    dihitung.subTotal = dihitung.pembulatan = dihitung.grandTotal = dihitung.kembali = QString();
    HitungJual::hitung(dihitung, [] { return 500.0; });
    for (auto [a, b] : {std::pair{dihitung.subTotal, p.subTotal}, {dihitung.pembulatan, p.pembulatan},
                        {dihitung.grandTotal, p.grandTotal}, {dihitung.kembali, p.kembali},
                        {dihitung.totalHargaBeli, p.totalHargaBeli}, {dihitung.totalLaba, p.totalLaba}})
        QCOMPARE(a, b);

    // A new sale, then the value shown again: every field as it was.
    m_pesan->answerNext(platform::Answer::No);
    till->CmdBaru_Click();
    QCOMPARE(till->LV1->itemCount(), 0);
    till->tampilkan(p);
    const DataPenjualan lagi = till->penjualan();
    QCOMPARE(lagi.baris, p.baris);
    for (auto [a, b] : {std::pair{lagi.grandTotal, p.grandTotal}, {lagi.subTotal, p.subTotal},
                        {lagi.tunai, p.tunai}, {lagi.kembali, p.kembali}, {lagi.tunaiKredit, p.tunaiKredit}})
        QCOMPARE(a, b);
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());

    // Stored: read-only, F8 posts nothing, and the saved frame shows.
    DataPenjualan tersimpan = p;
    tersimpan.faktur = QStringLiteral("PJL20230824-0001-KAS-140533");
    tersimpan.tersimpan = true;
    till->tampilkan(tersimpan);
    QVERIFY(till->penjualan().tersimpan);
    QCOMPARE(till->penjualan().faktur, tersimpan.faktur);
    QVERIFY(!till->CmdSimpan->isEnabled() && !till->TxtKode->isEnabled());
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Kembali"));
}

void TstCcJual::pembulatanKeKelipatan_data()
{
    // The total always goes up to the next multiple of the unit; an amount of four or five
    // digits is shown and saved whole, though the box takes three typed characters.
    QTest::addColumn<QString>("satuan");
    QTest::addColumn<int>("harga");
    QTest::addColumn<QString>("pembulatan");
    QTest::addColumn<QString>("grandTotal");
    QTest::newRow("1,000: just above") << "1000" << 1001 << "999" << "2000";
    QTest::newRow("1,000: above several") << "1000" << 36108 << "892" << "37000";
    QTest::newRow("1,000: a multiple") << "1000" << 36000 << "0" << "36000";
    QTest::newRow("5,000: just above") << "5000" << 5001 << "4999" << "10000";
    QTest::newRow("5,000: above two") << "5000" << 10611 << "4389" << "15000";
    QTest::newRow("5,000: a multiple") << "5000" << 15000 << "0" << "15000";
}

void TstCcJual::pembulatanKeKelipatan()
{
    QFETCH(QString, satuan);
    QFETCH(int, harga);
    QFETCH(QString, pembulatan);
    QFETCH(QString, grandTotal);
    uji::aturPembulatan(satuan);
    uji::tambahBarang(QStringLiteral("BULAT"), QStringLiteral("Barang Bulat"), 100, harga, 10);
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("BULAT"));
    QCOMPARE(till->TxtSubTotal->text(), QString::number(harga));
    QCOMPARE(till->TxtPembulatan->text(), pembulatan);
    QCOMPARE(till->TxtGrandTotal->text(), grandTotal);
    till->TxtTunai->setText(grandTotal);
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_pesan->messages.isEmpty());
    const uji::Baris b = uji::semuaBaris(QStringLiteral("PenjualanGlobal")).value(0);
    QCOMPARE(b.value(QStringLiteral("Pembulatan")).toString(), pembulatan);
    QCOMPARE(b.value(QStringLiteral("GrandTotal")).toString(), grandTotal);
    QCOMPARE(grandTotal.toInt() % satuan.toInt(), 0);
}

void TstCcJual::simpanTunaiSekali()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->TxtTunai->setText(QStringLiteral("20000"));
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(till->TxtFaktur->text(), QStringLiteral("PJL20230824-0001-KAS-140533"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 2);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("3"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Pemasukan FROM Kas")).toString(), QStringLiteral("15036"));
    // Saved: locked, the lines still listed, the change shown.
    QVERIFY(!till->CmdSimpan->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{till->TxtKode, till->LV1, till->TxtTunai, till->TxtTunaiKredit,
                                                       till->TxtPelangganKode, till->CmdPelanggan})
        QVERIFY(!w->isEnabled());
    QVERIFY(till->CmdCetak->isEnabled() && till->CmdBaru->isEnabled() && till->TxtStruk->isEnabled());
    QCOMPARE(till->LV1->itemCount(), 2);
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Kembali"));
    QCOMPARE(till->LblTampil->text(), QStringLiteral("4,964"));
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
    QVERIFY(!till->LblCukup->isVisibleTo(till));
    // F8 again, Enter in the cash box, F1 and F3: nothing more is posted.
    till->KeyDown(Qt::Key_F8);
    till->CmdSimpan_Click();
    till->KeyDown(Qt::Key_F1);
    till->KeyDown(Qt::Key_F3);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("3"));
    // F5 after a save asks nothing and opens an empty sale.
    till->KeyDown(Qt::Key_F5);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(till->LV1->itemCount(), 0);
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());
    QVERIFY(till->TxtFaktur->text().isEmpty());
}

void TstCcJual::simpanDitolak()
{
    CcJual *till = CcJual::Load();
    till->CmdSimpan_Click();
    QCOMPARE(m_pesan->last().text,
             QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "));
    QCOMPARE(m_pesan->last().buttons, platform::Buttons::Ok);
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("1000"));
    QTest::keyClick(till->TxtTunai, Qt::Key_Return); // Enter in the cash box saves
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Jumlah Tunai Belum Cukup     "));
    QCOMPARE(m_pesan->last().title, QStringLiteral("PENJUALAN TUNAI"));
    till->TxtTunai->clear();
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        "));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("FakturPenjualan")), 0);
    QVERIFY(till->CmdSimpan->isEnabled());
    // A credit sale with a customer and no cash is saved.
    till->TxtPelangganNama->setText(QStringLiteral("B"));
    till->TxtHari->setText(QStringLiteral("7"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Piutang")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), 0);
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Total"));
}

void TstCcJual::diskonDanTunaiDitolak()
{
    // A sale of 3,000 with a discount of 4,500: the cash book would take -1,500 as income.
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("2*ABC"));
    till->AturHitungan();
    QCOMPARE(till->LblTampil->text(), QStringLiteral("3,000"));
    till->TxtDiskonRp->setText(QStringLiteral("4500"));
    till->AturHitungan();
    QCOMPARE(till->TxtGrandTotal->text(), QStringLiteral("-1500"));
    // The display shows the total as it now stands, not the 3,000 it had.
    QCOMPARE(till->LblTampil->text(), QStringLiteral("-1,500"));
    QCOMPARE(till->LblTampilKet->text(), QStringLiteral("   Total"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->texts(),
             QStringList{QStringLiteral("    GrandTotal Kurang Dari Nol, Diskon Melebihi Total Belanja     ")});
    QCOMPARE(m_pesan->last().title, QStringLiteral("PENJUALAN"));
    QCOMPARE(till->focusWidget(), till->TxtDiskonRp);
    QVERIFY(till->CmdSimpan->isEnabled());
    for (const char *tabel : {"PenjualanGlobal", "Kas", "KeluarMasuk", "FakturPenjualan"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));

    // Numbers the codec refuses, named by their box; the sale stays open as typed.
    till->TxtDiskonRp->setText(QStringLiteral("1e309"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Diskon")));
    QCOMPARE(till->focusWidget(), till->TxtDiskonRp);
    till->TxtDiskonRp->setText(QStringLiteral("500"));
    till->TxtTunai->setText(QStringLiteral("1e309"));
    QTest::keyClick(till->TxtTunai, Qt::Key_Return);
    QCOMPARE(m_pesan->last().text, Angka::pesanKetikan(QStringLiteral("Tunai")));
    QCOMPARE(till->focusWidget(), till->TxtTunai);
    QCOMPARE(till->TxtTunai->text(), QStringLiteral("1e309"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);

    // A discount as large as the sale: a total of 0 is saved, and shown as saved.
    m_pesan->clear();
    till->TxtDiskonRp->setText(QStringLiteral("3000"));
    till->TxtTunai->clear();
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(db::scalar(QStringLiteral("SELECT GrandTotal FROM PenjualanGlobal")).toString(), QStringLiteral("0"));
    QCOMPARE(till->LblTampil->text(), QStringLiteral("0"));
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
}

void TstCcJual::simpanGagalSemuaTetap()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->TxtTunai->setText(QStringLiteral("20000"));
    const QList<QStringList> daftar = till->LV1->rows();
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON RatingBarang BEGIN SELECT RAISE(ABORT, 'x'); END"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(m_pesan->last().icon, platform::Icon::Critical);
    QVERIFY(till->TxtFaktur->text().isEmpty());
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled() && till->LV1->isEnabled());
    QCOMPARE(till->LV1->rows(), daftar);
    QCOMPARE(till->TxtTunai->text(), QStringLiteral("20000"));
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 2);
    for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "Kas", "PenjualanGlobal", "PenjualanDetail", "RatingBarang"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));
    QVERIFY(!till->LblTersimpan->isVisibleTo(till));
    // Once the cause is gone the same sale saves.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("3"));
}

// The COMMIT itself fails (a deferred check the database makes only then): nothing of the sale
// is kept, the cashier is told, and the sale stays open to be saved again.
void TstCcJual::commitGagalPenjualanTetapTerbuka()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("2*ABC"));
    till->TxtTunai->setText(QStringLiteral("5000"));
    db::execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    db::execute(QStringLiteral("CREATE TABLE Induk (id INTEGER PRIMARY KEY)"));
    db::execute(QStringLiteral("CREATE TABLE Jaga (induk INTEGER REFERENCES Induk(id) DEFERRABLE INITIALLY DEFERRED)"));
    db::execute(QStringLiteral("CREATE TRIGGER jaga AFTER INSERT ON PenjualanGlobal BEGIN INSERT INTO Jaga VALUES (7); END"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->texts(),
             QStringList{QStringLiteral("    Transaksi gagal disimpan, tidak ada yang berubah. Silakan ulangi     ")});
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());
    QVERIFY(till->TxtFaktur->text().isEmpty());
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 1);
    for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "Kas", "PenjualanGlobal", "PenjualanDetail", "RatingBarang", "Jaga"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));
    db::execute(QStringLiteral("DROP TRIGGER jaga"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
}

// A full disk and a read-only database stop the save; the message says which.
void TstCcJual::diskPenuhDanHanyaBacaDisebut()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("5000"));
    const QString gagal = QStringLiteral("    Transaksi gagal disimpan, tidak ada yang berubah. Silakan ulangi     ");
    // The file may not grow, and the save's header row brings a large row along.
    db::execute(QStringLiteral("CREATE TABLE Besar (b)"));
    db::execute(QStringLiteral("CREATE TRIGGER besar AFTER INSERT ON PenjualanGlobal BEGIN "
                               "INSERT INTO Besar VALUES (randomblob(200000)); END"));
    const int halaman = db::scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db::execute(QStringLiteral("PRAGMA max_page_count = ") + QString::number(halaman + 2));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->texts(), QStringList{gagal + QStringLiteral("\nDisk penuh atau berkas database tidak bisa dibaca/ditulis.")});
    db::execute(QStringLiteral("DROP TRIGGER besar"));
    db::execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    m_pesan->clear();
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(m_pesan->texts(),
             QStringList{gagal + QStringLiteral("\nBerkas database hanya bisa dibaca (read-only), data tidak bisa disimpan.")});
    QVERIFY(till->CmdSimpan->isEnabled());
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
}

void TstCcJual::laciDibukaSetelahSimpan()
{
    testing::FifoUji port;
    QVERIFY(port.siap());
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("1500"));
    till->KeyDown(Qt::Key_F8);
    const QByteArray denyut("\x1B\x40\x1B\x70\x00\x19\xFA", 7);
    QCOMPARE(port.bacaSemua(), denyut);
    // A credit sale opens the drawer too.
    till->KeyDown(Qt::Key_F5);
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    till->TxtPelangganNama->setText(QStringLiteral("Budi"));
    till->KeyDown(Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Piutang")), 1);
    QCOMPARE(port.bacaSemua(), denyut);
}

void TstCcJual::laciGagalPenjualanTetapTersimpan()
{
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                          QStringLiteral("LPT9"));
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("2000"));
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(till->TxtFaktur->text(), QStringLiteral("PJL20230824-0001-KAS-140533"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QVERIFY(!till->CmdSimpan->isEnabled());
    QVERIFY(till->LblTersimpan->isVisibleTo(till));
}

void TstCcJual::baruDenganKeranjangBelumDisimpan()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    m_pesan->answerNext(platform::Answer::No);
    till->KeyDown(Qt::Key_F5);
    QCOMPARE(m_pesan->last().text,
             QStringLiteral("Transaksi Anda belum disimpan, apakah transaksi ingin dimasukkan ke daftar Pending Transaksi ? "));
    QCOMPARE(m_pesan->last().title, QStringLiteral("Konfirmasi Pending"));
    QCOMPARE(m_pesan->last().icon, platform::Icon::Question);
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 0);
    // With an empty cart F5 asks nothing.
    m_pesan->clear();
    till->KeyDown(Qt::Key_F5);
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstCcJual::tombolKeyPreview()
{
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("1500"));
    // F8 pressed in a box reaches the till's key map, once.
    till->TxtKode->setFocus();
    QTest::keyClick(till->TxtKode, Qt::Key_F8);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    // Esc in any control asks; Yes closes the till.
    m_pesan->answerNext(platform::Answer::Yes);
    QTest::keyClick(till->CmdCetak, Qt::Key_Escape);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Keluar dari jendela Penjualan ?     "));
    QVERIFY(m_pesan->last().title.isEmpty());
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(!CcJual::IsLoaded());
}

void TstCcJual::escTidakMengubahApaPun()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->TxtKode->setText(QStringLiteral("2*XY"));
    m_pesan->answerNext(platform::Answer::No);
    till->KeyDown(Qt::Key_Escape);
    QVERIFY(CcJual::IsLoaded());
    QCOMPARE(till->TxtKode->text(), QStringLiteral("2*XY"));
    QCOMPARE(till->LV1->itemCount(), 1);
    // F2 does nothing.
    till->KeyDown(Qt::Key_F2);
    QCOMPARE(m_pesan->messages.size(), 1);
}

void TstCcJual::pelangganDiketik()
{
    uji::tambahPelanggan(QStringLiteral("P12"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"), QStringLiteral("0812"),
                         QStringLiteral("GOLD"));
    uji::tambahPelanggan(QStringLiteral("P13"), QStringLiteral("Sari"), QVariant(), QVariant(), QVariant());
    CcJual *till = CcJual::Load();
    // New sale: the panel is empty, not the design dashes.
    QVERIFY(till->TxtPelangganNama->text().isEmpty());
    auto panel = [till] {
        return QStringList{till->TxtPelangganNama->text(), till->TxtPelangganAlamat->text(),
                           till->TxtPelangganTelpon->text(), till->TxtPelangganLevel->text()};
    };
    const QStringList kosong{QString(), QString(), QString(), QString()};
    QTest::keyClicks(till->TxtPelangganKode, QStringLiteral("P1"));
    QCOMPARE(panel(), kosong);
    QTest::keyClick(till->TxtPelangganKode, Qt::Key_2);
    QCOMPARE(panel(), (QStringList{"Budi", "Jl. Mawar", "0812", "GOLD"}));
    QTest::keyClick(till->TxtPelangganKode, Qt::Key_Backspace);
    QCOMPARE(panel(), kosong);
    // A customer without an address right after one with.
    till->TxtPelangganKode->setText(QStringLiteral(" P12 "));
    QCOMPARE(panel().at(1), QStringLiteral("Jl. Mawar"));
    till->TxtPelangganKode->setText(QStringLiteral("P13"));
    QCOMPARE(panel(), (QStringList{"Sari", "", "", ""}));
    till->TxtPelangganKode->clear();
    QCOMPARE(panel(), kosong);
    // The level goes into the lines entered for the customer.
    till->TxtPelangganKode->setText(QStringLiteral("P12"));
    ketik(till, QStringLiteral("ABC"));
    QCOMPARE(till->LV1->text(0, 11), QStringLiteral("GOLD"));
}

void TstCcJual::salesDanDokter()
{
    for (const char *k : {"S2", "S1"})
        posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QString::fromLatin1(k)},
                                                   {QStringLiteral("Nama"), QString(QString::fromLatin1(k) + QStringLiteral(" nama"))}});
    posting::tambah(QStringLiteral("MASTERDOKTER"), {{QStringLiteral("Kode"), QStringLiteral("D1")},
                                                {QStringLiteral("Nama"), QStringLiteral("dr. Ani")}});
    CcJual *till = CcJual::Load();
    QCOMPARE(till->TxtSalesKode->count(), 2);
    QCOMPARE(till->TxtSalesKode->itemText(0), QStringLiteral("S1"));
    QVERIFY(till->TxtSalesKode->currentText().isEmpty());
    QVERIFY(!till->Frame3->isVisibleTo(till)); // the doctor stays hidden
    QCOMPARE(till->TxtDokterKode->count(), 1);
    till->TxtSalesKode->setCurrentIndex(1);
    QCOMPARE(till->TxtSalesNama->text(), QStringLiteral("S2 nama"));
    till->TxtSalesKode->setEditText(QStringLiteral("S9")); // not in the list: allowed, finds nothing
    QVERIFY(till->TxtSalesNama->text().isEmpty());
    till->TxtDokterKode->setEditText(QStringLiteral("D1"));
    QCOMPARE(till->TxtDokterNama->text(), QStringLiteral("dr. Ani"));
    // A sales person added meanwhile is listed at the next sale; the boxes start empty.
    posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("S0")}});
    till->CmdBaru_Click();
    QCOMPARE(till->TxtSalesKode->count(), 3);
    QCOMPARE(till->TxtSalesKode->itemText(0), QStringLiteral("S0"));
    QVERIFY(till->TxtSalesKode->currentText().isEmpty() && till->TxtDokterNama->text().isEmpty());
}

void TstCcJual::terminDanJatuhTempo()
{
    CcJual *till = CcJual::Load();
    // A new sale is a cash sale.
    QCOMPARE(till->TxtHari->text(), QStringLiteral("0"));
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan TUNAI"));
    till->TxtTunai->setText(QStringLiteral("5000"));
    till->TxtTunaiKredit->setCurrentIndex(till->TxtTunaiKredit->findText(QStringLiteral("2 Minggu")));
    QCOMPARE(till->TxtHari->text(), QStringLiteral("14"));
    QVERIFY(!till->TxtHari->isVisibleTo(till));
    QVERIFY(till->TxtJatuhTempo->isVisibleTo(till) && till->LblJatuhTempo->isVisibleTo(till));
    QCOMPARE(till->TxtJatuhTempo->text(), QStringLiteral("07-September-2023"));
    QVERIFY(!till->TxtTunai->isVisibleTo(till) && !till->TxtKembali->isVisibleTo(till));
    QVERIFY(till->TxtTunai->text().isEmpty());
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan KREDIT"));
    // Custom after 1 Minggu: the days box shows, still holding 7, for typing.
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("Custom"));
    QVERIFY(till->TxtHari->isVisibleTo(till) && till->LblHari->isVisibleTo(till));
    QCOMPARE(till->TxtHari->text(), QStringLiteral("7"));
    till->TxtHari->setText(QStringLiteral("45"));
    QCOMPARE(till->TxtJatuhTempo->text(), QStringLiteral("08-October-2023"));
    // The sale date alone leaves the due date as it was.
    till->TxtTanggal->setDate(QDate(2023, 8, 1));
    QCOMPARE(till->TxtJatuhTempo->text(), QStringLiteral("08-October-2023"));
    // Letter case does not count; a leading blank does.
    till->TxtTunaiKredit->setEditText(QStringLiteral("tunai"));
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan TUNAI"));
    QCOMPARE(till->TxtHari->text(), QStringLiteral("0"));
    till->TxtTunaiKredit->setEditText(QStringLiteral(" TUNAI"));
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan KREDIT"));
    QVERIFY(till->TxtHari->isVisibleTo(till));
    // Back to cash: days 0, no due date, the cash box shown again and empty.
    till->TxtTunaiKredit->setCurrentIndex(0);
    till->TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    QCOMPARE(till->TxtHari->text(), QStringLiteral("0"));
    QVERIFY(!till->TxtHari->isVisibleTo(till) && !till->TxtJatuhTempo->isVisibleTo(till));
    QVERIFY(till->TxtTunai->isVisibleTo(till) && till->TxtTunai->text().isEmpty());
    // F7 in credit mode reaches no hidden box.
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Bulan"));
    till->TxtKode->setFocus();
    till->KeyDown(Qt::Key_F7);
    QVERIFY(till->focusWidget() != till->TxtTunai);
}

void TstCcJual::penjualanKreditDenganPelanggan()
{
    uji::tambahPelanggan(QStringLiteral("P12"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"), QStringLiteral("0812"),
                         QStringLiteral("GOLD"), QStringLiteral("1000"));
    CcJual *till = CcJual::Load();
    till->TxtPelangganKode->setText(QStringLiteral("P12"));
    ketik(till, QStringLiteral("2*ABC"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
    // Enter in the cash box is hidden now; F8 saves.
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_pesan->messages.isEmpty());
    const QString F = QStringLiteral("PJL20230824-0001-KAS-140533");
    db::Query q(QStringLiteral("SELECT TunaiKredit, nHari, JatuhTempo, Tunai, kembali, GrandTotal, PelangganNama, "
                               "PelangganAlamat FROM PenjualanGlobal WHERE Faktur = ?"));
    q.bind(F).run();
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("2 Minggu"));
    QCOMPARE(q.text(1), QStringLiteral("14"));
    QCOMPARE(q.text(2), QStringLiteral("2023-09-07 00:00:00"));
    QCOMPARE(q.text(3), QStringLiteral("0"));
    QCOMPARE(q.text(4), QStringLiteral("-3000"));
    QCOMPARE(q.text(5), QStringLiteral("3000"));
    QCOMPARE(q.text(6), QStringLiteral("Budi"));
    QCOMPARE(q.text(7), QStringLiteral("Jl. Mawar"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT JatuhTempo FROM Piutang WHERE Faktur = ?"), {F}).toString(),
             QStringLiteral("2023-09-07 00:00:00"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")).toString(), QStringLiteral("4000"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PenjualanDetail WHERE TunaiKredit = '2 Minggu' "
                                       "AND PelangganKode = 'P12' AND Level = 'GOLD'")).toInt(), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), 0);
}

void TstCcJual::pilihanStruk()
{
    CcJual *till = CcJual::Load();
    till->show();
    auto tersimpan = [](const char *bagian) {
        return platform::getSetting(QStringLiteral("Struk"), QLatin1String(bagian), QStringLiteral("Jual"));
    };
    // Typed and confirmed with Enter: this sale prints it, nothing is kept.
    till->TxtStruk->setEditText(QStringLiteral("BESAR"));
    QTest::keyClick(till->TxtStruk->lineEdit(), Qt::Key_Return);
    QVERIFY(tersimpan("Ukuran").isEmpty());
    QCOMPARE(till->TxtStruk->currentText(), QStringLiteral("BESAR"));
    // Picked from the list: both choices are kept, the focus goes to the print button.
    till->TxtFontSize->setEditText(QStringLiteral(" 9 "));
    const int sedang = till->TxtStruk->findText(QStringLiteral("SEDANG"));
    till->TxtStruk->setCurrentIndex(sedang);
    Q_EMIT till->TxtStruk->activated(sedang);
    QCOMPARE(tersimpan("Ukuran"), QStringLiteral("SEDANG"));
    QCOMPARE(tersimpan("FontSize"), QStringLiteral("9"));
    QCOMPARE(till->focusWidget(), till->CmdCetak);
    // The next sale starts with what was kept.
    till->TxtStruk->setEditText(QStringLiteral("MICRO"));
    till->CmdBaru_Click();
    QCOMPARE(till->TxtStruk->currentText(), QStringLiteral("SEDANG"));
    QCOMPARE(till->TxtFontSize->currentText(), QStringLiteral("9"));
}

void TstCcJual::aturanUkuran()
{
    CcJual *till = CcJual::Load();
    till->show();
    till->resize(1200, 800);
    const int W = 1200 * platform::TwipsPerPixel;
    const int H = 800 * platform::TwipsPerPixel;
    // Places in twips, as whole pixels: a pixel of rounding is allowed.
    auto dekat = [](int piksel, int twips) { return qAbs(piksel - platform::px(twips)) <= 1; };
    auto kanan = [](QWidget *w) { return w->x() + w->width(); };
    auto tw = [](int piksel) { return piksel * platform::TwipsPerPixel; };
    QVERIFY(dekat(till->FrameHargaAtas->x(), W - tw(till->FrameHargaAtas->width()) - 500));
    QCOMPARE(kanan(till->TxtNama), till->FrameHargaAtas->x());
    QVERIFY(dekat(till->LV1->width(), W - 1000));
    QVERIFY(dekat(till->FrameBawah->y(), H - tw(till->FrameBawah->height()) - 400));
    QCOMPARE(till->FrameBawah->width(), till->LV1->width());
    QVERIFY(qAbs(kanan(till->LblTampil) - kanan(till->LV1)) <= 1);
    QCOMPARE(till->TxtHeader01A->width(), 1200);
    // The top border line stops 100 twips before the right edge, the bottom one 50.
    QVERIFY(dekat(kanan(till->Line1), W - 100));
    QVERIFY(dekat(kanan(till->Line2), W - 50));
    QVERIFY(kanan(till->Line1) < kanan(till->Line2));
    QVERIFY(dekat(till->Line4->x(), W - 50));
    QVERIFY(dekat(till->Line2->y(), H - 50));
    QVERIFY(dekat(kanan(till->CmdBaru), tw(till->FrameBawah->width()) - 500));
    // A screen too small: a height below zero is not applied.
    const int tinggiDaftar = till->LV1->height();
    till->resize(1200, 300);
    QCOMPARE(till->LV1->height(), tinggiDaftar);
}

void TstCcJual::warnaKotakDanDaftar()
{
    CcJual *till = CcJual::Load();
    till->resize(1331 + 33, 768);
    till->show();
    QVERIFY(QTest::qWaitForWindowExposed(till));
    // The window's colour is the window's, not every box's: the code and cash boxes are white,
    // the boxes the palette names take its colour.
    const QColor jendela(172, 193, 186);
    QCOMPARE(till->palette().color(QPalette::Window), jendela);
    for (QLineEdit *k : {till->TxtKode, till->TxtTunai})
        QCOMPARE(k->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(till->TxtNama->palette().color(QPalette::Base), AaaaTheme::palette().PictureRegistrasi);
    QCOMPARE(till->TxtPembulatan->palette().color(QPalette::Base), AaaaTheme::palette().PictureRegistrasi);
    // The cart list: white and light grey over the whole list, beyond the last column and below
    // the last row as well.
    ketik(till, QStringLiteral("ABC"));
    const QImage daftar = till->LV1->viewport()->grab().toImage();
    const int h = till->LV1->stripeHeight();
    const int x = daftar.width() - 4;
    for (int baris : {0, 1, 2, 3, 4})
        QCOMPARE(QColor(daftar.pixel(x, baris * h + h / 2)), baris % 2 == 0 ? QColor(Qt::white) : QColor(225, 225, 225));
    // Disabled text stays readable: the locked date, the saved sale's terms and cash, the
    // cart's headings are dark on their light faces.
    till->TxtTunai->setText(QStringLiteral("2000"));
    till->KeyDown(Qt::Key_F8);
    auto terbaca = [](QWidget *w, QPalette::ColorRole teks, QPalette::ColorRole latar) {
        const QPalette p = w->palette();
        return qGray(p.color(QPalette::Disabled, teks).rgb()) + 80 <= qGray(p.color(QPalette::Disabled, latar).rgb());
    };
    QVERIFY(!till->TxtTanggal->isEnabled());
    QVERIFY(terbaca(till->TxtTanggal, QPalette::Text, QPalette::Base));
    QVERIFY(terbaca(till->TxtTunaiKredit, QPalette::Text, QPalette::Base));
    QVERIFY(terbaca(till->TxtTunai, QPalette::Text, QPalette::Base));
    QVERIFY(terbaca(till->LV1->header(), QPalette::ButtonText, QPalette::Button));
}

QTEST_MAIN(TstCcJual)
#include "tst_ccjual.moc"
