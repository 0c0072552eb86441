#pragma once
// The process-wide values every window shares. Nothing here is saved between runs.
#include <QSqlDatabase>
#include <QString>

namespace ModVariableGlobal {

// The logged-in operator as stored in MASTERUSER.Nama; empty on the first run (no operator).
inline QString strNamaUser;

// The full path of the database file, from database.ini or the database-location window.
inline QString LokasiDatabase;
// Connection text and user of the last connection attempt.
inline QString StringKoneksi;
inline QString UserKoneksi;

inline QString strJudulSoftware;
inline QString strKodeSoftware;
inline QString strVersiSoftware;
inline QString strJenisDatabase;

inline qint16 nTheme = 0;
// The main window's close guard: non-zero keeps it open.
inline qint16 nCegahTutup = 0;

inline QString strHeader01, strHeader02, strHeader03, strHeader04, strHeader05;
inline QString strFooter01, strFooter02, strFooter03, strFooter04, strFooter05;
inline QString strJudulMuka;

// Colours as the decimal text of red + 256 * green + 65536 * blue.
inline QString strWarnaTombol;
inline QString strWarnaLV1;
inline QString strWarnaLV2;

// The shared connection (see ModKoneksi). Before the first open, and after a failed one, it is
// a connection that is not open: every query on it fails.
QSqlDatabase Koneksi();

} // namespace ModVariableGlobal
