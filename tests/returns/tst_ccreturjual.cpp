// The sales return window as the operator uses it: opened from the sales menu owned by the main
// window, a number drawn, the sale typed, items and quantities entered, the split shown, saved
// with F8 and printed with F9; a failure of the posting that leaves the window as it was; a save
// another copy's return refuses and a quantity the codec refuses, both told with the input kept;
// a saved return whose lines survive the right press and the Delete key and print; the invoice
// picker; the line delete question; Esc; the receipt size the till shares; a failed read of the
// code box's lookup, of the picker and of the returns list told, not shown as an empty answer;
// the two lists' columns with the unseen ones the lines carry.
#include "../till/DataUji.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "returns/sales/CcReturJual.h"
#include "returns/sales/CcReturJualBarang.h"
#include "returns/sales/CcReturJualTabel.h"
#include "sales/CcJual0.h"
#include "shell/FrmUtama.h"
#include "till/PenjualanKasir.h"
#include "till/PihakKasir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

using platform::Answer;

namespace {

const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

struct Toko
{
    uji::Kasir kasir;
    testing::PrintLog cetak;
    QString tunai, kredit;

    Toko()
    {
        uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
        uji::tambahBarang(QStringLiteral("ABCD"), QStringLiteral("Sabun Cair"), 2000, 2500, 10);
        uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level, QStringLiteral("0"));
        db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanC = 'True'"));
        tunai = PenjualanKasir::simpan(uji::jual({QStringLiteral("3*ABC"), QStringLiteral("ABCD")}, QStringLiteral("TUNAI"),
                                                 QStringLiteral("10000"), Budi))
                    .faktur;
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 7)));
        kredit = PenjualanKasir::simpan(uji::jual({QStringLiteral("4*ABC")}, QStringLiteral("1 Minggu"), QString(), Budi,
                                                  QStringLiteral("7")))
                     .faktur;
    }
};

CcReturJual *buka()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    QTest::mouseClick(menu->CmdReturJual, Qt::LeftButton);
    return CcReturJual::Get();
}

// The sale typed into its box, then an item and its quantity, Enter in the quantity box.
void ketikFaktur(CcReturJual *w, const QString &faktur)
{
    w->TxtFaktur->setFocus();
    QTest::keyClicks(w->TxtFaktur, faktur);
}
void masukkan(CcReturJual *w, const QString &kode, const QString &jumlah)
{
    QTest::keyClicks(w->TxtKode, kode);
    QTest::keyClicks(w->TxtJumlah, jumlah);
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
}
void tekan(CcReturJual *w, Qt::Key k)
{
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k);
}

// A new return window holding one line of the cash sale (ABCD, 1), numbered by "Auto" and saved
// with F8.
CcReturJual *bukaTersimpan(const Toko &t)
{
    CcReturJual *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    tekan(w, Qt::Key_F8);
    return w;
}

} // namespace

class TstCcReturJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        CcReturJualBarang::Unload();
        CcReturJual::Unload();
        CcReturJualTabel::Unload();
        CcJual0::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dibukaDariMenu();
    void returTunaiDenganTombol();
    void returKreditMembagi();
    void gagalMenyimpanJendelaTetap();
    void ditolakSalinanLain();
    void ketikanDitolak();
    void tersimpanTetapBarisnya();
    void tutupJendelaBertanyaSelamaAdaBaris();
    void pemilihFaktur();
    void bacaGagal();
    void hapusBaris();
    void cetakSebelumSimpanDanUkuran();
    void daftarRetur();
    void kolomDaftar();
};

