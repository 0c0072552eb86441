// Holding a sale at the till and the held-sales window: the hold by F3, by a new sale and by
// closing (and a failed hold that keeps the sale), the window's lists, search and delete, and
// resuming: a held, resumed and saved sale leaves exactly the rows of the same sale saved without
// holding, the sale open at the till is held first, and a held sale already taken elsewhere
// gives a message and nothing.
#include "DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/CcJualPending.h"
#include "till/Keranjang.h"
#include "till/PenjualanTertunda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Compared as a whole string, also inside exact lists of the logged messages, so a changed wording
// or an extra message fails the tests.
const QString Dipending = QStringLiteral("Transaksi telah dipending");
// The blanks at both ends belong to the text: the check uses plain equality, not a trimmed
// comparison.
const QString PendingGagal = QStringLiteral("    Transaksi gagal dipending, daftar belanja tetap ada. Silakan ulangi     ");

// Enters one cart line through the code box and Return, the path a cashier's typing takes. A
// number before the star is the quantity: "2*ABC" followed by a bare "ABC" gives a line of 3.
void ketik(CcJual *till, const QString &entri)
{
    till->TxtKode->setText(entri);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
}

// Seeds what the tests refer to by code: the items ABC and XYZ, the customer PLG0000007 and the
// sales person S1. It writes to the database the fixture has opened, so init() calls it after
// building the fixture.
void tokoUji()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10, 2.5);
    uji::tambahPelanggan(QStringLiteral("PLG0000007"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"), QStringLiteral("1000"));
    posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("S1")},
                                               {QStringLiteral("Nama"), QStringLiteral("Andi")},
                                               {QStringLiteral("Alamat"), QStringLiteral("Jl. Melati")},
                                               {QStringLiteral("Telpon"), QStringLiteral("0813")}});
    // ringUp() types an invoice discount, and setelahDilanjutkan() expects the discount box open
    // but the date box locked. Giving more permissions here would break that second check.
    uji::aturIzin(QString(), QString(), QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
}

// A credit sale with a customer, a sales person, two items and an invoice discount.
void ringUp(CcJual *till)
{
    till->TxtPelangganKode->setText(QStringLiteral("PLG0000007"));
    till->TxtSalesKode->setEditText(QStringLiteral("S1"));
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("3*XYZ"));
    // The second ABC joins the first line instead of adding one. The cart ends with two lines, 3 x
    // ABC and 3 x XYZ, which is why the detail counts further down are 2 and not 3.
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
    till->TxtDiskonRp->setText(QStringLiteral("108"));
    till->AturHitungan();
}

// Every row a save touches, table by table.
QMap<QString, QList<uji::Baris>> jejakSimpan()
{
    // Keyed by table name, so that a failed comparison can name the table that differs.
    QMap<QString, QList<uji::Baris>> jejak;
    // The pending tables are included although a direct save leaves them empty: a held row still
    // there after resuming then shows up as a difference.
    for (const char *t : {"PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "Piutang", "RatingBarang",
                          "FakturPenjualan", "MASTERPELANGGAN", "MASTERBARANG", "TempKasir", "PendingPenjualanGlobal",
                          "PendingPenjualanDetail"})
        jejak.insert(QLatin1String(t), uji::semuaBaris(QLatin1String(t)));
    return jejak;
}

} // namespace

// QtTest runs init() before and cleanup() after each test slot, so no test depends on rows left by
// another. Message boxes end up in the log m_k->pesan. An answer has to be queued with
// answerNext() before the key or click that asks for it, and the checks on the whole log count
// everything since the fixture was built or the log was last cleared.
class TstCcJualPending : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sepertiTidakPernahDitahan();
    void tahanDenganF3();
    void tahanGagalPenjualanTetap();
    void tutupMenahan();
    void daftarCariDanHapus();
    void lanjutkanMilikOperatorLain();
    void lanjutkanSaatAdaPenjualanTerbuka();
    void pilihTanpaBaris();
    void sudahDiambilKasirLain();
    void setelahDilanjutkan();
    void dilanjutkanLaluDiketik();

