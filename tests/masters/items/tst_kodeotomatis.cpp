// The batch code generator: the count and code forms, counts that cannot be met, a batch
// written whole (or not at all) by the worker, and the window's run with its hand-over.
#include "common/Angka.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "masters/items/FrmKodeOtomatis.h"
#include "masters/items/KodeOtomatisBatch.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Tests batch codes at three levels: the KodeOtomatisBatch functions that turn typed text into a
// count and numbers into codes, the Penulis worker that replaces the contents of table
// KodeOtomatis, and the FrmKodeOtomatis window that runs the worker and hands over a worksheet.
// Work ends with the selesai signal, so tests start a spy first, wait for it, and only then read
// the table with kodeTersimpan. ProcessLog and MessageLog record what the window starts and says.
QStringList kodeTersimpan()
{
    QStringList out;
    // The order of rowid is the order of writing here, so first() and last() are the two ends of
    // the batch.
    db::Query q(QStringLiteral("SELECT Kode FROM KodeOtomatis ORDER BY rowid"));
    q.run();
    while (q.next())
        out << q.text(0);
    return out;
}

// Runs one batch to its end. False means that mulai refused, that no signal came within 30
// seconds, or that the worker reported a failure; alasan is filled only once the signal has come.
bool tulis(KodeOtomatisBatch::Penulis &p, const QString &prefix, qint64 jumlah, QString *alasan = nullptr)
{
    // Made before mulai, so a quick batch cannot finish unseen.
    QSignalSpy spy(&p, &KodeOtomatisBatch::Penulis::selesai);
    if (!p.mulai(ModVariableGlobal::LokasiDatabase, prefix, jumlah))
        return false;
    if (!spy.wait(30000))
        return false;
    if (alasan)
        *alasan = spy.first().at(1).toString();
    return spy.first().at(0).toBool();
}

} // namespace

class TstKodeOtomatis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup()
    {
        FrmKodeOtomatis::Unload();
        // Objects given to deleteLater live until this event is delivered; sending it now keeps
        // them from reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void count_data();
    void count();
    void codes();
    void countsThatCannotBeMet();
    void batchReplacesTheLastOne();
    void failedBatchKeepsTheLastOne();
    void windowRunHandsOverTheCodes();
    void windowStaysResponsiveWhileWriting();
    void windowRefusesTooManyCodes();
    void countsTheCodecRefuses();
    void batchNeedsTheItemEntrysRight();
    void sheetFailuresToldWithTheirReason();
};

void TstKodeOtomatis::count_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<qint64>("jumlah");
    QTest::newRow("1000") << QStringLiteral("1000") << qint64(1000);
    QTest::newRow("blanks before") << QStringLiteral("  12") << qint64(12);
    // The fraction is cut, not rounded: 2.5 gives 2, and 0.9 below gives 0.
    QTest::newRow("fraction cut") << QStringLiteral("2.5") << qint64(2);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("negative") << QStringLiteral("-3") << qint64(0);
    // Text that is no number gives 0 rather than an error, and a batch of 0 empties the table.
    // That is why the window also has to judge the typed text itself.
    QTest::newRow("no number") << QStringLiteral("seribu") << qint64(0);
    QTest::newRow("below one") << QStringLiteral("0.9") << qint64(0);
}

void TstKodeOtomatis::count()
{
    QFETCH(QString, teks);
    QFETCH(qint64, jumlah);
    QCOMPARE(KodeOtomatisBatch::jumlahDari(teks), jumlah);
}

// The number is padded to seven digits behind the prefix, so 1000 becomes 0001000. 9999999 is the
// last number that fits.
void TstKodeOtomatis::codes()
{
    QCOMPARE(KodeOtomatisBatch::kode(QStringLiteral("ABC"), 1), QStringLiteral("ABC0000001"));
    QCOMPARE(KodeOtomatisBatch::kode(QString(), 1), QStringLiteral("0000001"));
    QCOMPARE(KodeOtomatisBatch::kode(QStringLiteral("A"), 1000), QStringLiteral("A0001000"));
    QCOMPARE(KodeOtomatisBatch::kode(QStringLiteral("AB"), 9999999), QStringLiteral("AB9999999"));
}

