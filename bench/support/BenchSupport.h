#pragma once
// What every benchmark shares: a fresh database in a temporary folder, the raw floor (SQLite's
// own C interface on the same file, in the same process, with the shared connection's settings),
// a recorder of the statements a piece of work runs, the sizes a run covers, and the growth
// table that prints each figure beside its floor and each target as met or not.
#include <QByteArrayView>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// A temporary folder with a new database file, the shared connection open on it and the schema
// built.
class Database
{
public:
    Database();
    ~Database();
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Runs `fn` `runs` times and returns the median time in milliseconds.
double medianMs(int runs, const std::function<void()> &fn);
// Runs `siapkan` (not timed) and then `fn` (timed), `runs` times; the median of `fn`.
double medianMs(int runs, const std::function<void()> &siapkan, const std::function<void()> &fn);
double median(std::vector<double> t);

// Stops the benchmark (exit code 3, the check on standard error) when a check of what was timed
// fails: a figure of the wrong work is no figure.
void periksa(bool benar, const char *apa);

// Counts the paint events of a widget it is installed on as an event filter (a list's viewport):
// a figure that waits for the painted list waits for the next count.
class PenghitungLukis : public QObject
{
public:
    int jumlah = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++jumlah;
        return false;
    }
};
// Lets events run until the widget has painted once more than `sebelum` (at most a second).
void tungguLukis(const PenghitungLukis &lukis, int sebelum);
// A picker's search as the operator runs it: `teks` in its search box, Enter, until its list
// (whose viewport `lukis` watches) has painted; the milliseconds that took.
double cariSampaiTerlukis(QLineEdit *kotak, const PenghitungLukis &lukis, const QString &teks);

// Prints "name: value unit (target ...)" in one line.
void report(const QString &name, double value, const QString &unit, const QString &target);

// The raw floor: a connection of SQLite's C interface on the same file, opened as the program's
// connections are, with the busy timeout, journal mode and synchronous setting the shared
// connection has. Statements are prepared once
// and reused, as the best hand-written program would.
//
// A floor reads in one of two ways (bacaan(), for every floor of the process): each column as a
// UTF-16 text, as a reader making a text of every field would, or each column's stored bytes,
// no text made, as the program's own fills read them. Every figure is shown beside both floors
// (TabelTumbuh::isiLantai) and its ratio target holds against the bytes.
class Mentah
{
public:
    enum class Bacaan { Teks, Bytes };
    static Bacaan bacaan();
    static void aturBacaan(Bacaan b);

    explicit Mentah(const QString &path);
    ~Mentah();
    Mentah(const Mentah &) = delete;
    Mentah &operator=(const Mentah &) = delete;

    class Pernyataan
    {
    public:
        Pernyataan &bind(const QString &teks);
        Pernyataan &bind(const char *teks);
        Pernyataan &bind(qint64 nilai);
        Pernyataan &bindNull();
        // A text given as UTF-8 bytes, bound as they are (as the program's row writer binds its UTF-8
        // cells).
        Pernyataan &bindUtf8(QByteArrayView teks);
        // The same, bound where the bytes lie: they must stay until the statement's step.
        Pernyataan &bindUtf8Tetap(QByteArrayView teks);
        // One step: true while a row comes back. A failure aborts the benchmark.
        bool step();
        // Steps through every row, taking each column as bacaan() says; the count of rows.
        int semua();
        // One column taken as bacaan() says (as a text or as its bytes); its length.
        qint64 ambil(int kolom) const;
        QString text(int kolom) const;
        // A column's text as UTF-8, its stored bytes: valid until the next step.
        QByteArrayView utf8(int kolom) const;
        qint64 integer(int kolom) const;
        double real(int kolom) const;
        // Takes a blob column's bytes as a reader would; their count.
        qint64 blob(int kolom) const;
        void reset();

    private:
        friend class Mentah;
        sqlite3_stmt *m_stmt = nullptr;
        int m_bind = 0;
    };

    // The statement of this text, prepared at its first use.
    Pernyataan &sql(const char *teks);
    Pernyataan &sql(const QString &teks);
    void exec(const char *teks);
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    std::map<QString, std::unique_ptr<Pernyataan>> m_siap;
};

// A floor timed inside a loop of the benchmark's own (beside the program's figure, run by run):
// each ukur() times `kerja` once while the floor reads texts and once while it takes the bytes.
// The values a floor computes with (a posting's balance) are read as texts either way.
class DuaLantai
{
public:
    void ukur(const std::function<void()> &kerja);
    // A time the benchmark took itself, under the reading bacaan() says now.
    void tambah(double ms);
    const std::vector<double> &teks() const { return m_teks; }
    const std::vector<double> &bytes() const { return m_bytes; }

private:
    std::vector<double> m_teks, m_bytes;
};

