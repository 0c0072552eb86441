#pragma once
// The filters of the report and list windows: the "SEMUA" rule of their filter boxes and the
// WHERE clause of their queries, built from bound values only (a filter text never becomes part
// of the statement's text).
//
//   Saringan::Syarat s;
//   s.hari("Tanggal", dari, sampai);            // both days included
//   s.tunaiKredit("TunaiKredit", TxtTunaiKredit->currentText());
//   s.sama("Operator", TxtOperator->currentText());
//   db::Query q(QStringLiteral("SELECT ... FROM PenjualanGlobal") + s.where() + " ORDER BY Faktur");
//   for (const QVariant &v : s.nilai()) q.bind(v);
#include <QDate>
#include <QString>
#include <QVariantList>

namespace Saringan {

// The first entry of every filter list: no filter.
inline const QString Semua = QStringLiteral("SEMUA");

// A filter text that, blanks around it removed, reads "semua" in any letter case is no filter
// (Teks::tanpaFilter).

// What a terms box's text names, trimmed and in any letter case: "semua", "tunai", "kredit", or
// another text (a typed term, a partial word, an empty box).
enum class JenisBayar { Semua, Tunai, Kredit, Lain };
JenisBayar jenisBayar(const QString &teks);

// How a filter's text is compared with its column: always without regard to letter case, said
// in the condition itself (COLLATE NOCASE), so a column declared otherwise in a database made
// elsewhere compares the same way.
enum class Bentuk {
    ApaAdanya, // the text as it stands, blanks included
    Dipangkas, // the text with the blanks around it removed
};

// A table or column name of the program's own as it goes into a statement (checked to be a
// plain identifier: a name never carries anything else into the text).
QString nama(const char *identifier);

class Syarat
{
public:
    // Rows whose date column lies on a day from `mulai` to `sampai`, both included: a stored
    // date and time of those days, or a bare stored date. A day that is no date lists nothing.
    void hari(const char *kolom, const QDate &mulai, const QDate &sampai);
    // Unless the text is "semua": the column equals the text.
    void sama(const char *kolom, const QString &teks, Bentuk bentuk = Bentuk::ApaAdanya);
    // The terms filter of the sales and purchase reports, by the text trimmed and lower-cased:
    // "semua" no condition; "tunai" the terms equal the text as it stands; any other text (the
    // credit terms: "kredit", "1 Minggu", a partial text) every row whose terms are not "TUNAI".
    void tunaiKredit(const char *kolom, const QString &teks);
    // The terms and party filters of the per-party reports (sales per customer, purchases per
    // supplier), both texts trimmed: the terms "semua", "tunai" or "kredit" set no condition,
    // terms "TUNAI" or terms other than "TUNAI", and the party's column equals the party text
    // unless that is "semua" (an empty text included: the rows without a party); any other
    // terms text: the terms equal it and the party's column equals the party text, "semua"
    // included.
    void bayarPihak(const char *kolomBayar, const QString &bayar, const char *kolomPihak, const QString &pihak);
    // Any other condition with its bound values (column names from the program's constants).
    void tambah(const QString &kondisi, const QVariantList &nilai = {});

    // " WHERE a AND b ..." or the empty text.
    QString where() const;
    const QVariantList &nilai() const { return m_nilai; }

private:
    QStringList m_kondisi;
    QVariantList m_nilai;
};

} // namespace Saringan
