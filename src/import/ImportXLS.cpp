#include "ImportXLS.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTime>
#include <QtEndian>
#include <cmath>
#include <freexl.h>

namespace ImportXLS {

namespace {

// The library turns every cell in a date format into its date by counting days one by one from
// 1900, some 40 microseconds a cell for today's dates: a sheet of 20,000 items with an expiry
// date each would take most of a second to open. So before the library opens a file, a pass of
// our own over its workbook stream notes which cells are in date formats and gives the library
// a copy in which those formats read as plain numbers; the reader then writes the dates itself.
// Any file the pass does not understand goes to the library unchanged.
namespace praBaca {

enum Jenis : quint8 { Tanggal = 1, TanggalWaktu = 2, Waktu = 3 };

struct Hasil
{
    QByteArray salinan; // the file with its date formats made plain numbers
    QHash<QString, QHash<quint32, quint8>> sel;
    bool mode1904 = false;
};

quint16 u16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

quint8 u8(const QByteArray &b, qsizetype at)
{
    return at >= 0 && at < b.size() ? quint8(b.at(at)) : 0;
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0xFFFFFFFFu;
}

// The kind of a number format: a date, a time or both, or 0 for a number.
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
        return TanggalWaktu;
    if (tanggal)
        return Tanggal;
    if (waktu)
        return Waktu;
    return 0;
}

quint8 jenisFormatBawaan(quint16 ifmt)
{
    if ((ifmt >= 14 && ifmt <= 17) || (ifmt >= 27 && ifmt <= 31) || (ifmt >= 36 && ifmt <= 36) || (ifmt >= 50 && ifmt <= 58))
        return Tanggal;
    if (ifmt == 22)
        return TanggalWaktu;
    if ((ifmt >= 18 && ifmt <= 21) || (ifmt >= 45 && ifmt <= 47) || (ifmt >= 32 && ifmt <= 35))
        return Waktu;
    return 0;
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

std::optional<Hasil> jalankan(const QByteArray &berkas)
{
    // The compound file: its sectors, the allocation table and the workbook stream.
    if (berkas.size() < 512 || !berkas.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return std::nullopt;
    const int geser = u16(berkas, 0x1E);
    if (geser != 9 && geser != 12)
        return std::nullopt;
    const qsizetype ukuran = qsizetype(1) << geser;
    const quint32 jumlahSektor = quint32((berkas.size() + ukuran - 1) / ukuran);
    auto awalSektor = [&](quint32 id) { return qsizetype(id + 1) << geser; };
    QList<quint32> sektorFat;
    const quint32 jumlahFat = u32(berkas, 0x2C);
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
            return std::nullopt;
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
        return std::nullopt;
    const QList<qsizetype> sektorBuku = rantai(mulaiBuku);
    if (qsizetype(sektorBuku.size()) * ukuran < qsizetype(ukuranBuku))
        return std::nullopt;
    QByteArray aliran;
    aliran.reserve(ukuranBuku);
    for (qsizetype a : sektorBuku) {
        if (a >= berkas.size())
            return std::nullopt;
        aliran += berkas.mid(a, ukuran);
    }
    aliran.truncate(ukuranBuku);
    auto posisiBerkas = [&](qsizetype diAliran) {
        return sektorBuku.at(diAliran >> geser) + (diAliran & (ukuran - 1));
    };

    // The workbook globals: the version, the date system, the formats and the sheets.
    if (u16(aliran, 0) != 0x0809)
        return std::nullopt;
    const quint16 versi = u16(aliran, 4);
    if (versi != 0x0600 && versi != 0x0500)
        return std::nullopt;
    const bool biff8 = versi == 0x0600;
    Hasil hasil;
    QHash<quint16, quint8> formatTanggal;
    QList<quint8> xf;          // the kind of each cell format, in order
    QList<qsizetype> xfFormat; // where each format's number format index stands
    struct Lembar
    {
        quint32 awal;
        QString nama;
    };
    QList<Lembar> lembar;
    qsizetype p = 0;
    while (p + 4 <= aliran.size()) {
        const quint16 jenis = u16(aliran, p);
        const quint16 panjang = u16(aliran, p + 2);
        const qsizetype d = p + 4;
        if (d + panjang > aliran.size())
            return std::nullopt;
        if (jenis == 0x0022) {
            hasil.mode1904 = u16(aliran, d) == 1;
        } else if (jenis == 0x041E) {
            const quint16 ifmt = u16(aliran, d);
            const QString teks = biff8 ? teksBiff(aliran, d + 4, u16(aliran, d + 2), true)
                                       : teksBiff(aliran, d + 3, u8(aliran, d + 2), false);
            formatTanggal.insert(ifmt, jenisFormat(teks));
        } else if (jenis == 0x00E0) {
            xfFormat << d + 2;
            xf << 0;
        } else if (jenis == 0x0085) {
            if (u8(aliran, d + 5) == 0) // a worksheet
                lembar << Lembar{u32(aliran, d), teksBiff(aliran, d + 7, u8(aliran, d + 6), biff8)};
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
    if (!adaTanggal)
        return std::nullopt;

    // Every number cell of every worksheet that is in a date format.
    for (const Lembar &l : lembar) {
        QHash<quint32, quint8> &sel = hasil.sel[l.nama];
        int kedalaman = 0;
        for (qsizetype q = l.awal; q + 4 <= aliran.size();) {
            const quint16 jenis = u16(aliran, q);
            const quint16 panjang = u16(aliran, q + 2);
            const qsizetype d = q + 4;
            if (d + panjang > aliran.size())
                return std::nullopt;
            auto catat = [&](quint16 baris, quint16 kolom, quint16 indeksXf) {
                if (indeksXf < xf.size() && xf.at(indeksXf) != 0)
                    sel.insert(quint32(baris) << 16 | kolom, xf.at(indeksXf));
            };
            if (jenis == 0x0809) {
                ++kedalaman;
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
    // The copy: each date format's number format becomes General (0).
    hasil.salinan = berkas;
    for (qsizetype i = 0; i < xf.size(); ++i)
        if (xf.at(i) != 0)
            for (int b = 0; b < 2; ++b)
                hasil.salinan[posisiBerkas(xfFormat.at(i) + b)] = 0;
    return hasil;
}

QString teksTanggal(double serial, quint8 jenis, bool mode1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return teksAngka(serial);
    double hari = std::floor(serial);
    qint64 detik = std::llround((serial - hari) * 86400.0);
    if (detik >= 86400) {
        hari += 1;
        detik -= 86400;
    }
    QDate tanggal;
    if (mode1904)
        tanggal = QDate(1904, 1, 1).addDays(qint64(hari));
    else
        // The 1900 system counts a 29 February 1900 that never was.
        tanggal = QDate(1899, 12, hari < 61 ? 31 : 30).addDays(qint64(hari));
    const QTime waktu = QTime(0, 0).addSecs(int(detik));
    if (jenis == Waktu)
        return Format::enUS().toString(waktu, QStringLiteral("h:mm:ss AP"));
    if (jenis == Tanggal || waktu == QTime(0, 0))
        return Format::tanggal(tanggal, QStringLiteral("M/d/yyyy"));
    return Format::tanggal(QDateTime(tanggal, waktu), QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

} // namespace praBaca

QString teksSel(const FreeXL_CellValue &sel)
{
    switch (sel.type) {
    case FREEXL_CELL_INT:
        return QString::number(sel.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return teksAngka(sel.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(sel.value.text_value);
    case FREEXL_CELL_DATE: {
        const QDate d = QDate::fromString(QString::fromLatin1(sel.value.text_value), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? Format::tanggal(d, QStringLiteral("M/d/yyyy")) : QString::fromLatin1(sel.value.text_value);
    }
    case FREEXL_CELL_DATETIME: {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(sel.value.text_value),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!t.isValid())
            return QString::fromLatin1(sel.value.text_value);
        // Midnight shows as the date alone, as a date-time value reads back as text.
        if (t.time() == QTime(0, 0))
            return Format::tanggal(t.date(), QStringLiteral("M/d/yyyy"));
        return Format::tanggal(t, QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    case FREEXL_CELL_TIME: {
        const QTime t = QTime::fromString(QString::fromLatin1(sel.value.text_value), QStringLiteral("HH:mm:ss"));
        return t.isValid() ? Format::enUS().toString(t, QStringLiteral("h:mm:ss AP"))
                           : QString::fromLatin1(sel.value.text_value);
    }
    default:
        return QString();
    }
}

bool kosong(const QStringList &baris)
{
    for (const QString &s : baris)
        if (!s.isEmpty())
            return false;
    return true;
}

} // namespace

int Lembar::kolom(const QString &nama) const
{
    const QString dicari = Teks::trim(nama);
    for (int i = 0; i < namaKolom.size(); ++i)
        if (Teks::trim(namaKolom.at(i)).compare(dicari, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Lembar::nilai(int b, int k) const
{
    if (b < 0 || b >= baris.size() || k < 0)
        return QString();
    return baris.at(b).value(k);
}

QString teksAngka(double nilai)
{
    if (!std::isfinite(nilai))
        return QString();
    if (nilai == std::floor(nilai)) {
        if (nilai == 0.0)
            return QStringLiteral("0");
        // Every digit of the whole number (a double holds it exactly), never an exponent.
        return QString::number(nilai, 'f', 0);
    }
    return Angka::tulis(nilai);
}

Buku::Buku() = default;

Buku::~Buku()
{
    tutup();
}

void Buku::tutup()
{
    if (m_handle)
        freexl_close(m_handle);
    m_handle = nullptr;
    m_salinan.reset();
    m_tanggal.clear();
    m_mode1904 = false;
}

bool Buku::terbuka() const
{
    return m_handle != nullptr;
}

int Buku::BukaExcel(const QString &path)
{
    tutup();
    if (path.isEmpty())
        return FREEXL_FILE_NOT_FOUND;
    QByteArray nama = QFile::encodeName(path);
    {
        QFile berkas(path);
        if (berkas.open(QIODevice::ReadOnly)) {
            if (std::optional<praBaca::Hasil> pra = praBaca::jalankan(berkas.readAll())) {
                auto salinan = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("sadukel-import-XXXXXX.xls")));
                if (salinan->open() && salinan->write(pra->salinan) == pra->salinan.size() && salinan->flush()) {
                    nama = QFile::encodeName(salinan->fileName());
                    m_salinan = std::move(salinan);
                    m_tanggal = std::move(pra->sel);
                    m_mode1904 = pra->mode1904;
                }
            }
        }
    }
    const void *handle = nullptr;
    const int hasil = freexl_open(nama.constData(), &handle);
    if (hasil != FREEXL_OK || !handle) {
        // The library asks to be closed even after a failed open.
        if (handle)
            freexl_close(handle);
        tutup();
        return hasil != FREEXL_OK ? hasil : FREEXL_INVALID_HANDLE;
    }
    m_handle = handle;
    return 0;
}

QStringList Buku::daftarLembar() const
{
    QStringList nama;
    if (!m_handle)
        return nama;
    unsigned int jumlah = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &jumlah) != FREEXL_OK)
        return nama;
    for (unsigned int i = 0; i < jumlah && i < 65535; ++i) {
        const char *teks = nullptr;
        if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &teks) != FREEXL_OK)
            break;
        nama << QString::fromUtf8(teks ? teks : "");
    }
    return nama;
}

std::optional<Lembar> Buku::bacaLembar(int indeks) const
{
    if (!m_handle || indeks < 0 || indeks > 65534)
        return std::nullopt;
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(indeks)) != FREEXL_OK)
        return std::nullopt;
    unsigned int baris = 0;
    unsigned short kolom = 0;
    if (freexl_worksheet_dimensions(m_handle, &baris, &kolom) != FREEXL_OK)
        return std::nullopt;
    Lembar lembar;
    if (baris == 0)
        return lembar;
    const char *namaLembar = nullptr;
    freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(indeks), &namaLembar);
    const QHash<quint32, quint8> tanggal = m_tanggal.value(QString::fromUtf8(namaLembar ? namaLembar : ""));
    auto bacaBaris = [&](unsigned int r) {
        QStringList sel;
        sel.reserve(kolom);
        for (unsigned short c = 0; c < kolom; ++c) {
            FreeXL_CellValue nilai;
            if (freexl_get_cell_value(m_handle, r, c, &nilai) != FREEXL_OK) {
                sel << QString();
                continue;
            }
            const quint8 jenis = tanggal.isEmpty() ? 0 : tanggal.value(quint32(r) << 16 | c);
            if (jenis && nilai.type == FREEXL_CELL_INT)
                sel << praBaca::teksTanggal(nilai.value.int_value, jenis, m_mode1904);
            else if (jenis && nilai.type == FREEXL_CELL_DOUBLE)
                sel << praBaca::teksTanggal(nilai.value.double_value, jenis, m_mode1904);
            else
                sel << teksSel(nilai);
        }
        return sel;
    };
    lembar.namaKolom = bacaBaris(0);
    lembar.baris.reserve(baris - 1);
    for (unsigned int r = 1; r < baris; ++r)
        lembar.baris << bacaBaris(r);
    // Rows past the last filled one (formatted but empty) are not records.
    while (!lembar.baris.isEmpty() && kosong(lembar.baris.last()))
        lembar.baris.removeLast();
    return lembar;
}

} // namespace ImportXLS
