// The reader process: it runs under its limits of memory and processor time; a workbook that
// crashes the reader library, claims billions of rows or
// would take ages is refused and ends only the reader; a reader that hangs is stopped at the time
// limit, one that dies or hands back a broken stream gives no workbook; a full sheet of the older
// format still reads.
#include "import/DefinisiImport.h"
#include "import/ImportXLS.h"
#include "platform/Processes.h"
#include "support/PaketXlsx.h"
#include "support/TestSupport.h"
#include "support/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <thread>

namespace {

QString data(const char *nama)
{
    return QStringLiteral(POS_DATA_IMPORT "/") + QLatin1StringView(nama);
}

QString bukuBaik(const QTemporaryDir &dir)
{
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama")});
    w.setRow(s, 1, {QStringLiteral("A1"), QStringLiteral("Sabun")});
    const QString path = dir.filePath(QStringLiteral("baik.xls"));
    w.save(path);
    return path;
}

} // namespace

class TstPembacaBuku : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ImportXLS::aturPembaca(QString(), 0); }

    void damagedWorkbooksAreRefused_data();
    void damagedWorkbooksAreRefused();
    void xlsxBeyondTheFormatsLimits_data();
    void xlsxBeyondTheFormatsLimits();
    void aPartThatSaysItUnpacksTooLarge();
    void aReaderThatHangsIsStopped();
    void theReaderRunsUnderItsLimits();
    void aReaderThatDiesOrBabbles_data();
    void aReaderThatDiesOrBabbles();
    void aFullSheetOfTheOlderFormat();
    void smallWorkbooksThatUnpackToAGreatDeal_data();
    void smallWorkbooksThatUnpackToAGreatDeal();
    void theReaderStopsItsStreamAtTheBound();
};

void TstPembacaBuku::damagedWorkbooksAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("galat");
    QTest::newRow("the reader library crashes") << data("reader-crash.xls") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("four billion rows claimed") << data("reader-huge-rows.xls") << int(ImportXLS::MelebihiBatas);
    QTest::newRow("130 million rows, seconds of reading") << data("reader-slow.xls") << int(ImportXLS::MelebihiBatas);
}

void TstPembacaBuku::damagedWorkbooksAreRefused()
{
    QFETCH(QString, path);
    QFETCH(int, galat);
    QVERIFY(QFile::exists(path));
    QTemporaryDir dir;
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(bukuBaik(dir)), 0);
    QCOMPARE(buku.BukaExcel(path), galat);
    QVERIFY(!buku.terbuka());
    QVERIFY(buku.daftarLembar().isEmpty());
    QVERIFY(!buku.bacaLembar(0));
    // This process goes on, and the next file reads.
    QCOMPARE(buku.BukaExcel(bukuBaik(dir)), 0);
    QCOMPARE(buku.bacaLembar(0)->nilai(0, 1), QStringLiteral("Sabun"));
}

void TstPembacaBuku::xlsxBeyondTheFormatsLimits_data()
{
    QTest::addColumn<QByteArray>("sebelum");
    QTest::addColumn<QByteArray>("baris");
    QTest::addColumn<int>("galat");
    const QByteArray satu = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Kode</t></is></c></row>";
    QTest::newRow("the last row") << QByteArray() << QByteArray(satu + "<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>")
                                  << 0;
    QTest::newRow("a row past the last") << QByteArray()
                                         << QByteArray(satu + "<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>")
                                         << int(ImportXLS::MelebihiBatas);
    QTest::newRow("the last column") << QByteArray() << QByteArray("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>") << 0;
    QTest::newRow("a column past the last") << QByteArray() << QByteArray("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")
                                            << int(ImportXLS::MelebihiBatas);
    QTest::newRow("a stated size past the limits") << QByteArray("<dimension ref=\"A1:B4000000000\"/>") << satu
                                                   << int(ImportXLS::MelebihiBatas);
    QTest::newRow("rows out of order") << QByteArray() << QByteArray("<row r=\"5\"/><row r=\"2\"/>") << int(ImportXLS::Rusak);
    QTest::newRow("not XML") << QByteArray() << QByteArray("<row r=\"1\"><c></row>") << int(ImportXLS::Rusak);
    // A million rows of one far field each would make a table larger than a full sheet of the
    // older format: refused when the file opens, not when the preview is made.
    QByteArray jauh = "<row r=\"1\">";
    for (int k = 0; k < 300; ++k)
        jauh += "<c t=\"inlineStr\"><is><t>K" + QByteArray::number(k) + "</t></is></c>";
    jauh += "</row><row r=\"70000\"><c r=\"A70000\"><v>1</v></c></row>";
    QTest::newRow("a table larger than the program takes") << QByteArray() << jauh << int(ImportXLS::MelebihiBatas);
}

