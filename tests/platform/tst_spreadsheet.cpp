// Workbooks as the exports write them: sheet "Sheet1", texts kept as texts, columns fitted.
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "db/SkemaDefinisi.h"
#include "core/EksporTabel.h"
#include "platform/Spreadsheet.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Follows a workbook from its rows to the file and on to the program that opens it. Workbook::save
// is checked by reading the file back, EksporTabel::ekspor by exporting a table of a test
// database, and platform::handOver by the folder it writes to. ProcessLog records the commands
// started, so the tests of refused or unreadable tables can show that nothing was opened. Each
// test builds its own fixtures before it exports, and none relies on another having run.
class TstSpreadsheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textStaysText();
    void exportTableHandsOverWorkbook();
    void unknownTableRefused();
    void exportFolderPrivate();
    void unreadableTableNotExported();
    void writeFailureKinds_data();
    void writeFailureKinds();
};

void TstSpreadsheet::textStaysText()
{
    QTemporaryDir dir;
    platform::Workbook book;
    // Values that a spreadsheet could easily convert: a text that looks like a formula and one
    // with leading zeros, next to a real number and a real date.
    book.appendRow({QStringLiteral("=1+1"), QStringLiteral("0007"), 12.5, QDate(2026, 12, 21)});
    // Only column A gets a second cell, so its longest text has 38 characters against 4 in column
    // B; the width check below rests on this.
    book.appendRow({QStringLiteral("a much longer text in the first column")});
    const QString file = dir.filePath(QStringLiteral("t.xlsx"));
    QVERIFY(book.save(file));
    const testing::XlsxSheet s = testing::readFirstSheet(file);
    QVERIFY(s.ok);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(s.cell(QStringLiteral("A1")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("=1+1"));
    QCOMPARE(s.cell(QStringLiteral("B1")).value, QStringLiteral("0007"));
    QCOMPARE(s.cell(QStringLiteral("C1")).kind, testing::XlsxCell::Number);
    QCOMPARE(s.cell(QStringLiteral("D1")).kind, testing::XlsxCell::Number); // a date serial
    QVERIFY(s.columnWidths.value(0) > s.columnWidths.value(1)); // fitted to the contents
}

void TstSpreadsheet::exportTableHandsOverWorkbook()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("KAS-1")},
                                       {QStringLiteral("Tanggal"), QDate(2026, 12, 21)},
                                       {QStringLiteral("Pemasukan"), QStringLiteral("1500")}});
    const platform::SpreadsheetResult r = EksporTabel::ekspor(QStringLiteral("Kas"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(processes.started.size(), 1);
    // The whole command is compared: the word open and the very file the result names, with no
    // further arguments.
    QCOMPARE(processes.started.first(), (QStringList{QStringLiteral("open"), r.file}));
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("KAS-1")); // no heading row
    QCOMPARE(s.cell(QStringLiteral("B1")).kind, testing::XlsxCell::Number); // Tanggal as a date
    // Amounts are stored text and stay text.
    int pemasukan = -1;
    // The column's place is looked up in the schema, so the test survives a change in the order of
    // the columns.
    const Skema::Tabel *kas = Skema::cari(QStringLiteral("Kas"));
    for (int i = 0; i < int(kas->kolom.size()); ++i)
        if (qstrcmp(kas->kolom[i].nama, "Pemasukan") == 0)
            pemasukan = i;
    // One letter is enough only up to index 25: index 0 gives A1, 3 gives D1 and 25 gives Z1.
    const QString ref = QChar(u'A' + pemasukan) + QStringLiteral("1");
    QCOMPARE(s.cell(ref).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(ref).value, QStringLiteral("1500"));
    QFile::remove(r.file);
}

void TstSpreadsheet::unknownTableRefused()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    // The name begins with that of a real table but is matched as a whole, so it is refused and no
    // process starts.
    const platform::SpreadsheetResult r = EksporTabel::ekspor(QStringLiteral("Kas; DROP TABLE Kas"));
    QVERIFY(!r.ok);
    QVERIFY(processes.started.isEmpty());
}

