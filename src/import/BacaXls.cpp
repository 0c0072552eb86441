// The older binary format (.xls): a pass of the reader's own over the compound file, then
// libfreexl for the cells.
#include "BukuMentah.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTime>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <freexl.h>
#include <memory>
#include <unistd.h>

namespace BukuMentah {

namespace {

// The library turns every cell in a date format into its date by counting days one by one from
// 1900, some 40 microseconds a cell for today's dates: a sheet of 20,000 items with an expiry
// date each would take most of a second to open. So before the library opens a file, a pass of
// our own over its workbook stream notes which cells are in date formats and gives the library
// a copy in which those formats read as plain numbers; the cells then go out as numbers in a date
// format. The same pass reads each sheet's stated size, which the library would reserve a cell
// for each of, and refuses a sheet larger than the format allows before the library sees it.
// Any file the pass does not understand goes to the library unchanged (whose stated sizes are
// checked before a cell is read).
namespace praBaca {

struct PraHasil
{
    bool dipahami = false;
    bool melebihiBatas = false;
    QByteArray salinan; // the file with its date formats made plain numbers; empty: none needed
    QHash<QString, QHash<quint32, quint8>> sel; // sheet -> row << 16 | column -> kind of date
};

quint16 u16(const QByteArray &b, qsizetype at)
{
    return at >= 0 && at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

quint8 u8(const QByteArray &b, qsizetype at)
{
    return at >= 0 && at < b.size() ? quint8(b.at(at)) : 0;
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return at >= 0 && at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0xFFFFFFFFu;
}

// A string of a FORMAT or BOUNDSHEET record: BIFF8 marks its characters as one or two bytes wide.
QString teksBiff(const QByteArray &b, qsizetype at, int cch, bool biff8)
{
    if (!biff8)
        return QString::fromLatin1(b.mid(at, cch));
    const quint8 flag = u8(b, at);
    qsizetype p = at + 1;
    if (flag & 0x08)
        p += 2;
    if (flag & 0x04)
        p += 4;
    if (flag & 0x01) {
        QString t;
        for (int i = 0; i < cch; ++i)
            t.append(QChar(u16(b, p + 2 * i)));
        return t;
    }
    return QString::fromLatin1(b.mid(p, cch));
}

PraHasil jalankan(const QByteArray &berkas)
{
    // The compound file: its sectors, the allocation table and the workbook stream.
    if (berkas.size() < 512 || !berkas.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return {};
    const int geser = u16(berkas, 0x1E);
    if (geser != 9 && geser != 12)
        return {};
    const qsizetype ukuran = qsizetype(1) << geser;
    const quint32 jumlahSektor = quint32((berkas.size() + ukuran - 1) / ukuran);
    auto awalSektor = [&](quint32 id) { return qsizetype(id + 1) << geser; };
    QList<quint32> sektorFat;
    // The allocation table cannot have more sectors than the file: a header that claims more
    // (or a chain of DIFAT sectors naming one sector again and again) is cut there.
    const quint32 jumlahFat = std::min(u32(berkas, 0x2C), jumlahSektor);
    for (quint32 i = 0; i < 109 && quint32(sektorFat.size()) < jumlahFat; ++i)
        sektorFat << u32(berkas, 0x4C + 4 * i);
    quint32 difat = u32(berkas, 0x44);
    for (quint32 n = 0; difat < jumlahSektor && quint32(sektorFat.size()) < jumlahFat && n < jumlahSektor; ++n) {
        const qsizetype a = awalSektor(difat);
        for (qsizetype i = 0; i < ukuran / 4 - 1 && quint32(sektorFat.size()) < jumlahFat; ++i)
            sektorFat << u32(berkas, a + 4 * i);
        difat = u32(berkas, a + ukuran - 4);
    }
    QList<quint32> fat;
    for (quint32 id : sektorFat) {
        if (id >= jumlahSektor)
            return {};
        for (qsizetype i = 0; i < ukuran / 4; ++i)
            fat << u32(berkas, awalSektor(id) + 4 * i);
    }
    auto rantai = [&](quint32 mulai) {
        QList<qsizetype> awal;
        for (quint32 id = mulai; id < quint32(fat.size()) && quint32(awal.size()) < jumlahSektor; id = fat.at(id))
            awal << awalSektor(id);
        return awal;
    };
    const QList<qsizetype> direktori = rantai(u32(berkas, 0x30));
    quint32 mulaiBuku = 0xFFFFFFFFu;
    quint32 ukuranBuku = 0;
    for (qsizetype a : direktori)
        for (qsizetype e = a; e + 128 <= a + ukuran; e += 128) {
            const int panjang = std::min<int>(u16(berkas, e + 0x40) / 2 - 1, 31);
            QString nama;
            for (int i = 0; i < panjang; ++i)
                nama.append(QChar(u16(berkas, e + 2 * i)));
            if (u8(berkas, e + 0x42) == 2
                && (nama.compare(u"Workbook", Qt::CaseInsensitive) == 0 || nama.compare(u"Book", Qt::CaseInsensitive) == 0)) {
                mulaiBuku = u32(berkas, e + 0x74);
                ukuranBuku = u32(berkas, e + 0x78);
            }
        }
    // A small stream lives in the mini stream; such a file opens quickly anyway.
    if (mulaiBuku == 0xFFFFFFFFu || ukuranBuku < u32(berkas, 0x38))
        return {};
    const QList<qsizetype> sektorBuku = rantai(mulaiBuku);
    if (qsizetype(sektorBuku.size()) * ukuran < qsizetype(ukuranBuku))
        return {};
    QByteArray aliran;
    aliran.reserve(ukuranBuku);
    for (qsizetype a : sektorBuku) {
        if (a >= berkas.size())
            return {};
        aliran += berkas.mid(a, ukuran);
    }
    aliran.truncate(ukuranBuku);
    auto posisiBerkas = [&](qsizetype diAliran) {
        return sektorBuku.at(diAliran >> geser) + (diAliran & (ukuran - 1));
    };

    // The workbook globals: the version, the date system, the formats and the sheets.
    if (u16(aliran, 0) != 0x0809)
        return {};
    const quint16 versi = u16(aliran, 4);
    if (versi != 0x0600 && versi != 0x0500)
        return {};
    const bool biff8 = versi == 0x0600;
    PraHasil hasil;
    hasil.dipahami = true;
    QHash<quint16, quint8> formatTanggal;
    QList<quint8> xf;          // the kind of each cell format, in order
    QList<qsizetype> xfFormat; // where each format's number format index stands
    struct LembarPra
    {
        quint32 awal;
        QString nama;
    };
    QList<LembarPra> lembar;
    qsizetype p = 0;
    while (p + 4 <= aliran.size()) {
        const quint16 jenis = u16(aliran, p);
        const quint16 panjang = u16(aliran, p + 2);
        const qsizetype d = p + 4;
        if (d + panjang > aliran.size())
            return {};
        if (jenis == 0x041E) {
            const quint16 ifmt = u16(aliran, d);
            const QString teks = biff8 ? teksBiff(aliran, d + 4, u16(aliran, d + 2), true)
                                       : teksBiff(aliran, d + 3, u8(aliran, d + 2), false);
            formatTanggal.insert(ifmt, jenisFormat(teks));
        } else if (jenis == 0x00E0) {
            xfFormat << d + 2;
            xf << 0;
        } else if (jenis == 0x0085) {
            if (u8(aliran, d + 5) == 0) // a worksheet
                lembar << LembarPra{u32(aliran, d), teksBiff(aliran, d + 7, u8(aliran, d + 6), biff8)};
        } else if (jenis == 0x000A) {
            break;
        }
        p = d + panjang;
    }
    bool adaTanggal = false;
    for (qsizetype i = 0; i < xf.size(); ++i) {
        const quint16 ifmt = u16(aliran, xfFormat.at(i));
        xf[i] = formatTanggal.contains(ifmt) ? formatTanggal.value(ifmt) : jenisFormatBawaan(ifmt);
        adaTanggal = adaTanggal || xf.at(i) != 0;
    }

    // Each worksheet's size as its DIMENSIONS record states it (the library reserves a cell for
    // every row and column of it), and every number cell that is in a date format.
    for (const LembarPra &l : lembar) {
        QHash<quint32, quint8> &sel = hasil.sel[l.nama];
        int kedalaman = 0;
        for (qsizetype q = l.awal; q + 4 <= aliran.size();) {
            const quint16 jenis = u16(aliran, q);
            const quint16 panjang = u16(aliran, q + 2);
            const qsizetype d = q + 4;
            if (d + panjang > aliran.size())
                return {};
            auto catat = [&](quint16 baris, quint16 kolom, quint16 indeksXf) {
                if (indeksXf < xf.size() && xf.at(indeksXf) != 0)
                    sel.insert(quint32(baris) << 16 | kolom, xf.at(indeksXf));
            };
            if (jenis == 0x0809) {
                ++kedalaman;
            } else if (kedalaman == 1 && jenis == 0x0200) {
                const quint32 barisAkhir = biff8 ? u32(aliran, d + 4) : u16(aliran, d + 2);
                const quint16 kolomAkhir = biff8 ? u16(aliran, d + 10) : u16(aliran, d + 6);
                if (barisAkhir > BarisXls || kolomAkhir > KolomXls) {
                    hasil.melebihiBatas = true;
                    return hasil;
                }
                if (!adaTanggal)
                    break;
            } else if (jenis == 0x000A) {
                if (--kedalaman <= 0)
                    break;
            } else if (kedalaman == 1 && (jenis == 0x0203 || jenis == 0x027E || jenis == 0x0006)) {
                catat(u16(aliran, d), u16(aliran, d + 2), u16(aliran, d + 4));
            } else if (kedalaman == 1 && jenis == 0x00BD && panjang >= 6) {
                const quint16 baris = u16(aliran, d);
                const quint16 pertama = u16(aliran, d + 2);
                const int jumlah = (panjang - 6) / 6;
                for (int k = 0; k < jumlah; ++k)
                    catat(baris, quint16(pertama + k), u16(aliran, d + 4 + 6 * k));
            }
            q = d + panjang;
        }
    }
    if (!adaTanggal)
        return hasil;
    // The copy: each date format's number format becomes General (0).
    hasil.salinan = berkas;
    for (qsizetype i = 0; i < xf.size(); ++i)
        if (xf.at(i) != 0)
            for (int b = 0; b < 2; ++b)
                hasil.salinan[posisiBerkas(xfFormat.at(i) + b)] = 0;
    return hasil;
}


} // namespace praBaca

// A date the library wrote as text ("2023-09-14", "2023-09-14 13:05:00", "13:05:00"), as the
// number the cell holds.
std::optional<double> serialDari(const char *teks, int jenis, bool mode1904)
{
    const QString t = QString::fromLatin1(teks ? teks : "");
    QDate tanggal;
    QTime waktu(0, 0);
    if (jenis == FREEXL_CELL_DATE) {
        tanggal = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    } else if (jenis == FREEXL_CELL_DATETIME) {
        const QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        tanggal = dt.date();
        waktu = dt.time();
    } else {
        waktu = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (!waktu.isValid())
            return std::nullopt;
        return waktu.msecsSinceStartOfDay() / 86400000.0;
    }
    if (!tanggal.isValid() || !waktu.isValid())
        return std::nullopt;
    return double(hariSerial(tanggal, mode1904)) + waktu.msecsSinceStartOfDay() / 86400000.0;
}

class Salinan
{
public:
    Salinan() = default;
    ~Salinan()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Salinan(const Salinan &) = delete;
    Salinan &operator=(const Salinan &) = delete;

    bool tulis(const QByteArray &isi)
    {
        QByteArray pola = QFile::encodeName(QDir::temp().filePath(QStringLiteral("sadukel-import-XXXXXX")));
        m_fd = ::mkstemp(pola.data());
        if (m_fd < 0)
            return false;
        ::unlink(pola.constData());
        m_nama = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::access(m_nama.constData(), R_OK) != 0)
            return false;
        for (qsizetype ditulis = 0; ditulis < isi.size();) {
            const ssize_t n = ::write(m_fd, isi.constData() + ditulis, size_t(isi.size() - ditulis));
            if (n <= 0)
                return false;
            ditulis += n;
        }
        return true;
    }
    QByteArray nama() const { return m_nama; }

private:
    int m_fd = -1;
    QByteArray m_nama;
};

struct Tutup
{
    void operator()(const void *h) const
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

PraXls praBacaXls(const QByteArray &berkas)
{
    praBaca::PraHasil pra = praBaca::jalankan(berkas);
    PraXls hasil{pra.dipahami, pra.melebihiBatas, pra.salinan, 0};
    for (const QHash<quint32, quint8> &sel : std::as_const(pra.sel))
        hasil.selTanggal += sel.size();
    return hasil;
}

Hasil bacaXls(const QString &path)
{
    QFile berkas(path);
    if (!berkas.open(QIODevice::ReadOnly))
        return {Gagal::TidakAda, {}};
    QByteArray nama = QFile::encodeName(path);
    const qint64 berkasUkuran = std::min<qint64>(berkas.size(), qint64(1) << 30);
    praBaca::PraHasil pra = praBaca::jalankan(berkas.readAll());
    berkas.close();
    if (pra.melebihiBatas)
        return {Gagal::MelebihiBatas, {}};
    // The copy has no name in any folder: it is removed as soon as it is made and the library
    // opens it through this process's descriptor, so a crash in the library leaves nothing of the
    // operator's file behind.
    Salinan salinan;
    if (!pra.salinan.isEmpty()) {
        if (salinan.tulis(pra.salinan))
            nama = salinan.nama();
        else
            pra.sel.clear();
        pra.salinan.clear();
    }

    const void *h = nullptr;
    const int buka = freexl_open(nama.constData(), &h);
    // The library asks to be closed even after a failed open.
    std::unique_ptr<const void, Tutup> pegangan(h);
    if (buka != FREEXL_OK || !h)
        return {Gagal::Rusak, {}};
    Penulis tulis;
    // The stream is about as large as the file: a cell's value with a few bytes of its place.
    tulis.cadangan(std::min<qsizetype>(qsizetype(berkasUkuran) + 4096, BatasKeluaran));
    unsigned int mode = 0;
    const bool mode1904 = freexl_get_info(h, FREEXL_BIFF_DATEMODE, &mode) == FREEXL_OK && mode == FREEXL_BIFF_DATEMODE_1904;
    tulis.mode1904(mode1904);
    unsigned int jumlah = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &jumlah) != FREEXL_OK)
        return {Gagal::Rusak, {}};
    for (unsigned int i = 0; i < jumlah && i < 65535; ++i) {
        const auto indeks = static_cast<unsigned short>(i);
        const char *namaLembar = nullptr;
        if (freexl_get_worksheet_name(h, indeks, &namaLembar) != FREEXL_OK)
            return {Gagal::Rusak, {}};
        const QString nama = QString::fromUtf8(namaLembar ? namaLembar : "");
        unsigned int baris = 0;
        unsigned short kolom = 0;
        if (freexl_select_active_worksheet(h, indeks) != FREEXL_OK || freexl_worksheet_dimensions(h, &baris, &kolom) != FREEXL_OK)
            return {Gagal::Rusak, {}};
        if (baris > BarisXls || kolom > KolomXls)
            return {Gagal::MelebihiBatas, {}};
        tulis.lembar(nama);
        const QHash<quint32, quint8> tanggal = pra.sel.value(nama);
        for (unsigned int r = 0; r < baris; ++r) {
            if (tulis.penuh())
                return {Gagal::TerlaluBesar, {}};
            tulis.baris(r);
            for (unsigned short c = 0; c < kolom; ++c) {
                FreeXL_CellValue nilai;
                if (freexl_get_cell_value(h, r, c, &nilai) != FREEXL_OK)
                    continue;
                const quint8 jenisTanggal = tanggal.isEmpty() ? 0 : tanggal.value(quint32(r) << 16 | c);
                switch (nilai.type) {
                case FREEXL_CELL_INT:
                    tulis.angka(c, jenisTanggal ? Jenis(jenisTanggal) : Jenis::Angka, nilai.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    tulis.angka(c, jenisTanggal ? Jenis(jenisTanggal) : Jenis::Angka, nilai.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (nilai.value.text_value && *nilai.value.text_value)
                        tulis.teks(c, nilai.value.text_value, qsizetype(std::strlen(nilai.value.text_value)));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (const std::optional<double> n = serialDari(nilai.value.text_value, nilai.type, mode1904))
                        tulis.angka(c,
                                    nilai.type == FREEXL_CELL_DATE       ? Jenis::Tanggal
                                    : nilai.type == FREEXL_CELL_DATETIME ? Jenis::TanggalWaktu
                                                                         : Jenis::Waktu,
                                    *n);
                    else if (nilai.value.text_value && *nilai.value.text_value)
                        tulis.teks(c, nilai.value.text_value, qsizetype(std::strlen(nilai.value.text_value)));
                    break;
                default:
                    break;
                }
            }
        }
    }
    if (tulis.penuh())
        return {Gagal::TerlaluBesar, {}};
    return {Gagal::Tidak, tulis.selesai()};
}

} // namespace BukuMentah
