#include "ListRows.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace platform {

namespace {

constexpr qsizetype Word = qsizetype(sizeof(quint32));
constexpr qsizetype Piece = qsizetype(1) << 20;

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

// A row's block read in place: the count of cells, the cell ends, the bytes.
struct Block
{
    const char *data = nullptr;
    quint32 cells = 0;

    explicit Block(const char *d) : data(d), cells(d ? readWord(d) : 0) {}
    quint32 end(qsizetype i) const { return readWord(data + Word * (1 + i)); }
    const char *bytes() const { return data + Word * (1 + qsizetype(cells)); }
    qsizetype size() const { return Word * (1 + qsizetype(cells)) + (cells ? qsizetype(end(cells - 1)) : 0); }
    QByteArrayView cell(qsizetype i) const
    {
        if (i < 0 || i >= qsizetype(cells))
            return {};
        const quint32 from = i == 0 ? 0 : end(i - 1);
        return QByteArrayView(bytes() + from, qsizetype(end(i) - from));
    }
};

// Where the character holding byte `i` of UTF-8 starts (a continuation byte is 10xxxxxx), and
// where the first character at or after it starts.
qsizetype charStart(QByteArrayView b, qsizetype i)
{
    for (qsizetype k = 0; k < 3 && i > 0 && (uchar(b[i]) & 0xc0) == 0x80; ++k)
        --i;
    return i;
}

qsizetype nextCharStart(QByteArrayView b, qsizetype i)
{
    for (qsizetype k = 0; k < 3 && i < b.size() && (uchar(b[i]) & 0xc0) == 0x80; ++k)
        ++i;
    return i;
}

// The first or last `n` characters, never half of a pair of surrogates.
QString head(QStringView t, qsizetype n)
{
    if (n > 0 && n < t.size() && t[n - 1].isHighSurrogate())
        --n;
    return t.left(n).toString();
}

QString tail(QStringView t, qsizetype n)
{
    qsizetype from = t.size() - std::min(n, t.size());
    if (from > 0 && from < t.size() && t[from].isLowSurrogate())
        ++from;
    return t.mid(from).toString();
}

// A text longer than `most`, cut for showing: `start` and `end` are its first and last
// characters (the whole text, or as much of each as is shown).
QString cut(QStringView start, QStringView end, qsizetype most, Qt::TextElideMode elide)
{
    const QChar dots(0x2026);
    const qsizetype room = std::max<qsizetype>(most - 1, 0);
    switch (elide) {
    case Qt::ElideLeft:
        return dots + tail(end, room);
    case Qt::ElideMiddle:
        return head(start, room / 2) + dots + tail(end, room - room / 2);
    default:
        return head(start, room) + dots;
    }
}

// The pieces of lists that went, kept for the next fills. A list of a year's rows written into
// new pieces would meet the system's fault on every page it writes for the first time, a third
// of such a fill; into pieces the process has written before, none. A list's pieces come back
// when it goes (or is emptied), at most 32 of them (a year's sales report of 100,000 rows): the
// rows a window's new fill replaces lend their pieces to the fill after that, and the process
// keeps no more room than that which no list uses.
class Kept
{
public:
    static Kept &instance()
    {
        // Never destroyed: a list that goes after the static objects still gives its pieces.
        static Kept *k = new Kept;
        return *k;
    }
    QByteArray take()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (m_pieces.empty())
            return {};
        QByteArray p = std::move(m_pieces.back());
        m_pieces.pop_back();
        return p;
    }
    void give(QList<QByteArray> &pieces)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (QByteArray &p : pieces) {
            if (m_pieces.size() >= Most)
                break;
            // Only a whole piece no other copy of the rows shares.
            if (p.isDetached() && p.capacity() >= Piece && p.capacity() < 2 * Piece) {
                p.resize(0);
                m_pieces.push_back(std::move(p));
            }
        }
        pieces.clear();
    }

private:
    static constexpr std::size_t Most = 32;
    std::mutex m_lock;
    std::vector<QByteArray> m_pieces;
};

} // namespace

QString shownText(const QString &text, qsizetype most, Qt::TextElideMode elide)
{
    return text.size() <= most ? text : cut(text, text, most, elide);
}

QString shownText(QByteArrayView b, qsizetype most, Qt::TextElideMode elide)
{
    // A character is at most four bytes and at least one unit of a text: the first and last
    // bytes that many characters take are enough, and a text of more bytes is longer than `most`.
    const qsizetype bytes = 4 * most + 4;
    if (b.size() <= 2 * bytes)
        return shownText(QString::fromUtf8(b), most, elide);
    return cut(QString::fromUtf8(b.first(charStart(b, bytes))), QString::fromUtf8(b.sliced(nextCharStart(b, b.size() - bytes))),
               most, elide);
}