void TstCcReturJual::dibukaDariMenu()
{
    Toko t;
    CcReturJual *w = buka();
    FrmUtama *utama = FrmUtama::Get();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Retur Penjualan"));
    QCOMPARE(platform::ownerOf(w), utama);
    QVERIFY(!utama->isEnabled());
    // A new return: today's date, nothing drawn, the till's receipt size.
    QCOMPARE(w->TxtTanggal->date(), QDate(2023, 8, 24));
    QCOMPARE(w->TxtFakturReturJual->text(), QString());
    QCOMPARE(w->TxtStruk->currentText(), QStringLiteral("KECIL"));
    // Esc answered No keeps the window; F1 does nothing.
    t.kasir.pesan.answerNext(Answer::No);
    tekan(w, Qt::Key_Escape);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Keluar dari jendela Penjualan ?     "));
    QCOMPARE(t.kasir.pesan.last().defaultButton, 2);
    QVERIFY(CcReturJual::IsLoaded());
    const qsizetype n = t.kasir.pesan.messages.size();
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F6, Qt::Key_F7})
        tekan(w, k);
    QCOMPARE(t.kasir.pesan.messages.size(), n);
    QVERIFY(CcReturJual::IsLoaded());
    // Yes closes it and gives the main window back.
    t.kasir.pesan.answerNext(Answer::Yes);
    tekan(w, Qt::Key_Escape);
    QVERIFY(!CcReturJual::IsLoaded());
    QVERIFY(utama->isEnabled());
    // Without the right the button opens nothing.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanC = 'False'"));
    CcJual0::Get()->CmdReturJual_Click();
    QVERIFY(!CcReturJual::IsLoaded());
}

void TstCcReturJual::returTunaiDenganTombol()
{
    Toko t;
    CcReturJual *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    QCOMPARE(w->TxtFakturReturJual->text(), QStringLiteral("RTJ0000001"));
    // Typed one character at a time: the sale shows at the full number and the focus moves on.
    ketikFaktur(w, t.tunai);
    QCOMPARE(w->TxtFaktur2->text(), t.tunai);
    QCOMPARE(w->TxtPelangganNama->text(), Budi.nama);
    QCOMPARE(w->TxtPelangganAlamat->text(), Budi.alamat);
    QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("TUNAI"));
    QCOMPARE(w->LVa->itemCount(), 2);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    QVERIFY(!w->TxtPiutang->isVisibleTo(w));
    // ABC is a line, though ABCD continues it: the typing stops at ABC, the focus in the quantity.
    QTest::keyClick(w->TxtKode, Qt::Key_A);
    QTest::keyClick(w->TxtKode, Qt::Key_B);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    QTest::keyClick(w->TxtKode, Qt::Key_C);
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(w->focusWidget(), w->TxtJumlah);
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("2"));
    QCOMPARE(w->TxtTotal->text(), QStringLiteral("3000"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("5500"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("5500"));

    tekan(w, Qt::Key_F8);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(t.kasir.pesan.last().title, QStringLiteral("RETUR"));
    // The sixteen entry controls are disabled; new, print and the size stay.
    const QList<QWidget *> isian{w->TxtTanggal, w->TxtFakturReturJual, w->TxtFaktur, w->LVa, w->TxtKode, w->TxtNama,
                                 w->TxtJumlah, w->TxtSatuan, w->TxtHargaBersih, w->TxtTotal, w->LV1, w->TxtTunai,
                                 w->TxtPiutang, w->CmdSimpan, w->CmdNoReturAuto, w->CmdNoFakturBrowse};
    for (QWidget *k : isian)
        QVERIFY2(!k->isEnabled(), qPrintable(k->objectName()));
    for (QWidget *k : std::initializer_list<QWidget *>{w->CmdBaru, w->CmdCetak, w->TxtStruk})
        QVERIFY(k->isEnabled());
    QCOMPARE(w->focusWidget(), w->CmdCetak);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5")); // 10 - 3 - 4 sold, 2 back
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 1);
    // F8 again posts nothing and says nothing.
    const qsizetype n = t.kasir.pesan.messages.size();
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.kasir.pesan.messages.size(), n);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 1);
    // F9 prints the saved return, again and again.
    tekan(w, Qt::Key_F9);
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.cetak.jobs.size(), 2);
    QVERIFY(t.cetak.lastLines().contains(QStringLiteral("1:RETUR PENJUALAN ")));
    QVERIFY(t.cetak.lastLines().contains(QStringLiteral("1:Bayar Tunai | 35:Rp. | 40:5,500,-")));
    // F5: the next return, its number empty until "Auto".
    tekan(w, Qt::Key_F5);
    for (QWidget *k : isian)
        QVERIFY(k->isEnabled());
    QCOMPARE(w->TxtFakturReturJual->text(), QString());
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtSubTotal->text(), QString());
}

