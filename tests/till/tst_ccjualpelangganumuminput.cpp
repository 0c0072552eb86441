// The walk-in customer entry: the customer codes drawn from the shared counter, the save with
// its messages (a duplicate code told apart from a failed write), the row it writes, the live
// mirror into the till's customer box, and its keys.
#include "DataUji.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/Forms.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualPelangganUmumInput.h"
#include "till/PelangganUmum.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

QString nilaiPenghitung()
{
    return db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = 'KodePelanggan'")).toString();
}

} // namespace

class TstCcJualPelangganUmumInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_k = std::make_unique<uji::Kasir>(); }
    void cleanup() { m_k.reset(); }

    void kodeOtomatis();
    void simpanBaris();
    void simpanDitolak_data();
    void simpanDitolak();
    void tanpaHak();
    void jendelaDanCermin();
    void kodeSamaLaluKeluar();
    void tombol();

private:
    // Opens the entry from the till's "+" button.
    CcJualPelangganUmumInput *buka(CcJual *till)
    {
        till->CmdPelangganInput->click();
        return CcJualPelangganUmumInput::Get();
    }

    std::unique_ptr<uji::Kasir> m_k;
};

void TstCcJualPelangganUmumInput::kodeOtomatis()
{
    // No counter row: the first code, and the row holding it.
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG0000001"));
    QCOMPARE(nilaiPenghitung(), QStringLiteral("PLG0000001"));
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG0000002"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KodeAuto")), 1);
    db::execute(QStringLiteral("UPDATE KodeAuto SET Nilai = 'PLG0000041'"));
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG0000042"));
    QCOMPARE(nilaiPenghitung(), QStringLiteral("PLG0000042"));
    // Beyond seven digits the number grows, and the next code is read from every digit.
    db::execute(QStringLiteral("UPDATE KodeAuto SET Nilai = 'PLG9999999'"));
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG10000000"));
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG10000001"));
    // An empty or unreadable counter starts again at 1; the item codes' counter is another row.
    db::execute(QStringLiteral("UPDATE KodeAuto SET Nilai = 'abc'"));
    posting::tambah(QStringLiteral("KodeAuto"), {{QStringLiteral("Jenis"), QStringLiteral("KodeBarang")},
                                            {QStringLiteral("Nilai"), QStringLiteral("BRG0005")}});
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG0000001"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = 'KodeBarang'")).toString(),
             QStringLiteral("BRG0005"));
    // A counter that cannot be written hands nothing out.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE UPDATE ON KodeAuto BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PelangganUmum::kodeOtomatis());
    QCOMPARE(nilaiPenghitung(), QStringLiteral("PLG0000001"));
}

void TstCcJualPelangganUmumInput::simpanBaris()
{
    QCOMPARE(PelangganUmum::simpan({QStringLiteral("  PLG0000009 "), QStringLiteral(" Budi "), QStringLiteral("Jl. Mawar"),
                                    QStringLiteral("0812"), QStringLiteral("langganan\nbaru")}),
             PelangganUmum::Hasil::Tersimpan);
    const QList<uji::Baris> baris = uji::semuaBaris(QStringLiteral("MASTERPELANGGAN"));
    QCOMPARE(baris.size(), 1);
    // The code without its blanks (the till finds it so); the other texts as typed; the balance
    // empty, not 0, and its copy PIUTANG the same; no other column.
    uji::cocokkan(baris.at(0),
                  {{"Kode", "PLG0000009"},
                   {"Nama", " Budi "},
                   {"Alamat", "Jl. Mawar"},
                   {"Telpon", "0812"},
                   {"SaldoPiutang", ""},
                   {"PIUTANG", ""},
                   {"Keterangan", "langganan\nbaru"}},
                  "MASTERPELANGGAN");
    QVERIFY(!baris.at(0).value("SaldoPiutang").isNull());
    QVERIFY(!baris.at(0).value("PIUTANG").isNull());
    // A code typed by hand leaves the counter alone.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KodeAuto")), 0);
}