namespace {

int modeOf(const QString &path)
{
    // lstat describes a link itself and not its target, so a link cannot pass for the folder it
    // points to. A path that cannot be examined gives -1, which equals no mode.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so a comparison
    // with 0700 also requires those to be off.
    return int(st.st_mode & 07777);
}

// An environment variable set for one test and put back afterwards.
class Env
{
public:
    // The old value is read in the initialisers, before the body overwrites it.
    Env(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~Env()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char *m_name;
    QByteArray m_old;
    // qgetenv gives an empty value both for a variable set to nothing and for one not set; this
    // flag keeps them apart, so the destructor knows whether to restore or unset.
    bool m_had;
};

} // namespace

void TstSpreadsheet::exportFolderPrivate()
{
    // Declared before the Env objects and so destroyed after them: the variables are put back
    // while these folders still exist.
    QTemporaryDir tmp, cache, korban;
    const Env t("TMPDIR", QFile::encodeName(tmp.path()));
    const Env c("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // Another user's link at the fixed folder of the shared temporary directory the exports
    // once went to.
    QVERIFY(QFile::link(korban.path(), QDir(tmp.path()).filePath(QStringLiteral("sadukel-pos"))));

    testing::ProcessLog processes;
    platform::Workbook book;
    book.appendRow({QStringLiteral("x")});
    const platform::SpreadsheetResult r = platform::handOver(book, QStringLiteral("Kas"));
    QVERIFY2(r.ok, qPrintable(r.error));
    const QString folder = QFileInfo(r.file).absolutePath();
    QCOMPARE(folder, platform::exportFolder());
    // The added slash makes this a real parent check; without it a sibling such as "/tmp/ab" would
    // pass for a folder inside "/tmp/a".
    QVERIFY(folder.startsWith(cache.path() + u'/'));
    QCOMPARE(modeOf(folder), 0700);
    QVERIFY(QDir(korban.path()).isEmpty()); // the link was not followed

    // A folder left wider open is made private again.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QVERIFY(platform::handOver(book, QStringLiteral("Kas")).ok);
    QCOMPARE(modeOf(folder), 0700);

    // A link put in the folder's place is not written through.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(korban.path(), folder));
    const platform::SpreadsheetResult lewatTaut = platform::handOver(book, QStringLiteral("Kas"));
    QVERIFY(!lewatTaut.ok);
    QVERIFY(!lewatTaut.error.isEmpty());
    QVERIFY(QDir(korban.path()).isEmpty());
    // Three hand-overs were tried and two succeeded; the refused one started no process.
    QCOMPARE(processes.started.size(), 2);
}

void TstSpreadsheet::unreadableTableNotExported()
{
    // A table that cannot be read is a failure, not an empty workbook: nothing is handed over.
    for (const bool rusak : {false, true}) {
        // Made anew in each pass, so the dropped table of the first does not reach the second,
        // which damages it instead.
        testing::TestDatabase base;
        testing::ProcessLog processes;
        if (rusak)
            base.rusakkanTabel(QStringLiteral("Kas"));
        else
            db::execute(QStringLiteral("DROP TABLE Kas"));
        // Starts as a kind that neither pass expects, so an export that throws nothing fails the
        // comparison below.
        db::DbError::Jenis jenis = db::DbError::Jenis::KunciGanda;
        try {
            EksporTabel::ekspor(QStringLiteral("Kas"));
        } catch (const db::DbError &e) {
            jenis = e.jenis();
        }
        QCOMPARE(jenis, rusak ? db::DbError::Jenis::BukanDatabase : db::DbError::Jenis::Lain);
        QVERIFY(processes.started.isEmpty());
    }
}

void TstSpreadsheet::writeFailureKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<platform::WriteFailure>("failure");
    // On Linux this device opens normally and then refuses each write with "no space left", so the
    // failure comes while writing and not on opening.
    QTest::newRow("disk full") << QStringLiteral("/dev/full") << platform::WriteFailure::DiskFull;
    // sysfs takes no new file, not even from root.
    QTest::newRow("folder refuses it") << QStringLiteral("/sys/KodeOtomatis.xlsx") << platform::WriteFailure::NotWritable;
    // A missing folder is told apart from one that refuses the file: it counts as Unknown, not as
    // NotWritable.
    QTest::newRow("no such folder") << QStringLiteral("/nonexistent-folder/KodeOtomatis.xlsx")
                                    << platform::WriteFailure::Unknown;
}

void TstSpreadsheet::writeFailureKinds()
{
    QFETCH(QString, path);
    QFETCH(platform::WriteFailure, failure);
    platform::Workbook book;
    // Padding to seven digits gives 2000 different texts, ABC0000000 to ABC0001999, so no two rows
    // share one.
    for (int i = 0; i < 2000; ++i)
        book.appendRow({QStringLiteral("ABC%1").arg(i, 7, 10, QLatin1Char('0'))});
    QString error;
    platform::WriteFailure f = platform::WriteFailure::Unknown;
    QVERIFY(!book.save(path, &error, &f));
    QCOMPARE(f, failure);
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TstSpreadsheet)
#include "tst_spreadsheet.moc"
