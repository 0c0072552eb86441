/*
 * Turns a workbook into one flat little-endian byte stream, checks such a stream, and walks its
 * cells. A Penulis is driven in file order: lembar, then baris, then teks or angka for that row's
 * cells, and selesai last. Counts come before the items they count, so they are written as zero
 * and filled in when the row, sheet or stream closes. periksaAliran proves every count and length
 * and notes where each sheet's rows start; SelLembar relies on that and reads without bounds
 * checks. The remaining functions class number formats as dates or times and turn dates into
 * serial day numbers.
 */
#include "BukuMentah.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace BukuMentah {

namespace {

const QByteArray Tanda = QByteArrayLiteral("SDKBUKU1");

void tulisU32(QByteArray &b, quint32 v)
{
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}

void tulisU32Di(QByteArray &b, qsizetype di, quint32 v)
{
    qToLittleEndian(v, b.data() + di);
}

} // namespace

// The header is 13 bytes: the 8-byte mark, one byte for the date system and a 4-byte sheet count,
// which selesai fills in.
Penulis::Penulis(qsizetype batas) : m_batas(batas)
{
    m_b.reserve(1 << 16);
    m_b = Tanda;
    m_b.append(char(0));
    tulisU32(m_b, 0);
}

void Penulis::mode1904(bool ya)
{
    m_b[Tanda.size()] = char(ya ? 1 : 0);
}

// Fills in the cell count of the open row. A row that got no cells has no header in the stream
// (m_posBaris is still -1), so it is not counted either.
void Penulis::tutupBaris()
{
    if (m_posBaris >= 0) {
        tulisU32Di(m_b, m_posBaris, m_jumlahSel);
        ++m_jumlahBaris;
    }
    m_posBaris = -1;
    m_jumlahSel = 0;
    m_barisTerbuka = false;
}

void Penulis::tutupLembar()
{
    // The row goes first: closing it can still raise m_jumlahBaris, which is written next.
    tutupBaris();
    if (m_posLembar >= 0)
        tulisU32Di(m_b, m_posLembar, m_jumlahBaris);
    m_posLembar = -1;
    m_jumlahBaris = 0;
}

void Penulis::lembar(const QString &nama)
{
    tutupLembar();
    const QByteArray n = nama.toUtf8();
    // When the name does not fit, m_posLembar stays -1, so teks and angka drop the cells that
    // follow.
    if (!muat(n.size()))
        return;
    tulisU32(m_b, quint32(n.size()));
    m_b.append(n);
    // Kept as an offset, not a pointer, because later appends may move the buffer.
    m_posLembar = m_b.size();
    tulisU32(m_b, 0);
    ++m_jumlahLembar;
}

void Penulis::baris(quint32 nomor)
{
    tutupBaris();
    m_nomorBaris = nomor;
    m_barisTerbuka = true;
}

// The 15 bytes are 8 for a row's number and cell count, 3 for a cell's column and kind, and 4 for
// a text length. Once m_penuh is set it stays set, so a smaller cell cannot slip in after a
// refused one.
bool Penulis::muat(qsizetype tambahan)
{
    // A row's start and a cell's place, its kind and its length, at the most.
    if (m_b.size() + tambahan + 15 > m_batas)
        m_penuh = true;
    return !m_penuh;
}

void Penulis::teks(quint16 kolom, const char *utf8, qsizetype panjang)
{
    if (!m_barisTerbuka || m_posLembar < 0 || !muat(panjang))
        return;
    // The row's header is written with its first cell, so empty rows take no space.
    if (m_posBaris < 0) {
        tulisU32(m_b, m_nomorBaris);
        m_posBaris = m_b.size();
        tulisU32(m_b, 0);
    }
    char t[3];
    qToLittleEndian(kolom, t);
    t[2] = char(Jenis::Teks);
    m_b.append(t, 3);
    tulisU32(m_b, quint32(panjang));
    m_b.append(utf8, panjang);
    ++m_jumlahSel;
}