void TstCcJualPelangganUmumInput::simpanDitolak_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("pemicu");
    QTest::addColumn<int>("hasil");
    using H = PelangganUmum::Hasil;
    QTest::newRow("no code") << "" << "Budi" << "" << int(H::KodeKosong);
    QTest::newRow("blanks alone") << "   " << "Budi" << "" << int(H::KodeKosong);
    QTest::newRow("no name") << "P9" << "" << "" << int(H::NamaKosong);
    QTest::newRow("code taken") << "P1" << "Sari" << "" << int(H::KodeSudahAda);
    QTest::newRow("code taken, other case and blanks") << " p1" << "Sari" << "" << int(H::KodeSudahAda);
    QTest::newRow("write fails") << "P9" << "Sari" << "BEFORE INSERT ON MASTERPELANGGAN" << int(H::Gagal);
}

void TstCcJualPelangganUmumInput::simpanDitolak()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, pemicu);
    uji::tambahPelanggan(QStringLiteral("P1"), QStringLiteral("Lama"), QString(), QString(), QString());
    if (!pemicu.isEmpty())
        db::execute(QStringLiteral("CREATE TRIGGER gagal ") + pemicu + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QTEST(int(PelangganUmum::simpan({kode, nama, {}, {}, {}})), "hasil");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nama FROM MASTERPELANGGAN")).toString(), QStringLiteral("Lama"));
}

void TstCcJualPelangganUmumInput::tanpaHak()
{
    // An operator without the till's right draws no code and writes no customer, also when the
    // entry is reached some other way than through the till's menu.
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PelangganUmum::kodeOtomatis());
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PelangganUmum::simpan({QStringLiteral("P9"), QStringLiteral("Tamu"), {}, {}, {}}));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KodeAuto")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 0);

    testing::MessageLog pesan;
    CcJual *till = CcJual::Load();
    CcJualPelangganUmumInput *w = buka(till);
    w->CmdKodeAuto->click();
    QVERIFY(w->TxtKode->text().isEmpty());
    w->TxtKode->setText(QStringLiteral("P9"));
    w->TxtNama->setText(QStringLiteral("Tamu"));
    w->CmdSimpan->click();
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(pesan.last().text, Hak::Ditolak(Hak::PenjualanA).pesan());
    QVERIFY(w->isVisible());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 0);
}

