// The spreadsheet imports as the operator waits for them:
//  - a 20,000-row item sheet chosen in the item wizard, from the file dialog to the painted
//    preview, beside the reader library reading every cell and nothing more;
//  - 100,000 item rows imported through the wizard (the worker thread on its own connection),
//    with the window's event loop timed meanwhile, beside SQLite's C interface writing the same
//    stored rows in one transaction, and doing the import's own statements (an insert per row,
//    a transaction ended every quarter of a second).
// A sheet of the .xls format holds at most 65,536 rows, so the 100,000 rows reach the import as
// its preview rows, which is what the import reads.
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/Tabel.h"
#include "import/FfImport1.h"
#include "import/ImportData.h"
#include "import/ImportXLS.h"
#include "masters/items/DataBarang.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"
#include "support/XlsWriter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <freexl.h>
#include <sqlite3.h>

namespace {

// Row i is computed from i alone, so the sheet, the preview rows and the SQLite floors all hold
// the same data. The 13 fields stand in the order of the header row in tulisLembar. For i = 10 the
// name is "Beras Merk 10" (10 % 9 = 1), bought at 1010, sold at 1510, on "Rak 10". Codes and names
// differ for each i, while the other columns repeat.
QStringList barisBarang(int i)
{
    static const QStringList kata = {QStringLiteral("Gula"),  QStringLiteral("Beras"), QStringLiteral("Kopi"),
                                     QStringLiteral("Teh"),   QStringLiteral("Susu"),  QStringLiteral("Minyak"),
                                     QStringLiteral("Sabun"), QStringLiteral("Garam"), QStringLiteral("Mie")};
    return {QString::number(8990000000000LL + i),
            kata.at(i % kata.size()) + QStringLiteral(" Merk ") + QString::number(i),
            QStringLiteral("Sembako"),
            QStringLiteral("Pcs"),
            QString::number(1000 + i % 5000),
            QString::number(1500 + i % 5000),
            QString::number(i % 100),
            QStringLiteral("S01"),
            QStringLiteral("Sumber Jaya"),
            QStringLiteral("5"),
            QStringLiteral("12/31/2027"),
            QStringLiteral("Rak ") + QString::number(i % 20),
            QStringLiteral("0")};
}

// Writes the header to row 0 and item i to row i + 1, so jumlah may be at most 65,535 in this
// format. Returns the path of the saved file, whose name carries the row count.
QString tulisLembar(const QString &folder, int jumlah)
{
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"), QStringLiteral("Satuan"),
                    QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Jumlah"),
                    QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("StokMin"),
                    QStringLiteral("Expired"), QStringLiteral("Lokasi"), QStringLiteral("DiskonPersen")});
    for (int i = 0; i < jumlah; ++i) {
        const QStringList b = barisBarang(i);
        // Code, prices, quantities and date go in as number and date cells rather than text, so
        // reading the sheet includes turning them into text. The code stays exact as a double,
        // being far below 2^53.
        w.setRow(s, i + 1,
                 {double(8990000000000LL + i), b.at(1), b.at(2), b.at(3), 1000 + i % 5000, 1500 + i % 5000, i % 100,
                  b.at(7), b.at(8), 5, QDate(2027, 12, 31), b.at(11), 0});
    }
    const QString path = QDir(folder).filePath(QStringLiteral("barang-%1.xls").arg(jumlah));
    w.save(path);
    return path;
}

// The reader library alone: open, choose the sheet, fetch every cell.
double bacaMentah(const QString &path)
{
    QElapsedTimer t;
    t.start();
    const void *h = nullptr;
    const QByteArray nama = QFile::encodeName(path);
    if (freexl_open(nama.constData(), &h) != FREEXL_OK)
        return -1;
    freexl_select_active_worksheet(h, 0);
    unsigned int baris = 0;
    unsigned short kolom = 0;
    freexl_worksheet_dimensions(h, &baris, &kolom);
    // Counting the filled cells gives the loop a result, and a count of zero reveals a run that
    // measured an empty read.
    long long terisi = 0;
    for (unsigned int r = 0; r < baris; ++r)
        for (unsigned short c = 0; c < kolom; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) == FREEXL_OK && v.type != FREEXL_CELL_NULL)
                ++terisi;
        }
    freexl_close(h);
    // Taken after the close, so opening, fetching and releasing the workbook all count.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (terisi == 0)
        std::printf("no cell read\n");
    return ms;
}

