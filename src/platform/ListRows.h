#pragma once
// The rows of a list as they were read: each row's cells kept as their UTF-8 bytes in one block
// (no text object per cell), a cell's text made when it is asked for (painted, printed,
// exported, compared). A year's report of 100,000 rows of 16 cells keeps some 25 MB this way,
// against five times that as a text per cell, and a fill only copies bytes.
//
// A fill writes a row cell by cell, the stored bytes of a column as they are:
//   platform::ListRows rows;
//   while (q.next()) {
//       rows.addNumber(rows.size() + 1);
//       rows.addUtf8(q.bytes(0));           // a text column as stored
//       rows.addCell(BingkaiLaporan::tanggal(q.value(1)));
//       rows.appendUtf8(q.bytes(2)); rows.appendLatin1("  "); rows.appendUtf8(q.bytes(3));
//       rows.endCell();                     // one cell of several pieces
//       rows.endRow();
//   }
// or takes whole rows of text (append, insert). The striped list shows such rows as they are
// (StripedList::setStoredRows), and the report frame hands them on.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include <string>
#include <vector>

namespace platform {

// The most characters a line of the screen shows of a text: no glyph is narrower than a pixel and
// no screen is wider than a few thousand. A list's cell, its tooltip or a caption lays out no more
// of a text than this (laying a text out takes some 40 bytes a character: a cell of 60 MiB would
// take gigabytes and seconds).
inline constexpr qsizetype ShownMost = 4096;

// At most `most` characters of a text, for showing: the text itself when it is no longer, else
// its start (Qt::ElideRight, Qt::ElideNone), its end (Qt::ElideLeft) or both (Qt::ElideMiddle),
// with "…" where the rest is left out. Of a text given as UTF-8 only what is shown is decoded.
QString shownText(const QString &text, qsizetype most = ShownMost, Qt::TextElideMode elide = Qt::ElideRight);
QString shownText(QByteArrayView utf8, qsizetype most = ShownMost, Qt::TextElideMode elide = Qt::ElideRight);

class ListRows
{
public:
    ListRows() = default;
    ListRows(const ListRows &) = default;
    ListRows(ListRows &&) noexcept = default;
    ListRows &operator=(const ListRows &other);
    ListRows &operator=(ListRows &&other) noexcept;
    // The room of the rows goes back to the pieces kept for the next fill (ListRows.cpp).
    ~ListRows();
    // The rows of these texts.
    static ListRows from(const QList<QStringList> &rows);

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void reserve(qsizetype rows) { m_rows.reserve(rows); }
    // Gives back the room a fill kept for rows to come (a list keeps its rows so).
    void squeeze();
    // The bytes the rows take: their blocks and their places.
    qsizetype bytes() const { return m_bytes + m_rows.size() * qsizetype(sizeof(qsizetype)); }
    void clear();

    // The cells a row has (a row may have fewer than the list's columns).
    qsizetype cellCount(qsizetype row) const;
    // A cell's bytes in place (empty past the row's cells): valid until the rows next change.
    // Any change may move more than its own row: setting or removing a row may compact every
    // block, adding one may move the last piece as it grows, squeeze() may move the last piece
    // and clear() frees them all. Read the bytes, or copy them, before the next change.
    QByteArrayView utf8(qsizetype row, qsizetype column) const;
    // A cell's text, made now; the empty text past the row's cells.
    QString text(qsizetype row, qsizetype column) const;
    QStringList row(qsizetype row) const;
    // The rows from `from`, `count` of them (-1: to the end), as texts.
    QList<QStringList> toList(qsizetype from = 0, qsizetype count = -1) const;

    // Whole rows.
    void append(const QStringList &cells);
    void insert(qsizetype at, const QStringList &cells);
    // `count` rows without cells.
    void appendBlank(qsizetype count);
    void removeAt(qsizetype row);
    // Sets one cell; a row shorter than that gets empty cells up to it.
    void setText(qsizetype row, qsizetype column, const QString &value);

    // A row written cell by cell: its cells, then endRow(). A cell is one add...() call, or
    // pieces given by append...() and closed by endCell().
    void addCell(const QString &text) { appendText(text); endCell(); }
    void addUtf8(QByteArrayView bytes) { appendUtf8(bytes); endCell(); }
    void addLatin1(QLatin1StringView text) { appendUtf8(QByteArrayView(text.data(), text.size())); endCell(); }
    void addNumber(qint64 n);
    void appendText(QStringView text);
    void appendUtf8(QByteArrayView bytes) { m_cells.append(bytes.data(), std::size_t(bytes.size())); }
    void appendLatin1(QLatin1StringView text) { m_cells.append(text.data(), std::size_t(text.size())); }
    void endCell() { m_ends.push_back(quint32(m_cells.size())); }
    void endRow();

    // The same rows with the same cells (a missing cell and an empty one differ, as they do in
    // a list of texts).
    bool operator==(const ListRows &other) const;
    bool operator!=(const ListRows &other) const { return !(*this == other); }

private:
    // The rows' blocks lie in pieces of a megabyte (a long list is a few large allocations,
    // given back at once, with no copying as it grows): the count of cells, the end of each
    // cell's bytes, then the bytes. A row is its block's place (the piece in the high half).
    // The rows are the blocks in the order of m_rows; a block a change left behind stays until
    // the garbage outgrows the rest.
    QByteArrayView block(qsizetype row) const;
    const char *at(qsizetype place) const;
    // Room for `bytes` at the end of the last piece, or in a new one; its place.
    qsizetype room(qsizetype bytes, char **where);
    // Writes the row being written as a block; its place.
    qsizetype putRow();
    qsizetype putCells(const QStringList &cells);
    void compact();
    // Hands the pieces no other copy shares to those kept for the next fill.
    void keep();

    QList<QByteArray> m_pieces;
    qsizetype m_bytes = 0; // in every piece
    QList<qsizetype> m_rows;
    qsizetype m_garbage = 0;
    // The row being written.
    std::string m_cells; // a plain buffer: a cell's bytes are appended at the cost of a copy
    std::vector<quint32> m_ends;
};

} // namespace platform