ListRows &ListRows::operator=(const ListRows &other)
{
    if (this != &other) {
        ListRows copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ListRows &ListRows::operator=(ListRows &&other) noexcept
{
    if (this != &other) {
        keep();
        m_pieces = std::move(other.m_pieces);
        m_bytes = std::exchange(other.m_bytes, 0);
        m_rows = std::move(other.m_rows);
        m_garbage = std::exchange(other.m_garbage, 0);
        m_cells = std::move(other.m_cells);
        m_ends = std::move(other.m_ends);
    }
    return *this;
}

ListRows::~ListRows()
{
    keep();
}

void ListRows::keep()
{
    Kept::instance().give(m_pieces);
}

ListRows ListRows::from(const QList<QStringList> &rows)
{
    ListRows r;
    r.m_rows.reserve(rows.size());
    for (const QStringList &cells : rows)
        r.m_rows.append(r.putCells(cells));
    return r;
}

const char *ListRows::at(qsizetype place) const
{
    return m_pieces.at(place >> 32).constData() + (place & 0xffffffff);
}

qsizetype ListRows::room(qsizetype bytes, char **where)
{
    if (m_pieces.isEmpty() || m_pieces.last().size() + bytes > std::max(m_pieces.last().capacity(), Piece)) {
        QByteArray piece = bytes <= Piece ? Kept::instance().take() : QByteArray();
        if (piece.capacity() < bytes)
            piece.reserve(std::max(bytes, Piece));
        m_pieces.append(std::move(piece));
    }
    QByteArray &last = m_pieces.last();
    const qsizetype from = last.size();
    last.resize(from + bytes);
    *where = last.data() + from;
    m_bytes += bytes;
    return (qsizetype(m_pieces.size() - 1) << 32) | from;
}

void ListRows::squeeze()
{
    if (!m_pieces.isEmpty())
        m_pieces.last().squeeze();
    m_rows.squeeze();
    m_cells = std::string();
    m_ends = std::vector<quint32>();
}

void ListRows::clear()
{
    keep();
    m_bytes = 0;
    m_rows.clear();
    m_garbage = 0;
    m_cells.clear();
    m_ends.clear();
}

QByteArrayView ListRows::block(qsizetype row) const
{
    const Block b(at(m_rows.at(row)));
    return QByteArrayView(b.data, b.size());
}

bool ListRows::operator==(const ListRows &other) const
{
    if (size() != other.size())
        return false;
    for (qsizetype r = 0; r < size(); ++r)
        if (block(r) != other.block(r))
            return false;
    return true;
}

qsizetype ListRows::cellCount(qsizetype row) const
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    return Block(at(m_rows.at(row))).cells;
}

QByteArrayView ListRows::utf8(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return Block(at(m_rows.at(row))).cell(column);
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
    const Block b(at(m_rows.at(row)));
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
    m_rows.append(putCells(cells));
}

void ListRows::insert(qsizetype at, const QStringList &cells)
{
    m_rows.insert(std::clamp<qsizetype>(at, 0, m_rows.size()), putCells(cells));
}

void ListRows::appendBlank(qsizetype count)
{
    if (count <= 0)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        char *p = nullptr;
        m_rows.append(room(Word, &p));
        writeWord(p, 0);
    }
}

void ListRows::removeAt(qsizetype row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_garbage += Block(at(m_rows.at(row))).size();
    m_rows.removeAt(row);
    compact();
}

void ListRows::setText(qsizetype row, qsizetype column, const QString &value)
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return;
    QStringList cells = this->row(row);
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = value;
    m_garbage += Block(at(m_rows.at(row))).size();
    m_rows[row] = putCells(cells);
    compact();
}

void ListRows::compact()
{
    // Only when what changes left behind outweighs the rows themselves.
    if (m_garbage < 65536 || m_garbage * 2 < m_bytes)
        return;
    ListRows kept;
    kept.m_rows.reserve(m_rows.size());
    for (const qsizetype place : std::as_const(m_rows)) {
        const Block b(at(place));
        char *p = nullptr;
        kept.m_rows.append(kept.room(b.size(), &p));
        std::memcpy(p, b.data, std::size_t(b.size()));
    }
    keep();
    m_pieces = std::move(kept.m_pieces);
    m_bytes = kept.m_bytes;
    m_rows = std::move(kept.m_rows);
    m_garbage = 0;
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
    m_cells.append(p, std::size_t(end - p));
    endCell();
}

void ListRows::appendText(QStringView text)
{
    // Most cells are plain ASCII (numbers, dates, codes): their bytes are their characters.
    const std::size_t at = m_cells.size();
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && s[i] < 0x80)
        ++i;
    if (i == n) {
        m_cells.resize(at + std::size_t(n));
        char *d = m_cells.data() + at;
        for (qsizetype k = 0; k < n; ++k)
            d[k] = char(s[k]);
        return;
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    m_cells.resize(at + std::size_t(encoder.requiredSpace(n)));
    char *end = encoder.appendToBuffer(m_cells.data() + at, text);
    m_cells.resize(std::size_t(end - m_cells.data()));
}

qsizetype ListRows::putRow()
{
    const qsizetype cells = qsizetype(m_ends.size());
    char *p = nullptr;
    const qsizetype place = room(Word * (1 + cells) + qsizetype(m_cells.size()), &p);
    writeWord(p, quint32(cells));
    for (qsizetype i = 0; i < cells; ++i)
        writeWord(p + Word * (1 + i), m_ends[std::size_t(i)]);
    if (!m_cells.empty())
        std::memcpy(p + Word * (1 + cells), m_cells.data(), m_cells.size());
    m_cells.clear();
    m_ends.clear();
    return place;
}

void ListRows::endRow()
{
    m_rows.append(putRow());
}

qsizetype ListRows::putCells(const QStringList &cells)
{
    // A row being written meanwhile is kept aside and put back.
    std::string cellsAside;
    std::vector<quint32> endsAside;
    const bool writing = !m_ends.empty() || !m_cells.empty();
    if (writing) {
        cellsAside = std::move(m_cells);
        endsAside = std::move(m_ends);
        m_cells.clear();
        m_ends.clear();
    }
    for (const QString &c : cells)
        addCell(c);
    const qsizetype at = putRow();
    if (writing) {
        m_cells = std::move(cellsAside);
        m_ends = std::move(endsAside);
    }
    return at;
}

} // namespace platform
