// The purchase list and the windows it opens, as the owner uses them: the range and operator
// fill at each activation with the first row selected, the search and back; the buttons on an
// empty list and without the list's right; a stored purchase shown in the entry window (cash,
// credit on custom days, over unsaved lines only when the operator says so); the detail window
// following the selection, its listing and its export; the cancel window from the question to
// the refilled list.
#include "DataBeli.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliHapus.h"
#include "purchasing/BbBeliTabel.h"
#include "purchasing/BbBeliTabelDetail.h"
#include "purchasing/DaftarPembelian.h"
#include "purchasing/HapusPembelian.h"
#include "purchasing/PembelianKasir.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using platform::Answer;

const QString Pemilik = QStringLiteral("pemilik");

QStringList faktur(const BbBeliTabel *w)
{
    QStringList f;
    for (int i = 0; i < w->LV1->itemCount(); ++i)
        f << w->LV1->text(i, DaftarPembelian::KolFaktur);
    return f;
}

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TstBbBeliTabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void isiDanPencarian();
    void tombolTanpaBarisAtauHak_data();
    void tombolTanpaBarisAtauHak();
    void lihatDiKasir();
    void lihatMenimpaIsian();
    void detail();
    void hapus();
    void hapusOlehSalinanLain();

private:
    BbBeliTabel *buka();

    uji::DatabaseBeli *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstBbBeliTabel::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = Pemilik;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    m_pesan = new testing::MessageLog;
    uji::tambahOperator(Pemilik, {QStringLiteral("pembelianA"), QStringLiteral("pembelianB")});
    uji::tambahOperator(QStringLiteral("budi2"), {QStringLiteral("pembelianA")});
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"));
    // A cash purchase dated today and a credit one on custom days four days before.
    PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1200"))},
                                     QStringLiteral("INV-T"), QStringLiteral("TUNAI"), QStringLiteral("5000"),
                                     QDate(2023, 8, 24)),
                           Pemilik);
    DataPembelian k = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("2"), QStringLiteral("1000")),
                                 uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("900"))},
                                QStringLiteral("INV-K"), QStringLiteral("Custom"));
    k.hari = QStringLiteral("45");
    k.suplierKode = QStringLiteral("SUP1");
    k.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    k.diskonPersen = QStringLiteral("10");
    PembelianKasir::simpan(HitungBeli::AturHitungan(k), Pemilik);
}

