// The cancel window: opened from the sales list on the selected sale, its lines listed as the
// number changes; "HAPUS" asks first, tells after the commit only of the steps that changed a row,
// empties itself and has the list refilled; an empty number, a "No", a number of no sale, an
// operator who lost the right while the window was open and a read cut short change nothing.
#include "../till/DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "posting/Buku.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/DaftarPenjualan.h"
#include "sales/HapusPenjualan.h"
#include "shell/FrmUtama.h"
#include "till/PenjualanKasir.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

struct Toko
{
    uji::Kasir kasir;
    QString tunai, kredit;

    Toko()
    {
        uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
        uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level);
        db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = 'True'"));
        tunai = PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000")))
                    .faktur;
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 7)));
        kredit = PenjualanKasir::simpan(uji::jual({QStringLiteral("3*ABC")}, QStringLiteral("1 Minggu"), QString(), Budi,
                                                  QStringLiteral("7")))
                     .faktur;
    }
};

// The sales list of the day with the credit sale selected, and the cancel window opened on it.
CcJualHapus *buka(const QString &faktur)
{
    FrmUtama::Load()->show();
    CcJualTabel *w = FrmUtama::Fokus<CcJualTabel>();
    for (int i = 0; i < w->LV1->itemCount(); ++i)
        if (w->LV1->text(i, DaftarPenjualan::KolFaktur) == faktur)
            w->LV1->setCurrentRow(i);
    QTest::mouseClick(w->CmdHapus, Qt::LeftButton);
    return CcJualHapus::Get();
}

QStringList fakturDaftar()
{
    QStringList f;
    const CcJualTabel *w = CcJualTabel::Get();
    for (int i = 0; i < w->LV1->itemCount(); ++i)
        f << w->LV1->text(i, DaftarPenjualan::KolFaktur);
    return f;
}

} // namespace

class TstCcJualHapus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        CcJualHapus::Unload();
        CcJualTabelDetail::Unload();
        CcJualTabel::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void batalKredit();
    void tidakMengubahApaPun();
    void bacaGagalSekali();
    void bacaTerputus();
    void dibatalkanSalinanLain();
    void tabPindahKeKontrolBerikut();
};

