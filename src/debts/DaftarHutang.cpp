/*
 * Reads the unsettled debts of one side, payable or receivable, and turns them into display cells,
 * row ids, due marks and totals. The side picks a parameter set whose table and column names go
 * into one shared SELECT. isiDaftar and cariDaftar each add a condition and an order to it, then
 * hand the query to baca, which fills a Daftar; isi and cari run the same reads and convert the
 * rows to texts through keBaris. The SELECT's column order, the cell order in baca and the heads
 * in kolom must stay in step.
 */
#include "DaftarHutang.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace DaftarHutang {

// Both sets are static locals, built on the first call, so the returned reference stays valid
// afterwards. The initialisers are positional: many neighbouring members are strings, so a swapped
// pair would still compile and show up only as wrong SQL or captions.
const Parameter &parameter(Sisi sisi)
{
    static const Parameter hutang{
        Sisi::Hutang,
        QStringLiteral("Hutang"),
        QStringLiteral("SuplierKode"),
        QStringLiteral("SuplierNama"),
        QStringLiteral("HutangAwal"),
        QStringLiteral("HutangDibayar"),
        QStringLiteral("Hutang"),
        QStringLiteral("BayarHutang"),
        QStringLiteral("FakturHutang"),
        posting::Pihak::Suplier,
        Hak::Hutang,
        QStringLiteral("HUTANG"),
        QStringLiteral("SUPLIER"),
        QStringLiteral("Kode Suplier"),
        QStringLiteral("Nama Suplier"),
        QStringLiteral("Hutang Awal"),
        QStringLiteral("Sisa Hutang"),
        QStringLiteral("Hutang Awal"),
        QStringLiteral("Sisa Hutang"),
        QStringLiteral("Daftar Hutang Kosong !     "),
    };
    static const Parameter piutang{
        Sisi::Piutang,
        QStringLiteral("Piutang"),
        QStringLiteral("PelangganKode"),
        QStringLiteral("PelangganNama"),
        QStringLiteral("PiutangAwal"),
        QStringLiteral("PiutangDibayar"),
        QStringLiteral("Piutang"),
        QStringLiteral("BayarPiutang"),
        QStringLiteral("FakturPiutang"),
        posting::Pihak::Pelanggan,
        Hak::Piutang,
        QStringLiteral("PIUTANG"),
        QStringLiteral("PELANGGAN"),
        QStringLiteral("Kode Pelanggan"),
        QStringLiteral("Nama Pelanggan"),
        QStringLiteral("Piutang Awal"),
        QStringLiteral("Sisa Piutang"),
        QStringLiteral("Piutang Awal"),
        QStringLiteral("Sisa Piutang"),
        QStringLiteral("Daftar Piutang Kosong !     "),
    };
    return sisi == Sisi::Hutang ? hutang : piutang;
}

QList<QPair<QString, int>> kolom(Sisi sisi)
{
    const Parameter &p = parameter(sisi);
    // The row number takes position 0, where the SELECT has the rowid; from Faktur on, a head's
    // position equals its query column, for example JatuhTempo is 4 in both.
    return {{QStringLiteral("No"), 600},
            {QStringLiteral("Faktur"), 1500},
            {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("Tempo"), 1500},
            {QStringLiteral("JatuhTempo"), 1500},
            {p.kepalaKode, 1500},
            {p.kepalaNama, 2000},
            {p.kepalaAwal, 1500},
            {QStringLiteral("Telah Dibayar"), 1500},
            {p.kepalaSisa, 1500},
            {QStringLiteral("keterangan"), 1500},
            {QStringLiteral("Operator"), 1500},
            {QStringLiteral("Status"), 1500}};
}

void Total::tambah(double a, double d, double s)
{
    awal += a;
    dibayar += d;
    // The running sum itself is rounded, not only the text shown, so fractions do not build up:
    // adding 0.4 three times leaves 0, while awal and dibayar would hold 1.2.
    sisa = Angka::bulat(sisa + s);
}

QString Total::teksAwal() const
{
    return Format::ribuan(awal);
}

QString Total::teksDibayar() const
{
    return Format::ribuan(dibayar);
}

QString Total::teksSisa() const
{
    return Format::ribuan(sisa);
}

