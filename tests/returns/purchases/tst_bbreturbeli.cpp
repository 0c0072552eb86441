// The purchase return window as the operator uses it: opened from the purchase menu owned by the
// main window, a number drawn, the invoice typed, items and quantities entered, the split shown,
// saved with F8 and printed with F9; a failure of the posting that leaves the window as it was; a
// save another copy's return refuses, told with the input kept; a saved return whose lines
// survive the right press and the Delete key and print; the invoice picker; the line delete
// question; Esc; the receipt size; the list of returns; and the two lists' columns.
#include "../../purchasing/DataBeli.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/SettingsStore.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli0.h"
#include "purchasing/PembelianKasir.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/BbReturBeliBarang.h"
#include "returns/purchases/BbReturBeliTabel.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using platform::Answer;

namespace {

const QString Pemilik = QStringLiteral("pemilik");

struct Toko
{
    Toko()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = Pemilik;
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
        db = std::make_unique<uji::DatabaseBeli>();
        uji::tambahOperator(Pemilik, {QStringLiteral("pembelianA"), QStringLiteral("pembelianC"),
                                      QStringLiteral("pembelianD")});
        uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
        uji::tambahBarang(QStringLiteral("ABCD"), QStringLiteral("Sabun Cair"), 2000, 2500, 10);
        uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                           QStringLiteral("021-555"), 0);
        PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1000")),
                                          uji::garis(QStringLiteral("ABCD"), QStringLiteral("2"), QStringLiteral("2000"))},
                                         QStringLiteral("INV-T"), QStringLiteral("TUNAI"), QStringLiteral("10000")),
                               Pemilik);
        DataPembelian k = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral("1000"))},
                                    QStringLiteral("INV-K"), QStringLiteral("1 Minggu"));
        k.hari = QStringLiteral("7");
        k.suplierKode = QStringLiteral("SUP1");
        k.suplier.nama = QStringLiteral("PT Sumber Rejeki");
        PembelianKasir::simpan(HitungBeli::AturHitungan(k), Pemilik);
    }
    ~Toko() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    std::unique_ptr<uji::DatabaseBeli> db;
    testing::MessageLog pesan;
    testing::PrintLog cetak;
};

BbReturBeli *buka()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    BbBeli0 *menu = FrmUtama::Fokus<BbBeli0>();
    QTest::mouseClick(menu->CmdReturBeli, Qt::LeftButton);
    return BbReturBeli::Get();
}

void ketikFaktur(BbReturBeli *w, const QString &faktur)
{
    w->TxtFaktur->setFocus();
    QTest::keyClicks(w->TxtFaktur, faktur);
}
void masukkan(BbReturBeli *w, const QString &kode, const QString &jumlah)
{
    QTest::keyClicks(w->TxtKode, kode);
    QTest::keyClick(w->TxtKode, Qt::Key_Return);
    QTest::keyClicks(w->TxtJumlah, jumlah);
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
}
void tekan(BbReturBeli *w, Qt::Key k)
{
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k);
}

} // namespace

class TstBbReturBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        BbReturBeliBarang::Unload();
        BbReturBeli::Unload();
        BbReturBeliTabel::Unload();
        BbBeli0::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dibukaDariMenu();
    void returTunaiDenganTombol();
    void returKreditMembagi();
    void gagalMenyimpanJendelaTetap();
    void ditolakSalinanLain();
    void tersimpanTetapBarisnya();
    void pemilihFaktur();
    void hapusBaris();
    void cetakSebelumSimpanDanUkuran();
    void daftarRetur();
    void kolomDaftar();
};

