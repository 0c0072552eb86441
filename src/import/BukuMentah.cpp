#include "BukuMentah.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace BukuMentah {

namespace {

const QByteArray Tanda = QByteArrayLiteral("SDKBUKU1");

void tulisU16(QByteArray &b, quint16 v)
{
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}

void tulisU32(QByteArray &b, quint32 v)
{
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}

void tulisTeks(QByteArray &b, const QByteArray &teks)
{
    tulisU32(b, quint32(teks.size()));
    b.append(teks);
}

// Reads the pipe's form; every length is checked against what is left, so a damaged stream can
// make nothing larger than itself.
class Pembaca
{
public:
    Pembaca(const QByteArray &b, qsizetype mulai) : m_b(b), m_p(mulai) {}

    bool ok() const { return m_ok; }
    bool habis() const { return m_p == m_b.size(); }
    qsizetype sisa() const { return m_b.size() - m_p; }

    bool ambil(qsizetype n)
    {
        if (!m_ok || sisa() < n) {
            m_ok = false;
            return false;
        }
        return true;
    }
    quint8 u8()
    {
        if (!ambil(1))
            return 0;
        return quint8(m_b.at(m_p++));
    }
    quint16 u16()
    {
        if (!ambil(2))
            return 0;
        const quint16 v = qFromLittleEndian<quint16>(m_b.constData() + m_p);
        m_p += 2;
        return v;
    }
    quint32 u32()
    {
        if (!ambil(4))
            return 0;
        const quint32 v = qFromLittleEndian<quint32>(m_b.constData() + m_p);
        m_p += 4;
        return v;
    }
    double f64()
    {
        if (!ambil(8))
            return 0;
        const quint64 bit = qFromLittleEndian<quint64>(m_b.constData() + m_p);
        m_p += 8;
        double v;
        std::memcpy(&v, &bit, 8);
        return v;
    }
    QByteArray teks()
    {
        const quint32 n = u32();
        if (!ambil(qsizetype(n)))
            return QByteArray();
        QByteArray t = m_b.mid(m_p, n);
        m_p += n;
        return t;
    }

private:
    const QByteArray &m_b;
    qsizetype m_p = 0;
    bool m_ok = true;
};

} // namespace

QByteArray tulis(const Buku &buku)
{
    QByteArray b = Tanda;
    b.append(char(buku.mode1904 ? 1 : 0));
    tulisU32(b, quint32(buku.lembar.size()));
    for (const Lembar &l : buku.lembar) {
        tulisTeks(b, l.nama.toUtf8());
        tulisU32(b, quint32(l.baris.size()));
        for (const Baris &r : l.baris) {
            tulisU32(b, r.nomor);
            tulisU32(b, quint32(r.sel.size()));
            for (const Sel &s : r.sel) {
                tulisU16(b, s.kolom);
                b.append(char(s.jenis));
                if (s.jenis == Jenis::Teks) {
                    tulisTeks(b, s.teks);
                } else {
                    quint64 bit;
                    std::memcpy(&bit, &s.angka, 8);
                    char t[8];
                    qToLittleEndian(bit, t);
                    b.append(t, 8);
                }
            }
        }
    }
    return b;
}

std::optional<Buku> dariAliran(const QByteArray &aliran)
{
    if (!aliran.startsWith(Tanda))
        return std::nullopt;
    Pembaca p(aliran, Tanda.size());
    Buku buku;
    buku.mode1904 = p.u8() != 0;
    const quint32 jumlahLembar = p.u32();
    // A sheet takes at least 8 bytes, a row 8 and a cell 7: no count can ask for more than the
    // stream holds.
    if (qint64(jumlahLembar) * 8 > p.sisa())
        return std::nullopt;
    for (quint32 i = 0; i < jumlahLembar && p.ok(); ++i) {
        Lembar l;
        l.nama = QString::fromUtf8(p.teks());
        const quint32 jumlahBaris = p.u32();
        if (qint64(jumlahBaris) * 8 > p.sisa())
            return std::nullopt;
        l.baris.reserve(jumlahBaris);
        for (quint32 r = 0; r < jumlahBaris && p.ok(); ++r) {
            Baris b;
            b.nomor = p.u32();
            const quint32 jumlahSel = p.u32();
            if (b.nomor >= BarisXlsx || qint64(jumlahSel) * 7 > p.sisa())
                return std::nullopt;
            b.sel.reserve(jumlahSel);
            for (quint32 c = 0; c < jumlahSel && p.ok(); ++c) {
                Sel s;
                s.kolom = p.u16();
                const quint8 jenis = p.u8();
                if (jenis < quint8(Jenis::Teks) || jenis > quint8(Jenis::Waktu) || s.kolom >= KolomXlsx)
                    return std::nullopt;
                s.jenis = Jenis(jenis);
                if (s.jenis == Jenis::Teks)
                    s.teks = p.teks();
                else
                    s.angka = p.f64();
                b.sel << std::move(s);
            }
            l.baris << std::move(b);
        }
        buku.lembar << std::move(l);
    }
    if (!p.ok() || !p.habis())
        return std::nullopt;
    return buku;
}

Hasil baca(const QString &path)
{
    QFile berkas(path);
    if (!berkas.open(QIODevice::ReadOnly))
        return {Gagal::TidakAda, {}};
    const QByteArray awal = berkas.read(8);
    berkas.close();
    if (awal == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return bacaXls(path);
    if (awal.startsWith("PK\x03\x04"))
        return bacaXlsx(path);
    return {Gagal::BukanBuku, {}};
}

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

} // namespace BukuMentah