void TstPembacaBuku::xlsxBeyondTheFormatsLimits()
{
    QFETCH(QByteArray, sebelum);
    QFETCH(QByteArray, baris);
    QFETCH(int, galat);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("batas.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"), baris, sebelum}})));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), galat);
    QCOMPARE(buku.terbuka(), galat == 0);
}

void TstPembacaBuku::aPartThatSaysItUnpacksTooLarge()
{
    // A sheet part whose directory entry says it unpacks to 4 GB is not unpacked at all.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bom.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"), "<row r=\"1\"/>"}}), true));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray isi = f.readAll();
    const QByteArray nama = "xl/worksheets/sheet1.xml";
    qsizetype entri = -1;
    for (qsizetype i = isi.indexOf("PK\x01\x02"); i >= 0; i = isi.indexOf("PK\x01\x02", i + 4))
        if (isi.mid(i + 46, nama.size()) == nama)
            entri = i;
    QVERIFY(entri >= 0);
    qToLittleEndian<quint32>(0xF0000000u, isi.data() + entri + 24);
    f.seek(0);
    f.write(isi);
    f.close();
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), int(ImportXLS::MelebihiBatas));
}

void TstPembacaBuku::aReaderThatHangsIsStopped()
{
    QTemporaryDir dir;
    const QString pid = dir.filePath(QStringLiteral("pid"));
    ImportXLS::aturPembaca(testing::skrip(dir.path(), "echo $$ > '" + QFile::encodeName(pid) + "'\nexec sleep 60"), 2000);
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(bukuBaik(dir)), int(ImportXLS::PembacaBerhenti));
    QVERIFY(!buku.terbuka());
    // The reader was ended, not left behind.
    QFile f(pid);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray nomor = f.readAll().trimmed();
    QVERIFY(!nomor.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(nomor)));
}

