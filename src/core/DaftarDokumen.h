#pragma once
// What the lists of saved documents share (the sales list, the purchase list, and the returns'
// lists after them): a column's title and width, the rows of a fill with the total of their
// grand totals, the bounds of a range of whole days, a stored date as the lists show it, and the
// total as they show it. The filter text that means no filter is Teks::tanpaFilter.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace DaftarDokumen {

// A column's title and width in twips.
struct JudulKolom
{
    QString judul;
    int lebar;
};

// The rows of a fill or a search and the sum of their grand totals.
struct Hasil
{
    QList<QStringList> baris;
    double total = 0;
};

// The days from `mulai` to `sampai`, both included, as the two values of
// "Tanggal >= ? AND Tanggal < ?": bare dates, so a stored "yyyy-MM-dd HH:mm:ss" (or a bare date)
// of day d counts from "d" up to before "d + 1". An invalid day gives empty bounds.
QVariantList batasHari(const QDate &mulai, const QDate &sampai);

// A stored date in the short date form of the enforced formats (8/24/2023); no date: empty.
QString tanggalPendek(const QVariant &nilai);

// A total as the lists show it: rounded half to even to whole units, grouped ("1,250,000").
QString teksTotal(double total);

} // namespace DaftarDokumen
