/*
 * Gives the benchmarks a database of their own, timings, a raw SQLite floor to measure against,
 * and a table that judges the figures. Mentah runs statements through SQLite's C interface on its
 * own connection, which is listed so that records can tell it from the program's. A trace hook
 * passes each statement started on the main thread to the live Rekaman objects; it reaches
 * connections opened after pasangPencatat(). TabelTumbuh keeps figures by row and size, and
 * cetak() prints them and counts the missed targets. How the floor reads a column is one setting
 * for the whole process, put back to Teks after each measurement that changes it.
 */
#include "BenchSupport.h"

#include "common/EnkripsiNamaBarang.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/Tabel.h"
#include "platform/ProgramFolder.h"
#include "platform/Processes.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>

namespace bench {

namespace {
// A benchmark's process keeps its heap as the program's does, from before its main on.
const bool memoriProses = (platform::setUpProcessMemory(), true);
} // namespace

// The order matters: the trace hook comes first so that the connection opened below carries it,
// and the folder, settings file and database path are set before BukaKoneksi() is called.
Database::Database()
{
    pasangPencatat();
    platform::setProgramFolder(m_dir.path());
    platform::setSettingsFile(QDir(m_dir.path()).filePath(QStringLiteral("settings.ini")));
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("bench.db"));
    // SQLite takes a file of zero length as a new, empty database, so creating it is enough.
    QFile f(m_path);
    f.open(QIODevice::WriteOnly);
    f.close();
    ModVariableGlobal::LokasiDatabase = m_path;
    ModKoneksi::BukaKoneksi();
    Tabel::BuatTabel();
    Tabel::TambahKolom();
}

// Closing in the body puts it before the destruction of the members, m_dir among them.
Database::~Database()
{
    ModKoneksi::TutupKoneksi();
}

// Ends the process with code 3, apart from the 2 of a failed floor statement. std::exit() does not
// unwind the stack, so local objects of the callers are not destroyed.
void periksa(bool benar, const char *apa)
{
    if (!benar) {
        std::fprintf(stderr, "benchmark check failed: %s\n", apa);
        std::exit(3);
    }
}

// Returns when the count has moved from sebelum or after one second, whichever is first. A paint
// that does not come therefore shows as a figure of about 1000 ms, not as a hang.
void tungguLukis(const PenghitungLukis &lukis, int sebelum)
{
    QElapsedTimer batas;
    batas.start();
    while (lukis.jumlah == sebelum && batas.elapsed() < 1000)
        QCoreApplication::processEvents();
}

// The text is set before the clock starts, so the figure covers the Return key and what follows
// it. The count is read before the key is sent; read later, it would miss a paint made while the
// key is handled.
double cariSampaiTerlukis(QLineEdit *kotak, const PenghitungLukis &lukis, const QString &teks)
{
    kotak->setText(teks);
    const int sebelum = lukis.jumlah;
    QElapsedTimer t;
    t.start();
    QTest::keyClick(kotak, Qt::Key_Return);
    tungguLukis(lukis, sebelum);
    return double(t.nsecsElapsed()) / 1e6;
}

QStringList istilahCariBarang()
{
    return {QStringLiteral("8990000012"), QStringLiteral("barang nomor 77"), QStringLiteral("Barang nomor 5"),
            QStringLiteral("89900000999"), QStringLiteral("zzz")};
}

void lantaiCariBarang(Mentah &m, const QString &teks, int batas)
{
    // Each column is wrapped in ifnull because one NULL would make the whole joined text NULL and
    // drop the row. instr() tells upper from lower case.
    Mentah::Pernyataan &q =
        m.sql("SELECT Kode, Nama, Kategori, Jumlah, Satuan, HargaJual FROM MASTERBARANG WHERE "
              "instr(ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || ifnull(Nama2, ''), ?) > 0 "
              "ORDER BY rowid LIMIT ?");
    // The term goes through Enkripsi() first, since it is compared with the columns as they are
    // stored.
    q.bind(EnkripsiNamaBarang::Enkripsi(teks)).bind(qint64(batas));
    // The 6 is the number of columns selected above and must change with them.
    while (q.step())
        for (int c = 0; c < 6; ++c)
            q.ambil(c);
    q.reset();
}