private:
    // Held by pointer so that a test can end its fixture and start another half way, as
    // sepertiTidakPernahDitahan() does.
    std::unique_ptr<uji::Kasir> m_k;
};

// Also called by hand in the middle of sepertiTidakPernahDitahan(), so whatever is added here must
// bear running twice within one test, after a reset of m_k.
void TstCcJualPending::init()
{
    m_k = std::make_unique<uji::Kasir>();
    tokoUji();
}

// Ends the fixture at the close of the test rather than at the next init(), where the new one
// would be built while the old still existed.
void TstCcJualPending::cleanup()
{
    m_k.reset();
}

// Runs the same sale twice, once saved directly and once by way of holding and resuming, and
// compares the table snapshots of jejakSimpan(). The direct run supplies the expected rows, so
// none of them are written out here.
void TstCcJualPending::sepertiTidakPernahDitahan()
{
    // Saved straight away.
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    ringUp(till);
    // Taken before the save, as the list the resumed sale must show again, in the same order.
    const QList<QStringList> daftar = till->LV1->rows();
    till->KeyDown(Qt::Key_F8);
    QVERIFY(m_k->pesan.messages.isEmpty());
    const auto langsung = jejakSimpan();
    // Guards the final comparison: if ringUp() or the save had done nothing, two empty snapshots
    // would match and prove nothing.
    QCOMPARE(langsung.value("PenjualanDetail").size(), 2);

    // The same sale held, listed, resumed and saved, on a fresh database at the same moment.
    m_k.reset();
    // The reset has to come first. The assignment in init() finishes building the new fixture
    // before it destroys the old one, so without the reset two would exist at the same time.
    init();
    CcJualBack::Show();
    till = CcJual::Get();
    ringUp(till);
    till->KeyDown(Qt::Key_F3);
    QCOMPARE(m_k->pesan.texts(), QStringList{Dipending});
    QCOMPARE(till->LV1->itemCount(), 0);
    till->KeyDown(Qt::Key_F4);
    CcJualPending *w = CcJualPending::Get();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->LV1->itemCount(), 1);
    w->LV1->setCurrentRow(0);
    QTest::keyClick(w->LV1, Qt::Key_Return);
    // The closed window is destroyed by a deferred delete, which Qt leaves waiting until an event
    // loop runs. Delivering those events here lets IsLoaded() report the window as gone; the other
    // tests do the same after closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPending::IsLoaded());
    QVERIFY(till->isEnabled());
    // The till shows the held sale again, open for entry.
    QCOMPARE(till->LV1->rows(), daftar);
    // The key of a held sale is the moment of holding, 2023-08-24 14:05:33, followed by the
    // operator's name in capitals. It stands in the invoice box until the save replaces it with a
    // proper invoice number.
    QCOMPARE(till->TxtFaktur->text(), QStringLiteral("20230824140533-PENDING-KASIR"));
    QCOMPARE(till->TxtTunaiKredit->currentText(), QStringLiteral("2 Minggu"));
    QCOMPARE(till->TxtHari->text(), QStringLiteral("14"));
    // Two weeks are 14 days, and 24 August plus 14 days is 7 September.
    QCOMPARE(till->TxtJatuhTempo->text(), QStringLiteral("07-September-2023"));
    QCOMPARE(till->windowTitle(), QStringLiteral("Penjualan KREDIT"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi Santoso"));
    QCOMPARE(till->TxtSalesNama->text(), QStringLiteral("Andi"));
    QCOMPARE(till->TxtDiskonRp->text(), QStringLiteral("108"));
    QVERIFY(till->CmdSimpan->isEnabled() && till->TxtKode->isEnabled());
    // Resuming takes the sale out of the pending tables, header and lines, so the same sale cannot
    // be resumed a second time.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 0);
    till->KeyDown(Qt::Key_F8);
    // Still just the message from the hold: neither resuming nor saving adds one.
    QCOMPARE(m_k->pesan.messages.size(), 1);
    QCOMPARE(till->TxtFaktur->text(), QStringLiteral("PJL20230824-0001-KAS-140533"));
    // Whole rows can be compared, times and numbers included, because both runs share the same
    // moment and each starts from a fresh database, where the invoice count begins at 0001.
    const auto lewatTahan = jejakSimpan();
    for (auto it = langsung.cbegin(); it != langsung.cend(); ++it)
        QVERIFY2(lewatTahan.value(it.key()) == it.value(), qPrintable(it.key()));
}

// Goes through the ways to a hold that keep the till open: F3, the button's handler and a new sale
// by F5. The counts of held headers build on one another, so the order of the steps matters.
void TstCcJualPending::tahanDenganF3()
{
    CcJual *till = CcJual::Load();
    // An empty cart holds nothing and says nothing.
    till->KeyDown(Qt::Key_F3);
    till->CmdPending_Click();
    QVERIFY(m_k->pesan.messages.isEmpty());
    ringUp(till);
    // Sent to the code box and not to KeyDown(), to show that the key also works while the cursor
    // is in an entry field.
    QTest::keyClick(till->TxtKode, Qt::Key_F3);
    QCOMPARE(m_k->pesan.messages.size(), 1);
    QCOMPARE(m_k->pesan.last().text, Dipending);
    QCOMPARE(m_k->pesan.last().title, QStringLiteral("Pending Transaksi"));
    QCOMPARE(m_k->pesan.last().buttons, platform::Buttons::Ok);
    // A new sale: empty cart and boxes, cash again; the button usable.
    QCOMPARE(till->LV1->itemCount(), 0);
    // The list on screen and the operator's stored cart are separate, so both are checked. Lines
    // left in the store could return with a later entry.
    QVERIFY(Keranjang(QStringLiteral("kasir")).baca().isEmpty());
    QVERIFY(till->TxtPelangganKode->text().isEmpty());
    QCOMPARE(till->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QVERIFY(till->CmdPending->isEnabled());
    const QList<uji::Baris> kepala = uji::semuaBaris(QStringLiteral("PendingPenjualanGlobal"));
    QCOMPARE(kepala.size(), 1);
    QCOMPARE(kepala.at(0).value("TunaiKredit").toString(), QStringLiteral("2 Minggu"));
    QCOMPARE(kepala.at(0).value("Tunai").toString(), QStringLiteral("0"));
    // XYZ at 12345 less 2.5 percent is 12036 in whole rupiah. Three of them make 36108, three ABC
    // at 1500 make 4500, together 40608; less the discount of 108 that is 40500. With no cash
    // paid, the change is the same amount below zero.
    QCOMPARE(kepala.at(0).value("kembali").toString(), QStringLiteral("-40500"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 2);
    // After a save nothing is held.
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("2000"));
    till->KeyDown(Qt::Key_F8);
    // Clears the log so that the next check speaks for the two attempts to hold a saved sale and
    // for nothing before them.
    m_k->pesan.clear();
    till->KeyDown(Qt::Key_F3);
    till->CmdPending_Click();
    QVERIFY(m_k->pesan.messages.isEmpty());
    QVERIFY(till->CmdPending->isEnabled());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    // F5 with an unsaved sale, Yes: held as well.
    till->KeyDown(Qt::Key_F5);
    ketik(till, QStringLiteral("XYZ"));
    m_k->pesan.answerNext(platform::Answer::Yes);
    till->KeyDown(Qt::Key_F5);
    QCOMPARE(m_k->pesan.texts().last(), Dipending);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 2);
    QCOMPARE(till->LV1->itemCount(), 0);
}

// Tries the hold by F3, by F5 and by closing while the database refuses it, and after each checks
// that the sale is intact on screen and in the store.
void TstCcJualPending::tahanGagalPenjualanTetap()
{
    CcJual *till = CcJual::Load();
    ringUp(till);
    const QList<QStringList> daftar = till->LV1->rows();
    const QList<BarisKeranjang> keranjang = Keranjang(QStringLiteral("kasir")).baca();
    // The trigger refuses the detail rows alone. That no header is found afterwards shows that a
    // hold is written as a whole or not at all.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON PendingPenjualanDetail "
                               "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    // QVERIFY2 returns from the lambda and not from the test, so the later steps still run after a
    // failure. The argument puts the name of the failed step in the report.
    auto tetap = [&](const char *langkah) {
        QVERIFY2(till->LV1->rows() == daftar, langkah);
        QVERIFY2(Keranjang(QStringLiteral("kasir")).baca() == keranjang, langkah);
        QVERIFY2(till->TxtPelangganNama->text() == QStringLiteral("Budi Santoso"), langkah);
        QVERIFY2(till->TxtTunaiKredit->currentText() == QStringLiteral("2 Minggu"), langkah);
        QVERIFY2(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")) == 0, langkah);
        QVERIFY2(!m_k->pesan.texts().contains(Dipending), langkah);
        QVERIFY2(m_k->pesan.last().text == PendingGagal, langkah);
        QVERIFY2(m_k->pesan.last().icon == platform::Icon::Critical, langkah);
    };
    till->KeyDown(Qt::Key_F3);
    tetap("F3");
    QVERIFY(till->CmdPending->isEnabled());
    m_k->pesan.answerNext(platform::Answer::Yes);
    till->KeyDown(Qt::Key_F5);
    tetap("F5");
    // Closing would drop the sale with the next opening's cart: the till stays open.
    QVERIFY(!CcJual::Unload());
    QVERIFY(CcJual::IsLoaded());
    tetap("closing");
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    // The same sale can still be held once the database accepts it, so the three failed attempts
    // have cost none of its lines.
    QVERIFY(CcJual::Unload());
    QCOMPARE(m_k->pesan.last().text, Dipending);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 2);
}

// Closes by Esc with the answer Yes, then opens the till again to see that the sale went to the
// held ones and did not also stay behind in the cart.
void TstCcJualPending::tutupMenahan()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    m_k->pesan.answerNext(platform::Answer::Yes);
    till->KeyDown(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJual::IsLoaded());
    QCOMPARE(m_k->pesan.last().text, Dipending);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    till = CcJual::Load();
    QCOMPARE(till->LV1->itemCount(), 0);
    QVERIFY(Keranjang(QStringLiteral("kasir")).baca().isEmpty());
}