void TstBbReturBeli::dibukaDariMenu()
{
    Toko t;
    BbReturBeli *w = buka();
    FrmUtama *utama = FrmUtama::Get();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Retur Pembelian"));
    QCOMPARE(platform::ownerOf(w), utama);
    QVERIFY(!utama->isEnabled());
    // A new return: today's date, nothing drawn, dashes until the first lookup, the cursor in the
    // invoice number box.
    QCOMPARE(w->TxtTanggal->date(), QDate(2023, 8, 24));
    QCOMPARE(w->TxtFakturReturBeli->text(), QString());
    QCOMPARE(w->TxtStruk->currentText(), QStringLiteral("KECIL"));
    QCOMPARE(w->TxtSuplierNama->text(), QString(53, u'-'));
    QCOMPARE(w->TxtTunaiKredit->text(), QString(37, u'-'));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(w->focusWidget(), w->TxtFaktur);
    // Esc answered No keeps the window; F1 does nothing.
    t.pesan.answerNext(Answer::No);
    tekan(w, Qt::Key_Escape);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Keluar dari jendela Pembelian ?     "));
    QCOMPARE(t.pesan.last().defaultButton, 2);
    QVERIFY(BbReturBeli::IsLoaded());
    const qsizetype n = t.pesan.messages.size();
    tekan(w, Qt::Key_F1);
    QCOMPARE(t.pesan.messages.size(), n);
    // Yes closes it and gives the main window back.
    t.pesan.answerNext(Answer::Yes);
    tekan(w, Qt::Key_Escape);
    QVERIFY(!BbReturBeli::IsLoaded());
    QVERIFY(utama->isEnabled());
    // Without the right the button opens nothing.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PembelianC = 'False'"));
    BbBeli0::Get()->CmdReturBeli_Click();
    QVERIFY(!BbReturBeli::IsLoaded());
}

void TstBbReturBeli::returTunaiDenganTombol()
{
    Toko t;
    BbReturBeli *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    QCOMPARE(w->TxtFakturReturBeli->text(), QStringLiteral("RTB0000001"));
    // Typed one character at a time: the purchase shows at the full number and the focus moves on.
    ketikFaktur(w, QStringLiteral("INV-T"));
    QCOMPARE(w->TxtFaktur2->text(), QStringLiteral("INV-T"));
    QCOMPARE(w->TxtTanggalFaktur->text(), QStringLiteral("20-08-2023"));
    QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("TUNAI"));
    QCOMPARE(w->TxtSuplierNama->text(), QString());
    QCOMPARE(w->LVa->itemCount(), 2);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    QVERIFY(!w->TxtHutang->isVisibleTo(w));
    QVERIFY(!w->LblHutang->isVisibleTo(w));
    // ABC is continued by ABCD: the focus waits; Enter takes ABC.
    QTest::keyClicks(w->TxtKode, QStringLiteral("ABC"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(w->TxtIsi->text(), QStringLiteral("1"));
    QCOMPARE(w->focusWidget(), w->TxtKode);
    QTest::keyClick(w->TxtKode, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), w->TxtJumlah);
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("2"));
    QCOMPARE(w->TxtTotal->text(), QStringLiteral("2000"));
    QCOMPARE(w->TxtTotalIsi->text(), QStringLiteral("2"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    // A second line of the same item counts the first: 2 listed, 2 more of 3 refused.
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("2"));
    QCOMPARE(t.pesan.last().text, QStringLiteral("Jumlah melebihi          \r\njumlah = 1 PCS"));
    QCOMPARE(w->TxtJumlah->text(), QString());
    QCOMPARE(w->focusWidget(), w->TxtJumlah);
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("1"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("3000"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("3000"));

    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(t.pesan.last().title, QStringLiteral("RETUR"));
    QVERIFY(!w->CmdSimpan->isEnabled());
    QVERIFY(!w->TxtKode->isEnabled());
    QCOMPARE(w->focusWidget(), w->CmdCetak);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("14")); // 10 + 3 + 4 bought, 3 back
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 1);
    // F8 again posts nothing and says nothing.
    const qsizetype n = t.pesan.messages.size();
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.messages.size(), n);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 1);
    // F9 prints the saved return, again and again.
    tekan(w, Qt::Key_F9);
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.cetak.jobs.size(), 2);
    QVERIFY(t.cetak.lastLines().contains(QStringLiteral("1:RETUR PEMBELIAN ")));
    QVERIFY(t.cetak.lastLines().contains(QStringLiteral("1:Bayar Tunai | 35:Rp. | 40:3,000,-")));
    // F5: the next return, its number empty until "Auto"; the purchase now shows what went back.
    tekan(w, Qt::Key_F5);
    QVERIFY(w->CmdSimpan->isEnabled());
    QCOMPARE(w->TxtFakturReturBeli->text(), QString());
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtSubTotal->text(), QString());
    ketikFaktur(w, QStringLiteral("INV-T"));
    QCOMPARE(w->LVa->text(0, 3), QStringLiteral("0  (retur: 3)"));
}

