// The posting layer's row writer and the SQL amount function on a real file.
//
// 1. 100,000 rows of 8 columns in one transaction: through the row writer (a fixed column list,
//    and a db::Row per row), against one plain Qt statement prepared once and reused, against a
//    statement prepared anew for every row (what a writer without kept statements does), and the
//    floor: SQLite's C interface with one statement prepared once, on the same file.
// 2. The sum of 1,000,000 stored amounts: SQL with ANGKA() against reading every text and adding
//    it up with Angka::baca in C++, with the C interface's floors for both, and CAST for reference.
#include "common/Angka.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

// The printed headings spell out 100,000 rows and 1,000,000 amounts as fixed text, so a change to
// either count has to be carried into them by hand.
constexpr int JumlahBaris = 100000;
constexpr int JumlahAngka = 1000000;
// Odd on purpose for ukur: with 5 sorted times, index 5 / 2 = 2 is the true middle one.
constexpr int Ulang = 5;

// The order matters: values are passed by position, so the lists in benchPenulis and the column
// list of its SQL text follow this same order.
const QStringList Kolom = {"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "Total", "Operator"};

// The SQLite connection underneath the Qt connection. The driver's QVariant holds a sqlite3
// pointer, so constData() points at that pointer and is read through once. Qt keeps ownership:
// callers prepare and finalize their own statements on it but must not close it.
sqlite3 *handle()
{
    const QVariant h = ModVariableGlobal::Koneksi().driver()->handle();
    return *static_cast<sqlite3 *const *>(h.constData());
}

// The values of row i, as the writers bind them.
struct Nilai
{
    // Only the values that differ from row to row; the date, unit and operator are the shared
    // constants below.
    QString faktur, kode, nama, jumlah, total;
};
// Builds all rows before any clock runs, so formatting the texts is not part of a measured time.
// Row 12345, for example, gets invoice PJL20230824-2345-KAS-140533 (12345 % 10000), code
// 8990000012345, quantity 5 (12345 % 7 + 1) and total 7500.
std::vector<Nilai> siapkanNilai()
{
    std::vector<Nilai> v;
    v.reserve(JumlahBaris);
    for (int i = 0; i < JumlahBaris; ++i)
        v.push_back({QStringLiteral("PJL20230824-%1-KAS-140533").arg(i % 10000, 4, 10, QLatin1Char('0')),
                     QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("Barang nomor %1").arg(i),
                     QString::number(i % 7 + 1), QString::number((i % 7 + 1) * 1500)});
    return v;
}

const QString Tanggal = QStringLiteral("2023-08-24 00:00:00");
const QString Satuan = QStringLiteral("PCS");
const QString Operator = QStringLiteral("kasir");

// The median of Ulang runs of `tulis` on an emptied table, each in one transaction.
double ukur(const std::function<void()> &tulis)
{
    std::vector<double> t;
    for (int r = 0; r < Ulang; ++r) {
        // Emptying the table comes before the clock starts, so each run inserts into an empty
        // table without paying for the delete. The rows of the last run stay behind for the count
        // in benchPenulis.
        db::execute(QStringLiteral("DELETE FROM Uji"));
        QElapsedTimer jam;
        jam.start();
        {
            // The inner scope ends the transaction object before the clock is read, so opening,
            // commit and clean-up all count in the time.
            db::Transaksi trx;
            tulis();
            trx.commit();
        }
        t.push_back(double(jam.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Runs five ways of writing the same rows, one after the other, on the one table Uji. Each goes
// through ukur, so they differ only in how a row reaches SQLite.
void benchPenulis()
{
    db::execute(QStringLiteral("CREATE TABLE Uji (Faktur text(250), Tanggal DateTime, Kode text(250), Nama text(250), "
                               "Jumlah text(250), Satuan text(250), Total text(250), Operator text(250))"));
    const std::vector<Nilai> v = siapkanNilai();

    // The writer is built inside the measured function, so its set-up is paid once per run, spread
    // over 100,000 rows.
    const double penulis = ukur([&] {
        posting::PenulisBaris tulis(QStringLiteral("Uji"), Kolom);
        for (const Nilai &n : v)
            tulis.tulis({n.faktur, Tanggal, n.kode, n.nama, n.jumlah, Satuan, n.total, Operator});
    });
    // Here the column names travel with every row, so the cost of building that list 100,000 times
    // is part of the result.
    const double tambah = ukur([&] {
        for (const Nilai &n : v)
            posting::tambah(QStringLiteral("Uji"), {{Kolom[0], n.faktur}, {Kolom[1], Tanggal}, {Kolom[2], n.kode},
                                                    {Kolom[3], n.nama}, {Kolom[4], n.jumlah}, {Kolom[5], Satuan},
                                                    {Kolom[6], n.total}, {Kolom[7], Operator}});
    });
    const QString sql = QStringLiteral("INSERT INTO Uji (Faktur,Tanggal,Kode,Nama,Jumlah,Satuan,Total,Operator) "
                                       "VALUES (?,?,?,?,?,?,?,?)");
    const double qtSekali = ukur([&] {
        // The query lives only inside the lambda, so its statement is gone before ukur commits.
        QSqlQuery q(ModVariableGlobal::Koneksi());
        q.prepare(sql);
        for (const Nilai &n : v) {
            // Pointers keep the strings from being copied into the list. addBindValue fills the
            // placeholders from left to right, and exec() starts the count again, so each row must
            // add exactly eight values in column order.
            for (const QString *s : {&n.faktur, &Tanggal, &n.kode, &n.nama, &n.jumlah, &Satuan, &n.total, &Operator})
                q.addBindValue(*s);
            q.exec();
        }
    });
    const double qtTiapBaris = ukur([&] {
        for (const Nilai &n : v) {
            // Declared inside the loop so that SQLite parses the same INSERT again for each row;
            // that parsing is what this variant measures.
            QSqlQuery q(ModVariableGlobal::Koneksi());
            q.prepare(sql);
            for (const QString *s : {&n.faktur, &Tanggal, &n.kode, &n.nama, &n.jumlah, &Satuan, &n.total, &Operator})
                q.addBindValue(*s);
            q.exec();
        }
    });
    const double lantai = ukur([&] {
        sqlite3_stmt *st = nullptr;
        const QByteArray s = sql.toUtf8();
        sqlite3_prepare_v2(handle(), s.constData(), int(s.size()), &st, nullptr);
        for (const Nilai &n : v) {
            // SQLite numbers its parameters from 1, not 0.
            int i = 1;
            // The length is in bytes and a UTF-16 unit takes two, so "PCS" is passed as 6.
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            for (const QString *t : {&n.faktur, &Tanggal, &n.kode, &n.nama, &n.jumlah, &Satuan, &n.total, &Operator})
                sqlite3_bind_text16(st, i++, t->utf16(), int(t->size() * 2), SQLITE_TRANSIENT);
            sqlite3_step(st);
            // A stepped statement refuses new bindings until it is reset, so without this the
            // second row could not be bound.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    });
    // Since each run empties the table first, this counts the rows of the floor's last run. A
    // mismatch prints a line and the report still follows.
    if (db::scalar(QStringLiteral("SELECT count(*) FROM Uji")).toInt() != JumlahBaris)
        std::printf("row count is wrong\n");

    std::printf("\n100,000 rows of 8 columns in one transaction (median of %d)\n", Ulang);
    bench::report(QStringLiteral("row writer, fixed columns (PenulisBaris)"), penulis, QStringLiteral("ms"),
                  QStringLiteral("<= 1.5 x one reused statement"));
    bench::report(QStringLiteral("row writer, a db::Row per row (posting::tambah)"), tambah, QStringLiteral("ms"),
                  QStringLiteral("<= 1.5 x one reused statement"));
    bench::report(QStringLiteral("one Qt statement prepared once, reused"), qtSekali, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("a Qt statement prepared for every row"), qtTiapBaris, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("floor: C interface, one statement reused"), lantai, QStringLiteral("ms"), QStringLiteral("-"));
    // Above 1 means slower than the first-named base: 300 ms against 200 ms for the reused
    // statement prints 1.50.
    std::printf("ratios to the reused statement: PenulisBaris %.2f, posting::tambah %.2f, prepared per row %.2f; "
                "reused statement to the floor %.2f\n",
                penulis / qtSekali, tambah / qtSekali, qtTiapBaris / qtSekali, qtSekali / lantai);
}

void benchAngka()
{
    db::execute(QStringLiteral("CREATE TABLE Angka (a text(250))"));
    {
        // One transaction for the whole fill; otherwise each of the million inserts would commit
        // on its own.
        db::Transaksi trx;
        posting::PenulisBaris tulis(QStringLiteral("Angka"), {QStringLiteral("a")});
        for (int i = 0; i < JumlahAngka; ++i) {
            // Stored amounts as the program writes them, with some the older screens left behind.
            QString t;
            // Five kinds of text in turn: rows 0 to 4 get "0", "1.5", "12 500", a null string and
            // "-4".
            switch (i % 5) {
            case 0: t = QString::number(i % 100000); break;
            case 1: t = QString::number(i % 100000) + QStringLiteral(".5"); break;
            case 2: t = QStringLiteral("12 500"); break;
            case 3: t = QString(); break;
            default: t = QStringLiteral("-") + QString::number(i % 977); break;
            }
            tulis.tulis({t});
        }
        trx.commit();
    }
    // Each run overwrites its sum instead of adding to it, so the values compared at the end are
    // those of the last run.
    double jumlahSql = 0, jumlahCpp = 0, jumlahLantaiSql = 0, jumlahLantaiCpp = 0;
    const double sql = bench::medianMs(Ulang, [&] {
        jumlahSql = db::scalar(QStringLiteral("SELECT sum(ANGKA(a)) FROM Angka")).toDouble();
    });
    const double cpp = bench::medianMs(Ulang, [&] {
        db::Query q(QStringLiteral("SELECT a FROM Angka"));
        q.run();
        double s = 0;
        while (q.next())
            s += q.number(0);
        jumlahCpp = s;
    });
    const double lantaiSql = bench::medianMs(Ulang, [&] {
        sqlite3_stmt *st = nullptr;
        // An SQL function such as ANGKA is registered per connection, so this has to be prepared
        // on the program's own handle; a fresh connection to the file would not know the name.
        sqlite3_prepare_v2(handle(), "SELECT sum(ANGKA(a)) FROM Angka", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            jumlahLantaiSql = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
    });
    const double lantaiCpp = bench::medianMs(Ulang, [&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(handle(), "SELECT a FROM Angka", -1, &st, nullptr);
        double s = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            // The text is fetched before its length, so the byte count belongs to the UTF-8 form.
            // SQLite returns a null pointer for a NULL column, which counts as 0 here.
            s += t ? Angka::baca(t, sqlite3_column_bytes(st, 0)) : 0.0;
        }
        sqlite3_finalize(st);
        jumlahLantaiCpp = s;
    });
    double jumlahCast = 0;
    const double cast = bench::medianMs(Ulang, [&] {
        // CAST keeps only the leading number, so "12 500" counts as 12. That is why this sum stays
        // out of the equality check.
        jumlahCast = db::scalar(QStringLiteral("SELECT sum(CAST(a AS REAL)) FROM Angka")).toDouble();
    });

    std::printf("\nthe sum of 1,000,000 stored amounts (median of %d)\n", Ulang);
    bench::report(QStringLiteral("SQL: sum(ANGKA(a))"), sql, QStringLiteral("ms"), QStringLiteral("against the C++ sum"));
    bench::report(QStringLiteral("C++: every text through Angka::baca (db::Query)"), cpp, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("floor: C interface, sum(ANGKA(a))"), lantaiSql, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("floor: C interface, texts summed in C++"), lantaiCpp, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("reference: sum(CAST(a AS REAL)), a different rule"), cast, QStringLiteral("ms"), QStringLiteral("-"));
    // Comparing doubles with == works for the plain amounts generated above: whole numbers and
    // halves are exact in binary, so the order of adding does not change the sum.
    std::printf("sums: ANGKA %.1f, C++ %.1f, floors %.1f and %.1f (equal: %s); CAST gives %.1f\n", jumlahSql, jumlahCpp,
                jumlahLantaiSql, jumlahLantaiCpp,
                jumlahSql == jumlahCpp && jumlahSql == jumlahLantaiSql && jumlahSql == jumlahLantaiCpp ? "yes" : "NO",
                jumlahCast);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::Database database;
    benchPenulis();
    benchAngka();
    return 0;
}