void TstCcReturJual::returKreditMembagi()
{
    Toko t;
    CcReturJual *w = buka();
    w->TxtFakturReturJual->setText(QStringLiteral("R-1"));
    ketikFaktur(w, t.kredit);
    QVERIFY(w->TxtPiutang->isVisibleTo(w));
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("1"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("0"));
    QCOMPARE(w->TxtPiutang->text(), QStringLiteral("1500"));
    w->TxtTunai->selectAll();
    QTest::keyClicks(w->TxtTunai, QStringLiteral("500"));
    QCOMPARE(w->TxtPiutang->text(), QStringLiteral("1000"));
    // The timer's recalculation keeps what was typed.
    QTest::qWait(250);
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("500"));
    // More cash than the value is refused before anything is written.
    w->TxtTunai->setText(QStringLiteral("2000"));
    tekan(w, Qt::Key_F8);
    QVERIFY(t.kasir.pesan.last().text.contains(QStringLiteral("Total Nilai Retur")));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 0);
    w->TxtTunai->setText(QStringLiteral("500"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("ReturJualGlobal"),
                                     {"NoRetur", "TotalNilaiRetur", "TotalDibayar", "TotalMengurangiPiutang"}),
             (QList<QStringList>{{"R-1", "1500", "500", "1000"}}));
}

void TstCcReturJual::gagalMenyimpanJendelaTetap()
{
    Toko t;
    CcReturJual *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    const QMap<QString, QList<uji::Baris>> sebelum = [] {
        QMap<QString, QList<uji::Baris>> p;
        for (const char *n : {"MASTERBARANG", "KeluarMasuk", "PenjualanGlobal", "PenjualanDetail", "ReturJualGlobal",
                              "ReturJualDetail", "Kas"})
            p.insert(QLatin1String(n), uji::semuaBaris(QLatin1String(n)));
        return p;
    }();
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    tekan(w, Qt::Key_F8);
    QVERIFY(t.kasir.pesan.last().text.contains(QStringLiteral("Retur gagal disimpan")));
    for (auto it = sebelum.cbegin(); it != sebelum.cend(); ++it)
        QCOMPARE(uji::semuaBaris(it.key()), it.value());
    // The window as it was: its lines, its figures, its number and the save still to do.
    QVERIFY(w->CmdSimpan->isEnabled());
    QVERIFY(w->TxtKode->isEnabled());
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("2500"));
    QCOMPARE(w->TxtFakturReturJual->text(), QStringLiteral("RTJ0000001"));
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualDetail")), 1);
}

void TstCcReturJual::ditolakSalinanLain()
{
    Toko t;
    CcReturJual *w = buka();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    // Another copy returns the same line first.
    {
        const QString nama = QStringLiteral("salinan");
        QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(ModVariableGlobal::LokasiDatabase, nama);
        DataReturJual r = ReturJual::baru(QDate(2023, 8, 24));
        r.noRetur = QStringLiteral("RTJ0000099");
        ReturJual::aturFaktur(r, t.tunai, lain);
        ReturJual::aturKode(r, QStringLiteral("ABCD"), lain);
        ReturJual::aturJumlah(r, QStringLiteral("1"));
        ReturJual::tambahBaris(r);
        QCOMPARE(ReturJual::simpan(r, QStringLiteral("kasir"), lain).cek, ReturJual::Cek::Lengkap);
        lain = QSqlDatabase();
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }
    const QList<uji::Baris> stok = uji::semuaBaris(QStringLiteral("MASTERBARANG"));
    tekan(w, Qt::Key_F8);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Jumlah melebihi          \r\njumlah = 0 PCS"));
    QCOMPARE(uji::semuaBaris(QStringLiteral("MASTERBARANG")), stok);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 1);
    // The window keeps the return as entered, still to be saved.
    QVERIFY(w->CmdSimpan->isEnabled());
    QVERIFY(!w->retur().tersimpan);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtFakturReturJual->text(), QStringLiteral("RTJ0000001"));
    QCOMPARE(w->TxtTunai->text(), QStringLiteral("2500"));
}