void TstCcJualPelangganUmumInput::jendelaDanCermin()
{
    uji::tambahPelanggan(QStringLiteral("PLG0000001"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"));
    posting::tambah(QStringLiteral("KodeAuto"), {{QStringLiteral("Jenis"), QStringLiteral("KodePelanggan")},
                                            {QStringLiteral("Nilai"), QStringLiteral("PLG0000001")}});
    CcJual *till = CcJual::Load();
    CcJualPelangganUmumInput *w = buka(till);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Input Data Pelanggan"));
    QCOMPARE(platform::ownerOf(w), till);
    QVERIFY(!till->isEnabled());
    QCOMPARE(w->focusWidget(), w->TxtKode);
    // Typing an existing customer's code shows that customer in the till at once.
    w->TxtKode->setText(QStringLiteral("PLG000000"));
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("PLG000000"));
    QVERIFY(till->TxtPelangganNama->text().isEmpty());
    w->TxtKode->setText(QStringLiteral("PLG0000001"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi"));
    // "Auto" draws the next code, and the till follows.
    w->CmdKodeAuto->click();
    QCOMPARE(w->TxtKode->text(), QStringLiteral("PLG0000002"));
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("PLG0000002"));
    QVERIFY(till->TxtPelangganNama->text().isEmpty());
    // A counter that cannot be written draws nothing, and the cashier is told.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE UPDATE ON KodeAuto BEGIN SELECT RAISE(ABORT, 'x'); END"));
    w->CmdKodeAuto->click();
    QCOMPARE(w->TxtKode->text(), QStringLiteral("PLG0000002"));
    QCOMPARE(m_k->pesan.texts(), QStringList{QStringLiteral("    Kode otomatis gagal diambil. Silakan ulangi     ")});
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    m_k->pesan.clear();
    // Missing name: its message; nothing written, the window stays.
    w->CmdSimpan->click();
    QCOMPARE(m_k->pesan.texts(), QStringList{QStringLiteral("isi nama pelanggan ")});
    QCOMPARE(m_k->pesan.last().buttons, platform::Buttons::Ok);
    QVERIFY(m_k->pesan.last().title.isEmpty());
    QCOMPARE(w->focusWidget(), w->TxtNama);
    QVERIFY(CcJualPelangganUmumInput::IsLoaded());
    w->TxtNama->setText(QStringLiteral("Sari"));
    w->TxtAlamat->setPlainText(QStringLiteral("Jl. Melati"));
    w->TxtTelpon->setText(QStringLiteral("0813"));
    QTest::keyClick(w->TxtTelpon, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_k->pesan.last().text, QStringLiteral("Data pelanggan berhasil disimpan  "));
    QCOMPARE(m_k->pesan.last().icon, platform::Icon::Information);
    QVERIFY(m_k->pesan.last().title.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPelangganUmumInput::IsLoaded());
    QVERIFY(till->isEnabled());
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("PLG0000002"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Sari"));
    QCOMPARE(till->TxtPelangganAlamat->text(), QStringLiteral("Jl. Melati"));
    // A code saved with blanks around it is the code the till shows.
    w = buka(till);
    w->TxtKode->setText(QStringLiteral(" BARU "));
    w->TxtNama->setText(QStringLiteral("Tono"));
    w->CmdSimpan->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("BARU"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Tono"));
}

void TstCcJualPelangganUmumInput::kodeSamaLaluKeluar()
{
    uji::tambahPelanggan(QStringLiteral("P1"), QStringLiteral("Budi"), QString(), QString(), QStringLiteral("GOLD"));
    CcJual *till = CcJual::Load();
    CcJualPelangganUmumInput *w = buka(till);
    w->CmdSimpan->click();
    QCOMPARE(m_k->pesan.last().text, QStringLiteral("isi kode pelanggan "));
    QCOMPARE(w->focusWidget(), w->TxtKode);
    w->TxtKode->setText(QStringLiteral("P1"));
    w->TxtNama->setText(QStringLiteral("Budi Lain"));
    // The box stands over the entry that asks, not over the till that owns it, even while the
    // till is the active window.
    till->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWindowSystemInterface::handleWindowActivated(till->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), till);
    w->CmdSimpan->click();
    QCOMPARE(m_k->pesan.last().text, QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "));
    QCOMPARE(m_k->pesan.last().buttons, platform::Buttons::Ok);
    QCOMPARE(m_k->pesan.last().parent.data(), w);
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Budi Lain"));
    QVERIFY(CcJualPelangganUmumInput::IsLoaded());
    // Another failure has a message of its own.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON MASTERPELANGGAN BEGIN SELECT RAISE(ABORT, 'x'); END"));
    w->TxtKode->setText(QStringLiteral("P2"));
    w->CmdSimpan->click();
    QCOMPARE(m_k->pesan.last().text, QStringLiteral("Data pelanggan gagal disimpan, silakan ulangi   "));
    QVERIFY(CcJualPelangganUmumInput::IsLoaded());
    // Leaving keeps the mirrored code in the till, an existing customer or not.
    w->TxtKode->setText(QStringLiteral("P1"));
    w->CmdKeluar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(till->isEnabled());
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("P1"));
    QCOMPARE(till->TxtPelangganNama->text(), QStringLiteral("Budi"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 1);
    w = buka(till);
    w->TxtKode->setText(QStringLiteral("BELUM"));
    w->close();
    QCOMPARE(till->TxtPelangganKode->text(), QStringLiteral("BELUM"));
    QVERIFY(till->TxtPelangganNama->text().isEmpty());
    QVERIFY(till->isEnabled());
}

void TstCcJualPelangganUmumInput::tombol()
{
    CcJual *till = CcJual::Load();
    CcJualPelangganUmumInput *w = buka(till);
    w->TxtKode->setText(QStringLiteral("P5"));
    w->TxtNama->setText(QStringLiteral("Sari"));
    // Esc does nothing; Ctrl and Alt together save nothing.
    QTest::keyClick(w->TxtNama, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QTest::keyClick(w->TxtNama, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(m_k->pesan.messages.isEmpty());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 0);
    QTest::keyClick(w->TxtNama, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERPELANGGAN")), 1);
    w = buka(till);
    QTest::keyClick(w->TxtKode, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!CcJualPelangganUmumInput::IsLoaded());
    QVERIFY(till->isEnabled());
}

QTEST_MAIN(TstCcJualPelangganUmumInput)
#include "tst_ccjualpelangganumuminput.moc"