void TstPembacaBuku::theReaderRunsUnderItsLimits()
{
    // The program's own reader on a pipe that no one writes to: it waits in the open until the
    // time limit ends it. Meanwhile its limits are read from the system's record of it.
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("tunggu.xls")));
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    ImportXLS::aturPembaca(QString(), 2000);
    std::atomic<bool> selesai = false;
    QByteArray batas;
    // The reader sets its limits itself, just after it starts: it is read again until they show.
    const QList<QRegularExpression> harap = {
        QRegularExpression(QStringLiteral("Max cpu time\\s+20\\s+20\\s+seconds")),
        QRegularExpression(QStringLiteral("Max address space\\s+2147483648\\s+2147483648\\s+bytes")),
        QRegularExpression(QStringLiteral("Max core file size\\s+0\\s+0\\s"))};
    auto semua = [&](const QByteArray &teks) {
        for (const QRegularExpression &r : harap)
            if (!r.match(QString::fromLatin1(teks)).hasMatch())
                return false;
        return true;
    };
    std::thread pengamat([&] {
        while (!selesai.load() && !semua(batas)) {
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (!cmd.open(QIODevice::ReadOnly) || !cmd.readAll().contains(fifo))
                    continue;
                QFile l(QStringLiteral("/proc/%1/limits").arg(pid));
                if (l.open(QIODevice::ReadOnly))
                    batas = l.readAll();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    ImportXLS::Buku buku;
    const int hasil = buku.BukaExcel(QFile::decodeName(fifo));
    selesai = true;
    pengamat.join();
    QCOMPARE(hasil, int(ImportXLS::PembacaBerhenti));
    QVERIFY2(semua(batas), batas.constData());
}

void TstPembacaBuku::aReaderThatDiesOrBabbles_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<int>("galat");
    QTest::newRow("a crash") << QByteArray("kill -SEGV $$") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("out of processor time") << QByteArray("kill -XCPU $$") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("a part of a workbook, then a crash")
        << QByteArray("printf 'SDKBUKU1\\000\\001\\000\\000\\000'; kill -SEGV $$") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("counts beyond what it hands back")
        << QByteArray("printf 'SDKBUKU1\\000\\377\\377\\377\\377'") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("bytes after the workbook") << QByteArray("printf 'SDKBUKU1\\000\\000\\000\\000\\000x'")
                                              << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("an exit code of its own") << QByteArray("exit 99") << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("too large, as it says") << QByteArray("exit 6") << int(ImportXLS::TerlaluBesar);
    // A reader that does not stop its stream at the bound is stopped there.
    QTest::newRow("more than the program takes")
        << QByteArray("head -c ") + QByteArray::number(ImportXLS::BatasBuku + 1) + " /dev/zero" << int(ImportXLS::TerlaluBesar);
    // One sheet "S" of one row with one number cell: the row's number, then the cell's column.
    auto satuSel = [](const char *baris, const char *kolom) -> QByteArray {
        return QByteArray("printf 'SDKBUKU1\\000\\001\\000\\000\\000\\001\\000\\000\\000S\\001\\000\\000\\000")
               + baris + "\\001\\000\\000\\000" + kolom + "\\002\\000\\000\\000\\000\\000\\000\\360\\077'";
    };
    QTest::newRow("the last column") << satuSel("\\000\\000\\000\\000", "\\377\\077") << 0;
    QTest::newRow("a column past the last") << satuSel("\\000\\000\\000\\000", "\\000\\100")
                                            << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("the last row") << satuSel("\\377\\377\\017\\000", "\\000\\000") << 0;
    QTest::newRow("a row past the last") << satuSel("\\000\\000\\020\\000", "\\000\\000")
                                         << int(ImportXLS::PembacaBerhenti);
    // Two rows of no cells: row 2, then row 1.
    QTest::newRow("rows out of order")
        << QByteArray("printf 'SDKBUKU1\\000\\001\\000\\000\\000\\001\\000\\000\\000S\\002\\000\\000\\000"
                      "\\002\\000\\000\\000\\000\\000\\000\\000\\001\\000\\000\\000\\000\\000\\000\\000'")
        << int(ImportXLS::PembacaBerhenti);
    QTest::newRow("not a workbook, as it says") << QByteArray("exit 3") << int(ImportXLS::BukanBuku);
    QTest::newRow("an empty workbook") << QByteArray("printf 'SDKBUKU1\\000\\000\\000\\000\\000'") << 0;
}

void TstPembacaBuku::aReaderThatDiesOrBabbles()
{
    QFETCH(QByteArray, isi);
    QFETCH(int, galat);
    QTemporaryDir dir;
    ImportXLS::aturPembaca(testing::skrip(dir.path(), isi), 0);
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(bukuBaik(dir)), galat);
    QCOMPARE(buku.terbuka(), galat == 0);
    // No reader at all.
    ImportXLS::aturPembaca(dir.filePath(QStringLiteral("tidak-ada")), 0);
    QCOMPARE(buku.BukaExcel(bukuBaik(dir)), int(ImportXLS::PembacaGagal));
}

void TstPembacaBuku::aFullSheetOfTheOlderFormat()
{
    // 65,536 rows, the most the format has: the field names and 65,535 records.
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Etiket"));
    w.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama")});
    for (int r = 1; r < 65536; ++r)
        w.setRow(s, r, {QStringLiteral("E%1").arg(r), QStringLiteral("Etiket %1").arg(r)});
    const QString path = dir.filePath(QStringLiteral("penuh.xls"));
    QVERIFY(w.save(path));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(l->jumlahBaris(), 65535);
    QCOMPARE(l->nilai(65534, 0), QStringLiteral("E65535"));
    QCOMPARE(l->nilai(65534, 1), QStringLiteral("Etiket 65535"));
    const std::optional<platform::ListRows> p =
        DefinisiImport::pratinjau(*l, DefinisiImport::definisi(DefinisiImport::Sasaran::Etiket));
    QVERIFY(p);
    QCOMPARE(p->size(), 65535);
    QCOMPARE(p->row(65534), (QStringList{QStringLiteral("65535"), QStringLiteral("E65535"), QStringLiteral("Etiket 65535")}));
}