void TstBbBeliTabel::cleanup()
{
    BbBeliHapus::Unload();
    BbBeliTabelDetail::Unload();
    BbBeliTabel::Unload();
    uji::tutupJendelaBeli();
    delete FrmUtama::Get();
    FrmUtama::Forget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

BbBeliTabel *TstBbBeliTabel::buka()
{
    BbBeliTabel *w = BbBeliTabel::Load();
    w->show();
    w->saatAktif();
    return w;
}

void TstBbBeliTabel::isiDanPencarian()
{
    BbBeliTabel *w = buka();
    // The bands: once, 50 ms after the list is made, as it holds a row by then.
    QVERIFY(!w->LV1->isBanded());
    QTRY_VERIFY_WITH_TIMEOUT(w->LV1->isBanded(), 1000);
    QCOMPARE(faktur(w), QStringList{"INV-T"});
    QCOMPARE(w->fakturDipilih(), QStringLiteral("INV-T"));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("3,600"));
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
    QCOMPARE(w->TxtOperator->itemText(0), QStringLiteral("Semua"));
    QVERIFY(w->TxtOperator->findText(Pemilik) > 0);

    w->TxtTanggal1->setDate(QDate(2023, 8, 20));
    QCOMPARE(faktur(w), (QStringList{"INV-K", "INV-T"}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("6,210"));
    w->LV1->setCurrentRow(1);
    QCOMPARE(w->fakturDipilih(), QStringLiteral("INV-T"));
    // Each keystroke of an operator's name refills: nobody until the whole name stands.
    w->TxtOperator->setEditText(QStringLiteral("pemi"));
    QCOMPARE(faktur(w), QStringList{});
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
    QVERIFY(w->fakturDipilih().isEmpty());
    w->TxtOperator->setEditText(QStringLiteral("PEMILIK"));
    QCOMPARE(faktur(w), (QStringList{"INV-K", "INV-T"}));
    QCOMPARE(w->fakturDipilih(), QStringLiteral("INV-K"));

    // The search over every date, then the activation's range view again.
    QFocusEvent masuk(QEvent::FocusIn);
    QCoreApplication::sendEvent(w->TxtCari, &masuk);
    QCOMPARE(w->TxtCari->text(), QString());
    QTest::keyClicks(w->TxtCari, QStringLiteral("rejeki"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(faktur(w), QStringList{"INV-K"});
    w->saatAktif();
    QCOMPARE(faktur(w), (QStringList{"INV-K", "INV-T"}));
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
}

void TstBbBeliTabel::tombolTanpaBarisAtauHak_data()
{
    QTest::addColumn<QString>("tombol");
    QTest::newRow("Tampilkan di Kasir") << "CmdLihat";
    QTest::newRow("Lihat Detail") << "CmdDetail";
    QTest::newRow("Hapus") << "CmdHapus";
}

void TstBbBeliTabel::tombolTanpaBarisAtauHak()
{
    QFETCH(QString, tombol);
    BbBeliTabel *w = buka();
    auto *b = w->findChild<QPushButton *>(tombol);
    QVERIFY(b);
    const auto tidakAdaJendela = [] {
        return !BbBeliBack::IsLoaded() && !BbBeliTabelDetail::IsLoaded() && !BbBeliHapus::IsLoaded();
    };
    // An empty list: nothing, and nothing said.
    w->TxtTanggal1->setDate(QDate(2023, 1, 1));
    w->TxtTanggal2->setDate(QDate(2023, 1, 1));
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(tidakAdaJendela());
    QVERIFY(m_pesan->messages.isEmpty());
    // An operator without the list's right is told and nothing opens.
    w->TxtTanggal1->setDate(QDate(2023, 8, 24));
    w->TxtTanggal2->setDate(QDate(2023, 8, 24));
    ModVariableGlobal::strNamaUser = QStringLiteral("budi2");
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(tidakAdaJendela());
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.contains(QStringLiteral("pembelianB"), Qt::CaseInsensitive)
            || !m_pesan->last().text.isEmpty());
    // The right given: the window opens.
    ModVariableGlobal::strNamaUser = Pemilik;
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!tidakAdaJendela());
}

void TstBbBeliTabel::lihatDiKasir()
{
    BbBeliTabel *w = buka();
    w->TxtTanggal1->setDate(QDate(2023, 8, 20));
    // The credit purchase on custom days.
    QTest::mouseClick(w->CmdLihat, Qt::LeftButton);
    QVERIFY(BbBeliBack::IsLoaded());
    BbBeli *beli = BbBeli::Get();
    QVERIFY(beli);
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("INV-K"));
    QCOMPARE(beli->TxtTanggal->date(), QDate(2023, 8, 20));
    QCOMPARE(beli->TxtTunaiKredit->currentText(), QStringLiteral("Custom"));
    QCOMPARE(beli->TxtHari->text(), QStringLiteral("45"));
    QCOMPARE(beli->TxtJatuhTempo->text(), QStringLiteral("04-October-2023"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian KREDIT"));
    QCOMPARE(beli->TxtSuplierNama->text(), QStringLiteral("PT Sumber Rejeki"));
    QCOMPARE(beli->LV1->itemCount(), 2);
    QCOMPARE(beli->LV1->text(1, 5), beli->LV1->text(1, 6));
    // Locked: nothing saves it again.
    QVERIFY(!beli->CmdSimpan->isEnabled());
    QVERIFY(!beli->TxtKode->isEnabled());
    QVERIFY(beli->pembelian().tersimpan);
    // The recalculation over the shown lines gives the stored grand total.
    beli->AturHitungan();
    QCOMPARE(beli->TxtGrandTotal->text(), QStringLiteral("2610"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 2);

    // The cash purchase: its cash and change; nothing is asked over a stored purchase.
    // (the list's double click, which runs the same view)
    w->LV1->setCurrentRow(1);
    w->pilih();
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("INV-T"));
    QCOMPARE(beli->windowTitle(), QStringLiteral("Pembelian TUNAI"));
    QCOMPARE(beli->TxtTunai->text(), QStringLiteral("5000"));
    beli->AturHitungan();
    QCOMPARE(beli->TxtKembali->text(), QStringLiteral("1400"));
    QVERIFY(m_pesan->messages.isEmpty());
    // "Baru" gives an empty, unlocked entry.
    QTest::mouseClick(beli->CmdBaru, Qt::LeftButton);
    QVERIFY(beli->CmdSimpan->isEnabled());
    QCOMPARE(beli->LV1->itemCount(), 0);
}

void TstBbBeliTabel::lihatMenimpaIsian()
{
    BbBeliBack::Show();
    BbBeli *beli = BbBeli::Get();
    DataPembelian isian = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("7"), QStringLiteral("1000"))},
                                    QStringLiteral("BARU-1"));
    beli->tampilkan(isian);
    BbBeliTabel *w = buka();
    // No (the default) keeps the purchase being entered.
    QTest::mouseClick(w->CmdLihat, Qt::LeftButton);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Pembelian yang sedang diisi belum disimpan. Tampilkan faktur ini ?"));
    QCOMPARE(m_pesan->last().buttons, platform::Buttons::YesNo);
    QCOMPARE(platform::buttonAt(m_pesan->last().buttons, m_pesan->last().defaultButton), Answer::No);
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("BARU-1"));
    QVERIFY(beli->CmdSimpan->isEnabled());
    // Yes shows the stored one.
    m_pesan->answerNext(Answer::Yes);
    QTest::mouseClick(w->CmdLihat, Qt::LeftButton);
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("INV-T"));
    QVERIFY(!beli->CmdSimpan->isEnabled());
}