// Takes its own copy to sort. An even count gives the upper of the two middle values, so {1, 2, 3,
// 4} gives 3; no values give 0.
double median(std::vector<double> t)
{
    if (t.empty())
        return 0;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The empty function means no preparation; the overload below tests for it before calling.
double medianMs(int runs, const std::function<void()> &fn)
{
    return medianMs(runs, {}, fn);
}

namespace {
// One run of `fn`, in milliseconds.
double sekaliMs(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

// siapkan runs before each round, outside the clock. runs must not be negative, as reserve() would
// throw on the huge size it becomes; zero gives a median of 0.
double medianMs(int runs, const std::function<void()> &siapkan, const std::function<void()> &fn)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        if (siapkan)
            siapkan();
        times.push_back(sekaliMs(fn));
    }
    return median(std::move(times));
}

// The target is printed as text and not compared with the value; TabelTumbuh is what judges
// figures.
void report(const QString &name, double value, const QString &unit, const QString &target)
{
    std::printf("%-60s %10.3f %s   (target %s)\n", qPrintable(name), value, qPrintable(unit), qPrintable(target));
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The raw floor

namespace {

// The floor's connections, which a record of the program's statements leaves out.
std::vector<sqlite3 *> &handleLantai()
{
    // Built at first use, so it exists before the first connection is added. It has no lock and
    // catat() reads it on the main thread, so floor connections are to be opened and closed there.
    static std::vector<sqlite3 *> h;
    return h;
}

// db is null when SQLite could not even allocate the connection, and then there is no message to
// ask for.
[[noreturn]] void gagal(sqlite3 *db, const char *apa)
{
    std::fprintf(stderr, "raw SQLite: %s: %s\n", apa, db ? sqlite3_errmsg(db) : "no connection");
    std::exit(2);
}

} // namespace

namespace {
// Shared by all floor connections; ambil() looks at it for each column it reads.
Mentah::Bacaan bacaanLantai = Mentah::Bacaan::Teks;
} // namespace

Mentah::Bacaan Mentah::bacaan()
{
    return bacaanLantai;
}

void Mentah::aturBacaan(Bacaan b)
{
    bacaanLantai = b;
}

Mentah::Mentah(const QString &path)
{
    // Opened as Qt's driver opens the program's connections: without SQLite's own lock around
    // every call (each connection is used by one thread).
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE, nullptr)
        != SQLITE_OK)
        gagal(m_db, "open");
    handleLantai().push_back(m_db);
    sqlite3_busy_timeout(m_db, ModKoneksi::BusyTimeoutMs);
    exec("PRAGMA journal_mode=WAL");
    // The same durability as the shared connection, whatever it is set to.
    const QVariant sinkron = db::scalar(QStringLiteral("PRAGMA synchronous"));
    // If the shared connection gives no answer, 2 (FULL) is used, which is SQLite's usual default.
    const QByteArray pragma = "PRAGMA synchronous=" + QByteArray::number(sinkron.isValid() ? sinkron.toInt() : 2);
    exec(pragma.constData());
    exec("PRAGMA foreign_keys=OFF");
}

Mentah::~Mentah()
{
    // Statements go first: sqlite3_close() refuses to close a connection that still has any.
    for (auto &entry : m_siap)
        sqlite3_finalize(entry.second->m_stmt);
    // Taken off the list before closing, because a later connection may be given the same address
    // and would then pass for a floor.
    std::erase(handleLantai(), m_db);
    sqlite3_close(m_db);
}

Mentah::Pernyataan &Mentah::sql(const char *teks)
{
    return sql(QString::fromUtf8(teks));
}