void TstKodeOtomatis::countsThatCannotBeMet()
{
    QVERIFY(!KodeOtomatisBatch::alasanTolak(1000));
    // The largest count accepted, one code for each row of a worksheet.
    QVERIFY(!KodeOtomatisBatch::alasanTolak(1048576));
    QVERIFY(KodeOtomatisBatch::alasanTolak(1048577)); // more rows than a worksheet holds
    // This count breaks both limits, the rows and the seven digits; the message must name the
    // digits.
    const std::optional<QString> tujuh = KodeOtomatisBatch::alasanTolak(10000000);
    QVERIFY(tujuh);
    QVERIFY(tujuh->contains(QStringLiteral("tujuh digit")));
    // 23 nines are far beyond a qint64, which ends near 9.2e18. The count must stay one that is
    // refused, not wrap round to a small or negative number.
    QVERIFY(KodeOtomatisBatch::alasanTolak(KodeOtomatisBatch::jumlahDari(QString(23, u'9'))));
}

void TstKodeOtomatis::batchReplacesTheLastOne()
{
    testing::TestDatabase base;
    KodeOtomatisBatch::Penulis p;
    QVERIFY(tulis(p, QStringLiteral("ABC"), 1000));
    QStringList codes = kodeTersimpan();
    QCOMPARE(codes.size(), 1000);
    QCOMPARE(codes.first(), QStringLiteral("ABC0000001"));
    QCOMPARE(codes.last(), QStringLiteral("ABC0001000"));
    QCOMPARE(p.ditulis(), qint64(1000));
    QVERIFY(tulis(p, QStringLiteral("X"), 3));
    // Three rows, not 1003: each batch takes the place of the one before.
    QCOMPARE(kodeTersimpan(), (QStringList{"X0000001", "X0000002", "X0000003"}));
    // A count of 0 is a valid batch that succeeds and leaves the table empty.
    QVERIFY(tulis(p, QStringLiteral("X"), 0));
    QVERIFY(kodeTersimpan().isEmpty());
}

void TstKodeOtomatis::failedBatchKeepsTheLastOne()
{
    testing::TestDatabase base;
    KodeOtomatisBatch::Penulis p;
    QVERIFY(tulis(p, QStringLiteral("A"), 2));
    // A row refused in the middle of a batch: the whole batch is rolled back.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON KodeOtomatis WHEN NEW.Kode = 'B0000003' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QString alasan;
    // B0000001 and B0000002 go in before the trigger refuses the third row. The A rows can only
    // come back if removing them and adding the new ones share one transaction.
    QVERIFY(!tulis(p, QStringLiteral("B"), 5, &alasan));
    QVERIFY(alasan.contains(QStringLiteral("refused")));
    QCOMPARE(kodeTersimpan(), (QStringList{"A0000001", "A0000002"}));

    // An abandoned batch leaves nothing of itself either.
    QSignalSpy spy(&p, &KodeOtomatisBatch::Penulis::selesai);
    // So many rows that batalkan arrives while the batch is still being written.
    QVERIFY(p.mulai(base.databasePath(), QStringLiteral("C"), 500000));
    p.batalkan();
    QVERIFY(spy.wait(30000));
    // An abandoned batch still reports its end, as a failure, so a waiting caller is not left
    // hanging.
    QVERIFY(!spy.first().at(0).toBool());
    QCOMPARE(kodeTersimpan(), (QStringList{"A0000001", "A0000002"}));

    // A database that cannot be opened.
    QVERIFY(![&] {
        // tulis takes its path from the global, so this run is spelled out to pass another one.
        QSignalSpy s2(&p, &KodeOtomatisBatch::Penulis::selesai);
        p.mulai(base.file(QStringLiteral("missing.db")), QStringLiteral("D"), 1);
        s2.wait(30000);
        alasan = s2.first().at(1).toString();
        return s2.first().at(0).toBool();
    }());
    QVERIFY(!alasan.isEmpty());
}

