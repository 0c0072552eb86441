#pragma once
// The one codec for numbers kept as text: every stored quantity, price, amount, counter and
// every figure read from a box goes through baca(); everything written goes through tulis().
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

namespace Angka {

// The leading number of a text: blanks, tabs and line feeds are skipped wherever they stand
// ("1 500" is 1500; a carriage return is not skipped);
// an optional sign, digits, at most one decimal point and an optional exponent (E or D) are
// taken; the first other character ends the number (a thousands comma included). A text
// without a leading number, an empty text and a null value read as 0.
double baca(const QString &teks);
double baca(const QVariant &nilai);
// The same rule over UTF-8 bytes (the SQL function ANGKA reads stored text this way).
double baca(const char *utf8, qsizetype panjang);
// The same reading, telling a leading number too large for a double ("1e309", "9D999", 400
// digits) apart from no number: it still reads as 0, and *meluap is set (cleared otherwise). A
// number too small to hold reads as 0 without it.
double baca(const QString &teks, bool *meluap);
// What an entry makes of a typed number. The leading-number rule reads some texts as 0 or as a
// number the operator did not mean without a word; an entry that stores what is typed refuses
// them instead: a number too large for a double ("1e309", 400 digits), a word for no number
// ("NaN", "inf", "Infinity", in any letter case and after a sign), a hexadecimal form ("0x10")
// and digits of another script (Arabic-Indic, full-width, ...). Everything else is Sah and reads
// by baca() as before: "12abc" is 12, "" is 0.
enum class Ketikan { Sah, Meluap, BukanAngka };
Ketikan periksaKetikan(const QString &teks);
// baca() of a typed number, with *sah false (and 0) when periksaKetikan() refuses it.
double bacaKetikan(const QString &teks, bool *sah);
// The message of an entry that refuses a typed number, naming the box ("Harga Beli").
QString pesanKetikan(const QString &kotak);
// pesanKetikan(kotak) when periksaKetikan() refuses the text; nothing when it is Sah.
std::optional<QString> tolakKetikan(const QString &teks, const QString &kotak);
// The message of a posting that refuses a figure it computed beyond a double's range (a line
// total of 30000 x 1e305, a stock of 1e308 + 1e308), naming the figure ("Total"). Such a figure
// has no decimal text: tulis() shows it as "0", db::stored() refuses to bind it.
QString pesanMeluap(const QString &angka);
// True when the text has a leading number by the same rule (a digit comes before the first
// character that ends it): "12abc", " -.5" and "0" do, "abc", "", "-" and "." do not.
bool diawaliAngka(const QString &teks);

// Plain decimal text: no grouping, "." before a fraction, a leading minus, at most 15
// significant digits, no trailing zeros and never an exponent. -0, NaN and infinities give "0".
QString tulis(double nilai);
QString tulis(qint64 nilai);
inline QString tulis(int nilai) { return tulis(qint64(nilai)); }
// tulis() of a figure an entry works out and shows in a box it may hand on (the till's line, the
// purchase's proposed cost and sale price): a value beyond a double's range has no decimal text
// and gives the empty text, not the "0" tulis() writes, so no box shows or passes on a 0 the
// figure is not. Lists and printed totals keep tulis(): no posting reads them back.
QString tulisAtauKosong(double nilai);
// The same text as bytes, appended to `keluar` (a list keeps its cells so): a whole number is
// written without making a text.
void tulisUtf8(double nilai, QByteArray &keluar);
// A computed number as its stored text reads back, the same as baca(tulis(nilai)): at 15
// significant digits, so what is stored is what is computed with (0.1 + 0.2 -> 0.3). A value
// beyond a double's range (an infinity, NaN) stays as it is, so the posting that stores it
// refuses it rather than keeping the "0" tulis() would write.
double tersimpan(double nilai);
// A stored or typed number as the codec writes it, the same as tulis(baca(nilai)): "12abc" ->
// "12", "" -> "0", "1.50" -> "1.5".
QString polos(const QVariant &nilai);
// The same, except that a value that is not there (SQL NULL, an unset value) stays an empty text.
QString polosAtauKosong(const QVariant &nilai);
// polos() of a stored number as bytes, made without a text where the stored bytes are plain
// digits (an optional minus, at most 15 digits): the stored bytes themselves when they are that
// form already, else the form written into `sementara`. Any other bytes (empty, a fraction,
// blanks, letters) give the null view: the caller takes polos() or polosAtauKosong() of the value.
QByteArrayView polosUtf8(QByteArrayView tersimpan, QByteArray &sementara);
// The whole number of stored bytes that are already in the form tulis() writes of it (an
// optional minus, 1 to 15 digits, no leading zero, no minus on a zero); nothing otherwise.
std::optional<qint64> bulatPolos(QByteArrayView tersimpan);
// A stored number rounded half to even to a whole number, as the codec writes it; a value that
// is not there stays an empty text.
QString bulatAtauKosong(const QVariant &nilai);
// A number in a list cell written without a format: the plain form of tulis() up to 15
// significant digits, and the exponent form (digits, "E", a sign and at least two exponent
// digits: "1.5E+15", "2E-05") from 10^15 in size and for non-zero sizes below 10^-4.
QString tulisSel(double nilai);
// The same text as bytes, appended to `keluar` (a list keeps its cells so): a whole number is
// written without making a text.
void tulisSelUtf8(double nilai, QByteArray &keluar);

// Rounding to a whole number sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4). A value
// beyond a double's range (an infinity, NaN) stays as it is, as with tersimpan().
double bulat(double nilai);
// The same at a number of decimals (Round(x, n)).
double bulat(double nilai, int desimal);
// Rounding to a whole number that sends halves away from zero (2.5 -> 3, -2.5 -> -3), for the
// printouts that round so; the value is taken at 15 significant digits first, so a product
// such as 0.1 * 3 * 5 counts as the 1.5 it stands for.
double bulatJauhNol(double nilai);

// Whole-number part that fits a 64-bit sum; values out of range give 0.
qint64 keInt64(double nilai);

} // namespace Angka