namespace {

// A stored date: the stored form read by its digits (the lists read a date per cell), any
// other form through the codec.
QDate bacaTanggal(const QVariant &nilai)
{
    if (nilai.typeId() == QMetaType::QString) {
        const QString t = nilai.toString();
        // Gives -1 at the first character that is not a digit. It does no length check of its own;
        // the size test below keeps every index in range.
        const auto angka = [&t](int dari, int panjang) {
            int n = 0;
            for (int i = dari; i < dari + panjang; ++i) {
                const char16_t c = t.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        // "2024-03-15 00:00:00" gives 2024, 3 and 15; whatever follows the tenth character is
        // ignored here.
        if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-') {
            const int y = angka(0, 4), m = angka(5, 2), d = angka(8, 2);
            if (y >= 0 && m >= 0 && d >= 0) {
                const QDate tanggal(y, m, d);
                // Digits alone do not make a date: "2024-02-30" passes the digit checks, fails
                // here and goes on to the codec.
                if (tanggal.isValid())
                    return tanggal;
            }
        }
    }
    return Tanggal::bacaTanggal(nilai);
}

// A date as "dd-MM-yyyy"; empty when there is none.
QString selTanggal(const QDate &d)
{
    if (!d.isValid())
        return QString();
    // The buffer has no terminator, so the length is passed each time a QString is made from it.
    char16_t s[10];
    const auto dua = [](char16_t *p, int n) {
        p[0] = char16_t(u'0' + n / 10 % 10);
        p[1] = char16_t(u'0' + n % 10);
    };
    dua(s, d.day());
    s[2] = u'-';
    dua(s + 3, d.month());
    s[5] = u'-';
    const int y = d.year();
    // A year outside four digits does not fit the buffer; the six units already written ("dd-MM-")
    // are kept and the year is appended as a number.
    if (y < 0 || y > 9999)
        return QString(reinterpret_cast<const QChar *>(s), 6) + QString::number(y);
    dua(s + 6, y / 100);
    dua(s + 8, y % 100);
    return QString(reinterpret_cast<const QChar *>(s), 10);
}

// An amount cell and its value: empty for a missing value.
QString selJumlah(const QVariant &nilai, double *angka)
{
    *angka = 0;
    if (nilai.isNull())
        return QString();
    const QString t = nilai.toString();
    if (t.isEmpty())
        return QString();
    *angka = Angka::baca(t);
    return Format::ribuan(*angka);
}

QString pilihKolom(const Parameter &p)
{
    // Table and column names cannot be bound, so they are spliced in from the parameter set, while
    // values stay placeholders. The two dates are the first two binds. The ifnull keeps debts with
    // a NULL Status in the list, since NULL <> 'Lunas' is NULL and would drop them.
    return QStringLiteral("SELECT rowid, Faktur, Tanggal, Tempo, JatuhTempo, %1, %2, %3, %4, %5, Keterangan, "
                          "Operator, Status FROM %6 WHERE Tanggal >= ? AND Tanggal <= ? "
                          "AND ifnull(Status, '') <> 'Lunas' COLLATE NOCASE")
        .arg(p.kolomKode, p.kolomNama, p.kolomAwal, p.kolomDibayar, p.kolomSisa, p.tabel);
}

// A date cell; its day back. The stored form is moved from its bytes, any other through the
// codec. `sementara` holds the cell's bytes on the way.
QDate tambahTanggal(platform::ListRows &baris, const db::Query &q, int kolom, QByteArray &sementara)
{
    QDate hari;
    QTime jam;
    // Both paths add exactly one cell, an empty one when the fallback finds no valid date, so the
    // cells after it keep their positions.
    if (Tanggal::bagianSimpan(q.textUtf8(kolom), &hari, &jam)) {
        sementara.resize(0);
        Format::tanggalAngkaUtf8(hari, sementara);
        baris.addUtf8(sementara);
        return hari;
    }
    const QDate d = bacaTanggal(q.value(kolom));
    baris.addCell(selTanggal(d));
    return d;
}

// An amount cell; its value back (0 for an empty cell).
double tambahJumlah(platform::ListRows &baris, const db::Query &q, int kolom, QByteArray &sementara)
{
    // An empty cell is still added for a missing amount, to keep the row's cell count.
    if (q.textUtf8(kolom).isEmpty()) {
        baris.addUtf8({});
        return 0;
    }
    const double v = q.angka(kolom).value_or(0);
    sementara.resize(0);
    Format::ribuanUtf8(v, sementara);
    baris.addUtf8(sementara);
    return v;
}

// Reads the rows; adds them to the totals when `total`.
Daftar baca(db::Query &q, const QDate &hariIni, bool total)
{
    Daftar hasil;
    platform::ListRows &baris = hasil.baris;
    QByteArray sementara;
    // The add calls below run in the order of the enum Kolom; moving one shifts the cells that
    // other code reads by position.
    while (q.next()) {
        hasil.id << q.textUtf8(0).toLongLong();
        // size() counts finished rows: with two rows done this one is numbered 3, and after endRow
        // its index is 2.
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(1));
        tambahTanggal(baris, q, 2, sementara);
        baris.addUtf8(q.textUtf8(3));
        const QDate jatuh = tambahTanggal(baris, q, 4, sementara);
        baris.addUtf8(q.textUtf8(5));
        baris.addUtf8(q.textUtf8(6));
        const double awal = tambahJumlah(baris, q, 7, sementara);
        const double dibayar = tambahJumlah(baris, q, 8, sementara);
        const double sisa = tambahJumlah(baris, q, 9, sementara);
        for (int k = 10; k <= 12; ++k)
            baris.addUtf8(q.textUtf8(k));
        baris.endRow();
        // With today the 15th, a debt due on the 15th gives 0 and one due on the 14th gives -1, so
        // both are marked; the 16th gives 1 and is not. The validity test is needed because daysTo
        // returns 0 for an invalid date, which would mark a debt without a due date.
        if (jatuh.isValid() && hariIni.daysTo(jatuh) <= 0)
            hasil.jatuhTempo << int(baris.size() - 1);
        if (total)
            hasil.total.tambah(awal, dibayar, sisa);
    }
    q.selesaiBaca();
    return hasil;
}

// The rows as texts.
QList<Baris> keBaris(const Daftar &d)
{
    QList<Baris> hasil;
    hasil.reserve(d.baris.size());
    // The due indexes ascend because baca appends them in row order, so one cursor is enough: with
    // {1, 3}, row 1 matches and moves the cursor on to 3.
    qsizetype berikut = 0;
    for (qsizetype i = 0; i < d.baris.size(); ++i) {
        const bool jatuh = berikut < d.jatuhTempo.size() && d.jatuhTempo.at(berikut) == i;
        if (jatuh)
            ++berikut;
        hasil << Baris{d.id.at(i), d.baris.row(i), jatuh};
    }
    return hasil;
}

} // namespace