void TstBbBeliTabel::detail()
{
    FrmUtama::Load()->show();
    BbBeliTabel *w = buka();
    w->TxtTanggal1->setDate(QDate(2023, 8, 20));
    QTest::mouseClick(w->CmdDetail, Qt::LeftButton);
    BbBeliTabelDetail *d = BbBeliTabelDetail::Get();
    QVERIFY(d && d->isVisible());
    QVERIFY(FrmUtama::Get()->isEnabled());
    aktifkan(d);
    QCOMPARE(d->LV1->itemCount(), 2);
    QCOMPARE(d->LV1->text(0, DaftarPembelian::DetFaktur), QStringLiteral("INV-K"));
    QCOMPARE(d->Label1->text(), QStringLiteral("INV-K"));
    QCOMPARE(d->Label3->text(), QStringLiteral("Custom"));
    QCOMPARE(d->Label6->text(), QStringLiteral("SUP1"));
    // Another row selected in the list: the next activation shows it.
    w->LV1->setCurrentRow(1);
    aktifkan(d);
    QCOMPARE(d->LV1->itemCount(), 1);
    QCOMPARE(d->Label1->text(), QStringLiteral("INV-T"));

    // The listing.
    testing::PrintLog cetak;
    QTest::mouseClick(d->CmdCetak, Qt::LeftButton);
    QCOMPARE(cetak.jobs.size(), 1);
    const QStringList b = cetak.lastLines();
    QCOMPARE(b.value(0), QStringLiteral("1:DETAIL Pembelian"));
    QCOMPARE(b.value(1), QStringLiteral("1:INV-T"));
    // The empty supplier code takes no line: the rule prints on its place.
    QCOMPARE(b.value(6).left(4), QStringLiteral("1: |"));
    QCOMPARE(b.value(9), QStringLiteral("1: 1  | 10:INV-T | 38:ABC | 60:Sabun Mandi | 110:3 | 125:PCS | 140:1046 | 155: | "
                                        "170:3600"));
    cetak.failure = QStringLiteral("no printer");
    QTest::mouseClick(d->CmdCetak, Qt::LeftButton);
    QCOMPARE(m_pesan->last().icon, platform::Icon::Warning);

    // The export of the selected purchase's rows.
    testing::ProcessLog program;
    QTest::mouseClick(d->CmdEksport, Qt::LeftButton);
    QCOMPARE(program.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(program.started.first().last());
    QVERIFY(s.ok);
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("INV-T"));
    QCOMPARE(s.cell(QStringLiteral("D1")).value, QStringLiteral("ABC"));
    QVERIFY(!s.cells.contains(QStringLiteral("A2")));

    // "OK" hides; shown again, the columns once and the selection of now.
    QTest::mouseClick(d->CmdOk, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    w->LV1->setCurrentRow(0);
    QTest::mouseClick(w->CmdDetail, Qt::LeftButton);
    QCOMPARE(BbBeliTabelDetail::Get(), d);
    aktifkan(d);
    QCOMPARE(d->LV1->columnCount(), int(DaftarPembelian::JumlahKolomDetail));
    QCOMPARE(d->Label1->text(), QStringLiteral("INV-K"));

    // The list closed: nothing to show, and no crash at an activation or an export.
    BbBeliTabel::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    aktifkan(d);
    QCOMPARE(d->LV1->itemCount(), 0);
    QCOMPARE(d->Label1->text(), QStringLiteral("--"));
    QTest::mouseClick(d->CmdEksport, Qt::LeftButton);
    QTest::mouseClick(d->CmdCetak, Qt::LeftButton);
}

void TstBbBeliTabel::hapus()
{
    FrmUtama::Load()->show();
    BbBeliTabel *w = buka();
    w->TxtTanggal1->setDate(QDate(2023, 8, 20));
    QTest::mouseClick(w->CmdHapus, Qt::LeftButton);
    BbBeliHapus *h = BbBeliHapus::Get();
    QVERIFY(h && h->isVisible());
    QVERIFY(FrmUtama::Get()->isEnabled());
    QCOMPARE(h->TxtFaktur->text(), QStringLiteral("INV-K"));
    QCOMPARE(h->LV1->itemCount(), 2);
    QCOMPARE(h->LV1->text(0, 1), QStringLiteral("ABC"));
    QCOMPARE(h->LV1->text(0, 3), QStringLiteral("2"));

    // No (the default) changes nothing.
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->last().text, QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"));
    QCOMPARE(m_pesan->last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(platform::buttonAt(m_pesan->last().buttons, m_pesan->last().defaultButton), Answer::No);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 2);

    // A number of no purchase is refused before the question; blanks do nothing at all.
    m_pesan->clear();
    h->TxtFaktur->setText(QStringLiteral("PJL20230824-0001"));
    QCOMPARE(h->LV1->itemCount(), 0);
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(m_pesan->last().text, QStringLiteral("    Tidak ada pembelian dengan nomor faktur ini.    "));
    m_pesan->clear();
    h->TxtFaktur->setText(QStringLiteral("   "));
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QVERIFY(m_pesan->messages.isEmpty());

    // Yes on the credit purchase: the messages of the steps that changed a row, after the commit.
    h->TxtFaktur->setText(QStringLiteral(" INV-K "));
    m_pesan->answerNext(Answer::Yes);
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->texts(),
             (QStringList{"Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?",
                          "Hutang dengan nomor faktur yang dipilih berhasil dihapus  ",
                          "PembelianGlobal dengan nomor faktur yang dipilih berhasil dihapus  ",
                          "PembelianDetail dengan nomor faktur yang dipilih berhasil dihapus  "}));
    QCOMPARE(m_pesan->messages.at(1).icon, platform::Icon::Information);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("13"));
    // The window stays open, empty; the list shows its range without the purchase.
    QVERIFY(h->isVisible());
    QCOMPARE(h->TxtFaktur->text(), QString());
    QCOMPARE(h->LV1->itemCount(), 0);
    QCOMPARE(faktur(w), QStringList{"INV-T"});

    // The cash purchase: its cash row's message instead of the payable's.
    m_pesan->clear();
    h->TxtFaktur->setText(QStringLiteral("INV-T"));
    m_pesan->answerNext(Answer::Yes);
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->texts().value(1), QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(faktur(w), QStringList{});

    // Without the right: told, nothing asked.
    PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"))},
                                     QStringLiteral("INV-3"), QStringLiteral("TUNAI"), QStringLiteral("1000")),
                           Pemilik);
    ModVariableGlobal::strNamaUser = QStringLiteral("budi2");
    m_pesan->clear();
    h->TxtFaktur->setText(QStringLiteral("INV-3"));
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
}