// Statements are kept by their exact text, so each text is prepared once per connection. The same
// text gives the same object, reset: asking for it again while its rows are being read ends that
// reading and clears its values.
Mentah::Pernyataan &Mentah::sql(const QString &teks)
{
    std::unique_ptr<Pernyataan> &p = m_siap[teks];
    if (!p) {
        p = std::make_unique<Pernyataan>();
        const QByteArray utf8 = teks.toUtf8();
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &p->m_stmt,
                               nullptr)
            != SQLITE_OK)
            gagal(m_db, utf8.constData());
    }
    p->reset();
    return *p;
}

void Mentah::exec(const char *teks)
{
    char *pesan = nullptr;
    if (sqlite3_exec(m_db, teks, nullptr, nullptr, &pesan) != SQLITE_OK) {
        std::fprintf(stderr, "raw SQLite: %s: %s\n", teks, pesan ? pesan : "?");
        std::exit(2);
    }
}

// SQLite numbers parameters from 1, hence the increment before use. The length is in bytes, two
// for each UTF-16 unit, and SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be
// passed.
Mentah::Pernyataan &Mentah::Pernyataan::bind(const QString &teks)
{
    // Qt's driver binds text as UTF-16; the floor binds the same.
    sqlite3_bind_text16(m_stmt, ++m_bind, teks.utf16(), int(teks.size() * 2), SQLITE_TRANSIENT);
    return *this;
}

Mentah::Pernyataan &Mentah::Pernyataan::bind(const char *teks)
{
    return bind(QString::fromUtf8(teks));
}

Mentah::Pernyataan &Mentah::Pernyataan::bind(qint64 nilai)
{
    sqlite3_bind_int64(m_stmt, ++m_bind, nilai);
    return *this;
}

Mentah::Pernyataan &Mentah::Pernyataan::bindNull()
{
    sqlite3_bind_null(m_stmt, ++m_bind);
    return *this;
}

// An empty view may hold a null pointer, which SQLite would bind as NULL; the "" keeps it an empty
// text.
Mentah::Pernyataan &Mentah::Pernyataan::bindUtf8(QByteArrayView teks)
{
    sqlite3_bind_text(m_stmt, ++m_bind, teks.isEmpty() ? "" : teks.data(), int(teks.size()), SQLITE_TRANSIENT);
    return *this;
}

// SQLITE_STATIC makes no copy: the caller's bytes must stay in place and unchanged until the
// statement is reset or finalised.
Mentah::Pernyataan &Mentah::Pernyataan::bindUtf8Tetap(QByteArrayView teks)
{
    sqlite3_bind_text(m_stmt, ++m_bind, teks.isEmpty() ? "" : teks.data(), int(teks.size()), SQLITE_STATIC);
    return *this;
}

// True means a row is ready and false that the statement has finished. Anything else, a lock that
// outlasts the busy timeout included, ends the process, so callers have no error to check.
bool Mentah::Pernyataan::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        gagal(sqlite3_db_handle(m_stmt), sqlite3_sql(m_stmt));
    return false;
}

// Runs the statement to its end, reads every column by the current setting and returns the number
// of rows. The lengths are summed so that the reads have a result that is used; the sum is not
// negative, so the count is what comes back. A statement without columns gives 0.
int Mentah::Pernyataan::semua()
{
    int n = 0;
    const int kolom = sqlite3_column_count(m_stmt);
    qint64 panjang = 0;
    while (step()) {
        ++n;
        for (int k = 0; k < kolom; ++k)
            panjang += ambil(k);
    }
    return panjang >= 0 ? n : -1;
}

// Teks builds a QString, with the conversion and copy that takes, and returns UTF-16 units; Bytes
// asks for the stored bytes and copies nothing. The two lengths can therefore differ for the same
// value.
qint64 Mentah::Pernyataan::ambil(int kolom) const
{
    if (bacaanLantai == Bacaan::Bytes)
        return blob(kolom);
    return text(kolom).size();
}

