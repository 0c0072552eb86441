/*
 * Builds a query's filter as two parallel lists, condition texts and their bound values, which
 * where() and nilai() then hand to the caller. Each built-in filter appends its values in the
 * order of its condition's placeholders, so binding nilai() in list order matches the question
 * marks. Column names become statement text through nama(), while filter texts travel as values.
 * Conditions passed to tambah() go in unchecked.
 */
#include "Saringan.h"

#include "core/DaftarDokumen.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace Saringan {

QString nama(const char *identifier)
{
    const QString n = QLatin1String(identifier);
    db::requireIdentifier(n);
    return n;
}

JenisBayar jenisBayar(const QString &teks)
{
    const QString t = Teks::trim(teks);
    if (t.compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0)
        return JenisBayar::Semua;
    if (t.compare(QLatin1String("tunai"), Qt::CaseInsensitive) == 0)
        return JenisBayar::Tunai;
    if (t.compare(QLatin1String("kredit"), Qt::CaseInsensitive) == 0)
        return JenisBayar::Kredit;
    return JenisBayar::Lain;
}

void Syarat::hari(const char *kolom, const QDate &mulai, const QDate &sampai)
{
    // A period without one of its days lists nothing.
    if (!mulai.isValid() || !sampai.isValid()) {
        // A bare 0 is false in SQLite, so joined by AND it empties the result whatever the other
        // filters say; it has no placeholder and adds no value.
        m_kondisi << QStringLiteral("0");
        return;
    }
    const QString k = nama(kolom);
    // Two placeholders need two values, lower bound first; the upper bound is excluded, so it must
    // lie after the last day's times.
    m_kondisi << k + QStringLiteral(" >= ? AND ") + k + QStringLiteral(" < ?");
    m_nilai << DaftarDokumen::batasHari(mulai, sampai);
}

void Syarat::sama(const char *kolom, const QString &teks, Bentuk bentuk)
{
    if (Teks::tanpaFilter(teks))
        return;
    m_kondisi << nama(kolom) + QStringLiteral(" = ? COLLATE NOCASE");
    m_nilai << (bentuk == Bentuk::Dipangkas ? Teks::trim(teks) : teks);
}

void Syarat::tunaiKredit(const char *kolom, const QString &teks)
{
    const QString t = Teks::trim(teks).toLower();
    if (t == QLatin1String("semua"))
        return;
    if (t == QLatin1String("tunai")) {
        m_kondisi << nama(kolom) + QStringLiteral(" = ? COLLATE NOCASE");
        m_nilai << teks;
        return;
    }
    m_kondisi << nama(kolom) + QStringLiteral(" <> ? COLLATE NOCASE");
    m_nilai << QStringLiteral("TUNAI");
}

void Syarat::tambah(const QString &kondisi, const QVariantList &nilai)
{
    m_kondisi << kondisi;
    m_nilai << nilai;
}

void Syarat::bayarPihak(const char *kolomBayar, const QString &bayar, const char *kolomPihak, const QString &pihak)
{
    const QString kondisiBayar = nama(kolomBayar);
    const QString tunai = QStringLiteral("TUNAI");
    const JenisBayar j = jenisBayar(bayar);
    switch (j) {
    case JenisBayar::Semua:
        break;
    case JenisBayar::Tunai:
        tambah(kondisiBayar + QStringLiteral(" = ? COLLATE NOCASE"), {tunai});
        break;
    case JenisBayar::Kredit:
        tambah(kondisiBayar + QStringLiteral(" <> ? COLLATE NOCASE"), {tunai});
        break;
    case JenisBayar::Lain:
        tambah(kondisiBayar + QStringLiteral(" = ? COLLATE NOCASE"), {Teks::trim(bayar)});
        break;
    }
    // Terms "1 Minggu" with party "SEMUA" add both conditions, the second matching the literal
    // name; terms "kredit" with party "SEMUA" add only the terms condition.
    if (j == JenisBayar::Lain || !Teks::tanpaFilter(pihak))
        tambah(nama(kolomPihak) + QStringLiteral(" = ? COLLATE NOCASE"), {Teks::trim(pihak)});
}

QString Syarat::where() const
{
    // The conditions are joined without parentheses, so one that contains OR has to bring its own.
    return m_kondisi.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_kondisi.join(QStringLiteral(" AND "));
}

} // namespace Saringan