void TstCcReturJual::ketikanDitolak()
{
    Toko t;
    CcReturJual *w = buka();
    ketikFaktur(w, t.tunai);
    QTest::keyClicks(w->TxtKode, QStringLiteral("ABCD"));
    const qsizetype n = t.kasir.pesan.messages.size();
    // 0 asks nothing.
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("0"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(t.kasir.pesan.messages.size(), n);
    // A number too large for the codec reads as 0 by the leading-number rule: refused and told,
    // the box keeping what was typed.
    w->TxtJumlah->clear();
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("1e400"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(t.kasir.pesan.last().text, Angka::pesanKetikan(QStringLiteral("Jumlah")));
    QCOMPARE(w->TxtJumlah->text(), QStringLiteral("1e400"));
    QCOMPARE(w->focusWidget(), w->TxtJumlah);
    QCOMPARE(w->LV1->itemCount(), 0);
    // A price typed over the sale's in another script's digits: the price box is named and
    // focused.
    w->TxtJumlah->clear();
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("1"));
    w->TxtHargaBersih->setText(QString::fromUtf8("\u0665\u0660"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(t.kasir.pesan.last().text, Angka::pesanKetikan(QStringLiteral("HargaBersih")));
    QCOMPARE(w->focusWidget(), w->TxtHargaBersih);
    QCOMPARE(w->LV1->itemCount(), 0);
}

void TstCcReturJual::tersimpanTetapBarisnya()
{
    Toko t;
    CcReturJual *w = bukaTersimpan(t);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    const qsizetype n = t.kasir.pesan.messages.size();
    // The right press on the saved return's line pops up no menu, Delete asks nothing, and the
    // menu's command removes nothing.
    const QPoint baris = w->LV1->visualRect(w->LV1->model()->index(0, 1)).center();
    QTest::mouseClick(w->LV1->viewport(), Qt::RightButton, {}, baris);
    QVERIFY(!w->mnuMenu->isVisible());
    w->LV1->setCurrentRow(0);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    w->mnuHapus->trigger();
    QCOMPARE(t.kasir.pesan.messages.size(), n);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->retur().baris.size(), 1);
    // F9 prints the return that is stored.
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.kasir.pesan.messages.size(), n);
    QCOMPARE(t.cetak.jobs.size(), 1);
    QVERIFY(t.cetak.lastLines().contains(QStringLiteral("1:RETUR PENJUALAN ")));
    QVERIFY2(t.cetak.lastLines().join(u'\n').contains(QStringLiteral("Sabun Cair")), qPrintable(t.cetak.lastLines().join(u'\n')));
}

void TstCcReturJual::tutupJendelaBertanyaSelamaAdaBaris()
{
    // Closed by the window manager (the title bar's close box, Alt+F4): with lines not saved it
    // asks as Esc does and No keeps everything; without lines, or once saved, it closes at once.
    Toko t;
    const auto tutupOlehPengelola = [](QWidget *w) {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
    };
    CcReturJual *w = buka();
    tutupOlehPengelola(w);
    QVERIFY(!CcReturJual::IsLoaded());
    QVERIFY(t.kasir.pesan.messages.isEmpty());

    w = buka();
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    QCOMPARE(w->LV1->itemCount(), 1);
    const qsizetype n = t.kasir.pesan.messages.size();
    t.kasir.pesan.answerNext(Answer::No);
    tutupOlehPengelola(w);
    QCOMPARE(t.kasir.pesan.messages.size(), n + 1);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Keluar dari jendela Penjualan ?     "));
    QCOMPARE(t.kasir.pesan.last().defaultButton, 2);
    QCOMPARE(t.kasir.pesan.last().parent.data(), w);
    QVERIFY(CcReturJual::IsLoaded() && w->isVisible());
    QCOMPARE(w->LV1->itemCount(), 1);
    QVERIFY(!FrmUtama::Get()->isEnabled());
    t.kasir.pesan.answerNext(Answer::Yes);
    tutupOlehPengelola(w);
    QVERIFY(!CcReturJual::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());

    w = bukaTersimpan(t);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Transaksi retur berhasil disimpan  "));
    const qsizetype m = t.kasir.pesan.messages.size();
    tutupOlehPengelola(w);
    QVERIFY(!CcReturJual::IsLoaded());
    QCOMPARE(t.kasir.pesan.messages.size(), m);
}

void TstCcReturJual::bacaGagal()
{
    Toko t;
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanD = 'True'"));
    CcReturJual *w = buka();
    // The code box's lookup cannot read the sale's lines: told once while it keeps failing, the
    // box keeping what was typed and nothing of an earlier code left to add.
    ketikFaktur(w, t.tunai);
    QTest::keyClicks(w->TxtKode, QStringLiteral("ABC"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    db::execute(QStringLiteral("ALTER TABLE PenjualanDetail RENAME TO PenjualanDetailLain"));
    const qsizetype sebelum = t.kasir.pesan.messages.size();
    QTest::keyClicks(w->TxtKode, QStringLiteral("D"));
    QCOMPARE(t.kasir.pesan.messages.size(), sebelum + 1);
    QVERIFY(t.kasir.pesan.last().text.contains(QStringLiteral("Data penjualan gagal dibaca")));
    QCOMPARE(w->TxtKode->text(), QStringLiteral("ABCD"));
    QCOMPARE(w->TxtNama->text(), QString());
    QTest::keyClick(w->TxtKode, Qt::Key_Backspace);
    QCOMPARE(t.kasir.pesan.messages.size(), sebelum + 1);
    db::execute(QStringLiteral("ALTER TABLE PenjualanDetailLain RENAME TO PenjualanDetail"));
    QTest::keyClicks(w->TxtKode, QStringLiteral("D"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Sabun Cair"));
    // The picker cannot read the sales: told, not an empty list for an answer.
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalLain"));
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    CcReturJualBarang *p = CcReturJualBarang::Get();
    QVERIFY(t.kasir.pesan.last().text.contains(QStringLiteral("Daftar tidak dapat dibaca")));
    QCOMPARE(p->LV1->itemCount(), 0);
    const qsizetype n = t.kasir.pesan.messages.size();
    QTest::keyClicks(p->TxtCari, QStringLiteral("x"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(t.kasir.pesan.messages.size(), n + 1);
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobalLain RENAME TO PenjualanGlobal"));
    p->TxtCari->clear();
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->itemCount(), 2);
    QTest::keyClick(p->TxtCari, Qt::Key_Escape);
    CcReturJual::Unload();

    // The returns list: told once, however often it is activated, its totals blank, not 0.
    db::execute(QStringLiteral("ALTER TABLE ReturJualGlobal RENAME TO ReturJualGlobalLain"));
    QTest::mouseClick(CcJual0::Get()->CmdReturJualTabel, Qt::LeftButton);
    CcReturJualTabel *d = CcReturJualTabel::Get();
    QVERIFY(t.kasir.pesan.last().text.contains(QStringLiteral("Daftar tidak dapat dibaca")));
    const qsizetype m = t.kasir.pesan.messages.size();
    QCOMPARE(d->LV1->itemCount(), 0);
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QString());
    QCOMPARE(d->TxtTotalMengurangiPiutang->text(), QString());
    d->IsiLV1();
    QCOMPARE(t.kasir.pesan.messages.size(), m);
    db::execute(QStringLiteral("ALTER TABLE ReturJualGlobalLain RENAME TO ReturJualGlobal"));
    d->IsiLV1();
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("0"));
    // Failing again after a read succeeded is told again.
    db::execute(QStringLiteral("ALTER TABLE ReturJualGlobal RENAME TO ReturJualGlobalLain"));
    d->IsiLV1();
    QCOMPARE(t.kasir.pesan.messages.size(), m + 1);
    db::execute(QStringLiteral("ALTER TABLE ReturJualGlobalLain RENAME TO ReturJualGlobal"));
}

void TstCcReturJual::pemilihFaktur()
{
    Toko t;
    CcReturJual *w = buka();
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    CcReturJualBarang *p = CcReturJualBarang::Get();
    QVERIFY(p && p->isVisible());
    QVERIFY(!w->isEnabled());
    QCOMPARE(p->LV1->itemCount(), 2);
    // A "%" typed is a "%": no sale holds one.
    QTest::keyClicks(p->TxtCari, QStringLiteral("%"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->itemCount(), 0);
    // The credit term's name finds the credit sale; Enter in the list chooses it.
    p->TxtCari->clear();
    QTest::keyClicks(p->TxtCari, QStringLiteral("minggu"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->itemCount(), 1);
    QCOMPARE(p->focusWidget(), p->LV1);
    QTest::keyClick(p->LV1, Qt::Key_Return);
    QVERIFY(!CcReturJualBarang::IsLoaded());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    QCOMPARE(w->TxtFaktur2->text(), t.kredit);
    QCOMPARE(w->LVa->itemCount(), 1);
    // Esc closes the picker without a choice; the number stays.
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    QTest::keyClick(CcReturJualBarang::Get()->TxtCari, Qt::Key_Escape);
    QVERIFY(!CcReturJualBarang::IsLoaded());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    // Ctrl+Alt+K keeps it open, Ctrl+P goes to the list, Alt+K closes it; the box keeps its text.
    QTest::mouseClick(w->CmdNoFakturBrowse, Qt::LeftButton);
    p = CcReturJualBarang::Get();
    QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(CcReturJualBarang::IsLoaded());
    QTest::keyClick(p->TxtCari, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(p->focusWidget(), p->LV1);
    QTest::keyClick(p->LV1, Qt::Key_K, Qt::AltModifier);
    QVERIFY(!CcReturJualBarang::IsLoaded());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    // A click on a line of the sale puts its code into the code box, which looks it up.
    QTest::mouseClick(w->LVa->viewport(), Qt::LeftButton, {}, w->LVa->visualRect(w->LVa->model()->index(0, 1)).center());
    QCOMPARE(w->TxtKode->text(), QStringLiteral("ABC"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(w->focusWidget(), w->TxtJumlah);
}

void TstCcReturJual::hapusBaris()
{
    Toko t;
    CcReturJual *w = buka();
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    QTest::keyClicks(w->TxtKode, QStringLiteral("ABC"));
    QTest::keyClick(w->TxtKode, Qt::Key_Return);
    QTest::keyClicks(w->TxtJumlah, QStringLiteral("1"));
    QTest::keyClick(w->TxtJumlah, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 2);
    w->LV1->setFocus();
    w->LV1->setCurrentRow(0);
    t.kasir.pesan.answerNext(Answer::No);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("Sabun Cair") + QString(22, u' '));
    QCOMPARE(t.kasir.pesan.last().title, QStringLiteral("Batalkan Penjualan"));
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->focusWidget(), w->TxtKode);
    w->LV1->setFocus();
    w->LV1->setCurrentRow(0);
    t.kasir.pesan.answerNext(Answer::Yes);
    QTest::keyClick(w->LV1, Qt::Key_Delete);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, 0), QStringLiteral("2."));
    QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("1500"));
}

void TstCcReturJual::cetakSebelumSimpanDanUkuran()
{
    Toko t;
    CcReturJual *w = buka();
    // The print command makes the save's checks.
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("   Isikan nomor faktur retur     "));
    QCOMPARE(w->focusWidget(), w->TxtFakturReturJual);
    QCOMPARE(t.cetak.jobs.size(), 0);
    w->TxtFakturReturJual->setText(QStringLiteral("R-9"));
    ketikFaktur(w, t.tunai);
    tekan(w, Qt::Key_F9);
    QCOMPARE(t.kasir.pesan.last().text, QStringLiteral("   daftar barang yang akan diretur silakan diisi     "));
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    // Chosen from the list: stored under the till's key, and printed in that size before saving.
    w->TxtStruk->setCurrentIndex(1);
    Q_EMIT w->TxtStruk->activated(1);
    QCOMPARE(PihakKasir::bacaStruk().varian, QStringLiteral("SEDANG"));
    QCOMPARE(w->focusWidget(), w->CmdCetak);
    QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
    QCOMPARE(t.cetak.jobs.size(), 1);
    QCOMPARE(t.cetak.jobs.at(0)->items.at(0).font.size, 8.0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 0);
    // No printer: told, and nothing said of a save that has not happened.
    t.cetak.failure = QStringLiteral("tidak ada printer");
    QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
    QVERIFY(t.kasir.pesan.last().text.startsWith(QStringLiteral("Struk tidak dapat dicetak")));
    QVERIFY(!t.kasir.pesan.last().text.contains(QStringLiteral("tersimpan")));
}

void TstCcReturJual::daftarRetur()
{
    Toko t;
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanD = 'True'"));
    // Two returns saved through the window: one of the cash sale, one of the credit sale.
    CcReturJual *w = buka();
    w->TxtFakturReturJual->setText(QStringLiteral("R-1"));
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    tekan(w, Qt::Key_F8);
    tekan(w, Qt::Key_F5);
    w->TxtFakturReturJual->setText(QStringLiteral("R-2"));
    ketikFaktur(w, t.kredit);
    masukkan(w, QStringLiteral("ABC"), QStringLiteral("2"));
    tekan(w, Qt::Key_F8);
    CcReturJual::Unload();

    QTest::mouseClick(CcJual0::Get()->CmdReturJualTabel, Qt::LeftButton);
    CcReturJualTabel *d = CcReturJualTabel::Get();
    QVERIFY(d && FrmUtama::Get()->anak().contains(d));
    QCOMPARE(d->TxtTanggal1->date(), QDate(2023, 7, 25));
    QCOMPARE(d->TxtTanggal2->date(), QDate(2023, 8, 24));
    QCOMPARE(uji::kolom(d->LV1->rows().mid(0, d->LV1->itemCount()), 1), (QStringList{"R-1", "R-2"}));
    QCOMPARE(d->LV1->text(0, 8), QStringLiteral("non piutang"));
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("5,500"));
    QCOMPARE(d->TxtTotalDibayar->text(), QStringLiteral("2,500"));
    QCOMPARE(d->TxtTotalMengurangiPiutang->text(), QStringLiteral("3,000"));
    QCOMPARE(d->TxtCari->text(), QStringLiteral("Cari..."));
    // A search over every date, then a date picked brings the date list back.
    d->TxtCari->clear();
    QTest::keyClicks(d->TxtCari, QStringLiteral("R-2"));
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    QCOMPARE(d->LV1->itemCount(), 1);
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("3,000"));
    d->TxtTanggal1->setDate(QDate(2023, 8, 25));
    QCOMPARE(d->LV1->itemCount(), 0);
    QCOMPARE(d->TxtTotalNilaiRetur->text(), QStringLiteral("0"));
    d->TxtTanggal1->setDate(QDate(2023, 8, 24));
    QCOMPARE(d->LV1->itemCount(), 2);
    // The resize rule: the list W - 500 by H - 2700, "Keluar" and the search box at H - 1000.
    d->resize(1200, 700);
    const int W = 1200 * 15, H = 700 * 15;
    QVERIFY(qAbs(d->LV1->height() - platform::px(H - 2700)) <= 1);
    QVERIFY(qAbs(d->LV1->width() - platform::px(W - 500)) <= 1);
    QVERIFY(qAbs(d->CmdKeluar->x() - platform::px(W - 1600)) <= 1);
    QVERIFY(qAbs(d->TxtCari->x() - platform::px((W - (W / 3 - 1000)) / 2)) <= 1);
    for (QWidget *k : std::initializer_list<QWidget *>{d->CmdKeluar, d->TxtCari})
        QVERIFY(qAbs(k->y() - platform::px(H - 1000)) <= 1);
    // A double click opens nothing; Keluar unloads it.
    d->pilih();
    QVERIFY(!CcReturJual::IsLoaded());
    d->CmdKeluar_Click();
    QVERIFY(!CcReturJualTabel::IsLoaded());
}

namespace {

// The heads of a list's columns, "-" after one kept out of sight.
QStringList kepala(const platform::StripedList *l)
{
    QStringList k;
    for (int i = 0; i < l->model()->columnCount(); ++i)
        k << l->model()->headerData(i, Qt::Horizontal).toString() + (l->isColumnHidden(i) ? QStringLiteral("-") : QString());
    return k;
}

} // namespace

void TstCcReturJual::kolomDaftar()
{
    Toko t;
    CcReturJual *w = buka();
    // The sale's lines carry what was returned and the unit profit unseen; the return lines the
    // unit profit.
    QCOMPARE(kepala(w->LVa), (QStringList{"NO-", "Kode", "Nama", "Jumlah", "Satuan", "HargaBersih", "Total", "JumlahRetur-",
                                          "-"}));
    QCOMPARE(kepala(w->LV1), (QStringList{"NO-", "Kode", "Nama", "Jumlah", "Satuan", "HargaBersih", "Total", "-"}));
    QVERIFY(w->TxtLabaPerunit->isHidden());
    ketikFaktur(w, t.tunai);
    masukkan(w, QStringLiteral("ABCD"), QStringLiteral("1"));
    QCOMPARE(w->LVa->text(1, 8), QStringLiteral("500"));
    QCOMPARE(w->LV1->text(0, 7), QStringLiteral("500"));
}

QTEST_MAIN(TstCcReturJual)
#include "tst_ccreturjual.moc"
