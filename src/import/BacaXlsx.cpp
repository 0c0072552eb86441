// The XML workbook format (.xlsx): a zip package read through libzip, its parts through Qt's XML
// reader in pieces as they come out of the zip, so no part is ever held whole and what a part
// unpacks to is counted against one limit for the whole package (a small file that unpacks to
// gigabytes stops there).
#include "BukuMentah.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <zip.h>

namespace BukuMentah {

namespace {

struct Gagal_
{
    Gagal sebab;
};

// One part of the package as a stream of XML tokens, fed from the zip a piece at a time.
class Bagian
{
public:
    Bagian(zip_t *zip, zip_int64_t indeks, qint64 &sisaUraian) : m_sisa(sisaUraian)
    {
        if (indeks < 0)
            throw Gagal_{Gagal::Rusak};
        // A part that says it unpacks beyond what is left is not unpacked at all; one that says
        // less and gives more is stopped as it goes (isi).
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(indeks), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
            && st.size > zip_uint64_t(std::max<qint64>(m_sisa, 0)))
            throw Gagal_{Gagal::MelebihiBatas};
        m_berkas = zip_fopen_index(zip, zip_uint64_t(indeks), 0);
        if (!m_berkas)
            throw Gagal_{Gagal::Rusak};
    }
    ~Bagian() { zip_fclose(m_berkas); }
    Bagian(const Bagian &) = delete;
    Bagian &operator=(const Bagian &) = delete;

    // The next token; the end of the part is EndDocument, anything the XML reader or the zip
    // refuses ends the workbook.
    QXmlStreamReader::TokenType lanjut()
    {
        for (;;) {
            const QXmlStreamReader::TokenType t = x.readNext();
            if (t != QXmlStreamReader::Invalid)
                return t;
            if (x.error() != QXmlStreamReader::PrematureEndOfDocumentError || m_habis)
                throw Gagal_{Gagal::Rusak};
            isi();
        }
    }

    QXmlStreamReader x;

private:
    void isi()
    {
        QByteArray potongan(1 << 18, Qt::Uninitialized);
        const zip_int64_t n = zip_fread(m_berkas, potongan.data(), zip_uint64_t(potongan.size()));
        if (n < 0)
            throw Gagal_{Gagal::Rusak};
        m_sisa -= n;
        if (m_sisa < 0)
            throw Gagal_{Gagal::MelebihiBatas};
        if (n == 0) {
            m_habis = true;
            return;
        }
        potongan.truncate(qsizetype(n));
        x.addData(potongan);
    }

    zip_file_t *m_berkas = nullptr;
    qint64 &m_sisa;
    bool m_habis = false;
};

QString atribut(const QXmlStreamReader &x, QLatin1StringView nama)
{
    return x.attributes().value(nama).toString();
}

// The r:id of a sheet: an attribute "id" in the relationships namespace, whatever its prefix.
QString idRelasi(const QXmlStreamReader &x)
{
    for (const QXmlStreamAttribute &a : x.attributes())
        if (a.name() == u"id" && !a.namespaceUri().isEmpty())
            return a.value().toString();
    return QString();
}

// A cell reference "AB12": its column (0-based) and row (1-based, 0 when it names none).
bool bacaAcuan(QStringView acuan, quint32 &kolom, quint32 &baris)
{
    qsizetype i = 0;
    quint32 k = 0;
    while (i < acuan.size() && acuan.at(i).isLetter() && acuan.at(i).unicode() < 128) {
        if (i >= 3)
            return false;
        k = k * 26 + quint32(acuan.at(i).toUpper().unicode() - u'A' + 1);
        ++i;
    }
    if (i == 0)
        return false;
    // A row number past the format's last row stays just past it, however long it is.
    quint32 r = 0;
    for (qsizetype j = i; j < acuan.size(); ++j) {
        if (!acuan.at(j).isDigit() || acuan.at(j).unicode() >= 128)
            return false;
        r = std::min<quint32>(r * 10 + quint32(acuan.at(j).unicode() - u'0'), BarisXlsx + 1);
    }
    kolom = k - 1;
    baris = r;
    return true;
}

// A path in the package: a target relative to the folder of the part that names it, or from the
// package's root when it begins with "/".
QString gabung(const QString &folder, const QString &target)
{
    QStringList jalan;
    const QString lengkap = target.startsWith(u'/') ? target.mid(1) : folder + target;
    for (const QString &bagian : lengkap.split(u'/', Qt::SkipEmptyParts)) {
        if (bagian == u"..") {
            if (!jalan.isEmpty())
                jalan.removeLast();
        } else if (bagian != u".") {
            jalan << bagian;
        }
    }
    return jalan.join(u'/');
}

struct Relasi
{
    QString jenis;
    QString target;
};

class Paket
{
public:
    explicit Paket(zip_t *zip) : m_zip(zip) {}

