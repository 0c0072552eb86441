#include "ListRows.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr qsizetype Word = qsizetype(sizeof(quint32));

quint32 readWord(const char *p)
{
    quint32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void writeWord(char *p, quint32 v)
{
    std::memcpy(p, &v, sizeof v);
}

// The block of a row without cells, shared by every such row.
const QByteArray &blankBlock()
{
    static const QByteArray b(Word, '\0');
    return b;
}

// A row's block as (cell count, the cell ends, the bytes' start).
struct Block
{
    const char *data = nullptr;
    quint32 cells = 0;

    explicit Block(const QByteArray &b)
    {
        if (b.size() >= Word) {
            data = b.constData();
            cells = readWord(data);
        }
    }
    quint32 end(qsizetype i) const { return readWord(data + Word * (1 + i)); }
    const char *bytes() const { return data + Word * (1 + qsizetype(cells)); }
    QByteArrayView cell(qsizetype i) const
    {
        if (i < 0 || i >= qsizetype(cells))
            return {};
        const quint32 from = i == 0 ? 0 : end(i - 1);
        return QByteArrayView(bytes() + from, qsizetype(end(i) - from));
    }
};

} // namespace

ListRows ListRows::from(const QList<QStringList> &rows)
{
    ListRows r;
    r.m_rows.reserve(rows.size());
    for (const QStringList &cells : rows) {
        for (const QString &c : cells)
            r.addCell(c);
        r.endRow();
    }
    return r;
}

void ListRows::clear()
{
    m_rows.clear();
    m_cells.clear();
    m_ends.clear();
}

qsizetype ListRows::cellCount(qsizetype row) const
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    return Block(m_rows.at(row)).cells;
}

QByteArrayView ListRows::utf8(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return Block(m_rows.at(row)).cell(column);
}

QString ListRows::text(qsizetype row, qsizetype column) const
{
    return QString::fromUtf8(utf8(row, column));
}

QStringList ListRows::row(qsizetype row) const
{
    QStringList cells;
    if (row < 0 || row >= m_rows.size())
        return cells;
    const Block b(m_rows.at(row));
    cells.reserve(b.cells);
    for (qsizetype i = 0; i < qsizetype(b.cells); ++i)
        cells.append(QString::fromUtf8(b.cell(i)));
    return cells;
}

QList<QStringList> ListRows::toList(qsizetype from, qsizetype count) const
{
    from = std::clamp<qsizetype>(from, 0, m_rows.size());
    const qsizetype to = count < 0 ? m_rows.size() : std::min(m_rows.size(), from + count);
    QList<QStringList> rows;
    rows.reserve(to - from);
    for (qsizetype r = from; r < to; ++r)
        rows.append(row(r));
    return rows;
}

void ListRows::append(const QStringList &cells)
{
    m_rows.append(block(cells));
}

void ListRows::insert(qsizetype at, const QStringList &cells)
{
    m_rows.insert(std::clamp<qsizetype>(at, 0, m_rows.size()), block(cells));
}

void ListRows::appendBlank(qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        m_rows.append(blankBlock());
}

void ListRows::removeAt(qsizetype row)
{
    if (row >= 0 && row < m_rows.size())
        m_rows.removeAt(row);
}

void ListRows::setText(qsizetype row, qsizetype column, const QString &value)
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return;
    QStringList cells = this->row(row);
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = value;
    m_rows[row] = block(cells);
}

void ListRows::addNumber(qint64 n)
{
    char digits[24];
    char *end = digits + sizeof digits;
    char *p = end;
    const bool negative = n < 0;
    quint64 v = negative ? quint64(0) - quint64(n) : quint64(n);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    m_cells.append(p, end - p);
    endCell();
}

void ListRows::appendText(QStringView text)
{
    // Most cells are plain ASCII (numbers, dates, codes): their bytes are their characters.
    const qsizetype at = m_cells.size();
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && s[i] < 0x80)
        ++i;
    if (i == n) {
        m_cells.resize(at + n);
        char *d = m_cells.data() + at;
        for (qsizetype k = 0; k < n; ++k)
            d[k] = char(s[k]);
        return;
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    m_cells.resize(at + encoder.requiredSpace(n));
    char *end = encoder.appendToBuffer(m_cells.data() + at, text);
    m_cells.truncate(end - m_cells.constData());
}

QByteArray ListRows::takeRow()
{
    const qsizetype cells = qsizetype(m_ends.size());
    if (cells == 0 && m_cells.isEmpty())
        return blankBlock();
    QByteArray b(Word * (1 + cells) + m_cells.size(), Qt::Uninitialized);
    char *p = b.data();
    writeWord(p, quint32(cells));
    for (qsizetype i = 0; i < cells; ++i)
        writeWord(p + Word * (1 + i), m_ends[std::size_t(i)]);
    if (!m_cells.isEmpty())
        std::memcpy(p + Word * (1 + cells), m_cells.constData(), std::size_t(m_cells.size()));
    m_cells.resize(0);
    m_ends.clear();
    return b;
}

void ListRows::endRow()
{
    m_rows.append(takeRow());
}

QByteArray ListRows::block(const QStringList &cells)
{
    // Written through a scratch row of its own, so a row being written meanwhile is left as it is.
    thread_local ListRows scratch;
    for (const QString &c : cells)
        scratch.addCell(c);
    return scratch.takeRow();
}

} // namespace platform