void TstCcJualPending::daftarCariDanHapus()
{
    PenjualanTertunda::tahan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QString(),
                                       {QStringLiteral("PLG0000007"), QStringLiteral("Budi Santoso"),
                                        QStringLiteral("Jl. Mawar 1"), QStringLiteral("0812"), QString()}));
    // The operator's name is a global that the hold reads, so it is switched for one call and then
    // set back; otherwise the till would open as budi and list his sales as its own.
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    // Another time gives the second sale a key of its own and lets the search for 12.30 tell the
    // two apart.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(12, 30, 5)));
    PenjualanTertunda::tahan(uji::jual({QStringLiteral("XYZ")}));
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");

    CcJual *till = CcJual::Load();
    till->CmdDaftarPending->click();
    CcJualPending *w = CcJualPending::Get();
    QCOMPARE(w->windowTitle(), QStringLiteral("Daftar Transaksi Pending"));
    QCOMPARE(platform::ownerOf(w), till);
    QVERIFY(!till->isEnabled());
    QVERIFY(w->LV1->isColumnHidden(PenjualanTertunda::KolNo));
    QCOMPARE(w->LV1->listModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("KODE PENDING"));
    // The operator's own held sales; everyone's on request.
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, PenjualanTertunda::KolPelanggan),
             QStringLiteral("PLG0000007  Budi Santoso  Jl. Mawar 1  0812"));
    w->CmdShowAll->click();
    QCOMPARE(w->LV1->itemCount(), 2);
    // Typed with a full stop, the time still finds the sale shown as 12:30:05, and leaves out the
    // one held at 14:05:33.
    w->TxtCari->setText(QStringLiteral("12.30"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, PenjualanTertunda::KolKunci), QStringLiteral("20230824123005-PENDING-BUDI"));
    // After a hit the focus moves to the list, where Return takes up a row. After a search without
    // result, below, it is in the search box, ready for another try.
    QCOMPARE(w->focusWidget(), w->LV1);
    w->TxtCari->setText(QStringLiteral("tidak ada"));
    w->LakukanPencarian();
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->focusWidget(), w->TxtCari);
    w->CmdHapus->click(); // nothing selected: nothing asked
    QVERIFY(m_k->pesan.messages.isEmpty());

    // Delete from the search result: asked first, then the list shows the operator's own again.
    w->TxtCari->setText(QStringLiteral("budi"));
    w->LakukanPencarian();
    // The word matches both sales by different columns: one through the customer Budi Santoso, the
    // other through BUDI in its key. The search also reaches beyond the operator's own sales.
    QCOMPARE(w->LV1->itemCount(), 2);
    w->LV1->setCurrentRow(1);
    m_k->pesan.answerNext(platform::Answer::No);
    w->CmdHapus->click();
    QCOMPARE(m_k->pesan.last().text,
             QStringLiteral("Yakin akan hapus :  20230824123005-PENDING-BUDI  24-Aug-2023    12:30:05 ?"));
    QCOMPARE(m_k->pesan.last().title, QStringLiteral("Hapus"));
    QCOMPARE(m_k->pesan.last().icon, platform::Icon::Question);
    QCOMPARE(platform::buttonAt(m_k->pesan.last().buttons, m_k->pesan.last().defaultButton), platform::Answer::Yes);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 2);
    m_k->pesan.answerNext(platform::Answer::Yes);
    // The row is not selected again: answering No has left the selection where it was.
    w->CmdHapus->click();
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    // Each of the two sales had one line, so a single remaining line shows that the delete took
    // the details along with the header.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 1);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, PenjualanTertunda::KolKunci), QStringLiteral("20230824140533-PENDING-KASIR"));
    // A delete a read-only file refuses says why and keeps the held sale.
    w->LV1->setCurrentRow(0);
    m_k->pesan.answerNext(platform::Answer::Yes);
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    w->CmdHapus->click();
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(m_k->pesan.last().text,
             QStringLiteral("    Transaksi pending gagal diproses, tidak ada yang berubah. Silakan ulangi     \n"
                            "Berkas database hanya bisa dibaca (read-only), data tidak bisa disimpan."));
    QCOMPARE(m_k->pesan.last().icon, platform::Icon::Critical);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    QCOMPARE(w->LV1->itemCount(), 1);
    // Esc closes and gives the till back.
    QTest::keyClick(w->TxtCari, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPending::IsLoaded());
    QVERIFY(till->isEnabled());
}