void TstCcJualHapus::batalKredit()
{
    Toko t;
    CcJualHapus *w = buka(t.kredit);
    QVERIFY(w->Text1->toPlainText().startsWith(
        QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda pilih.\n")));
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, 1), QStringLiteral("ABC"));
    QCOMPARE(w->LV1->text(0, 3), QStringLiteral("3"));
    // Another number typed: its lines at each keystroke.
    w->TxtFaktur->setText(t.tunai);
    QCOMPARE(w->LV1->text(0, 3), QStringLiteral("1"));
    w->TxtFaktur->setText(t.kredit);

    // Every box stands over the cancel window that asks, not over the main window that owns it,
    // even while the main window is the active one.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWindowSystemInterface::handleWindowActivated(FrmUtama::Get()->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), FrmUtama::Get());
    t.kasir.pesan.answerNext(platform::Answer::Yes);
    QTest::mouseClick(w->CmdHapus, Qt::LeftButton);
    // The question, then a box for each step that changed a row: a credit sale has no cash row.
    QCOMPARE(t.kasir.pesan.texts(),
             (QStringList{"Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?",
                          "Piutang dengan nomor faktur yang dipilih berhasil dihapus  ",
                          "PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  ",
                          "PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  "}));
    for (const platform::Message &m : std::as_const(t.kasir.pesan.messages))
        QCOMPARE(m.parent.data(), w);
    QCOMPARE(t.kasir.pesan.messages.first().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
    QCOMPARE(uji::semuaBaris(QStringLiteral("Piutang")).at(0).value("Piutang").toString(), QStringLiteral("0"));
    // The window stays open, empty; the list no longer shows the sale.
    QVERIFY(w->isVisible());
    QCOMPARE(w->TxtFaktur->text(), QString());
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(fakturDaftar(), QStringList{t.tunai});
    // A cash sale typed next: its cash row goes too.
    t.kasir.pesan.clear();
    w->TxtFaktur->setText(t.tunai);
    t.kasir.pesan.answerNext(platform::Answer::Yes);
    w->CmdHapus_Click();
    QCOMPARE(t.kasir.pesan.texts().mid(1, 2), (QStringList{"Kas dengan nomor faktur yang dipilih berhasil dihapus ",
                                                          "PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  "}));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(fakturDaftar(), QStringList{});
}

void TstCcJualHapus::tidakMengubahApaPun()
{
    Toko t;
    posting::tulisKas({QStringLiteral("KAS-1"), QDate(2023, 8, 24), QStringLiteral("Lain-lain"), 500, 0,
                       QStringLiteral("titipan"), QStringLiteral("kasir"), std::nullopt, posting::Pemasukan});
    const auto potret = [] {
        QList<QList<uji::Baris>> p;
        for (const char *tabel : {"MASTERBARANG", "KeluarMasuk", "Kas", "Piutang", "MASTERPELANGGAN", "PenjualanGlobal",
                                  "PenjualanDetail"})
            p << uji::semuaBaris(QLatin1String(tabel));
        return p;
    };
    const auto sebelum = potret();
    CcJualHapus *w = buka(t.kredit);
    // Blanks only: nothing shown.
    w->TxtFaktur->setText(QStringLiteral("   "));
    w->CmdHapus_Click();
    QVERIFY(t.kasir.pesan.messages.isEmpty());
    // "No".
    w->TxtFaktur->setText(t.kredit);
    t.kasir.pesan.answerNext(platform::Answer::No);
    w->CmdHapus_Click();
    QCOMPARE(t.kasir.pesan.messages.size(), 1);
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    QCOMPARE(w->LV1->itemCount(), 1);
    // A manual cash entry's number: told, not asked.
    t.kasir.pesan.clear();
    w->TxtFaktur->setText(QStringLiteral("KAS-1"));
    w->CmdHapus_Click();
    QCOMPARE(t.kasir.pesan.texts(), QStringList{"    Tidak ada transaksi penjualan dengan nomor faktur ini.    "});
    // The right taken away while the window is open: refused when the button is pressed.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = 'False'"));
    t.kasir.pesan.clear();
    w->TxtFaktur->setText(t.kredit);
    w->CmdHapus_Click();
    QCOMPARE(t.kasir.pesan.texts(), QStringList{"Anda tidak memiliki hak akses untuk pekerjaan ini."});
    QCOMPARE(potret(), sebelum);
}

void TstCcJualHapus::bacaGagalSekali()
{
    Toko t;
    CcJualHapus *w = buka(t.kredit);
    db::execute(QStringLiteral("ALTER TABLE PenjualanDetail RENAME TO PenjualanDetail_lama"));
    // Each keystroke reads again: the failure is told once, the list empty.
    w->TxtFaktur->setText(QStringLiteral("PJL"));
    w->TxtFaktur->setText(QStringLiteral("PJL2"));
    QCOMPARE(t.kasir.pesan.texts(), QStringList{"    Barang penjualan ini tidak dapat dibaca.    "});
    QCOMPARE(w->LV1->itemCount(), 0);
    // Told again after a read that worked.
    db::execute(QStringLiteral("ALTER TABLE PenjualanDetail_lama RENAME TO PenjualanDetail"));
    w->TxtFaktur->setText(t.kredit);
    QCOMPARE(w->LV1->itemCount(), 1);
    db::execute(QStringLiteral("ALTER TABLE PenjualanDetail RENAME TO PenjualanDetail_lama"));
    w->TxtFaktur->setText(QStringLiteral("PJL"));
    QCOMPARE(t.kasir.pesan.messages.size(), 2);
}

// A read cut short at its second row (an interrupted statement): the line list shows the failure
// and no line rather than the first one; the cancel whose line read is cut is refused with the
// window's message and nothing written, the number and the lines kept.
void TstCcJualHapus::bacaTerputus()
{
    Toko t;
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 2000, 2500, 5);
    const QString dua =
        PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC"), QStringLiteral("2*XYZ")}, QStringLiteral("TUNAI"),
                                         QStringLiteral("10000")))
            .faktur;
    const auto potret = [] {
        QList<QList<uji::Baris>> p;
        for (const char *tabel : {"MASTERBARANG", "KeluarMasuk", "Kas", "PenjualanGlobal", "PenjualanDetail"})
            p << uji::semuaBaris(QLatin1String(tabel));
        return p;
    };
    const auto sebelum = potret();
    CcJualHapus *w = buka(dua);
    QCOMPARE(w->LV1->itemCount(), 2);
    {
        testing::BacaTerputus putus(QStringLiteral("SELECT Kode, Nama, Jumlah, Satuan"));
        w->TxtFaktur->clear();
        w->TxtFaktur->setText(dua);
        QCOMPARE(putus.terputus(), 1);
    }
    QCOMPARE(t.kasir.pesan.texts(), QStringList{"    Barang penjualan ini tidak dapat dibaca.    "});
    QCOMPARE(w->LV1->itemCount(), 0);

    w->TxtFaktur->clear();
    w->TxtFaktur->setText(dua);
    QCOMPARE(w->LV1->itemCount(), 2);
    t.kasir.pesan.clear();
    testing::BacaTerputus putus(QStringLiteral("SELECT Kode, Nama, Jumlah FROM PenjualanDetail"));
    t.kasir.pesan.answerNext(platform::Answer::Yes);
    w->CmdHapus_Click();
    QCOMPARE(putus.terputus(), 1);
    QCOMPARE(t.kasir.pesan.texts(),
             (QStringList{"Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?",
                          "    Transaksi penjualan gagal dihapus: tidak ada data yang berubah.    "}));
    QCOMPARE(potret(), sebelum);
    QCOMPARE(w->TxtFaktur->text(), dua);
    QCOMPARE(w->LV1->itemCount(), 2);
}

// Another copy cancels the sale while the question is open: the cancel then changes nothing and
// tells that no sale has the number; the box keeps it.
void TstCcJualHapus::dibatalkanSalinanLain()
{
    Toko t;
    CcJualHapus *w = buka(t.kredit);
    QStringList teks;
    platform::setMessageResponder([&](const platform::Message &m) {
        teks << m.text;
        if (m.text.startsWith(QLatin1String("Yakin"))) {
            HapusPenjualan::batalkan(t.kredit, QStringLiteral("kasir2"));
            return platform::Answer::Yes;
        }
        return platform::buttonAt(m.buttons, m.defaultButton);
    });
    w->CmdHapus_Click();
    QCOMPARE(teks, (QStringList{"Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?",
                                "    Tidak ada transaksi penjualan dengan nomor faktur ini.    "}));
    // The stock came back once, by the other copy's cancel.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
    QCOMPARE(w->LV1->itemCount(), 0);
}

// Tab in the notice moves on to the number box, then the two buttons; it types nothing.
void TstCcJualHapus::tabPindahKeKontrolBerikut()
{
    Toko t;
    CcJualHapus *w = buka(t.kredit);
    w->raise();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    const QString pemberitahuan = w->Text1->toPlainText();
    w->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->Text1));
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(w->Text1->toPlainText(), pemberitahuan);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->TxtFaktur));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdHapus));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdKeluar));
    QCOMPARE(w->TxtFaktur->text(), t.kredit);
}

QTEST_MAIN(TstCcJualHapus)
#include "tst_ccjualhapus.moc"
