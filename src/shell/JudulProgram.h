#pragma once
// The title rules of the main window and of the home page. Both read the settings row
// 'TitleBar' (Nilai01) and the file judul.ini in the program folder, and fall back to the
// product title strJudulSoftware.
#include <QString>
#include <QVariant>
#include <optional>

namespace Judul {

// Nilai01 of the first 'TitleBar' row of Pengaturan (a null QVariant when the value is null);
// nullopt when there is no such row or the table cannot be read.
std::optional<QVariant> NilaiTitleBar();

// judul.ini in the program folder. The name is looked up without regard to letter case, so
// "Judul.ini" and "judul.ini" are the same file, as they always were for this program.
QString FileJudul();

// The first item of a text as a reader of comma-delimited text reads it: leading blanks
// skipped; an item that begins with a double quote runs to the next double quote (dropped);
// any other item runs to the first comma or the end of the line.
QString ItemPertama(const QString &teks);

// The main window's title from judul.ini: its first item without leading and trailing blanks,
// or the product title when that is empty or the file cannot be read.
QString JudulDariFile();

// The main window's title rules applied to its current caption: a caption shorter than 2
// characters becomes the product title; a 'TitleBar' value of 5 or more characters (trimmed)
// is used as stored; a shorter or null one gives JudulDariFile(); without a row the caption
// stays.
QString JudulUtama(const QString &captionSekarang);

// The home page's title: a 'TitleBar' value longer than 2 characters, else the whole text of
// judul.ini (each line with its CR LF) when it is 5 or more characters long, else the product
// title; every CR LF then becomes one blank.
QString JudulMuka();

} // namespace Judul