void TstPembacaBuku::smallWorkbooksThatUnpackToAGreatDeal_data()
{
    QTest::addColumn<int>("jenis");
    QTest::addColumn<int>("galat");
    QTest::addColumn<int>("rekaman"); // records of the sheet, when it opens
    QTest::newRow("65,535 x 16 cells of one 900-byte text") << 0 << int(ImportXLS::TerlaluBesar) << 0;
    QTest::newRow("903 cells of one 1 MiB text") << 1 << int(ImportXLS::TerlaluBesar) << 0;
    // The rows down to it are blank as a table: no records.
    QTest::newRow("one cell at P1048576, right of the names") << 2 << 0 << 0;
    // Under a name: a record, and the blank records before it, which take little room.
    QTest::newRow("one cell at P1048576 under a name") << 3 << 0 << 1048575;
    // A small stream whose numbers make long texts: its table is refused when it is made.
    QTest::newRow("262,144 cells of 1e308") << 4 << 0 << -1;
}

void TstPembacaBuku::smallWorkbooksThatUnpackToAGreatDeal()
{
    QFETCH(int, jenis);
    QFETCH(int, galat);
    QFETCH(int, rekaman);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("besar.xlsx"));
    switch (jenis) {
    case 0: QVERIFY(testing::tulisTeksBerulang(path)); break;
    case 1: QVERIFY(testing::tulisTeksRaksasa(path)); break;
    case 2: QVERIFY(testing::tulisSelJauh(path)); break;
    case 3: QVERIFY(testing::tulisSelJauh(path, true)); break;
    default: QVERIFY(testing::tulisAngkaPanjang(path)); break;
    }
    QVERIFY(QFileInfo(path).size() < 300 * 1024);
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), galat);
    QCOMPARE(buku.terbuka(), galat == 0);
    if (galat != 0)
        return;
    int g = 0;
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0, &g);
    if (rekaman < 0) {
        QVERIFY(!l);
        QCOMPARE(g, int(ImportXLS::TerlaluBesar));
        return;
    }
    QVERIFY(l);
    QCOMPARE(l->jumlahBaris(), rekaman);
    QVERIFY(l->baris.bytes() < ImportXLS::BatasBuku);
    const std::optional<platform::ListRows> p =
        DefinisiImport::pratinjau(*l, DefinisiImport::definisi(DefinisiImport::Sasaran::MasterBarang));
    QVERIFY(p);
    QCOMPARE(p->size(), rekaman);
    QVERIFY(p->bytes() < ImportXLS::BatasBuku);
    if (rekaman > 0) {
        QCOMPARE(l->nilai(rekaman - 1, l->kolom(QStringLiteral("Lain3"))), QStringLiteral("1"));
        QCOMPARE(l->nilai(rekaman - 2, l->kolom(QStringLiteral("Lain3"))), QString());
        QCOMPARE(p->row(rekaman - 1), QStringList{QString::number(rekaman)});
    }
}

void TstPembacaBuku::theReaderStopsItsStreamAtTheBound()
{
    // The reader itself refuses the workbook as soon as its stream passes the bound (exit 6),
    // rather than writing a gigabyte for the program to stop.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("besar.xlsx"));
    QVERIFY(testing::tulisTeksBerulang(path));
    const platform::HelperRun run =
        platform::runHelper(platform::helperPath(QStringLiteral("sadukel-pembaca")), {path}, 30000, qint64(4) << 30);
    QCOMPARE(run.end, platform::HelperRun::End::Exited);
    QCOMPARE(run.exitCode, 6);
    QVERIFY(run.output.isEmpty());
}

QTEST_MAIN(TstPembacaBuku)
#include "tst_pembacabuku.moc"