// Resumes by a double click a sale that another operator has held. The lines must land in the cart
// of the operator who resumes, not of the one who held them.
void TstCcJualPending::lanjutkanMilikOperatorLain()
{
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*XYZ")}));
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    CcJual *till = CcJual::Load();
    till->KeyDown(Qt::Key_F4);
    CcJualPending *w = CcJualPending::Get();
    QCOMPARE(w->LV1->itemCount(), 0);
    w->CmdShowAll->click();
    // Aims at column 1, the pending code, since a click needs a visible cell and the number column
    // is hidden.
    QTest::mouseDClick(w->LV1->viewport(), Qt::LeftButton, {},
                       w->LV1->visualRect(w->LV1->model()->index(0, 1)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPending::IsLoaded());
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 1);
    QVERIFY(Keranjang(QStringLiteral("budi")).baca().isEmpty());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
}

void TstCcJualPending::lanjutkanSaatAdaPenjualanTerbuka()
{
    // Held at 10:00:00, so that its key differs from that of the open sale, which is held at
    // 14:05:33. The last check tells them apart by this.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(10, 0, 0)));
    PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*XYZ")}));
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->KeyDown(Qt::Key_F4);
    CcJualPending *w = CcJualPending::Get();
    // Opening the window has not held the open sale yet; that happens when a sale is chosen.
    QCOMPARE(w->LV1->itemCount(), 1);
    w->CmdPilih->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The open sale was held first, with its message; the chosen one is in the till.
    QCOMPARE(m_k->pesan.texts(), QStringList{Dipending});
    QCOMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->LV1->text(0, 1), QStringLiteral("XYZ"));
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 1);
    // One line, XYZ: the ABC of the open sale was cleared away before the chosen lines came in,
    // not mixed with them.
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().at(0).kode, QStringLiteral("XYZ"));
    till->KeyDown(Qt::Key_F4);
    // The lists have changed places: the sale of 10:00 is gone from the table and the one just
    // held is there instead.
    QCOMPARE(CcJualPending::Get()->LV1->itemCount(), 1);
    QCOMPARE(CcJualPending::Get()->LV1->text(0, PenjualanTertunda::KolKunci),
             QStringLiteral("20230824140533-PENDING-KASIR"));
}