void TstBbReturBeli::returKreditMembagi()
{
    Toko t;
    BbReturBeli *w = buka();
    w->TxtFakturReturBeli->setText(QStringLiteral("R-1"));
    ketikFaktur(w, QStringLiteral("INV-K"));
    QCOMPARE(w->TxtSuplierAlamat->text(), QStringLiteral("Jl. Gudang 4"));
    QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("1 MINGGU"));
    QVERIFY(w->TxtHutang->isVisibleTo(w));
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("1"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("0"));
    QCOMPARE(w->TxtHutang->text(), QStringLiteral("1000"));
    w->TxtHutang->selectAll();
    QTest::keyClicks(w->TxtHutang, QStringLiteral("600"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("400"));
    // The timer's recalculation keeps what was typed.
    QTest::qWait(250);
    QCOMPARE(w->TxtHutang->text(), QStringLiteral("600"));
    // More cash than the value is refused before anything is written.
    w->TxtTunai->setText(QStringLiteral("2000"));
    tekan(w, Qt::Key_F8);
    QVERIFY(t.pesan.last().text.contains(QStringLiteral("Total Nilai Retur")));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 0);
    w->TxtTunai->setText(QStringLiteral("400"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("ReturBeliGlobal"),
                                     {"NoRetur", "TotalNilaiRetur", "TotalDibayar", "TotalMengurangiHutang"}),
             (QList<QStringList>{{"R-1", "1000", "400", "600"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Hutang"), {"HutangAwal", "Hutang", "Status"}),
             (QList<QStringList>{{"3400", "3400", "Belum lunas"}}));
}

void TstBbReturBeli::gagalMenyimpanJendelaTetap()
{
    Toko t;
    BbReturBeli *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, QStringLiteral("INV-T"));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    const auto potret = [] {
        QMap<QString, QList<uji::Baris>> p;
        for (const char *n : {"MASTERBARANG", "KeluarMasuk", "PembelianGlobal", "PembelianDetail", "ReturBeliGlobal", "Kas"})
            p.insert(QLatin1String(n), uji::semuaBaris(QLatin1String(n)));
        return p;
    };
    const auto sebelum = potret();
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    tekan(w, Qt::Key_F8);
    QVERIFY(t.pesan.last().text.contains(QStringLiteral("Retur gagal disimpan")));
    QCOMPARE(potret(), sebelum);
    // The window as it was: its lines, its figures, its number and the save still to do.
    QVERIFY(w->CmdSimpan->isEnabled());
    QVERIFY(w->TxtKode->isEnabled());
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("2000"));
    QCOMPARE(w->TxtFakturReturBeli->text(), QStringLiteral("RTB0000001"));
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 1);
}

void TstBbReturBeli::ditolakSalinanLain()
{
    Toko t;
    BbReturBeli *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, QStringLiteral("INV-K"));
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("3"));
    // Another copy returns three of the four first.
    {
        const QString nama = QStringLiteral("salinan");
        QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(ModVariableGlobal::LokasiDatabase, nama);
        DataReturBeli r = ReturBeli::baru(QDate(2023, 8, 24), QStringLiteral("KECIL"));
        r.noRetur = QStringLiteral("RTB0000099");
        ReturBeli::aturFaktur(r, QStringLiteral("INV-K"), lain);
        ReturBeli::aturKode(r, QStringLiteral("ABC"), lain);
        ReturBeli::aturJumlah(r, QStringLiteral("3"));
        ReturBeli::tambahBaris(r);
        QCOMPARE(int(ReturBeli::simpan(r, Pemilik, lain).cek), int(ReturBeli::Cek::Lengkap));
        lain = QSqlDatabase();
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }
    const QList<uji::Baris> stok = uji::semuaBaris(QStringLiteral("MASTERBARANG"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Jumlah melebihi          \r\njumlah = 1 PCS"));
    QCOMPARE(uji::semuaBaris(QStringLiteral("MASTERBARANG")), stok);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 1);
    QVERIFY(w->CmdSimpan->isEnabled());
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtFakturReturBeli->text(), QStringLiteral("RTB0000001"));
}

