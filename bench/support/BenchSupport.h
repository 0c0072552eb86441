#pragma once
// What every benchmark shares: a fresh database in a temporary folder, the raw floor (SQLite's
// own C interface on the same file, in the same process, with the shared connection's settings),
// a recorder of the statements a piece of work runs, the sizes a run covers, and the growth
// table that prints each figure beside its floor and each target as met or not.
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

// The raw floor: a connection of SQLite's C interface on the same file, with the busy timeout,
// journal mode and synchronous setting the shared connection has. Statements are prepared once
// and reused, as the best hand-written program would.
class Mentah
{
public:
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
        // One step: true while a row comes back. A failure aborts the benchmark.
        bool step();
        // Steps through every row, reading each column as text the way a reader would.
        int semua();
        // Steps through every row taking each column's stored bytes, no text made (what a list
        // keeping the rows as read does); the count of bytes, then resets.
        qint64 semuaBytes();
        QString text(int kolom) const;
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

// The terms the item pickers' benchmarks search for: codes and names, a page full and none.
QStringList istilahCariBarang();
// The floor of an item picker's search: the plain scan a hand-written program would make for
// the stored form of `teks` over the four scrambled columns, its first `batas` rows read as text.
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
    // A target on the ratio of two figures at one size.
    void targetRasio(const QString &baris, const QString &lantai, int ukuran, double batas, const QString &teks);
    // Prints the table and the verdicts; returns how many targets were not met.
    int cetak() const;

private:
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
    std::map<std::pair<QString, int>, double> m_nilai;
    std::vector<Target> m_target;
};

} // namespace bench