// Choosing with an empty list still holds the open sale and closes the window. The till ends with
// an empty cart, and the sale has to be fetched back from the pending list.
void TstCcJualPending::pilihTanpaBaris()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("ABC"));
    till->KeyDown(Qt::Key_F4);
    CcJualPending *w = CcJualPending::Get();
    QCOMPARE(w->LV1->itemCount(), 0);
    w->CmdPilih->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPending::IsLoaded());
    QVERIFY(till->isEnabled());
    QCOMPARE(m_k->pesan.texts(), QStringList{Dipending});
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
}

void TstCcJualPending::sudahDiambilKasirLain()
{
    // Keeps the key that the hold returns, so that the sale can be taken away later without going
    // through the window.
    const QString k = PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*XYZ")}));
    CcJual *till = CcJual::Load();
    // A customer but no item: the cart is empty, so nothing is held first, and the message about
    // the missing sale is the single one expected.
    till->TxtPelangganKode->setText(QStringLiteral("PLG0000007"));
    till->KeyDown(Qt::Key_F4);
    CcJualPending *w = CcJualPending::Get();
    QCOMPARE(w->LV1->itemCount(), 1);
    // Another till takes it up meanwhile.
    PenjualanTertunda::lanjutkan(k, QStringLiteral("budi"));
    // The window still lists the row it read on opening, so the loss comes to light when the sale
    // is fetched, not when it is chosen.
    w->CmdPilih->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_k->pesan.texts(),
             QStringList{QStringLiteral("    Transaksi pending ini sudah tidak ada (sudah diambil atau dihapus di kasir lain)     ")});
    QVERIFY(till->isEnabled());
    QCOMPARE(till->LV1->itemCount(), 0);
    QVERIFY(Keranjang(QStringLiteral("kasir")).baca().isEmpty());
    QCOMPARE(Keranjang(QStringLiteral("budi")).baca().size(), 1);
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi Santoso")); // the boxes as they were
}

