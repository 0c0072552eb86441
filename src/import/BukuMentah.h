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
// program through a pipe in the compact form `tulis` writes and `dariAliran` reads back. Sheet
// sizes are checked against the format's own limits before anything is reserved for them.
//
// Only Qt Core, libfreexl and libzip: the reader process starts without the program's libraries.
#include <QByteArray>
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
inline constexpr qint64 BatasKeluaran = qint64(1) << 30;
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

struct Sel
{
    quint16 kolom = 0;
    Jenis jenis = Jenis::Teks;
    double angka = 0;
    QByteArray teks; // UTF-8
};

struct Baris
{
    quint32 nomor = 0; // 0-based
    QList<Sel> sel;
};

struct Lembar
{
    QString nama;
    QList<Baris> baris; // filled rows only
};

struct Buku
{
    bool mode1904 = false; // day 0 is 1 January 1904, else 30 December 1899 (the 1900 system)
    QList<Lembar> lembar;
};

// Why a file gave no workbook. The numbers are the reader process's exit codes.
enum class Gagal : int {
    Tidak = 0,
    TidakAda = 2,      // no such file, or it cannot be opened
    BukanBuku = 3,     // neither workbook format
    MelebihiBatas = 4, // a sheet larger than its format allows, or an .xlsx that unpacks too large
    Rusak = 5,         // a workbook the reader cannot make sense of
};

struct Hasil
{
    Gagal gagal = Gagal::Tidak;
    Buku buku;
};

// Reads the file as the format its first bytes name (a compound file: .xls; a zip: .xlsx).
Hasil baca(const QString &path);
Hasil bacaXls(const QString &path);
Hasil bacaXlsx(const QString &path);
// The .xlsx reader over bytes in memory (the fuzz target's entry).
Hasil bacaXlsxData(const QByteArray &isi);

// The pipe's form, and its reading back: nothing when the bytes are not exactly one workbook
// in that form (a reader that died half-way hands over a part only).
QByteArray tulis(const Buku &buku);
std::optional<Buku> dariAliran(const QByteArray &aliran);

// The kind of a number format's code, and of the formats every workbook has by number: 0 for a
// number, else Tanggal, TanggalWaktu or Waktu.
quint8 jenisFormat(const QString &kode);
quint8 jenisFormatBawaan(quint16 nomor);

} // namespace BukuMentah
