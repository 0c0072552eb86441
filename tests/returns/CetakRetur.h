#pragma once
// The return receipts' tests read a receipt back through the print engine's recording sink.
#include "platform/NaskahCetak.h"
#include "platform/Printer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace uji {

// The printed lines: a text printed at a Tab as "column:text", one printed where the one before
// it ended as "+text"; the parts of a line left to right, "<page>" between pages. The page is
// tall enough that only the receipt's own page breaks start a page.
inline QStringList cetak(const NaskahCetak &naskah, platform::RecordingSink::Recording *rekaman = nullptr)
{
    platform::RecordingSink sink(QSizeF(11520, 1e8));
    platform::Printer printer(sink);
    naskah.cetakKe(printer);
    const platform::RecordingSink::Recording r = sink.recording();
    if (rekaman)
        *rekaman = r;
    QMap<int, QMap<qint64, QList<const platform::PrintedText *>>> halaman;
    for (const platform::PrintedText &t : r.items)
        halaman[t.page][qint64(std::llround(t.y * 100))] << &t;
    QStringList keluar;
    int terakhir = 1;
    for (auto h = halaman.cbegin(); h != halaman.cend(); ++h) {
        for (int p = terakhir; p < h.key(); ++p)
            keluar << QStringLiteral("<page>");
        terakhir = h.key();
        for (const QList<const platform::PrintedText *> &baris : *h) {
            QList<const platform::PrintedText *> b = baris;
            std::stable_sort(b.begin(), b.end(), [](auto x, auto y) { return x->x < y->x; });
            QStringList bagian;
            for (const platform::PrintedText *t : std::as_const(b))
                bagian << (t->atTab ? QString(QString::number(t->column) + u':' + t->text) : QString(u'+' + t->text));
            keluar << bagian.join(QStringLiteral(" | "));
        }
    }
    return keluar;
}

} // namespace uji