// Resumes a sale whose surroundings have changed since the hold, the day and the customer master,
// and checks which values come from the held sale and which do not.
void TstCcJualPending::setelahDilanjutkan()
{
    // Held on an earlier day by a customer who has since gone from the customer master.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 23), QTime(9, 0, 0)));
    CcJual *till = CcJual::Load();
    till->TxtPelangganKode->setText(QStringLiteral("PLG0000007"));
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->KeyDown(Qt::Key_F3);
    // From here on the name can come from the held sale alone, while the address and the level are
    // expected empty.
    db::execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    till->CmdBaru_Click();
    // Makes sure the till has moved on to the 24th, so that the 23rd seen after resuming cannot be
    // a leftover on screen.
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 24));

    till->KeyDown(Qt::Key_F4);
    CcJualPending::Get()->Pilih();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 23)); // the held date stays
    QVERIFY(!till->TxtTanggal->isEnabled());               // no permission to change it
    QVERIFY(till->TxtDiskonRp->isEnabled());               // the discount permission is given
    till->KeyDown(Qt::Key_F6);
    QCOMPARE(till->focusWidget(), till->TxtDiskonRp);
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi Santoso"));
    QVERIFY(till->TxtPelangganAlamat->text().isEmpty());
    QVERIFY(till->TxtPelangganLevel->text().isEmpty());
    // Further entries: a resumed line merges (and moves last, as any line entered again), the
    // others stay.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 6, 0)));
    ketik(till, QStringLiteral("ABC"));
    QCOMPARE(till->LV1->itemCount(), 2);
    QCOMPARE(till->LV1->text(1, 1), QStringLiteral("ABC"));
    // The 2 held with the sale and the 1 entered now.
    QCOMPARE(till->LV1->text(1, 3), QStringLiteral("3"));
    QCOMPARE(till->LV1->text(0, 1), QStringLiteral("XYZ"));
}