void Penulis::angka(quint16 kolom, Jenis jenis, double nilai)
{
    if (!m_barisTerbuka || m_posLembar < 0 || !muat(8))
        return;
    if (m_posBaris < 0) {
        tulisU32(m_b, m_nomorBaris);
        m_posBaris = m_b.size();
        tulisU32(m_b, 0);
    }
    char t[11];
    qToLittleEndian(kolom, t);
    t[2] = char(jenis);
    quint64 bit;
    // The double goes through its bit pattern, so the value stays exact and the byte order is the
    // same on every machine.
    std::memcpy(&bit, &nilai, 8);
    qToLittleEndian(bit, t + 3);
    m_b.append(t, 11);
    ++m_jumlahSel;
}

QByteArray Penulis::selesai()
{
    tutupLembar();
    tulisU32Di(m_b, Tanda.size() + 1, m_jumlahLembar);
    return std::move(m_b);
}

std::optional<Isi> periksaAliran(const QByteArray &aliran)
{
    if (!aliran.startsWith(Tanda))
        return std::nullopt;
    const char *const akhir = aliran.constData() + aliran.size();
    const char *p = aliran.constData() + Tanda.size();
    auto ada = [&](qsizetype n) { return akhir - p >= n; };
    auto u32 = [&] {
        const quint32 v = qFromLittleEndian<quint32>(p);
        p += 4;
        return v;
    };
    if (!ada(5))
        return std::nullopt;
    Isi isi;
    isi.mode1904 = *p++ != 0;
    const quint32 jumlahLembar = u32();
    // A sheet takes at least 8 bytes: no count can ask for more than the stream holds.
    if (qint64(jumlahLembar) * 8 > akhir - p)
        return std::nullopt;
    isi.lembar.reserve(jumlahLembar);
    for (quint32 i = 0; i < jumlahLembar; ++i) {
        IsiLembar l;
        if (!ada(4))
            return std::nullopt;
        const quint32 panjangNama = u32();
        // Added in 64 bits, so a name length near the 32-bit maximum cannot wrap round and pass.
        if (!ada(qint64(panjangNama) + 4))
            return std::nullopt;
        l.nama = QString::fromUtf8(p, panjangNama);
        p += panjangNama;
        l.jumlahBaris = u32();
        l.awal = p - aliran.constData();
        for (quint32 r = 0; r < l.jumlahBaris; ++r) {
            if (!ada(8))
                return std::nullopt;
            const quint32 nomor = u32();
            const quint32 jumlahSel = u32();
            // In rising order, so row 0 (whose width names the table's columns) comes first.
            if (nomor >= BarisXlsx || (r > 0 && nomor < l.barisAkhir))
                return std::nullopt;
            // One past this row's number: after row 4 the next must be 5 or higher, so a repeated
            // row is refused too.
            l.barisAkhir = nomor + 1;
            for (quint32 c = 0; c < jumlahSel; ++c) {
                if (!ada(3))
                    return std::nullopt;
                const quint16 kolom = qFromLittleEndian<quint16>(p);
                const quint8 jenis = quint8(p[2]);
                p += 3;
                if (kolom >= KolomXlsx || jenis < quint8(Jenis::Teks) || jenis > quint8(Jenis::Waktu))
                    return std::nullopt;
                // Row 0 alone sets the width, and an empty text there still widens it.
                if (nomor == 0)
                    l.lebar = std::max<quint32>(l.lebar, kolom + 1u);
                bool terisi = true;
                if (jenis == quint8(Jenis::Teks)) {
                    if (!ada(4))
                        return std::nullopt;
                    const quint32 n = u32();
                    if (!ada(n))
                        return std::nullopt;
                    p += n;
                    terisi = n > 0;
                } else {
                    if (!ada(8))
                        return std::nullopt;
                    p += 8;
                }
                // barisIsi ends one past the last row with a filled cell inside that width; empty
                // texts and cells further right do not extend it.
                if (terisi && kolom < l.lebar)
                    l.barisIsi = nomor + 1;
            }
        }
        isi.lembar << std::move(l);
    }
    // Bytes left over after the last sheet make the stream invalid.
    if (p != akhir)
        return std::nullopt;
    return isi;
}