// The text must be asked for before its length, since the first call may convert the value. The
// view points into SQLite's memory and ends with the next step or reset; NULL gives a null view.
QByteArrayView Mentah::Pernyataan::utf8(int kolom) const
{
    const char *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, kolom));
    return QByteArrayView(p, p ? sqlite3_column_bytes(m_stmt, kolom) : 0);
}

// The result is a copy and outlives the next step. NULL gives a null QString, and the byte count
// is halved to get characters.
QString Mentah::Pernyataan::text(int kolom) const
{
    const void *p = sqlite3_column_text16(m_stmt, kolom);
    if (!p)
        return QString();
    return QString(reinterpret_cast<const QChar *>(p), sqlite3_column_bytes16(m_stmt, kolom) / 2);
}

qint64 Mentah::Pernyataan::integer(int kolom) const
{
    return sqlite3_column_int64(m_stmt, kolom);
}

double Mentah::Pernyataan::real(int kolom) const
{
    return sqlite3_column_double(m_stmt, kolom);
}

// Returns the length alone. SQLite gives a null pointer for NULL and for a blob of no bytes, and
// both count as 0.
qint64 Mentah::Pernyataan::blob(int kolom) const
{
    const void *data = sqlite3_column_blob(m_stmt, kolom);
    const int n = sqlite3_column_bytes(m_stmt, kolom);
    return data ? n : 0;
}

// sqlite3_reset() keeps the bound values, so they are cleared apart; otherwise a value left
// unbound next time would still hold the old one. m_bind at 0 makes the next bind the first
// parameter.
void Mentah::Pernyataan::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_bind = 0;
}

// Qt hands the handle over in a QVariant, and the type name is checked before the cast; another
// driver gives null. The connection still belongs to Qt and must not be closed through this
// pointer.
sqlite3 *handleKoneksi()
{
    const QVariant v = ModVariableGlobal::Koneksi().driver()->handle();
    if (!v.isValid() || std::strcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// ---------------------------------------------------------------------------------------------
// Statement records

namespace {

// Qt's driver sends positional placeholders as ":0", ":1", ...; outside quotes they read as "?".
QString tandaPosisi(const QString &sql)
{
    QString hasil;
    hasil.reserve(sql.size());
    // Null while outside quotes, otherwise the quote character that ends the quoted part. "a = :0
    // AND b = ':1'" becomes "a = ? AND b = ':1'". A doubled quote closes and reopens at once, so
    // it needs no case of its own.
    QChar kutip;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!kutip.isNull()) {
            if (c == kutip)
                kutip = QChar();
        } else if (c == u'\'' || c == u'"') {
            kutip = c;
        } else if (c == u':' && i + 1 < sql.size() && sql.at(i + 1).isDigit()) {
            // All the digits are skipped, so ":12" becomes one "?" and not "?2".
            while (i + 1 < sql.size() && sql.at(i + 1).isDigit())
                ++i;
            hasil += u'?';
            continue;
        }
        hasil += c;
    }
    return hasil;
}

// Several records may be live at once, and each of them is offered every statement.
std::vector<Rekaman *> &rekamanAktif()
{
    static std::vector<Rekaman *> r;
    return r;
}

int lapor(unsigned, void *, void *p, void *)
{
    // What the operator waits for runs on the main thread; the program's work in the background
    // (the item index read ahead, its blocks written) is not part of it, and the records are
    // the main thread's own.
    // The thread first: the records are the main thread's, and only it may look at them.
    if (QThread::currentThread() != QCoreApplication::instance()->thread() || rekamanAktif().empty())
        return 0;
    // For SQLITE_TRACE_STMT, the one event asked for in pasangPada(), SQLite passes the statement
    // in this argument.
    auto *stmt = static_cast<sqlite3_stmt *>(p);
    // The statement's own text, without its bound values.
    const QString teks = tandaPosisi(QString::fromUtf8(sqlite3_sql(stmt))).simplified();
    for (Rekaman *r : rekamanAktif())
        r->catat(sqlite3_db_handle(stmt), teks);
    return 0;
}

// SQLite calls this for each connection as it opens. A result other than SQLITE_OK would make that
// opening fail.
int pasangPada(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &lapor, nullptr);
    return SQLITE_OK;
}

} // namespace

