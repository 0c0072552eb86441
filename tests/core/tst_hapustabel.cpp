// The table clean-up: one table emptied all or nothing, only for an operator who holds the
// settings right, with the window's question, messages and count panel.
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "shell/FrmPengaturanDBHapus.h"
#include "core/HapusTabel.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Adds the rows KAS-1 to KAS-n, whose numbers the triggers below use to pick the row that refuses.
// One transaction around them all spares a commit per row, which matters for the 1234 rows of the
// panel test.
void isiKas(int jumlah)
{
    db::Transaksi trx;
    for (int i = 1; i <= jumlah; ++i)
        posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("KAS-%1").arg(i)},
                                           {QStringLiteral("Pemasukan"), QStringLiteral("1000")}});
    trx.commit();
}

// A table name cannot be bound as a parameter in SQL, so it is joined to the text; pass only names
// written in the tests.
qint64 hitung(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

// Logs in an operator whose row says "False". The row matters as much as the name: while
// MASTERUSER has no rows, the clean-up lets a caller through without an operator, as the tests
// that never call this rely on.
void operatorTanpaHak()
{
    posting::tambah(QStringLiteral("MASTERUSER"),
               {{QStringLiteral("Nama"), QStringLiteral("kasir")}, {QStringLiteral("pengaturan"), QStringLiteral("False")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
}

// An object queued with deleteLater lives until its DeferredDelete event is handled. Sending those
// events here destroys it at once, so no window or running timer reaches into the next test and
// its database.
void tutup()
{
    FrmPengaturanDBHapus::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstHapusTabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup()
    {
        tutup();
        // Runs after a failed test too, so the time fixed by the panel test cannot leak into
        // another one.
        Tanggal::aturSekarangUntukUji(QDateTime());
    }

    void failureMidwayLeavesTableWhole();
    void operatorWithoutRightRefused();
    void onlyTheNamedTableIsEmptied();
    void windowAsksThenEmpties();
    void emptyTableNamesZero();
    void noDeletesNothing();
    void failedPassWarns();
    void panelGroupsThousandsWithFullStop();
};

void TstHapusTabel::failureMidwayLeavesTableWhole()
{
    testing::TestDatabase base;
    isiKas(5);
    // The rows KAS-1 and KAS-2 go before KAS-3 refuses. RAISE(ABORT) undoes only the statement
    // that hit it, not the deletes before it in the same transaction, so the count of 5 below
    // holds only if the clean-up rolls back by itself.
    db::execute(QStringLiteral("CREATE TRIGGER tahan BEFORE DELETE ON Kas WHEN old.Faktur = 'KAS-3' "
                               "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    qint64 terakhir = 0;
    const HapusTabel::Hasil hasil = HapusTabel::kosongkan(QStringLiteral("KAS"), [&](qint64 ke, qint64) { terakhir = ke; });
    QCOMPARE(hasil.status, HapusTabel::Status::Gagal);
    QCOMPARE(terakhir, 2); // two rows had gone before the third refused
    QCOMPARE(hitung(QStringLiteral("Kas")), 5);
    // The result also carries the number of rows left. The -1 stands for a missing count, which no
    // real count can equal.
    QCOMPARE(hasil.sisa.value_or(-1), 5);
}

void TstHapusTabel::operatorWithoutRightRefused()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    isiKas(3);
    operatorTanpaHak();
    // The right is checked in kosongkan itself, not only by the window, so a caller without a
    // window is refused as well.
    QCOMPARE(HapusTabel::kosongkan(QStringLiteral("KAS")).status, HapusTabel::Status::TidakBerhak);

    FrmPengaturanDBHapus *w = FrmPengaturanDBHapus::Load();
    w->tombol(QStringLiteral("KAS"))->click();
    QCOMPARE(messages.messages.size(), 1); // the refusal only: no question was asked
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QVERIFY(!messages.last().text.contains(QStringLiteral("HAPUS DATA")));
    QCOMPARE(hitung(QStringLiteral("Kas")), 3);

    // The same operator once granted the right may empty it.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET pengaturan = 'True'"));
    // No new login takes place between the two calls: the right is read from the table each time,
    // so a change there counts at once.
    QCOMPARE(HapusTabel::kosongkan(QStringLiteral("KAS")).status, HapusTabel::Status::Selesai);
    QCOMPARE(hitung(QStringLiteral("Kas")), 0);
}

void TstHapusTabel::onlyTheNamedTableIsEmptied()
{
    testing::TestDatabase base;
    // Both tables get a row with the same Faktur, to show that emptying the one does not carry
    // over to the rows that belong with it in the other.
    for (const char *tabel : {"PenjualanGlobal", "PenjualanDetail"})
        posting::tambah(QLatin1String(tabel), {{QStringLiteral("Faktur"), QStringLiteral("PJL1")}});
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("admin")}});
    ModVariableGlobal::strNamaUser = QString(); // no operator logged in: not the first run either
    // MASTERUSER now has a row, so the allowance for an empty operator table is over and an empty
    // operator name is refused.
    QCOMPARE(HapusTabel::kosongkan(QStringLiteral("PENJUALANGLOBAL")).status, HapusTabel::Status::TidakBerhak);

    db::execute(QStringLiteral("UPDATE MASTERUSER SET pengaturan = 'True'"));
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    const HapusTabel::Hasil hasil = HapusTabel::kosongkan(QStringLiteral("PENJUALANGLOBAL"));
    QCOMPARE(hasil.status, HapusTabel::Status::Selesai);
    QCOMPARE(hasil.jumlah, 1);
    QCOMPARE(hitung(QStringLiteral("PenjualanGlobal")), 0);
    QCOMPARE(hitung(QStringLiteral("PenjualanDetail")), 1);

    // The operator table is counted but never emptied here, nor any name outside the list.
    QCOMPARE(HapusTabel::kosongkan(QStringLiteral("MASTERUSER")).status, HapusTabel::Status::TidakDikenal);
    QCOMPARE(HapusTabel::kosongkan(QStringLiteral("Kas; DROP TABLE Kas")).status, HapusTabel::Status::TidakDikenal);
    QCOMPARE(hitung(QStringLiteral("MASTERUSER")), 1);
    QVERIFY(HapusTabel::namaDihitung().contains(QStringLiteral("MASTERUSER")));
    QCOMPARE(HapusTabel::namaDihitung().size(), 16);
}

void TstHapusTabel::windowAsksThenEmpties()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    isiKas(3);
    // The answer must be queued before the call, because HAPUSDATAMASSAL asks and goes on to
    // delete within the same call.
    messages.answerNext(platform::Answer::Yes);
    FrmPengaturanDBHapus *w = FrmPengaturanDBHapus::Load();
    w->HAPUSDATAMASSAL(QStringLiteral("KAS"));
    QCOMPARE(messages.messages.size(), 2);
    const platform::Message &tanya = messages.messages.at(0);
    QCOMPARE(tanya.text, QStringLiteral("HAPUS DATA KAS\r\r\r\rApakah Anda Yakin Akan Menghapus Seluruh Isi Tabel Berikut: KAS "
                                        "sebanyak 3 record ?\r\r\r\rKlik Yes jika ingin menghapus, klik No jika ingin "
                                        "membatalkan !"));
    QCOMPARE(tanya.title, QStringLiteral("HAPUS DATA"));
    QCOMPARE(tanya.buttons, platform::Buttons::YesNo);
    QCOMPARE(tanya.icon, platform::Icon::Warning);
    // The second button is No, so confirming the question without choosing deletes nothing.
    QCOMPARE(tanya.defaultButton, 2);
    QCOMPARE(messages.last().text, QStringLiteral("Proses hapus tabel KAS sebanyak 3 record telah berhasil dilaksanakan!"));
    QCOMPARE(messages.last().title, QStringLiteral("Info"));
    QCOMPARE(messages.last().icon, platform::Icon::Information);
    QCOMPARE(hitung(QStringLiteral("Kas")), 0);
    // After the pass the window must be ready for another one: no title left over, the recount due
    // and the button usable.
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(w->TimerLihatJumlah->isActive());
    QVERIFY(w->tombol(QStringLiteral("KAS"))->isEnabled());
}

void TstHapusTabel::emptyTableNamesZero()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    messages.answerNext(platform::Answer::Yes);
    // An empty table is no special case: the question is still asked and the pass reported as
    // done, with 0 in both texts.
    FrmPengaturanDBHapus::Load()->HAPUSDATAMASSAL(QStringLiteral("BIAYA"));
    QVERIFY(messages.messages.at(0).text.contains(QStringLiteral(" sebanyak 0 record ?")));
    QCOMPARE(messages.last().text, QStringLiteral("Proses hapus tabel BIAYA sebanyak 0 record telah berhasil dilaksanakan!"));
}