void TstKodeOtomatis::windowRunHandsOverTheCodes()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    testing::MessageLog messages;
    FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
    QCOMPARE(w->ui().get<QLineEdit>("TxtFront")->text(), QStringLiteral("ABC"));
    // The prefix box takes at most three characters.
    QCOMPARE(platform::typingLimit(w->ui().get<QLineEdit>("TxtFront")), 3);
    QCOMPARE(w->ui().get<QLineEdit>("TxtKode")->text(), QStringLiteral("Hasil"));
    QSignalSpy done(w, &FrmKodeOtomatis::selesai);
    w->CmdEksport_Click();
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("Tunggu........................")));
    QVERIFY(done.wait(30000));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(w->windowTitle(), QString());
    // The box ends up showing the last code of the batch, here number 1000.
    QCOMPARE(w->ui().get<QLineEdit>("TxtKode")->text(), QStringLiteral("ABC0001000"));
    QCOMPARE(processes.started.size(), 1);
    // The second argument of the started process is the path of the worksheet.
    const testing::XlsxSheet sheet = testing::readFirstSheet(processes.started.first().at(1));
    QVERIFY(sheet.ok);
    QCOMPARE(sheet.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(sheet.cell(QStringLiteral("A1")).value, QStringLiteral("ABC0000001"));
    // Cells must be text: as a number, a code without a prefix such as 0000001 would lose its
    // zeros.
    QCOMPARE(sheet.cell(QStringLiteral("A1")).kind, testing::XlsxCell::Text);
    QCOMPARE(sheet.cell(QStringLiteral("A1000")).value, QStringLiteral("ABC0001000"));
    // Nothing below row 1000 or beside column A: one code to a row and no extra cells.
    QVERIFY(!sheet.cells.contains(QStringLiteral("A1001")));
    QVERIFY(!sheet.cells.contains(QStringLiteral("B1")));

    // A count of 0 empties the table and still hands over an empty sheet.
    w->ui().get<QLineEdit>("TxtBanyak")->setText(QStringLiteral("0"));
    w->CmdEksport_Click();
    // wait looks for a new signal, so the one from the first run does not satisfy it.
    QVERIFY(done.wait(30000));
    QCOMPARE(processes.started.size(), 2);
    QVERIFY(testing::readFirstSheet(processes.started.last().at(1)).cells.isEmpty());
    // No code was made, so the box keeps the last one of the earlier run.
    QCOMPARE(w->ui().get<QLineEdit>("TxtKode")->text(), QStringLiteral("ABC0001000"));
}

void TstKodeOtomatis::windowStaysResponsiveWhileWriting()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
    w->ui().get<QLineEdit>("TxtFront")->setText(QString());
    w->ui().get<QLineEdit>("TxtBanyak")->setText(QStringLiteral("100000"));
    QSignalSpy done(w, &FrmKodeOtomatis::selesai);
    int ticks = 0;
    QTimer tick;
    tick.setInterval(1);
    // The timer belongs to this thread and fires only while its event loop runs, so ticks stays 0
    // if the window thread is blocked throughout.
    connect(&tick, &QTimer::timeout, &tick, [&] { ++ticks; });
    tick.start();
    w->CmdEksport_Click();
    // The click returns at once; the window thread goes on handling events while the rows go in,
    // and a second click during the run starts nothing.
    QVERIFY(w->berjalan());
    w->CmdEksport_Click();
    QVERIFY(done.wait(60000));
    QVERIFY(ticks > 0);
    // One signal for two clicks: the second was ignored, not queued.
    QCOMPARE(done.size(), 1);
    QCOMPARE(kodeTersimpan().size(), 100000);
    // With an empty prefix the code is the seven digits alone.
    QCOMPARE(kodeTersimpan().last(), QStringLiteral("0100000"));
}

void TstKodeOtomatis::windowRefusesTooManyCodes()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    testing::MessageLog messages;
    FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
    w->ui().get<QLineEdit>("TxtBanyak")->setText(QStringLiteral("10000000"));
    w->CmdEksport_Click();
    // The refusal comes within the click itself, so there is no signal to wait for.
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(!w->berjalan());
    QVERIFY(processes.started.isEmpty());
    QCOMPARE(w->windowTitle(), QString());
}

// A typed count the number codec refuses would count 0 and empty the last batch without a word:
// the window refuses it naming the box, and the last batch stays.
void TstKodeOtomatis::countsTheCodecRefuses()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    testing::MessageLog messages;
    db::execute(QStringLiteral("INSERT INTO KodeOtomatis (Kode) VALUES ('LAMA')"));
    FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
    // In turn: a number too large for a double, not-a-number, hexadecimal notation, and 10 in
    // Arabic-Indic digits.
    for (const QString &teks : {QStringLiteral("1e309"), QStringLiteral("NaN"), QStringLiteral("0x10"),
                                QString::fromUtf8("\u0661\u0660")}) {
        // Cleared in each round, so the comparison below sees only the message for this text.
        messages.clear();
        QCOMPARE(KodeOtomatisBatch::alasanTolak(teks).value_or(QString()), Angka::pesanKetikan(QStringLiteral("Jumlah")));
        w->ui().get<QLineEdit>("TxtBanyak")->setText(teks);
        w->CmdEksport_Click();
        QCOMPARE(messages.texts(), QStringList{Angka::pesanKetikan(QStringLiteral("Jumlah"))});
        QVERIFY(!w->berjalan());
    }
    QCOMPARE(kodeTersimpan(), QStringList{"LAMA"});
    QVERIFY(processes.started.isEmpty());
    // Counts the codec takes are weighed as before.
    QVERIFY(!KodeOtomatisBatch::alasanTolak(QStringLiteral("1000")));
    // The codec reads this one; it is refused for its size.
    QVERIFY(KodeOtomatisBatch::alasanTolak(QStringLiteral("10000000")));
}