// The static makes every call after the first do nothing. Connections already open are not
// reached, so this has to run before them.
void pasangPencatat()
{
    static const bool sekali = [] {
        // Registering the hook starts SQLite; the program turns its memory counts off before it
        // does (a lock taken by every allocation of every thread), and so does the benchmark.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // SQLite declares the parameter as a plain function pointer but calls it with the three
        // arguments of pasangPada(), hence the cast.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasangPada));
        return true;
    }();
    (void)sekali;
}

// Without a floor handle the record takes the program's statements; with one, those of that
// connection alone. The list holds this object's address, so it must stay where it is while it
// lives.
Rekaman::Rekaman(sqlite3 *lantai) : m_lantai(lantai)
{
    rekamanAktif().push_back(this);
}

Rekaman::~Rekaman()
{
    // Removed by address, so records need not end in the reverse of the order they began in.
    std::erase(rekamanAktif(), this);
}

void Rekaman::catat(sqlite3 *db, const QString &teks)
{
    const bool dariLantai = std::find(handleLantai().begin(), handleLantai().end(), db) != handleLantai().end();
    if (m_lantai ? db == m_lantai : !dariLantai)
        m_teks << teks;
}

bool samaPernyataan(const QString &judul, const QStringList &program, const QStringList &lantai)
{
    // Each text counts up for the program and down for the floor, so the order of the statements
    // does not matter. A text run twice by the program and once by the floor is left at +1.
    std::map<QString, int> hitung;
    for (const QString &s : program)
        ++hitung[s];
    for (const QString &s : lantai)
        --hitung[s];
    bool sama = true;
    for (const auto &[teks, n] : hitung) {
        if (n == 0)
            continue;
        if (sama)
            std::printf("  %s: the floor differs from the program's statements (+ program only, - floor only):\n",
                        qPrintable(judul));
        sama = false;
        std::printf("    %+d  %s\n", n, qPrintable(teks));
    }
    if (sama)
        std::printf("  %s: the floor ran the program's %lld statements, the same texts the same number of times\n",
                    qPrintable(judul), qlonglong(program.size()));
    std::fflush(stdout);
    return sama;
}

// ---------------------------------------------------------------------------------------------
// Sizes, memory, the growth table

QList<int> ukuran(int argc, char *argv[])
{
    // The argument --1m adds a third size of 1,000,000; others are ignored here.
    QList<int> u{10000, 100000};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--1m") == 0)
            u << 1000000;
    return u;
}

// Commas go in from the right so that the places still to come do not shift: 1234567 becomes
// 1234,567 and then 1,234,567. n is to be zero or more, as a minus sign would count as a digit.
QString angka(qint64 n)
{
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u',');
    return s;
}

// Linux gives ru_maxrss in KiB. It is the peak since the process began, so it does not fall when
// memory is freed.
double puncakMemoriMiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

TabelTumbuh::TabelTumbuh(QString judul, QList<int> ukuran) : m_judul(std::move(judul)), m_ukuran(std::move(ukuran)) {}

// A second figure for the same row and size replaces the first. Rows print in the order they first
// came, and the unit belongs to the whole row, the last one given holding.
void TabelTumbuh::isi(const QString &baris, int ukuran, double nilai, const QString &satuan)
{
    if (!m_urutan.contains(baris))
        m_urutan << baris;
    m_satuan[baris] = satuan;
    m_nilai[{baris, ukuran}] = nilai;
}