// Keeps a pointer into the stream, which must outlive this reader and stay unchanged.
SelLembar::SelLembar(const QByteArray &aliran, const IsiLembar &lembar)
    : m_p(aliran.constData() + lembar.awal), m_sisaBaris(lembar.jumlahBaris)
{
}

// Moves to the next cell, passing over rows with a cell count of zero. For a text cell, teks
// points into the stream and has no terminator, so panjang must be used.
bool SelLembar::berikut()
{
    // The stream was checked whole by periksaAliran: every count and length holds.
    while (m_sisaSel == 0) {
        if (m_sisaBaris == 0)
            return false;
        --m_sisaBaris;
        baris = qFromLittleEndian<quint32>(m_p);
        m_sisaSel = qFromLittleEndian<quint32>(m_p + 4);
        m_p += 8;
    }
    --m_sisaSel;
    kolom = qFromLittleEndian<quint16>(m_p);
    jenis = Jenis(quint8(m_p[2]));
    m_p += 3;
    if (jenis == Jenis::Teks) {
        panjang = qFromLittleEndian<quint32>(m_p);
        teks = m_p + 4;
        m_p += 4 + panjang;
    } else {
        const quint64 bit = qFromLittleEndian<quint64>(m_p);
        std::memcpy(&angka, &bit, 8);
        m_p += 8;
        teks = nullptr;
        panjang = 0;
    }
    return true;
}

// Scans the format code for date and time letters, skipping quoted and escaped characters.
// "yyyy-mm-dd hh:mm" sets both flags and gives TanggalWaktu; "[h]:mm" gives Waktu; "0.00" gives 0,
// which the caller treats as a plain number.
quint8 jenisFormat(const QString &format)
{
    bool tanggal = false;
    bool waktu = false;
    bool kutip = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i).toLower();
        if (kutip) {
            kutip = c != u'"';
            continue;
        }
        if (c == u'"') {
            kutip = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown as itself
        } else if (c == u'[') {
            // Only elapsed-time brackets count. Others are skipped whole, so the "d" in "[Red]"
            // does not make a date; an unclosed bracket ends the scan.
            const qsizetype tutup = format.indexOf(u']', i);
            const QString isi = format.mid(i + 1, tutup - i - 1).toLower();
            if (isi == u"h" || isi == u"hh" || isi == u"m" || isi == u"mm" || isi == u"s" || isi == u"ss")
                waktu = true;
            i = tutup < 0 ? format.size() : tutup;
        } else if (c == u'd' || c == u'y') {
            tanggal = true;
        } else if (c == u'h' || c == u's') {
            waktu = true;
        } else if (c == u'm') {
            // Months beside days and years, else minutes beside hours and seconds.
            tanggal = tanggal || !waktu;
        }
    }
    if (tanggal && waktu)
        return quint8(Jenis::TanggalWaktu);
    if (tanggal)
        return quint8(Jenis::Tanggal);
    if (waktu)
        return quint8(Jenis::Waktu);
    return 0;
}

quint8 jenisFormatBawaan(quint16 ifmt)
{
    if ((ifmt >= 14 && ifmt <= 17) || (ifmt >= 27 && ifmt <= 31) || ifmt == 36 || (ifmt >= 50 && ifmt <= 58))
        return quint8(Jenis::Tanggal);
    if (ifmt == 22)
        return quint8(Jenis::TanggalWaktu);
    if ((ifmt >= 18 && ifmt <= 21) || (ifmt >= 45 && ifmt <= 47) || (ifmt >= 32 && ifmt <= 35))
        return quint8(Jenis::Waktu);
    return 0;
}

qint64 hariSerial(const QDate &tanggal, bool mode1904)
{
    if (mode1904)
        return QDate(1904, 1, 1).daysTo(tanggal);
    const qint64 hari = QDate(1899, 12, 30).daysTo(tanggal);
    // The 1900 system counts a 29 February 1900 that never existed, so earlier dates sit one
    // lower: 1 January 1900 is 2 days from the base and becomes 1, 28 February becomes 59, and 1
    // March stays 61.
    return hari < 61 ? hari - 1 : hari;
}

} // namespace BukuMentah