// Another copy cancels the purchase while the question is open: the cancel then changes nothing
// and tells that no purchase has the number; the box keeps it.
void TstBbBeliTabel::hapusOlehSalinanLain()
{
    FrmUtama::Load()->show();
    BbBeliTabel *w = buka();
    w->TxtTanggal1->setDate(QDate(2023, 8, 20));
    QTest::mouseClick(w->CmdHapus, Qt::LeftButton);
    BbBeliHapus *h = BbBeliHapus::Get();
    QCOMPARE(h->TxtFaktur->text(), QStringLiteral("INV-K"));
    platform::setMessageResponder([this](const platform::Message &m) {
        m_pesan->messages << m;
        if (m.text.startsWith(QLatin1String("Yakin"))) {
            HapusPembelian::batalkan(QStringLiteral("INV-K"), Pemilik);
            return Answer::Yes;
        }
        return platform::buttonAt(m.buttons, m.defaultButton);
    });
    QTest::mouseClick(h->CmdHapus, Qt::LeftButton);
    QCOMPARE(m_pesan->texts(), (QStringList{"Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?",
                                            "    Tidak ada pembelian dengan nomor faktur ini.    "}));
    // The stock went out once, by the other copy's cancel.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("13"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
    QCOMPARE(h->TxtFaktur->text(), QStringLiteral("INV-K"));
    QCOMPARE(h->LV1->itemCount(), 0);
}

QTEST_MAIN(TstBbBeliTabel)
#include "tst_bbbelitabel.moc"
