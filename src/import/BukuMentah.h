#pragma once
// What the reader process takes out of a workbook, before any text is made of it: the sheets in
// workbook order, each a list of its filled rows with their cells as typed values (a text, a
// number, or a number in a date or time format). Both workbook formats come out in this one form:
// the older binary format (.xls, through libfreexl) and the XML format (.xlsx, through libzip and
// Qt's XML reader).
//
// Workbooks are untrusted files: the library that reads the older format has crashed, looped and
// asked for a hundred gigabytes on damaged ones. So this code runs only in the reader process
// (src/import/pembaca), under limits of memory and processor time, and hands what it read to the
// program through a pipe in the compact form `Penulis` writes and `periksaAliran` checks. Sheet
// sizes are checked against the format's own limits before anything is reserved for them.
//
// Only Qt Core, libfreexl and libzip: the reader process starts without the program's libraries.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace BukuMentah {

// The formats' own sheet limits.
inline constexpr quint32 BarisXls = 65536;   // BIFF8 (BIFF5: 16,384)
inline constexpr quint32 KolomXls = 256;
inline constexpr quint32 BarisXlsx = 1048576;
inline constexpr quint32 KolomXlsx = 16384;

// The reader process's limits: its address space, its processor time, and (in the program) the
// time it may take in all and the most it may hand back. A workbook the formats allow and a shop
// fills (tens of thousands of rows) stays far below them.
inline constexpr qint64 BatasMemori = qint64(2) << 30;
inline constexpr int BatasProsesorDetik = 20;
inline constexpr int BatasWaktuMs = 30000;
// What the program takes of a workbook is held in its own memory, on a till computer of a few
// gigabytes: 100,000 items of 13 cells make some 25 MB of stream. A few kilobytes of zip can
// unpack to a gigabyte of cells (one long shared text in every cell), so the stream stops here:
// the reader refuses the workbook as soon as its stream passes it (Gagal::TerlaluBesar).
inline constexpr qint64 BatasKeluaran = qint64(64) << 20;
// The most an .xlsx may give when unpacked, all its parts together (a zip bomb stops there).
inline constexpr qint64 BatasUraian = qint64(1) << 30;

enum class Jenis : quint8 {
    Teks = 1,
    Angka = 2,
    // A number in a date or time format: days since the workbook's day 0, the time as the fraction.
    Tanggal = 3,
    TanggalWaktu = 4,
    Waktu = 5,
};

// The pipe's form, written as the reader goes (a sheet of 20,000 rows is never held twice):
// "SDKBUKU1", the date system (1 byte), the number of sheets; per sheet its name, the number of
// its filled rows; per row its number (0-based) and the number of its cells; per cell its column,
// its kind and its value (a text as UTF-8, else a number of 8 bytes). Counts and lengths are 4
// bytes, a column 2, little-endian; a text is its length and its bytes.
class Penulis
{
public:
    // `batas`: the most bytes the stream may come to; past it nothing more is written and
    // penuh() says so.
    explicit Penulis(qsizetype batas = BatasKeluaran);
    // Room for what is to come, so the stream is not moved as it grows.
    void cadangan(qsizetype ukuran) { m_b.reserve(ukuran); }
    void mode1904(bool ya);
    void lembar(const QString &nama);
    // The row the next cells are in; a row given no cell is left out.
    void baris(quint32 nomor);
    void teks(quint16 kolom, const char *utf8, qsizetype panjang);
    void angka(quint16 kolom, Jenis jenis, double nilai);
    // The stream has passed its bound: the workbook is too large to hand over.
    bool penuh() const { return m_penuh; }
    QByteArray selesai();

private:
    void tutupBaris();
    void tutupLembar();
    bool muat(qsizetype tambahan);
    QByteArray m_b;
    qsizetype m_batas;
    bool m_penuh = false;
    quint32 m_jumlahLembar = 0;
    qsizetype m_posLembar = -1;  // where the current sheet's row count stands
    quint32 m_jumlahBaris = 0;
    quint32 m_nomorBaris = 0;
    bool m_barisTerbuka = false;
    qsizetype m_posBaris = -1;   // where the current row's cell count stands, once it has a cell
    quint32 m_jumlahSel = 0;
};

// Why a file gave no workbook. The numbers are the reader process's exit codes.
enum class Gagal : int {
    Tidak = 0,
    TidakAda = 2,      // no such file, or it cannot be opened
    BukanBuku = 3,     // neither workbook format
    MelebihiBatas = 4, // a sheet larger than its format allows, or an .xlsx that unpacks too large
    Rusak = 5,         // a workbook the reader cannot make sense of
    TerlaluBesar = 6,  // its cells come to more than BatasKeluaran
};

struct Hasil
{
    Gagal gagal = Gagal::Tidak;
    QByteArray aliran; // the workbook in the pipe's form
};

// Reads the file as the format its first bytes name (a compound file: .xls; a zip: .xlsx).
Hasil baca(const QString &path);
Hasil bacaXls(const QString &path);
Hasil bacaXlsx(const QString &path);
// The .xlsx reader over bytes in memory (the fuzz target's entry).
Hasil bacaXlsxData(const QByteArray &isi);

// The .xls reader's own pass over a file in memory, before the library sees it (the fuzz
// target's entry): whether it understood the compound file and workbook stream, whether a sheet
// states a size beyond the format's, and the copy it would give the library (empty: none).
struct PraXls
{
    bool dipahami = false;
    bool melebihiBatas = false;
    QByteArray salinan;
    qsizetype selTanggal = 0; // cells in date formats
};
PraXls praBacaXls(const QByteArray &berkas);

// The program's side: the pipe's form checked whole (every count and length against what is
// left, every row and column within the XML format's limits, a sheet's rows in rising order,
// nothing after the last sheet), and where each sheet stands in it; nothing when the bytes are
// not exactly one workbook (a reader that died half-way hands over a part only).
struct IsiLembar
{
    QString nama;
    qsizetype awal = 0;       // its first row in the stream
    quint32 jumlahBaris = 0;  // rows in the stream
    quint32 barisAkhir = 0;   // one past the highest row number
    quint32 lebar = 0;        // one past the highest column of row 0
    // One past the last row with a value (a number, or a text that is not empty) in a column of
    // row 0's width: the rows below it are blank as a table, whatever lies right of its names.
    quint32 barisIsi = 0;
};
struct Isi
{
    bool mode1904 = false;
    QList<IsiLembar> lembar;
};
std::optional<Isi> periksaAliran(const QByteArray &aliran);

// The cells of one sheet of a checked stream, in stream order.
class SelLembar
{
public:
    SelLembar(const QByteArray &aliran, const IsiLembar &lembar);
    bool berikut();

    quint32 baris = 0;
    quint16 kolom = 0;
    Jenis jenis = Jenis::Teks;
    double angka = 0;
    const char *teks = nullptr;
    qsizetype panjang = 0;

private:
    const char *m_p;
    quint32 m_sisaBaris;
    quint32 m_sisaSel = 0;
};

// The kind of a number format's code, and of the formats every workbook has by number: 0 for a
// number, else Tanggal, TanggalWaktu or Waktu.
quint8 jenisFormat(const QString &kode);
quint8 jenisFormatBawaan(quint16 nomor);

// A date as the whole number of days a workbook keeps for it, in the 1904 date system or in the
// 1900 system (which counts a 29 February 1900 that never was).
qint64 hariSerial(const QDate &tanggal, bool mode1904);

} // namespace BukuMentah