// The batch writer is kept under the item entry's right to add items.
void TstKodeOtomatis::batchNeedsTheItemEntrysRight()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    testing::MessageLog messages;
    db::execute(QStringLiteral("INSERT INTO KodeOtomatis (Kode) VALUES ('LAMA')"));
    // This user has BarangB but not BarangA, the right the batch asks for.
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, backoffice, BarangB) VALUES ('ani', 'True', 'True')"));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    KodeOtomatisBatch::Penulis p;
    // mulai tests the right itself and throws before any work starts, so a caller other than the
    // window is held to it too.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, p.mulai(ModVariableGlobal::LokasiDatabase, QStringLiteral("X"), 3));
    QVERIFY(!p.berjalan());
    FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
    w->CmdEksport_Click();
    // The window turns the same refusal into a message instead of letting the exception out of the
    // click.
    QCOMPARE(messages.texts(), QStringList{Hak::Ditolak(Hak::BarangA).pesan()});
    QVERIFY(!w->berjalan());
    QCOMPARE(w->windowTitle(), QString());
    QVERIFY(w->ui().widget("CmdEksport")->isEnabled());
    QCOMPARE(kodeTersimpan(), QStringList{"LAMA"});
    // With the right the batch runs.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET BarangA = 'True'"));
    // The worker that threw earlier can be used again; the refusal left it idle.
    QVERIFY(tulis(p, QStringLiteral("X"), 2));
    QCOMPARE(kodeTersimpan(), (QStringList{"X0000001", "X0000002"}));
}

// The codes are made but no sheet is handed over: the failure says what stopped it.
void TstKodeOtomatis::sheetFailuresToldWithTheirReason()
{
    // The fixed start of the message; each case below adds its own reason.
    const QString gagal = QStringLiteral("Kode sudah dibuat, tetapi lembar kerja gagal ditulis   \n");
    {
        // No export folder can be made.
        testing::TestDatabase base;
        testing::ProcessLog processes;
        testing::MessageLog messages;
        testing::NoExportFolder tanpaFolder;
        FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
        w->ui().get<QLineEdit>("TxtBanyak")->setText(QStringLiteral("3"));
        QSignalSpy done(w, &FrmKodeOtomatis::selesai);
        w->CmdEksport_Click();
        QVERIFY(done.wait(30000));
        QCOMPARE(messages.texts(),
                 QStringList{gagal + QStringLiteral("Folder untuk lembar kerja tidak dapat dibuat di folder pengguna.")});
        // The batch was already stored when the sheet failed, so its codes stay.
        QCOMPARE(kodeTersimpan().size(), 3);
        QVERIFY(processes.started.isEmpty());
        // Unloaded while this block's database and logs still exist, and so that the next block
        // loads a fresh window.
        FrmKodeOtomatis::Unload();
    }
    {
        // The codes cannot be read back from a damaged file when the worker reports the batch
        // written.
        testing::TestDatabase base;
        testing::ProcessLog processes;
        testing::MessageLog messages;
        db::execute(QStringLiteral("INSERT INTO KodeOtomatis (Kode) VALUES ('ABC0000001')"));
        base.rusakkanTabel(QStringLiteral("KodeOtomatis"));
        FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
        QSignalSpy done(w, &FrmKodeOtomatis::selesai);
        // The worker's signal is sent by hand, so the window goes straight to reading the codes
        // back without a batch being written.
        Q_EMIT w->penulis()->selesai(true, QString());
        // No wait is needed: the signal is sent from the window's own thread and handled before
        // Q_EMIT returns.
        QCOMPARE(done.size(), 1);
        QCOMPARE(messages.texts(), QStringList{gagal + QStringLiteral("Berkas database rusak atau bukan berkas database.")});
        QVERIFY(processes.started.isEmpty());
        QCOMPARE(w->windowTitle(), QString());
        // After a failure the window must be ready for another run, with its title cleared and the
        // button enabled.
        QVERIFY(w->ui().widget("CmdEksport")->isEnabled());
    }
}

QTEST_MAIN(TstKodeOtomatis)
#include "tst_kodeotomatis.moc"