void TstBbReturBeli::tersimpanTetapBarisnya()
{
    Toko t;
    BbReturBeli *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, QStringLiteral("INV-T"));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    const qsizetype n = t.pesan.messages.size();
    // The right press on the saved return's line pops up no menu, Delete asks nothing, and the
    // menu's command removes nothing.
    const QPoint baris = w->LV1->visualRect(w->LV1->model()->index(0, 1)).center();
    QTest::mouseClick(w->LV1->viewport(), Qt::RightButton, {}, baris);
    QVERIFY(!w->mnuMenu->isVisible());
    w->LV1->setCurrentRow(0);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    w->mnuHapus->trigger();
    QCOMPARE(t.pesan.messages.size(), n);
    QCOMPARE(w->LV1->itemCount(), 1);
    // F9 prints the return that is stored.
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.pesan.messages.size(), n);
    QCOMPARE(t.cetak.jobs.size(), 1);
    QVERIFY(t.cetak.lastLines().join(u'\n').contains(QStringLiteral("Sabun Cair")));
}

void TstBbReturBeli::pemilihFaktur()
{
    Toko t;
    BbReturBeli *w = buka();
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    BbReturBeliBarang *p = BbReturBeliBarang::Get();
    QVERIFY(p && p->isVisible());
    QVERIFY(!w->isEnabled());
    QCOMPARE(p->LV1->itemCount(), 2);
    // A "%" typed is a "%": no purchase holds one.
    QTest::keyClicks(p->TxtCari, QStringLiteral("%"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->itemCount(), 0);
    // Across the border of the supplier's code and name; Enter in the list chooses.
    p->TxtCari->clear();
    QTest::keyClicks(p->TxtCari, QStringLiteral("sup1pt"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->itemCount(), 1);
    QCOMPARE(p->focusWidget(), p->LV1);
    QTest::keyClick(p->LV1, Qt::Key_Return);
    QVERIFY(!BbReturBeliBarang::IsLoaded());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->TxtFaktur->text(), QStringLiteral("INV-K"));
    QCOMPARE(w->TxtFaktur2->text(), QStringLiteral("INV-K"));
    QCOMPARE(w->LVa->itemCount(), 1);
    // Esc closes the picker without a choice; the number stays.
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    QTest::keyClick(BbReturBeliBarang::Get()->TxtCari, Qt::Key_Escape);
    QVERIFY(!BbReturBeliBarang::IsLoaded());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->TxtFaktur->text(), QStringLiteral("INV-K"));
}

void TstBbReturBeli::hapusBaris()
{
    Toko t;
    BbReturBeli *w = buka();
    ketikFaktur(w, QStringLiteral("INV-T"));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("1"));
    QCOMPARE(w->LV1->itemCount(), 2);
    w->LV1->setFocus();
    w->LV1->setCurrentRow(0);
    t.pesan.answerNext(Answer::No);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    QCOMPARE(t.pesan.last().text, QStringLiteral("Sabun Cair") + QString(22, u' '));
    QCOMPARE(t.pesan.last().title, QStringLiteral("Batalkan Retur Pembelian"));
    QCOMPARE(t.pesan.last().defaultButton, 1);
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    w->LV1->setFocus();
    w->LV1->setCurrentRow(0);
    t.pesan.answerNext(Answer::Yes);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, 0), QStringLiteral("2."));
    QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("1000"));
}

void TstBbReturBeli::cetakSebelumSimpanDanUkuran()
{
    Toko t;
    BbReturBeli *w = buka();
    // The print command makes the save's checks.
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.pesan.last().text, QStringLiteral("   Isikan nomor faktur retur     "));
    QCOMPARE(w->focusWidget(), w->TxtFakturReturBeli);
    QCOMPARE(t.cetak.jobs.size(), 0);
    w->TxtFakturReturBeli->setText(QStringLiteral("R-9"));
    ketikFaktur(w, QStringLiteral("INV-X"));
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.pesan.last().text,
             QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    "));
    QCOMPARE(w->focusWidget(), w->TxtFaktur);
    w->TxtFaktur->setText(QStringLiteral("INV-T"));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    // Chosen from the list: stored under the return's key, and printed in that size before saving.
    w->TxtStruk->setCurrentIndex(1);
    Q_EMIT w->TxtStruk->activated(1);
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("ReturBeli"), QString()),
             QStringLiteral("SEDANG"));
    QCOMPARE(w->focusWidget(), w->CmdCetak);
    QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
    QCOMPARE(t.cetak.jobs.size(), 1);
    QCOMPARE(t.cetak.jobs.at(0)->items.at(0).font.size, 10.0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 0);
    // No printer: told, and nothing said of a save that has not happened.
    t.cetak.failure = QStringLiteral("tidak ada printer");
    QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
    QVERIFY(t.pesan.last().text.startsWith(QStringLiteral("Struk tidak dapat dicetak")));
    QVERIFY(!t.pesan.last().text.contains(QStringLiteral("tersimpan")));
    t.cetak.failure.clear();
    // The next new return shows the stored size.
    tekan(w, Qt::Key_F5);
    QCOMPARE(w->TxtStruk->currentText(), QStringLiteral("SEDANG"));
}