// The stored values of the rows, as the item wizard writes them (computed before the floor is
// timed: the floor times SQLite only).
QList<QStringList> nilaiTersimpan(const QList<QStringList> &sumber)
{
    QList<QStringList> hasil;
    hasil.reserve(sumber.size());
    for (const QStringList &b : sumber) {
        const DataBarang::KunciTersimpan k = DataBarang::bentukKunci(b.at(0), b.at(1));
        // Thirteen source fields become fifteen: code and name each give two stored forms, and the
        // regional date text is parsed and rewritten in the stored form. The order must stay that
        // of the columns in SqlSisip, because ikat binds by position only.
        hasil << QStringList{k.kode,   k.kode2,  k.nama,    k.nama2,  b.at(2), b.at(3), b.at(4), b.at(5),
                             b.at(6),  b.at(7),  b.at(8),   b.at(9),  Tanggal::simpan(Tanggal::bacaRegional(b.at(10))),
                             b.at(11), b.at(12)};
    }
    return hasil;
}

const char *const SqlSisip = "INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Kategori, Satuan, HargaBeli, "
                             "HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, Expired, Lokasi, DiskonPersen) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Makes an empty database with the program's own tables and returns its path, with the connection
// closed again. LokasiDatabase must be set before BukaKoneksi, and it still points at the new file
// afterwards.
QString databaseBaru(const QString &folder, const QString &nama)
{
    const QString path = QDir(folder).filePath(nama);
    QFile f(path);
    // Opening for writing creates the file or cuts an old one to zero length, which SQLite takes
    // as a new, empty database.
    f.open(QIODevice::WriteOnly);
    f.close();
    ModVariableGlobal::LokasiDatabase = path;
    ModKoneksi::BukaKoneksi();
    Tabel::BuatTabel();
    Tabel::TambahKolom();
    ModKoneksi::TutupKoneksi();
    return path;
}