// The terms the item pickers' benchmarks search for: codes and names, a page full and none.
QStringList istilahCariBarang();
// The floor of an item picker's search: the plain scan a hand-written program would make for
// the stored form of `teks` over the four scrambled columns, its first `batas` rows read as
// Mentah::bacaan() says.
void lantaiCariBarang(Mentah &m, const QString &teks, int batas);

// The SQLite handle under the shared connection (the same library the floor uses).
sqlite3 *handleKoneksi();
// Every connection opened from now on reports its statements to the live records. Database()
// calls it before it opens the shared connection.
void pasangPencatat();

// Records the text of every statement run while it lives (each run counts, a reused prepared
// statement as often as it runs): on the floor's connection, or (null) on the program's
// connections, whichever the program opens meanwhile; on the main thread only (what runs in the
// background is not what the operator waits for). Comparing the program's record with the
// floor's says whether the floor ran the same statements.
class Rekaman
{
public:
    explicit Rekaman(sqlite3 *lantai = nullptr);
    ~Rekaman();
    QStringList pernyataan() const { return m_teks; }
    void catat(sqlite3 *db, const QString &teks);

private:
    sqlite3 *m_lantai;
    QStringList m_teks;
};
// Prints whether two records hold the same statements the same number of times, and the
// differences when they do not. True when they are the same.
bool samaPernyataan(const QString &judul, const QStringList &program, const QStringList &lantai);

// The item counts a run covers: 10,000 and 100,000, and 1,000,000 with --1m.
QList<int> ukuran(int argc, char *argv[]);
QString angka(qint64 n); // "100,000"

// The process's peak resident memory in MiB.
double puncakMemoriMiB();

// The growth table: one column per size, one row per figure (a floor row below the figure it
// belongs to), then every target with its verdict.
class TabelTumbuh
{
public:
    TabelTumbuh(QString judul, QList<int> ukuran);
    void isi(const QString &baris, int ukuran, double nilai, const QString &satuan = QStringLiteral("ms"));
    // A target on one figure: met when the figure at that size is below `batas` (or at most, with
    // `palingBanyak`).
    void target(const QString &baris, int ukuran, double batas, const QString &teks, bool palingBanyak = false);
    // A floor's two rows: `ukur` run while the floor reads texts (the row `baris`) and while it
    // takes the stored bytes (the row below it); the reading is set back to texts after.
    void isiLantai(const QString &baris, int ukuran, const std::function<double()> &ukur);
    // The same with the medians of a floor timed run by run.
    void isiLantai(const QString &baris, int ukuran, const DuaLantai &lantai);
    // A figure and its floor timed in turns, as a shared machine's load changes less within a
    // round than between blocks of runs: each of `runs` rounds runs `siapkan` (not timed), the
    // program's `kerja`, then `lantaiKerja` reading texts and taking the bytes. The rows of
    // isi() and isiLantai(), and each round's ratio to both floors, whose medians a targetRasio
    // on these rows holds against.
    void isiBergilir(const QString &baris, const QString &lantai, int ukuran, int runs, const std::function<void()> &siapkan,
                     const std::function<void()> &kerja, const std::function<void()> &lantaiKerja);
    // A target on the ratio of two figures at one size; against a floor of two rows, the ratio
    // to the bytes row, the one to the texts printed beside it.
    void targetRasio(const QString &baris, const QString &lantai, int ukuran, double batas, const QString &teks);
    // Prints the table and the verdicts; returns how many targets were not met.
    int cetak() const;

private:
    void isiLantai(const QString &baris, int ukuran, double teks, double bytes);
    struct Target
    {
        QString baris, lantai;
        int ukuran;
        double batas;
        QString teks;
        bool palingBanyak;
    };
    QString m_judul;
    QList<int> m_ukuran;
    QStringList m_urutan;
    std::map<QString, QString> m_satuan;
    std::map<QString, QString> m_judulBaris; // a row shown under another name than its key
    // The medians of the rounds' ratios of a figure timed in turns with its floor, to its bytes
    // and to its texts, by (figure, floor, size).
    std::map<std::tuple<QString, QString, int>, std::pair<double, double>> m_rasioGilir;
    std::map<std::pair<QString, int>, double> m_nilai;
    std::vector<Target> m_target;
};

} // namespace bench