QString selJumlah(const QVariant &nilai)
{
    // Left unset on purpose: the two-argument form writes 0 to it before anything else.
    double angka;
    return selJumlah(nilai, &angka);
}

Isi isi(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &pihak, const QDate &hariIni,
        const QSqlDatabase &database)
{
    const Daftar d = isiDaftar(sisi, mulai, sampai, pihak, hariIni, database);
    return {keBaris(d), d.total};
}

Daftar isiDaftar(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &pihak, const QDate &hariIni,
                 const QSqlDatabase &database)
{
    const Parameter &p = parameter(sisi);
    QString sql = pilihKolom(p);
    const bool satuPihak = !Teks::tanpaFilter(pihak);
    // The condition comes after the two dates, so the party must be the third value bound, and
    // only when the condition was added.
    if (satuPihak)
        sql += QStringLiteral(" AND ") + p.kolomKode + QStringLiteral(" = ?");
    db::Query q = db::Query::siap(sql + QStringLiteral(" ORDER BY Faktur"), database);
    q.bind(mulai).bind(sampai);
    if (satuPihak)
        q.bind(pihak);
    q.run();
    return baca(q, hariIni, true);
}

QList<Baris> cari(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &teks, const QDate &hariIni,
                  const QSqlDatabase &database)
{
    return keBaris(cariDaftar(sisi, mulai, sampai, teks, hariIni, database));
}

Daftar cariDaftar(Sisi sisi, const QDate &mulai, const QDate &sampai, const QString &teks, const QDate &hariIni,
                  const QSqlDatabase &database)
{
    const Parameter &p = parameter(sisi);
    // Each part has its own ifnull because joining a NULL with || makes the whole text NULL, and
    // the row could then never match. No separator stands between the parts: number "A1" followed
    // by code "B2" is found by "1B". The arg call fills only this added condition, not the text
    // from pilihKolom.
    db::Query q = db::Query::siap(pilihKolom(p)
                                      + QStringLiteral(" AND (ifnull(Faktur, '') || ifnull(%1, '') || ifnull(%2, '') "
                                                       "|| ifnull(Keterangan, '')) LIKE ? ORDER BY rowid")
                                            .arg(p.kolomKode, p.kolomNama),
                                  database);
    // A typed "%" or "_" keeps its wildcard meaning here, as the debt lists always had it.
    q.bind(mulai).bind(sampai).bind(Teks::polaMengandung(teks, Teks::KarakterPola::Wildcard)).run();
    return baca(q, hariIni, false);
}

QStringList pilihanPihak(Sisi sisi, const QSqlDatabase &database)
{
    db::Query q(database, QStringLiteral("SELECT Kode FROM ") + posting::tabelPihak(parameter(sisi).pihak));
    q.run();
    // The first entry does not come from the table, so the selector has a choice even when there
    // are no parties.
    QStringList hasil{QStringLiteral("SEMUA")};
    while (q.next())
        hasil << q.text(0);
    q.selesaiBaca();
    return hasil;
}

std::optional<Pihak> bacaPihak(Sisi sisi, const QString &kode, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Nama, Alamat, Telpon FROM ")
                                      + posting::tabelPihak(parameter(sisi).pihak)
                                      + QStringLiteral(" WHERE Kode = ? ORDER BY rowid LIMIT 1"),
                                  database);
    // Should a code occur more than once, the row with the lowest rowid is taken.
    q.bind(Teks::trim(kode)).run();
    if (!q.next())
        return std::nullopt;
    return Pihak{q.text(0), q.text(1), q.text(2)};
}

} // namespace DaftarHutang