// Binds each value as UTF-8 text to the placeholder of the same position. A reset statement keeps
// its old bindings, so a list shorter than the placeholders would carry values over from the row
// before.
void ikat(sqlite3_stmt *st, const QStringList &nilai)
{
    for (int k = 0; k < nilai.size(); ++k) {
        const QByteArray u = nilai.at(k).toUtf8();
        // SQLite numbers placeholders from 1, hence k + 1. SQLITE_TRANSIENT makes it copy the
        // text, which is needed because u is gone before the statement is stepped.
        sqlite3_bind_text(st, k + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
}

sqlite3 *bukaC(const QString &path)
{
    sqlite3 *db = nullptr;
    // Without the create flag a missing file is not made, so databaseBaru has to run first. The
    // caller closes the handle.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, ModKoneksi::BusyTimeoutMs);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    return db;
}

// The same stored rows, one prepared INSERT, one transaction.
double lantaiSisip(const QString &path, const QList<QStringList> &nilai)
{
    sqlite3 *db = bukaC(path);
    // The clock starts once the connection is open and stops before it closes, so it covers the
    // transaction, the prepare and the inserts, but not the WAL checkpoint that closing the last
    // connection brings.
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, SqlSisip, -1, &st, nullptr);
    for (const QStringList &b : nilai) {
        ikat(st, b);
        sqlite3_step(st);
        // A stepped statement must be reset before it can take the bindings of the next row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// The import's own statements: one prepared INSERT per row, a transaction ended after every
// quarter of a second.
double lantaiLangkah(const QString &path, const QList<QStringList> &nilai)
{
    sqlite3 *db = bukaC(path);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt *sisip = nullptr;
    sqlite3_prepare_v2(db, SqlSisip, -1, &sisip, nullptr);
    QElapsedTimer transaksi;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    transaksi.start();
    for (const QStringList &b : nilai) {
        // Checked before each insert, so a transaction runs slightly over 250 ms rather than being
        // cut short. About 600 ms of inserting gives two commits on the way and the last one after
        // the loop, which stores the remaining rows.
        if (transaksi.elapsed() >= 250) {
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            // Restarted after the new BEGIN, so the time spent committing is not taken from the
            // next quarter second.
            transaksi.restart();
        }
        ikat(sisip, b);
        sqlite3_step(sisip);
        sqlite3_reset(sisip);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(sisip);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// Sorts its own copy and leaves the caller's list in run order. The list must not be empty. Three
// values give the middle one (index 1), and an even count gives the upper of the two middle ones.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Counts through a connection of its own, so it sees committed rows only.
qint64 jumlahBarang(const QString &path)
{
    sqlite3 *db = bukaC(path);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM MASTERBARANG", -1, &st, nullptr);
    sqlite3_step(st);
    const qint64 n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bench::Database base;
    QTemporaryDir folder;
    // Answers Yes to each message, so no question or end message stops the run to wait for an
    // operator.
    platform::setMessageResponder([](const platform::Message &) { return platform::Answer::Yes; });

    // Reading and preview of 20,000 rows.
    const QString lembar = tulisLembar(folder.path(), 20000);
    QString pilihan = lembar;
    platform::setFileDialogResponder([&pilihan](const platform::FileDialogRequest &) {
        return platform::FileDialogResult{true, pilihan};
    });
    FfImport1 *w = FfImport1::Load();
    w->resize(1600, 900);
    w->show();
    QCoreApplication::processEvents();
    // One round is the operator's whole path: choose the file, take the first sheet, show its
    // fields, paint. The repaint is immediate rather than queued, which keeps the painting inside
    // the measured time.
    const double pratinjau = bench::medianMs(5, [&] {
        w->CmdCari_Click();
        w->tungguBaca();
        w->cmbSheets()->setCurrentIndex(0);
        w->ShowExcelFields();
        w->tungguBaca();
        w->repaint();
    });
    std::printf("preview rows: %d\n", w->LV1()->itemCount());
    const double mentah = bench::medianMs(5, [&] { bacaMentah(lembar); });
    bench::report(QStringLiteral("choose the file and sheet, 20,000 rows read and the preview painted"), pratinjau,
                  QStringLiteral("ms"), QStringLiteral("< 1000 ms"));
    bench::report(QStringLiteral("  floor: the reader library fetching every cell"), mentah, QStringLiteral("ms"),
                  QStringLiteral("-"));

    // The import of 100,000 rows through the window.
    QList<QStringList> sumber;
    QList<QStringList> tampil;
    for (int i = 0; i < 100000; ++i) {
        sumber << barisBarang(i);
        // The preview has a running number from 1 ahead of the 13 fields, so the first row reads
        // "1", "8990000000000", "Gula Merk 0". The floors take the rows without it, from sumber.
        tampil << (QStringList{QString::number(i + 1)} + sumber.last());
    }
    w->LV1()->setRows(tampil);
    int judul = 0;
    QObject::connect(w, &QWidget::windowTitleChanged, w, [&judul] { ++judul; });
    bool selesai = false;
    QObject::connect(w, &JendelaImport::importSelesai, w, [&selesai] { selesai = true; });
    QList<double> impor;
    // Kept over all three runs, unlike judul and selesai, which start afresh in each.
    qint64 celahTerlama = 0;
    for (int run = 0; run < 3; ++run) {
        // A new database for each run, so that no run meets item codes stored by the one before.
        const QString dbImport = databaseBaru(folder.path(), QStringLiteral("import-%1.db").arg(run));
        ModVariableGlobal::LokasiDatabase = dbImport;
        // databaseBaru closed its connection, so the window needs it open again before the import.
        ModKoneksi::BukaKoneksi();
        judul = 0;
        selesai = false;
        QElapsedTimer detak;
        QTimer denyut;
        denyut.setInterval(5);
        // restart() returns the milliseconds since the previous tick. A free loop gives about 5,
        // while a loop blocked for 80 ms delivers its tick late and gives 80 or more, so the
        // largest value is the longest pause.
        QObject::connect(&denyut, &QTimer::timeout, &denyut,
                         [&] { celahTerlama = std::max(celahTerlama, detak.restart()); });
        QElapsedTimer t;
        t.start();
        detak.start();
        denyut.start();
        w->IMPORT();
        // The end arrives as a signal, so this thread keeps handling events until the flag is set.
        // The 5 ms ticks are also delivered here.
        while (!selesai)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        impor << double(t.nsecsElapsed()) / 1e6;
        denyut.stop();
        // Closed after the time is taken and before the count, which opens the file by itself.
        ModKoneksi::TutupKoneksi();
        std::printf("run %d: items stored %lld, progress captions shown %d\n", run + 1, jumlahBarang(dbImport), judul);
    }
    std::printf("longest pause of the window's event loop while the rows went in: %lld ms\n", celahTerlama);

    const QList<QStringList> nilai = nilaiTersimpan(sumber);
    QList<double> lantai;
    QList<double> langkah;
    for (int run = 0; run < 3; ++run) {
        // The database is built while the argument is evaluated, before the function starts its
        // clock. The two floors alternate, so a slow spell of the machine tends to touch both.
        lantai << lantaiSisip(databaseBaru(folder.path(), QStringLiteral("lantai-%1.db").arg(run)), nilai);
        langkah << lantaiLangkah(databaseBaru(folder.path(), QStringLiteral("langkah-%1.db").arg(run)), nilai);
    }
    const double mImpor = median(impor);
    const double mLantai = median(lantai);
    const double mLangkah = median(langkah);
    bench::report(QStringLiteral("import of 100,000 item rows (confirmation to end message, median of 3)"), mImpor,
                  QStringLiteral("ms"), QStringLiteral("< 10000 ms, within 3 x the one-transaction floor"));
    bench::report(QStringLiteral("  floor: the same rows, one prepared INSERT in one transaction (C)"), mLantai,
                  QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("  floor: the import's statements, a transaction per quarter second (C)"), mLangkah,
                  QStringLiteral("ms"), QStringLiteral("-"));
    // An import of 9000 ms over a floor of 3000 ms prints 3.00, the limit named in the target
    // above.
    std::printf("ratio to the one-transaction floor: %.2f; to the import's own statements: %.2f\n", mImpor / mLantai,
                mImpor / mLangkah);
    FfImport1::Unload();
    return 0;
}