void TstHapusTabel::noDeletesNothing()
{
    testing::TestDatabase base;
    testing::MessageLog messages; // the default answer is No
    isiKas(2);
    FrmPengaturanDBHapus *w = FrmPengaturanDBHapus::Load();
    // Stopped first, so that an active timer at the end can only have been started by
    // HAPUSDATAMASSAL, not by the loading of the window.
    w->TimerLihatJumlah->stop();
    w->HAPUSDATAMASSAL(QStringLiteral("KAS"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(hitung(QStringLiteral("Kas")), 2);
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(w->TimerLihatJumlah->isActive()); // the panel is rebuilt after a No as well
}

void TstHapusTabel::failedPassWarns()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    isiKas(4);
    // The refusal comes at the last of the four rows, when three are already deleted; all four
    // must be back afterwards, and the operator is told with a warning instead of the success
    // text.
    db::execute(QStringLiteral("CREATE TRIGGER tahan BEFORE DELETE ON Kas WHEN old.Faktur = 'KAS-4' "
                               "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    messages.answerNext(platform::Answer::Yes);
    FrmPengaturanDBHapus::Load()->HAPUSDATAMASSAL(QStringLiteral("KAS"));
    QCOMPARE(messages.last().text, QStringLiteral("Proses hapus tabel KAS belum selesai dilaksanakan!"));
    QCOMPARE(messages.last().title, QStringLiteral("Info"));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QCOMPARE(hitung(QStringLiteral("Kas")), 4);
}

void TstHapusTabel::panelGroupsThousandsWithFullStop()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    // Four digits are the fewest that need a separator: 1234 must show as "1.234", with a full
    // stop whatever the machine's locale.
    isiKas(1234);
    // The panel's first line is the current time, so the clock is fixed before the count. The
    // single-digit month, day, hour, minute and second show that each is padded to two digits.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)));
    FrmPengaturanDBHapus *w = FrmPengaturanDBHapus::Load();
    QVERIFY(w->TxtStatus->text().isEmpty()); // empty until the first count
    // Called directly, so the test need not wait for the timer to fire in an event loop.
    w->TimerLihatJumlah_Timer();
    const QStringList baris = w->TxtStatus->text().split(u'\n');
    // One line for the time, one for the rule and one for each of the 16 counted tables: 2 + 16 =
    // 18, so the tables take the indexes 2 to 17.
    QCOMPARE(baris.size(), 18);
    QCOMPARE(baris.at(0), QStringLiteral("2026-03-07  09:05:02"));
    QCOMPARE(baris.at(1), QString(20, u'-'));
    QCOMPARE(baris.at(2), QStringLiteral("MASTERBARANG = 0 records"));
    QCOMPARE(baris.at(10), QStringLiteral("KAS = 1.234 records"));
    QCOMPARE(baris.at(16), QStringLiteral("MASTERUSER = 0 records"));
    QCOMPARE(baris.at(17), QStringLiteral("PERUBAHANHARGA = 0 records"));
    // One count per start: the tick stops the timer, and the tables are not counted again until
    // something starts it, as HAPUSDATAMASSAL does.
    QVERIFY(!w->TimerLihatJumlah->isActive());

    // The question shows the count as plain digits.
    w->HAPUSDATAMASSAL(QStringLiteral("KAS"));
    QVERIFY(messages.last().text.contains(QStringLiteral(" sebanyak 1234 record ?")));
}

// The window is made of widgets, which need a QApplication; the guiless main would give only a
// QCoreApplication.
QTEST_MAIN(TstHapusTabel)
#include "tst_hapustabel.moc"