namespace {
// The key of a floor's bytes row: its texts row's key and a mark no title has.
QString barisBytes(const QString &baris)
{
    return baris + QChar(0x1F);
}
} // namespace

// Runs the work once for each reading, so the same index in both lists belongs to the same round.
void DuaLantai::ukur(const std::function<void()> &kerja)
{
    for (const Mentah::Bacaan b : {Mentah::Bacaan::Teks, Mentah::Bacaan::Bytes}) {
        Mentah::aturBacaan(b);
        (b == Mentah::Bacaan::Teks ? m_teks : m_bytes).push_back(sekaliMs(kerja));
    }
    Mentah::aturBacaan(Mentah::Bacaan::Teks);
}

// For a time the caller measured itself: it is filed under the reading set at this moment.
void DuaLantai::tambah(double ms)
{
    (Mentah::bacaan() == Mentah::Bacaan::Teks ? m_teks : m_bytes).push_back(ms);
}

void TabelTumbuh::isiLantai(const QString &baris, int ukuran, const std::function<double()> &ukur)
{
    Mentah::aturBacaan(Mentah::Bacaan::Teks);
    const double teks = ukur();
    Mentah::aturBacaan(Mentah::Bacaan::Bytes);
    const double bytes = ukur();
    Mentah::aturBacaan(Mentah::Bacaan::Teks);
    isiLantai(baris, ukuran, teks, bytes);
}

// The program and the floor take turns in each round, so a slow spell of the machine tends to fall
// on both. runs must be at least 1, because the smallest and largest ratios are read at the end.
void TabelTumbuh::isiBergilir(const QString &baris, const QString &lantai, int ukuran, int runs,
                              const std::function<void()> &siapkan, const std::function<void()> &kerja,
                              const std::function<void()> &lantaiKerja)
{
    std::vector<double> program, keBytes, keTeks;
    DuaLantai d;
    for (int i = 0; i < runs; ++i) {
        if (siapkan)
            siapkan();
        program.push_back(sekaliMs(kerja));
        d.ukur(lantaiKerja);
        // The ratio is taken within the round. Program times 10, 30, 11 against 8, 24, 10 give
        // 1.25, 1.25 and 1.1, a median of 1.25, while dividing the medians 11 and 10 would give
        // 1.1.
        keBytes.push_back(program.back() / d.bytes().back());
        keTeks.push_back(program.back() / d.teks().back());
    }
    isi(baris, ukuran, median(program));
    isiLantai(lantai, ukuran, d);
    m_rasioGilir[{baris, lantai, ukuran}] = {median(keBytes), median(keTeks)};
    const auto [kecil, besar] = std::minmax_element(keBytes.begin(), keBytes.end());
    std::printf("   %s at %s: each round's ratio to the stored bytes from %.3f to %.3f\n", qPrintable(baris),
                qPrintable(angka(ukuran)), *kecil, *besar);
    std::fflush(stdout);
}

void TabelTumbuh::isiLantai(const QString &baris, int ukuran, const DuaLantai &lantai)
{
    isiLantai(baris, ukuran, median(lantai.teks()), median(lantai.bytes()));
}

void TabelTumbuh::isiLantai(const QString &baris, int ukuran, double teks, double bytes)
{
    const QString bacaTeks = QStringLiteral(", each column as a text");
    // This is the longer ending, 28 characters, which leaves 36 for the title in the 64-character
    // column that cetak() prints.
    const QString bacaBytes = QStringLiteral(", each column's stored bytes");
    // The title is cut before its reading is added, so the two rows never print alike.
    QString judul = baris.left(64 - bacaBytes.size());
    while (judul.endsWith(u' '))
        judul.chop(1);
    // The cut titles are for printing; the figures and targets are still found by the full text in
    // baris.
    m_judulBaris[baris] = judul + bacaTeks;
    m_judulBaris[barisBytes(baris)] = judul + bacaBytes;
    isi(baris, ukuran, teks);
    isi(barisBytes(baris), ukuran, bytes);
}

