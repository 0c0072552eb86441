#include "ImportXLS.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <cmath>
#include <freexl.h>

namespace ImportXLS {

namespace {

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
    const QByteArray nama = QFile::encodeName(path);
    const void *handle = nullptr;
    const int hasil = freexl_open(nama.constData(), &handle);
    if (hasil != FREEXL_OK || !handle) {
        // The library asks to be closed even after a failed open.
        if (handle)
            freexl_close(handle);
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
    auto bacaBaris = [&](unsigned int r) {
        QStringList sel;
        sel.reserve(kolom);
        for (unsigned short c = 0; c < kolom; ++c) {
            FreeXL_CellValue nilai;
            if (freexl_get_cell_value(m_handle, r, c, &nilai) != FREEXL_OK)
                sel << QString();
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
