#pragma once
// The cells a list fill writes from a row's stored bytes (platform::ListRows), without making a
// value or a text on the way where the stored form allows: a number column read from its bytes,
// a stored date's day and its "dd-mm-yyyy" or short cell, a number in its plain or grouped form. The report frame
// (BingkaiLaporan) and the debt lists write their cells through these.
#include "Sql.h"
#include "platform/ListRows.h"

#include <QByteArrayView>
#include <QDate>
#include <optional>

namespace SelDaftar {

// A number column of the row a fill is at, as Angka::baca reads its value (std::nullopt for SQL
// NULL), read from the column's bytes where it can be.
std::optional<double> angka(const db::Query &q, int kolom);

// The day of a date's bytes in the stored form ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", a real
// day and time, nothing around it): the day Tanggal::bacaTanggal reads from that text. Any other
// bytes: an invalid date (the caller reads them through the codec).
QDate hari(QByteArrayView simpan);
// The cell "dd-mm-yyyy" of a date in the stored form, its bytes moved: true. False, with nothing
// written, for any other bytes.
bool tambahTanggal(platform::ListRows &baris, QByteArrayView simpan);
// The same with the day's short form "M/d/yyyy" (Format::tanggalPendek of the day: "3/5/2024").
bool tambahTanggalPendek(platform::ListRows &baris, QByteArrayView simpan);

// A stored date and time as Format::tanggalPendek(Tanggal::baca(...)) shows it ("3/5/2024"; a
// time of day other than midnight follows), moved from the column's bytes where they are the
// stored form at midnight, through the codec otherwise; no value: the empty cell.
void tambahWaktuPendek(platform::ListRows &baris, const db::Query &q, int kolom);

// Angka::tulis(nilai)'s cell (the plain form), written as bytes for a whole number of fewer than
// 16 digits; a text before and after it in the same cell when given ("12 kali transaksi").
void tambahPolos(platform::ListRows &baris, double nilai, QLatin1StringView sebelum = {},
                 QLatin1StringView sesudah = {});
// Format::ribuan(nilai)'s cell ("-1,234,568"), written as bytes for a whole number of fewer than
// 16 digits.
void tambahRibuan(platform::ListRows &baris, double nilai);

} // namespace SelDaftar