// An empty floor name marks a limit on the figure itself. palingBanyak lets the figure equal the
// limit. Nothing is judged before cetak(), so targets may be set before or after the figures.
void TabelTumbuh::target(const QString &baris, int ukuran, double batas, const QString &teks, bool palingBanyak)
{
    m_target.push_back({baris, QString(), ukuran, batas, teks, palingBanyak});
}

void TabelTumbuh::targetRasio(const QString &baris, const QString &lantai, int ukuran, double batas, const QString &teks)
{
    m_target.push_back({baris, lantai, ukuran, batas, teks, true});
}

// Returns the number of targets missed. A target whose size or figure is not in the table is
// passed over and not counted as missed.
int TabelTumbuh::cetak() const
{
    std::printf("\n%s\n", qPrintable(m_judul));
    std::printf("%-64s %-4s", "items", "");
    for (int u : m_ukuran)
        std::printf(" %12s", qPrintable(angka(u)));
    std::printf("\n");
    for (const QString &baris : m_urutan) {
        const auto judul = m_judulBaris.find(baris);
        const QString teks = judul == m_judulBaris.end() ? baris : judul->second;
        std::printf("%-64s %-4s", qPrintable(teks.left(64)), qPrintable(m_satuan.at(baris)));
        for (int u : m_ukuran) {
            const auto it = m_nilai.find({baris, u});
            if (it == m_nilai.end())
                std::printf(" %12s", "-");
            else
                std::printf(" %12.3f", it->second);
        }
        std::printf("\n");
    }
    int gagal = 0;
    std::printf("\nTargets\n");
    for (const Target &t : m_target) {
        if (!m_ukuran.contains(t.ukuran))
            continue;
        const auto a = m_nilai.find({t.baris, t.ukuran});
        if (a == m_nilai.end())
            continue;
        double nilai = a->second;
        QString sampingnya;
        const auto gilir = m_rasioGilir.find({t.baris, t.lantai, t.ukuran});
        // A ratio taken round by round comes first; failing that, the row's figure is divided by
        // the floor's bytes row, or by its texts row when there is no bytes row.
        if (gilir != m_rasioGilir.end()) {
            nilai = gilir->second.first;
            sampingnya = QStringLiteral(" against the stored bytes, the median of the rounds (%1 x against the texts)")
                             .arg(gilir->second.second, 0, 'f', 3);
        } else if (!t.lantai.isEmpty()) {
            const auto teks = m_nilai.find({t.lantai, t.ukuran});
            const auto bytes = m_nilai.find({barisBytes(t.lantai), t.ukuran});
            const auto b = bytes != m_nilai.end() ? bytes : teks;
            // A floor that is absent or zero gives no ratio to judge, so the target is passed
            // over.
            if (b == m_nilai.end() || b->second <= 0)
                continue;
            nilai = a->second / b->second;
            if (bytes != m_nilai.end() && teks != m_nilai.end() && teks->second > 0)
                sampingnya = QStringLiteral(" against the stored bytes (%1 x against the texts)")
                                 .arg(a->second / teks->second, 0, 'f', 3);
        }
        // A ratio of exactly 1.5 against a limit of 1.5 is met with palingBanyak and missed
        // without it.
        const bool terpenuhi = t.palingBanyak ? nilai <= t.batas : nilai < t.batas;
        gagal += terpenuhi ? 0 : 1;
        const QString satuan = t.lantai.isEmpty() ? m_satuan.at(t.baris) : QStringLiteral("x");
        std::printf("  %-8s %s: %.3f %s %g %s%s\n", terpenuhi ? "met" : "NOT MET", qPrintable(t.teks), nilai,
                    t.palingBanyak ? "<=" : "<", t.batas, qPrintable(satuan), qPrintable(sampingnya));
    }
    std::fflush(stdout);
    return gagal;
}

} // namespace bench