void TstBbReturBeli::daftarRetur()
{
    Toko t;
    // Two returns saved through the window: one of the cash purchase, one of the credit purchase.
    BbReturBeli *w = buka();
    w->TxtFakturReturBeli->setText(QStringLiteral("R-1"));
    ketikFaktur(w, QStringLiteral("INV-T"));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    tekan(w, Qt::Key_F8);
    tekan(w, Qt::Key_F5);
    w->TxtFakturReturBeli->setText(QStringLiteral("R-2"));
    ketikFaktur(w, QStringLiteral("INV-K"));
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("2"));
    tekan(w, Qt::Key_F8);
    BbReturBeli::Unload();

    QTest::mouseClick(BbBeli0::Get()->CmdReturBeliTabel, Qt::LeftButton);
    BbReturBeliTabel *d = BbReturBeliTabel::Get();
    QVERIFY(d && FrmUtama::Get()->anak().contains(d));
    QCOMPARE(d->TxtTanggal1->date(), QDate(2023, 7, 25));
    QCOMPARE(d->TxtTanggal2->date(), QDate(2023, 8, 24));
    QCOMPARE(uji::kolom(d->LV1->rows().mid(0, d->LV1->itemCount()), 1), (QStringList{"R-1", "R-2"}));
    QCOMPARE(d->LV1->text(0, 8), QStringLiteral("non Hutang"));
    QCOMPARE(d->LV1->text(1, 5), QStringLiteral("PT Sumber Rejeki"));
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("4,000"));
    QCOMPARE(d->TxtTotalDibayar->text(), QStringLiteral("2,000"));
    QCOMPARE(d->TxtTotalMengurangiHutang->text(), QStringLiteral("2,000"));
    QCOMPARE(d->TxtCari->text(), QStringLiteral("Cari..."));
    // A search over every date, "_" standing for itself; then a date picked brings the dates back.
    d->TxtCari->clear();
    QTest::keyClicks(d->TxtCari, QStringLiteral("R_2"));
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    QCOMPARE(d->LV1->itemCount(), 0);
    d->TxtCari->clear();
    QTest::keyClicks(d->TxtCari, QStringLiteral("2inv-k"));
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    QCOMPARE(d->LV1->itemCount(), 1);
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("2,000"));
    d->TxtTanggal1->setDate(QDate(2023, 8, 25));
    QCOMPARE(d->LV1->itemCount(), 0);
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("0"));
    d->TxtTanggal1->setDate(QDate(2023, 8, 24));
    QCOMPARE(d->LV1->itemCount(), 2);
    // A double click opens nothing; Keluar unloads it.
    d->pilih();
    QVERIFY(!BbReturBeli::IsLoaded());
    d->CmdKeluar_Click();
    QVERIFY(!BbReturBeliTabel::IsLoaded());
}

void TstBbReturBeli::kolomDaftar()
{
    Toko t;
    BbReturBeli *w = buka();
    // The same nine columns in both lists but for the price's head; only the number is unseen.
    QStringList kepala[2];
    for (int l = 0; l < 2; ++l) {
        const platform::StripedList *daftar = l == 0 ? w->LVa : w->LV1;
        for (int i = 0; i < daftar->model()->columnCount(); ++i)
            kepala[l] << daftar->model()->headerData(i, Qt::Horizontal).toString()
                             + (daftar->isColumnHidden(i) ? QStringLiteral("-") : QString());
    }
    QCOMPARE(kepala[0], (QStringList{"NO-", "Kode", "Nama", "Jumlah", "Satuan", "Isi", "TotalIsi", "HargaBersih", "Total"}));
    QCOMPARE(kepala[1], (QStringList{"NO-", "Kode", "Nama", "Jumlah", "Satuan", "Isi", "TotalIsi", "HargaBeli", "Total"}));
    // The date as the purchase return shows it.
    QCOMPARE(w->TxtTanggal->displayFormat(), QStringLiteral("dd-MM-yyyy"));
}

QTEST_MAIN(TstBbReturBeli)
#include "tst_bbreturbeli.moc"