void TstCcJualPending::dilanjutkanLaluDiketik()
{
    // A cash sale of 13,500 held with nothing typed in the cash and discount boxes: the held
    // header keeps both as 0.
    uji::tambahBarang(QStringLiteral("KOPI"), QStringLiteral("Kopi"), 1000, 1500, 100);
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    ketik(till, QStringLiteral("9*KOPI"));
    till->KeyDown(Qt::Key_F3);
    till->KeyDown(Qt::Key_F4);
    CcJualPending::Get()->Pilih();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(till->TxtTunai->text(), QStringLiteral("0"));
    QCOMPARE(till->TxtDiskonRp->text(), QStringLiteral("0"));
    QCOMPARE(m_k->pesan.texts(), QStringList{Dipending});
    m_k->pesan.clear();
    // The till has to be the active window before focus is tested: in an inactive one Qt notes
    // which box would have the focus but sends it no focus event.
    till->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(till));
    // The cashier types over what the boxes show, as in a fresh sale.
    till->KeyDown(Qt::Key_F6);
    QCOMPARE(till->focusWidget(), till->TxtDiskonRp);
    // The box shows 0, and the typed digits must replace it. Added to it they would read 0500 or
    // 5000, and the sale would be saved with the wrong discount or none as typed.
    QTest::keyClicks(till->focusWidget(), QStringLiteral("500"));
    QCOMPARE(till->TxtDiskonRp->text(), QStringLiteral("500"));
    QTest::keyClick(till->focusWidget(), Qt::Key_Return);
    QCOMPARE(till->focusWidget(), till->TxtTunai);
    QTest::keyClicks(till->focusWidget(), QStringLiteral("15000"));
    QCOMPARE(till->TxtTunai->text(), QStringLiteral("15000"));
    // Return in the discount box moved on to the cash box; Return here saves the sale, without F8
    // and without a message.
    QTest::keyClick(till->focusWidget(), Qt::Key_Return);
    QVERIFY(m_k->pesan.messages.isEmpty());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT Tunai FROM PenjualanGlobal")).toString(), QStringLiteral("15000"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT DiskonRp FROM PenjualanGlobal")).toString(), QStringLiteral("500"));
    // 9 x 1500 is 13500, less 500 is 13000; from 15000 in cash the change is 2000.
    QCOMPARE(db::scalar(QStringLiteral("SELECT GrandTotal FROM PenjualanGlobal")).toString(), QStringLiteral("13000"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT kembali FROM PenjualanGlobal")).toString(), QStringLiteral("2000"));
}

// Provides main() with a QApplication, which the windows need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp; without it the meta-object code would
// be missing at link time.
QTEST_MAIN(TstCcJualPending)
#include "tst_ccjualpending.moc"