    zip_int64_t cari(const QString &nama) const
    {
        return zip_name_locate(m_zip, nama.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    // The relationships of a part (Id -> kind and target, the target resolved); none when the
    // part has no relationships file.
    QHash<QString, Relasi> relasi(const QString &bagian)
    {
        const qsizetype garis = bagian.lastIndexOf(u'/');
        const QString folder = bagian.left(garis + 1);
        const QString nama = folder + QStringLiteral("_rels/") + bagian.mid(garis + 1) + QStringLiteral(".rels");
        QHash<QString, Relasi> hasil;
        const zip_int64_t i = cari(nama);
        if (i < 0)
            return hasil;
        Bagian b(m_zip, i, m_sisa);
        while (b.lanjut() != QXmlStreamReader::EndDocument)
            if (b.x.isStartElement() && b.x.name() == u"Relationship"
                && atribut(b.x, QLatin1StringView("TargetMode")) != u"External")
                hasil.insert(atribut(b.x, QLatin1StringView("Id")),
                             {atribut(b.x, QLatin1StringView("Type")), gabung(folder, atribut(b.x, QLatin1StringView("Target")))});
        return hasil;
    }

    Bagian buka(const QString &nama) { return Bagian(m_zip, cari(nama), m_sisa); }
    zip_t *zip() const { return m_zip; }
    qint64 &sisa() { return m_sisa; }

private:
    zip_t *m_zip;
    qint64 m_sisa = BatasUraian;
};

bool jenisRelasi(const Relasi &r, QLatin1StringView akhir)
{
    return r.jenis.endsWith(akhir);
}

// The texts of the shared strings: each entry's runs joined, its phonetic guides left out.
QList<QByteArray> teksBersama(Paket &paket, const QString &nama)
{
    QList<QByteArray> hasil;
    Bagian b(paket.zip(), paket.cari(nama), paket.sisa());
    QString teks;
    bool diT = false;
    int diPhonetic = 0;
    for (;;) {
        const QXmlStreamReader::TokenType t = b.lanjut();
        if (t == QXmlStreamReader::EndDocument)
            break;
        if (t == QXmlStreamReader::StartElement) {
            if (b.x.name() == u"si")
                teks.clear();
            else if (b.x.name() == u"rPh")
                ++diPhonetic;
            else if (b.x.name() == u"t")
                diT = diPhonetic == 0;
        } else if (t == QXmlStreamReader::EndElement) {
            if (b.x.name() == u"si")
                hasil << teks.toUtf8();
            else if (b.x.name() == u"rPh")
                --diPhonetic;
            else if (b.x.name() == u"t")
                diT = false;
        } else if (t == QXmlStreamReader::Characters && diT) {
            teks += b.x.text();
        }
    }
    return hasil;
}

// The kind of date of each cell format (by its position in cellXfs), from its number format.
QList<quint8> formatSel(Paket &paket, const QString &nama)
{
    QHash<quint32, quint8> formatSendiri;
    QList<quint8> hasil;
    Bagian b(paket.zip(), paket.cari(nama), paket.sisa());
    bool diCellXfs = false;
    for (;;) {
        const QXmlStreamReader::TokenType t = b.lanjut();
        if (t == QXmlStreamReader::EndDocument)
            break;
        if (t == QXmlStreamReader::StartElement) {
            if (b.x.name() == u"numFmt") {
                formatSendiri.insert(atribut(b.x, QLatin1StringView("numFmtId")).toUInt(),
                                     jenisFormat(atribut(b.x, QLatin1StringView("formatCode"))));
            } else if (b.x.name() == u"cellXfs") {
                diCellXfs = true;
            } else if (diCellXfs && b.x.name() == u"xf") {
                const quint32 id = atribut(b.x, QLatin1StringView("numFmtId")).toUInt();
                hasil << (formatSendiri.contains(id) ? formatSendiri.value(id)
                                                     : (id <= 0xFFFF ? jenisFormatBawaan(quint16(id)) : quint8(0)));
            }
        } else if (t == QXmlStreamReader::EndElement && b.x.name() == u"cellXfs") {
            diCellXfs = false;
        }
    }
    return hasil;
}

// A date written as text (the cell kind "d"), as the number the cell stands for.
std::optional<double> serialIso(const QString &teks, bool mode1904, bool &adaWaktu)
{
    QDateTime dt = QDateTime::fromString(teks, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(teks, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        dt = QDateTime(d, QTime(0, 0));
    }
    const QDate tanggal = dt.date();
    adaWaktu = dt.time() != QTime(0, 0);
    return double(hariSerial(tanggal, mode1904)) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

void bacaLembar(Paket &paket, const QString &nama, const QList<QByteArray> &bersama, const QList<quint8> &format,
                bool mode1904, Penulis &tulis)
{
    Bagian b(paket.zip(), paket.cari(nama), paket.sisa());
    bool diData = false;
    quint32 barisIni = 0; // 1-based; 0 before the first row
    quint32 kolomBerikut = 0;
    bool adaBaris = false;
    // The cell being read.
    bool diSel = false;
    quint32 kolom = 0;
    QString jenis;
    quint32 gaya = 0;
    QString nilai;
    QString teksSebaris;
    int diV = 0;
    int diT = 0;
    int diPhonetic = 0;

    auto tutupBaris = [&] { adaBaris = false; };
    auto teks = [&](const QByteArray &t) {
        if (!t.isEmpty())
            tulis.teks(quint16(kolom), t.constData(), t.size());
    };
    auto tutupSel = [&] {
        if (jenis == u"s") {
            bool ok = false;
            const qsizetype i = nilai.trimmed().toLongLong(&ok);
            if (ok && i >= 0 && i < bersama.size())
                teks(bersama.at(i));
        } else if (jenis == u"inlineStr") {
            teks(teksSebaris.toUtf8());
        } else if (jenis == u"str") {
            teks(nilai.toUtf8());
        } else if (jenis == u"b") {
            // A logical value as a number, 1 or 0.
            if (!nilai.trimmed().isEmpty())
                tulis.angka(quint16(kolom), Jenis::Angka, nilai.trimmed() == u"0" ? 0 : 1);
        } else if (jenis == u"e") {
            return;
        } else if (jenis == u"d") {
            bool adaWaktu = false;
            if (const std::optional<double> n = serialIso(nilai.trimmed(), mode1904, adaWaktu))
                tulis.angka(quint16(kolom), adaWaktu ? Jenis::TanggalWaktu : Jenis::Tanggal, *n);
            else
                teks(nilai.toUtf8());
        } else {
            const QString v = nilai.trimmed();
            bool ok = false;
            const double n = v.toDouble(&ok);
            if (ok && std::isfinite(n)) {
                const quint8 k = gaya < quint32(format.size()) ? format.at(gaya) : quint8(0);
                tulis.angka(quint16(kolom), k ? Jenis(k) : Jenis::Angka, n);
            } else {
                // No number a cell can hold ("1e309", "NaN", "inf", a word): the cell's own
                // text, which an import that reads a number from it refuses.
                teks(v.toUtf8());
            }
        }
        if (tulis.penuh())
            throw Gagal_{Gagal::TerlaluBesar};
    };

    for (;;) {
        const QXmlStreamReader::TokenType t = b.lanjut();
        if (t == QXmlStreamReader::EndDocument)
            break;
        if (t == QXmlStreamReader::StartElement) {
            const QStringView n = b.x.name();
            if (n == u"dimension") {
                // The sheet's stated extent, checked against the format's limits before a row
                // is kept.
                const QString ref = atribut(b.x, QLatin1StringView("ref"));
                const QString akhir = ref.mid(ref.indexOf(u':') + 1);
                quint32 k = 0, r = 0;
                if (bacaAcuan(akhir, k, r) && (k >= KolomXlsx || r > BarisXlsx))
                    throw Gagal_{Gagal::MelebihiBatas};
            } else if (n == u"sheetData") {
                diData = true;
            } else if (diData && n == u"row") {
                tutupBaris();
                const QString r = atribut(b.x, QLatin1StringView("r"));
                bool ok = true;
                const quint32 nomor = r.isEmpty() ? barisIni + 1 : r.toUInt(&ok);
                if (!ok || nomor == 0 || nomor <= barisIni)
                    throw Gagal_{Gagal::Rusak};
                if (nomor > BarisXlsx)
                    throw Gagal_{Gagal::MelebihiBatas};
                barisIni = nomor;
                tulis.baris(nomor - 1);
                adaBaris = true;
                kolomBerikut = 0;
            } else if (diData && adaBaris && n == u"c") {
                const QString r = atribut(b.x, QLatin1StringView("r"));
                quint32 k = kolomBerikut, rr = 0;
                if (!r.isEmpty() && !bacaAcuan(r, k, rr))
                    throw Gagal_{Gagal::Rusak};
                if (k >= KolomXlsx)
                    throw Gagal_{Gagal::MelebihiBatas};
                kolom = k;
                kolomBerikut = k + 1;
                jenis = atribut(b.x, QLatin1StringView("t"));
                gaya = atribut(b.x, QLatin1StringView("s")).toUInt();
                nilai.clear();
                teksSebaris.clear();
                diSel = true;
            } else if (diSel && n == u"v") {
                ++diV;
            } else if (diSel && n == u"rPh") {
                ++diPhonetic;
            } else if (diSel && n == u"t") {
                ++diT;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            const QStringView n = b.x.name();
            if (n == u"sheetData") {
                tutupBaris();
                diData = false;
            } else if (diData && n == u"row") {
                tutupBaris();
            } else if (diSel && n == u"c") {
                tutupSel();
                diSel = false;
            } else if (diSel && n == u"v") {
                --diV;
            } else if (diSel && n == u"rPh") {
                --diPhonetic;
            } else if (diSel && n == u"t") {
                --diT;
            }
        } else if (t == QXmlStreamReader::Characters && diSel) {
            if (diV > 0)
                nilai += b.x.text();
            else if (diT > 0 && diPhonetic == 0)
                teksSebaris += b.x.text();
        }
    }
}

Hasil bacaPaket(zip_t *zip)
{
    Paket paket(zip);
    Penulis tulis;
    bool mode1904 = false;
    try {
        // The workbook part, as the package's relationships name it.
        QString namaBuku = QStringLiteral("xl/workbook.xml");
        for (const Relasi &r : paket.relasi(QString()))
            if (jenisRelasi(r, QLatin1StringView("/officeDocument")))
                namaBuku = r.target;
        if (paket.cari(namaBuku) < 0)
            return {Gagal::BukanBuku, {}};
        const QHash<QString, Relasi> relasi = paket.relasi(namaBuku);

        // The sheets in the workbook's order; chart and dialog sheets are not tables.
        struct Daftar
        {
            QString nama;
            QString bagian;
        };
        QList<Daftar> daftar;
        {
            Bagian b = paket.buka(namaBuku);
            while (b.lanjut() != QXmlStreamReader::EndDocument) {
                if (!b.x.isStartElement())
                    continue;
                if (b.x.name() == u"workbookPr") {
                    const QString m = atribut(b.x, QLatin1StringView("date1904"));
                    mode1904 = m == u"1" || m == u"true";
                } else if (b.x.name() == u"sheet") {
                    const Relasi r = relasi.value(idRelasi(b.x));
                    if (jenisRelasi(r, QLatin1StringView("/worksheet")))
                        daftar << Daftar{atribut(b.x, QLatin1StringView("name")), r.target};
                }
            }
        }
        QList<QByteArray> bersama;
        QList<quint8> format;
        for (const Relasi &r : relasi) {
            if (jenisRelasi(r, QLatin1StringView("/sharedStrings")) && paket.cari(r.target) >= 0)
                bersama = teksBersama(paket, r.target);
            else if (jenisRelasi(r, QLatin1StringView("/styles")) && paket.cari(r.target) >= 0)
                format = formatSel(paket, r.target);
        }
        tulis.mode1904(mode1904);
        for (const Daftar &d : daftar) {
            if (paket.cari(d.bagian) < 0)
                return {Gagal::Rusak, {}};
            tulis.lembar(d.nama);
            bacaLembar(paket, d.bagian, bersama, format, mode1904, tulis);
        }
    } catch (const Gagal_ &g) {
        return {g.sebab, {}};
    }
    if (tulis.penuh())
        return {Gagal::TerlaluBesar, {}};
    return {Gagal::Tidak, tulis.selesai()};
}

} // namespace

Hasil bacaXlsx(const QString &path)
{
    int galat = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &galat);
    if (!zip)
        return {galat == ZIP_ER_NOENT || galat == ZIP_ER_OPEN ? Gagal::TidakAda : Gagal::BukanBuku, {}};
    Hasil hasil = bacaPaket(zip);
    zip_discard(zip);
    return hasil;
}

Hasil bacaXlsxData(const QByteArray &isi)
{
    zip_error_t galat;
    zip_error_init(&galat);
    zip_source_t *sumber = zip_source_buffer_create(isi.constData(), zip_uint64_t(isi.size()), 0, &galat);
    if (!sumber) {
        zip_error_fini(&galat);
        return {Gagal::Rusak, {}};
    }
    zip_t *zip = zip_open_from_source(sumber, ZIP_RDONLY, &galat);
    zip_error_fini(&galat);
    if (!zip) {
        zip_source_free(sumber);
        return {Gagal::BukanBuku, {}};
    }
    Hasil hasil = bacaPaket(zip);
    zip_discard(zip);
    return hasil;
}

} // namespace BukuMentah
