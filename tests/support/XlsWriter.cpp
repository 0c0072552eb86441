/*
 * Gathers cell values per sheet, then turns them into a BIFF8 workbook held in a compound file of
 * 512-byte sectors. Sheets come first, because setCell, setFormattedCell and setRow drop whatever
 * names a sheet index that was not added yet. The work happens in bytes(): a global part (fonts,
 * formats, sheet list, shared texts), one part for each sheet, then the sectors, directory and
 * allocation table around them. Cells refer to formats and texts by position, so the order in
 * which those records are written is part of the format. save() only puts the result of bytes() on
 * the disk.
 */
#include "XlsWriter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QPointF>
#include <QtEndian>
#include <cstring>

namespace testing {

namespace {

// Little-endian record building.
struct Bytes
{
    QByteArray b;
    void u8(quint8 v) { b.append(char(v)); }
    void u16(quint16 v)
    {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    }
    void u32(quint32 v)
    {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char x[8];
        qToLittleEndian(bits, x);
        b.append(x, 8);
    }
    void utf16(const QString &s)
    {
        for (const QChar c : s)
            u16(c.unicode());
    }
};

// Appends one BIFF record: type, data length, data. Nothing is split here, so data that may
// outgrow MaxRecord has to be divided by the caller, as the shared string table does.
void record(QByteArray &out, quint16 type, const QByteArray &data)
{
    Bytes r;
    r.u16(type);
    r.u16(quint16(data.size()));
    out += r.b;
    out += data;
}

// The most data bytes one BIFF8 record may carry; longer data goes on in CONTINUE records.
constexpr int MaxRecord = 8224;

// Cell formats: 0..15 the style formats and the default cell format, 16 a date, 17 a date-time.
constexpr quint16 XfDefault = 15;
// These numbers are positions among the 0x00E0 records in bytes(); moving or adding one there
// changes the format of every cell that uses them.
constexpr quint16 XfDate = 16;
constexpr quint16 XfDateTime = 17;

// One 20-byte XF record. A style format has 0xFFF5 where a cell format names style 0 as its
// parent. Every one uses font 0.
QByteArray xf(quint16 format, bool style)
{
    Bytes x;
    x.u16(0);      // font
    x.u16(format); // number format
    x.u16(style ? 0xFFF5 : 0x0001);
    x.u8(0x20); // bottom-aligned
    x.u8(0);
    x.u8(0);
    x.u8(style ? 0 : 0xF8);
    x.u32(0);
    x.u32(0);
    x.u16(0x20C0);
    return x.b;
}

// Days since 30 December 1899 plus the fraction of the day: 24 August 2023 at 12:00 gives 45162.5.
// That base matches Excel's numbers from 1 March 1900 (61) on, since Excel counts a 29 February
// 1900 that never was.
double serial(const QDateTime &t)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(t.date());
    return double(days) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

int XlsWriter::addSheet(const QString &name)
{
    m_sheets.append(Sheet{name, {}});
    return int(m_sheets.size()) - 1;
}

// Positions outside the 65536 by 256 cells of a BIFF8 sheet are ignored without a sign. A blank
// value also removes one set earlier; the empty row it may leave in the map writes no record.
void XlsWriter::setCell(int sheet, int row, int column, const QVariant &value)
{
    if (sheet < 0 || sheet >= m_sheets.size() || row < 0 || row > 65535 || column < 0 || column > 255)
        return;
    // An empty text is a blank cell too (the reader library refuses empty shared strings).
    if (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        m_sheets[sheet].cells[row].erase(column);
    else
        m_sheets[sheet].cells[row][column] = value;
}

// Equal format texts share one entry. With "0.00" as the first format, 2.5 is kept as (2.5, 0),
// and bytes() turns index 0 into number format 164 and cell format 18.
void XlsWriter::setFormattedCell(int sheet, int row, int column, double value, const QString &format)
{
    qsizetype i = m_formats.indexOf(format);
    if (i < 0) {
        m_formats << format;
        i = m_formats.size() - 1;
    }
    // Kept as a pair: the value and the index of its format.
    setCell(sheet, row, column, QVariant::fromValue(QPointF(value, double(i))));
}

// A blank in the list clears its cell, while cells to the right of the list's end keep what they
// had.
void XlsWriter::setRow(int sheet, int row, const QVariantList &values)
{
    for (int c = 0; c < values.size(); ++c)
        setCell(sheet, row, c, values.at(c));
}

QByteArray XlsWriter::bytes() const
{
    // The shared string table: every text once, in order of first use.
    QStringList strings;
    QHash<QString, quint32> index;
    quint32 total = 0;
    for (const Sheet &s : m_sheets)
        for (const auto &[r, cols] : s.cells)
            for (const auto &[c, v] : cols)
                if (v.typeId() == QMetaType::QString) {
                    // Counts every use, while the list holds each text once: "A", "B", "A" give a
                    // total of 3 and 2 strings. The table's head carries both numbers.
                    ++total;
                    const QString t = v.toString();
                    if (!index.contains(t)) {
                        index.insert(t, quint32(strings.size()));
                        strings << t;
                    }
                }

    QByteArray globals;
    {
        Bytes bof;
        bof.u16(0x0600);
        bof.u16(0x0005);
        bof.u16(0x0DBB);
        bof.u16(0x07CC);
        bof.u32(0);
        bof.u32(6);
        record(globals, 0x0809, bof.b);
    }
    {
        Bytes cp;
        cp.u16(1200);
        record(globals, 0x0042, cp.b);
        Bytes dm;
        // Zero selects the 1900 date system, which serial() counts in.
        dm.u16(0);
        record(globals, 0x0022, dm.b);
    }
    // Height is in twentieths of a point, so 200 is 10 pt; 400 is normal weight and 0x7FFF the
    // automatic colour.
    for (int i = 0; i < 5; ++i) {
        Bytes f;
        f.u16(200);
        f.u16(0);
        f.u16(0x7FFF);
        f.u16(400);
        f.u16(0);
        f.u8(0);
        f.u8(0);
        f.u8(0);
        f.u8(0);
        f.u8(5);
        f.u8(0);
        f.b.append("Arial", 5);
        record(globals, 0x0031, f.b);
    }
    // Numbers below 164 belong to the built-in formats. The flag 1 before the text says that it is
    // stored as UTF-16.
    for (int i = 0; i < m_formats.size(); ++i) {
        Bytes f;
        f.u16(quint16(164 + i));
        f.u16(quint16(m_formats.at(i).size()));
        f.u8(1);
        f.utf16(m_formats.at(i));
        record(globals, 0x041E, f.b);
    }
    for (int i = 0; i < 15; ++i)
        record(globals, 0x00E0, xf(0, true));
    record(globals, 0x00E0, xf(0, false));  // 15
    record(globals, 0x00E0, xf(14, false)); // 16: m/d/yyyy
    record(globals, 0x00E0, xf(22, false)); // 17: m/d/yyyy h:mm
    for (int i = 0; i < m_formats.size(); ++i)
        record(globals, 0x00E0, xf(quint16(164 + i), false)); // 18 on: the custom formats
    {
        Bytes st;
        st.u16(0x8000);
        st.u8(0);
        st.u8(0xFF);
        record(globals, 0x0293, st.b);
    }
    // BOUNDSHEET records hold the offset of their sheet's BOF: written with a placeholder first.
    QList<int> offsetAt;
    for (const Sheet &s : m_sheets) {
        Bytes bs;
        bs.u32(0);
        bs.u8(0);
        bs.u8(0);
        bs.u8(quint8(s.name.size()));
        bs.u8(1);
        bs.utf16(s.name);
        // Taken before the record is appended: the 4 bytes skipped are its type and length, so
        // this is where the offset field will lie.
        offsetAt << int(globals.size()) + 4;
        record(globals, 0x0085, bs.b);
    }
    {
        // SST, continued at string boundaries.
        Bytes head;
        head.u32(total);
        head.u32(quint32(strings.size()));
        QByteArray current = head.b;
        quint16 type = 0x00FC;
        for (const QString &s : strings) {
            Bytes one;
            one.u16(quint16(s.size()));
            one.u8(1);
            one.utf16(s);
            // A text is never cut, so a continuation starts with a whole string and needs no
            // repeated flag byte. With 8200 bytes gathered, a text of 20 characters (3 + 40 bytes)
            // would make 8243, so it opens a new record. One text alone fits up to 4110
            // characters.
            if (current.size() + one.b.size() > MaxRecord) {
                record(globals, type, current);
                current.clear();
                type = 0x003C;
            }
            current += one.b;
        }
        record(globals, type, current);
    }
    record(globals, 0x000A, {});

    QByteArray stream = globals;
    for (int si = 0; si < m_sheets.size(); ++si) {
        const Sheet &s = m_sheets.at(si);
        const quint32 at = quint32(stream.size());
        // The sheet's first record goes at the present end of the stream, and its offset is filled
        // into the sheet list now. The globals lie at the start of the stream, so the noted
        // positions still hold.
        qToLittleEndian(at, stream.data() + offsetAt.at(si));
        Bytes bof;
        bof.u16(0x0600);
        bof.u16(0x0010);
        bof.u16(0x0DBB);
        bof.u16(0x07CC);
        bof.u32(0);
        bof.u32(6);
        record(stream, 0x0809, bof.b);
        int lastRow = -1;
        int lastCol = -1;
        for (const auto &[r, cols] : s.cells)
            for (const auto &[c, v] : cols) {
                lastRow = std::max(lastRow, r);
                lastCol = std::max(lastCol, c);
            }
        Bytes dim;
        dim.u32(0);
        // The range is given as first and one past last; an empty sheet gives 0 and 0 from the
        // starting -1.
        dim.u32(quint32(lastRow + 1));
        dim.u16(0);
        dim.u16(quint16(lastCol + 1));
        dim.u16(0);
        record(stream, 0x0200, dim.b);
        // The nested maps yield rows and, within them, columns in ascending order, whatever order
        // the cells were set in.
        for (const auto &[r, cols] : s.cells)
            for (const auto &[c, v] : cols) {
                Bytes cell;
                cell.u16(quint16(r));
                cell.u16(quint16(c));
                switch (v.typeId()) {
                case QMetaType::QString:
                    cell.u16(XfDefault);
                    cell.u32(index.value(v.toString()));
                    record(stream, 0x00FD, cell.b);
                    break;
                case QMetaType::Int:
                case QMetaType::LongLong: {
                    const qint64 n = v.toLongLong();
                    cell.u16(XfDefault);
                    // An RK value has 30 bits for a signed whole number, with the low two bits as
                    // flags, 2 marking an integer: 5 becomes 22. From 2^29 on the number is
                    // written as a double instead.
                    if (n >= -(1 << 29) && n < (1 << 29)) {
                        cell.u32(quint32((n << 2) | 2));
                        record(stream, 0x027E, cell.b);
                    } else {
                        cell.f64(double(n));
                        record(stream, 0x0203, cell.b);
                    }
                    break;
                }
                case QMetaType::QDate:
                    cell.u16(XfDate);
                    cell.f64(serial(QDateTime(v.toDate(), QTime(0, 0))));
                    record(stream, 0x0203, cell.b);
                    break;
                case QMetaType::QDateTime:
                    cell.u16(XfDateTime);
                    cell.f64(serial(v.toDateTime()));
                    record(stream, 0x0203, cell.b);
                    break;
                case QMetaType::QPointF:
                    // Undoes the pair made by setFormattedCell; the custom cell formats follow the
                    // 18 fixed ones in the order of m_formats.
                    cell.u16(quint16(18 + int(v.toPointF().y())));
                    cell.f64(v.toPointF().x());
                    record(stream, 0x0203, cell.b);
                    break;
                default:
                    // Doubles come here, and so does any other type; one that does not convert to
                    // a number is written as 0.
                    cell.u16(XfDefault);
                    cell.f64(v.toDouble());
                    record(stream, 0x0203, cell.b);
                    break;
                }
            }
        record(stream, 0x000A, {});
    }
    // A stream shorter than 4096 bytes would belong in the mini stream; padding keeps it in
    // ordinary sectors.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));

    // The compound file: the stream's sectors, one directory sector, then the FAT.
    constexpr quint32 EndOfChain = 0xFFFFFFFE;
    constexpr quint32 FreeSect = 0xFFFFFFFF;
    constexpr quint32 FatSect = 0xFFFFFFFD;
    const quint32 streamSectors = quint32((stream.size() + 511) / 512);
    quint32 fatSectors = 1;
    // A FAT sector holds 128 entries, and the table must list the stream, the directory and
    // itself. 126 stream sectors still fit one FAT sector (126 + 1 + 1 = 128); 127 need two.
    while (fatSectors * 128 < streamSectors + 1 + fatSectors)
        ++fatSectors;
    // The header has room for 109 FAT sector numbers, which covers about 7 MB; no further list is
    // written.
    Q_ASSERT(fatSectors <= 109);
    const quint32 dirSector = streamSectors;
    const quint32 firstFat = streamSectors + 1;

    Bytes file;
    file.b.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    file.b.append(QByteArray(16, '\0'));
    file.u16(0x003E);
    file.u16(0x0003);
    file.u16(0xFFFE);
    file.u16(9);
    file.u16(6);
    file.b.append(QByteArray(6, '\0'));
    file.u32(0);
    file.u32(fatSectors);
    file.u32(dirSector);
    file.u32(0);
    file.u32(4096);
    file.u32(EndOfChain);
    file.u32(0);
    file.u32(EndOfChain);
    file.u32(0);
    for (quint32 i = 0; i < 109; ++i)
        file.u32(i < fatSectors ? firstFat + i : FreeSect);
    // Sector 0 starts right after the header, so a header of another length would shift every
    // sector.
    Q_ASSERT(file.b.size() == 512);

    QByteArray body = stream;
    body.append(QByteArray(int(streamSectors * 512) - stream.size(), '\0'));

    Bytes dir;
    // Appends one directory entry of 128 bytes; four of them fill the directory's sector. The name
    // length is in bytes and counts the closing null: "Workbook" gives 18.
    auto entry = [&dir](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray n(64, '\0');
        for (int i = 0; i < name.size(); ++i)
            qToLittleEndian(quint16(name.at(i).unicode()), n.data() + 2 * i);
        dir.b += n;
        dir.u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        dir.u8(type);
        dir.u8(1);
        dir.u32(0xFFFFFFFF);
        dir.u32(0xFFFFFFFF);
        dir.u32(child);
        dir.b.append(QByteArray(16 + 4 + 16, '\0'));
        dir.u32(start);
        dir.u32(size);
        dir.u32(0);
    };
    // Child 1 is the position of the Workbook entry, which comes next. The root has no mini
    // stream, hence no start sector.
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, quint32(stream.size()));
    entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    body += dir.b;

    Bytes fat;
    // Each stream sector names the one after it and the last ends the chain: 8 sectors give 1 to
    // 7, then the end mark. The directory and FAT entries must follow in the order of the sectors
    // in the file.
    for (quint32 i = 0; i < streamSectors; ++i)
        fat.u32(i + 1 < streamSectors ? i + 1 : EndOfChain);
    fat.u32(EndOfChain);
    for (quint32 i = 0; i < fatSectors; ++i)
        fat.u32(FatSect);
    while (fat.b.size() < int(fatSectors * 512))
        fat.u32(FreeSect);
    body += fat.b;
    return file.b + body;
}

// An existing file is replaced. The flush makes a failure show here that buffering would otherwise
// hide until the file closes.
bool XlsWriter::save(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray b = bytes();
    return f.write(b) == b.size() && f.flush();
}

} // namespace testing
