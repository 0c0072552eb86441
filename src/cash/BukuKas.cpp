/*
 * Reads, totals, checks and writes the rows of the cash table Kas and the expense table Biaya.
 * Each list read first builds and runs one statement (bacaKas, bacaBiaya, bacaCari), then hands
 * the open query to baca for Baris rows or to bacaDaftar for compact cells with rowids; both rely
 * on the column order of PilihKolom and give the same texts. Saves take the opposite path: an
 * Entri of typed texts is checked, turned into a posting::BarisKas by baris and written inside a
 * transaction. Rights and amounts are checked before that transaction opens, so a refused save
 * touches nothing.
 */
#include "BukuKas.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"

#include <algorithm>

namespace BukuKas {

namespace {

const QString Semua = QStringLiteral("SEMUA");

// The readers fetch these columns by position, 0 for rowid up to 8 for Operator, so a column added
// or moved here must be changed in baca and bacaDaftar too. The text ends after FROM so that the
// caller can append the table name.
const QString PilihKolom = QStringLiteral("SELECT rowid, Faktur, Tanggal, PemasukanPengeluaran, Kategori, Pemasukan, "
                                     "Pengeluaran, Keterangan, Operator FROM ");

// A stored date as the lists show it, dd-MM-yyyy; read digit by digit from the stored form.
QString tampilTanggal(const QVariant &nilai)
{
    if (nilai.isNull())
        return QString();
    const QString s = nilai.toString();
    // Only the two dashes are tested, then the parts are swapped as text: "2024-03-05 00:00:00"
    // gives "05-03-2024".
    if (s.size() >= 10 && s.at(4) == u'-' && s.at(7) == u'-')
        return s.mid(8, 2) + u'-' + s.mid(5, 2) + u'-' + s.left(4);
    // Any other shape goes through the date codec, and what that cannot read becomes an empty
    // cell.
    const QDate d = Tanggal::bacaTanggal(nilai);
    return d.isValid() ? Format::tanggal(d, QStringLiteral("dd-MM-yyyy")) : QString();
}

QString teks(const QVariant &nilai)
{
    return nilai.isNull() ? QString() : nilai.toString();
}

// Expects a query already run but not yet stepped. The cells are laid down in the order of Kolom,
// because hitungTotal picks the amounts by those positions; NO is counted here from 1 and is not a
// stored value.
QList<Baris> baca(db::Query &q, bool jenisKapital)
{
    QList<Baris> hasil;
    int nomor = 0;
    while (q.next()) {
        const QVariant arah = q.value(3);
        hasil.append({q.value(0).toLongLong(),
                      {QString::number(++nomor), teks(q.value(1)), tampilTanggal(q.value(2)),
                       jenisKapital ? teks(arah).toUpper() : teks(arah), teks(q.value(4)),
                       Angka::polosAtauKosong(q.value(5)), Angka::polosAtauKosong(q.value(6)), teks(q.value(7)),
                       teks(q.value(8))}});
    }
    q.selesaiBaca();
    return hasil;
}

// The period, both ends at midnight: a row dated on the last day later than midnight is out.
QString periode()
{
    // Comes right after the table name, and further conditions are appended with AND. Its two
    // placeholders are the first of the statement, so every value list has to begin with the start
    // and the end date.
    return QStringLiteral(" WHERE Tanggal >= ? AND Tanggal <= ?");
}

} // namespace

bool semua(const QString &t)
{
    return Teks::trim(t).compare(Semua, Qt::CaseInsensitive) == 0;
}

namespace {

// The cash book's statement by the fill table, run.
db::Query bacaKas(const SaringanKas &s, const QSqlDatabase &database)
{
    const QString arah = Teks::trim(s.arah);
    const QString op = Teks::trim(s.namaOperator);
    const bool arahSemua = semua(arah);
    const bool opSemua = semua(op);
    QString sql = PilihKolom + QStringLiteral("Kas") + periode();
    QVariantList nilai{QDateTime(s.mulai, QTime(0, 0)), QDateTime(s.akhir, QTime(0, 0))};
    // With both filters off the period alone selects, so nothing is added. Each later branch
    // appends its condition and its values together, which keeps the placeholders and the value
    // list in step for bindAll.
    if (arahSemua && opSemua) {
    } else if (arahSemua) {
        sql += QStringLiteral(" AND Operator = ? COLLATE NOCASE");
        nilai << op;
    } else if (opSemua && arah.compare(posting::Pemasukan, Qt::CaseInsensitive) == 0) {
        sql += QStringLiteral(" AND PemasukanPengeluaran = ? COLLATE NOCASE");
        nilai << posting::Pemasukan;
    } else if (opSemua && arah.compare(posting::Pengeluaran, Qt::CaseInsensitive) == 0) {
        // Every row that is not income, a row without a direction included unless left out.
        sql += s.tanpaArahKeluar ? QStringLiteral(" AND coalesce(PemasukanPengeluaran, '') <> ? COLLATE NOCASE")
                                 : QStringLiteral(" AND PemasukanPengeluaran <> ? COLLATE NOCASE");
        // The value bound is the direction to leave out, not the one asked for. A missing
        // direction compared with <> yields NULL in SQL and drops the row; coalesce turns it into
        // '' so that the row stays.
        nilai << posting::Pemasukan;
    } else {
        // Also reached by an unknown direction with the operator filter off: "LAIN" with "SEMUA"
        // then looks for rows whose operator is literally SEMUA.
        sql += QStringLiteral(" AND PemasukanPengeluaran = ? COLLATE NOCASE AND Operator = ? COLLATE NOCASE");
        nilai << arah << op;
    }
    db::Query q = db::Query::siap(sql, database);
    q.bindAll(nilai).run();
    return q;
}

// A stored text as the lists show it in capitals; the stored bytes as they are when they are
// capitals already (the directions as the entries write them), a text of ASCII alone with its
// small letters made capitals byte by byte (what toUpper makes of them).
void tambahKapital(platform::ListRows &baris, QByteArrayView b, QByteArray &sementara)
{
    // Letters beyond ASCII take several bytes and may change length in capitals ("ß" becomes
    // "SS"), so such a text is converted as a QString.
    if (!std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; })) {
        baris.addCell(QString::fromUtf8(b).toUpper());
        return;
    }
    if (std::none_of(b.begin(), b.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        baris.addUtf8(b);
        return;
    }
    // The small ASCII letters lie 32 above their capitals ('a' is 97, 'A' is 65), so "Kas" becomes
    // "KAS" at the same length and the scratch buffer needs exactly the size of the source.
    sementara.resize(b.size());
    std::transform(b.begin(), b.end(), sementara.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    baris.addUtf8(sementara);
}

// A stored date as tampilTanggal shows it, moved byte by byte where its first ten are ASCII.
void tambahTanggal(platform::ListRows &baris, db::Query &q, int kolom)
{
    const QByteArrayView b = q.textUtf8(kolom);
    // The length is tested first because the scan and the indexes below reach into the first ten
    // bytes. With those all ASCII, byte positions equal character positions, so the slices agree
    // with tampilTanggal and cannot split a character.
    const bool ascii = b.size() >= 10 && std::all_of(b.begin(), b.begin() + 10, [](char c) { return uchar(c) < 0x80; });
    if (ascii && b[4] == '-' && b[7] == '-') {
        // The pieces form a single cell that endCell closes: "2024-03-05" is added as "05", "-",
        // "03", "-", "2024".
        baris.appendUtf8(b.sliced(8, 2));
        baris.appendLatin1(QLatin1StringView("-"));
        baris.appendUtf8(b.sliced(5, 2));
        baris.appendLatin1(QLatin1StringView("-"));
        baris.appendUtf8(b.first(4));
        baris.endCell();
    } else {
        baris.addCell(tampilTanggal(q.value(kolom)));
    }
}

// An amount as polosAtauKosong shows it, from the stored bytes where they are plain digits.
void tambahAngka(platform::ListRows &baris, db::Query &q, int kolom, QByteArray &sementara)
{
    // A null view means the stored bytes are not in the plain form, and the value then takes the
    // slower codec path. The test is isNull rather than isEmpty, so an empty view that is not null
    // is still added as it is.
    const QByteArrayView polos = Angka::polosUtf8(q.textUtf8(kolom), sementara);
    if (!polos.isNull())
        baris.addUtf8(polos);
    else
        baris.addCell(Angka::polosAtauKosong(q.value(kolom)));
}

// The rows of a statement of PilihKolom as baca() shows them, kept as read; the rowids into
// `id` when it is given.
void bacaDaftar(db::Query &q, bool jenisKapital, platform::ListRows &baris, QList<qint64> *id)
{
    // One scratch buffer serves all rows and both helpers, so it need not be allocated anew for
    // each cell. What it holds must be added to the list before the next helper call overwrites
    // it.
    QByteArray sementara;
    while (q.next()) {
        // The rowid is appended in the same turn as its row, so in a Daftar id[i] belongs to row
        // i. Skipping a row in only one of the two would make an edit or a delete act on the wrong
        // record.
        if (id)
            id->append(q.value(0).toLongLong());
        // Taken before the row is ended, so the first row of an empty list gets 0 + 1 = 1.
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(1));
        tambahTanggal(baris, q, 2);
        if (jenisKapital)
            tambahKapital(baris, q.textUtf8(3), sementara);
        else
            baris.addUtf8(q.textUtf8(3));
        baris.addUtf8(q.textUtf8(4));
        tambahAngka(baris, q, 5, sementara);
        tambahAngka(baris, q, 6, sementara);
        baris.addUtf8(q.textUtf8(7));
        baris.addUtf8(q.textUtf8(8));
        baris.endRow();
    }
    q.selesaiBaca();
}

Daftar bacaDaftar(db::Query &q, bool jenisKapital)
{
    Daftar d;
    bacaDaftar(q, jenisKapital, d.sel, &d.id);
    return d;
}

// The expense book's statement, run.
db::Query bacaBiaya(const SaringanBiaya &s, const QSqlDatabase &database)
{
    // Unlike the cash book, the two filters are independent: each one that is on adds its own
    // condition and value. A category with the operator at SEMUA gives three placeholders and
    // three values, the two dates first.
    QString sql = PilihKolom + QStringLiteral("Biaya") + periode();
    QVariantList nilai{QDateTime(s.mulai, QTime(0, 0)), QDateTime(s.akhir, QTime(0, 0))};
    if (!semua(s.kategori)) {
        sql += QStringLiteral(" AND Kategori = ? COLLATE NOCASE");
        nilai << Teks::trim(s.kategori);
    }
    if (!semua(s.namaOperator)) {
        sql += QStringLiteral(" AND Operator = ? COLLATE NOCASE");
        nilai << Teks::trim(s.namaOperator);
    }
    db::Query q = db::Query::siap(sql, database);
    q.bindAll(nilai).run();
    return q;
}

// The search's statement over a whole book, run.
db::Query bacaCari(Buku buku, const QString &t, const QSqlDatabase &database)
{
    // A table name cannot be bound, so it is joined into the statement, while the search text is
    // bound. Each coalesce is needed because joining with NULL gives NULL and would hide the row.
    // The three texts are joined without a separator, so a match may span two of them: number
    // "KAS-1" with remark "2 kg" is found by "12".
    db::Query q = db::Query::siap(PilihKolom + posting::namaTabel(buku)
                                      + QStringLiteral(" WHERE coalesce(Faktur, '') || coalesce(Keterangan, '') || "
                                                       "coalesce(Kategori, '') LIKE ? ESCAPE '\\'"),
                                  database);
    q.bind(Teks::polaMengandung(t)).run();
    return q;
}

} // namespace

QList<Baris> isiKas(const SaringanKas &s, const QSqlDatabase &database)
{
    db::Query q = bacaKas(s, database);
    return baca(q, true);
}

platform::ListRows isiKasDaftar(const SaringanKas &s, const QSqlDatabase &database)
{
    db::Query q = bacaKas(s, database);
    platform::ListRows baris;
    // No rowids are collected here, so these rows can be shown or printed but not traced back to
    // their stored records.
    bacaDaftar(q, true, baris, nullptr);
    return baris;
}

Daftar daftarKas(const SaringanKas &s, const QSqlDatabase &database)
{
    db::Query q = bacaKas(s, database);
    return bacaDaftar(q, true);
}

QList<Baris> isiBiaya(const SaringanBiaya &s, const QSqlDatabase &database)
{
    db::Query q = bacaBiaya(s, database);
    return baca(q, true);
}

Daftar daftarBiaya(const SaringanBiaya &s, const QSqlDatabase &database)
{
    db::Query q = bacaBiaya(s, database);
    return bacaDaftar(q, true);
}

QList<Baris> cari(Buku buku, const QString &t, const QSqlDatabase &database)
{
    db::Query q = bacaCari(buku, t, database);
    return baca(q, false);
}

Daftar cariDaftar(Buku buku, const QString &t, const QSqlDatabase &database)
{
    db::Query q = bacaCari(buku, t, database);
    return bacaDaftar(q, false);
}

Total hitungTotal(const QList<QStringList> &sel)
{
    Total t;
    for (const QStringList &s : sel) {
        // value() gives an empty text for a row with too few cells, where an index would run past
        // its end.
        t.masuk += Angka::baca(s.value(KolPemasukan));
        t.keluar += Angka::baca(s.value(KolPengeluaran));
    }
    return t;
}

Total hitungTotalDaftar(const platform::ListRows &baris, qsizetype jumlah)
{
    Total t;
    // The count is capped at the rows kept: 50 asked of 12 rows adds up 12. Zero or a negative
    // count gives a total of zero.
    const qsizetype n = std::min(jumlah, baris.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView masuk = baris.utf8(i, KolPemasukan), keluar = baris.utf8(i, KolPengeluaran);
        t.masuk += Angka::baca(masuk.data(), masuk.size());
        t.keluar += Angka::baca(keluar.data(), keluar.size());
    }
    return t;
}

QString tampilTotal(double nilai)
{
    return Format::ribuan(nilai);
}

Judul judul(const QString &arah)
{
    const QString a = Teks::trim(arah);
    if (semua(a))
        return {QStringLiteral("CASH FLOW"), TombolCetak::Semua};
    if (a.compare(posting::Pemasukan, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("KAS MASUK"), TombolCetak::Pemasukan};
    if (a.compare(posting::Pengeluaran, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("KAS KELUAR"), TombolCetak::Pengeluaran};
    return {QString(), TombolCetak::Tetap};
}

Kurang periksa(const Entri &e)
{
    if (e.faktur.isEmpty())
        return Kurang::Faktur;
    if (e.arah.isEmpty())
        return Kurang::Jenis;
    if (e.kategori.isEmpty())
        return Kurang::Kategori;
    // The remark is trimmed for this test only, so blanks alone count as missing while baris still
    // stores the remark as typed.
    if (Teks::trim(e.keterangan).isEmpty())
        return Kurang::Keterangan;
    if (const Kurang angka = periksaAngka(e); angka != Kurang::Tidak)
        return angka;
    // One amount above zero is enough: 0 and 5000 pass, 0 and 0 do not. Written as "not greater
    // than" so that a NaN would fail as well.
    if (!(Angka::baca(e.pemasukan) > 0) && !(Angka::baca(e.pengeluaran) > 0))
        return Kurang::Nominal;
    return Kurang::Tidak;
}

Kurang periksaAngka(const Entri &e)
{
    if (Angka::periksaKetikan(e.pemasukan) != Angka::Ketikan::Sah)
        return Kurang::AngkaPemasukan;
    if (Angka::periksaKetikan(e.pengeluaran) != Angka::Ketikan::Sah)
        return Kurang::AngkaPengeluaran;
    return Kurang::Tidak;
}

QString pesan(Kurang k, Buku buku)
{
    // Every value of Kurang is listed and there is no default, so a compiler can warn when a new
    // one lacks its message.
    switch (k) {
    case Kurang::AngkaPemasukan:
        return Angka::pesanKetikan(QStringLiteral("Pemasukan Rp"));
    case Kurang::AngkaPengeluaran:
        return Angka::pesanKetikan(buku == Buku::Biaya ? QStringLiteral("Total Biaya Rp") : QStringLiteral("Pengeluaran Rp"));
    case Kurang::Faktur:
        return QStringLiteral("    Isikan faktur    ");
    case Kurang::Jenis:
        return QStringLiteral("    Isikan Jenis    ");
    case Kurang::Kategori:
        return QStringLiteral("    Isikan Kategori    ");
    case Kurang::Keterangan:
        return QStringLiteral("  Isikan keterangan seperlunya   ");
    case Kurang::Nominal:
        return QStringLiteral("    Isikan jumlah nominal    ");
    case Kurang::Tidak:
        break;
    }
    return QString();
}

posting::BarisKas baris(const Entri &e, const QString &namaOperator)
{
    posting::BarisKas k;
    k.faktur = Teks::trim(e.faktur);
    k.tanggal = e.tanggal;
    k.arah = Teks::trim(e.arah);
    k.kategori = Teks::trim(e.kategori);
    // A remark of 300 characters keeps its first 250; a shorter one is kept whole.
    k.keterangan = e.keterangan.left(250);
    k.pemasukan = Angka::baca(e.pemasukan);
    k.pengeluaran = Angka::baca(e.pengeluaran);
    k.namaOperator = namaOperator;
    return k;
}

Entri dariBaris(const posting::BarisKas &b)
{
    // The order must follow the fields of Entri. Six of the seven are QString, so two swapped
    // texts would still compile.
    return {b.tanggal,          Teks::trim(b.faktur),      Teks::trim(b.arah),           Teks::trim(b.kategori),
            Teks::trim(b.keterangan), Angka::tulis(b.pemasukan), Angka::tulis(b.pengeluaran)};
}

AngkaDitolak::AngkaDitolak(Kurang kurang, Buku buku)
    : std::runtime_error("amount refused by the number codec"), m_kurang(kurang), m_buku(buku)
{
}

QString AngkaDitolak::pesan() const
{
    // The namespace is needed: inside the class, a bare pesan finds this member, which takes no
    // arguments.
    return BukuKas::pesan(m_kurang, m_buku);
}

namespace {

// Covers the amounts alone. Empty texts and a zero nominal are the business of periksa, which the
// save functions do not call themselves.
void wajibAngka(const Entri &e, Buku buku)
{
    if (const Kurang k = periksaAngka(e); k != Kurang::Tidak)
        throw AngkaDitolak(k, buku);
}

} // namespace

QString nomorOtomatis(Buku buku, const QDateTime &waktu)
{
    // For the cash book on 5 March 2024 at 14:07:09 this gives "KAS-05032024-140709". Two calls
    // within one second give the same text, so rows are addressed by rowid and not by this number.
    return (buku == Buku::Kas ? QStringLiteral("KAS-") : QStringLiteral("Biaya-"))
        + Format::tanggal(waktu, QStringLiteral("ddMMyyyy-HHmmss"));
}

void simpanKasBaru(const Entri &e, const QSqlDatabase &database)
{
    Hak::wajib(Hak::KasA);
    wajibAngka(e, Buku::Kas);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // The operator stored is the current strNamaUser, not something taken from the entry. If the
    // write throws, commit is not reached.
    posting::tulisKas(baris(e, ModVariableGlobal::strNamaUser), database);
    trx.commit();
}

bool simpanKasEdit(qint64 id, const Entri &e, const QSqlDatabase &database)
{
    Hak::wajib(Hak::KasB);
    wajibAngka(e, Buku::Kas);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // Leaves without commit when the row is gone.
    if (!posting::tulisUlang(Buku::Kas, id, baris(e, ModVariableGlobal::strNamaUser), database))
        return false;
    trx.commit();
    return true;
}

void simpanBiayaBaru(const Entri &e, const QSqlDatabase &database)
{
    Hak::wajib(Hak::BiayaA);
    wajibAngka(e, Buku::Biaya);
    // One row value feeds both tables, so the twins start out equal; simpanBiayaEdit uses that
    // equality to find the ledger row again.
    const posting::BarisKas b = baris(e, ModVariableGlobal::strNamaUser);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    posting::tulis(Buku::Biaya, b, database);
    posting::tulis(Buku::Kas, b, database);
    trx.commit();
}

HasilEdit simpanBiayaEdit(qint64 id, const Entri &e, const QSqlDatabase &database)
{
    Hak::wajib(Hak::BiayaB);
    wajibAngka(e, Buku::Biaya);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // The old values have to be read before the rewrite, since the twin is searched by them and
    // not by the newly typed ones.
    const std::optional<posting::BarisKas> lama = posting::baca(Buku::Biaya, id, database);
    if (!lama)
        return {};
    // The twin: among the ledger rows of the expense's number, the one that still equals it.
    db::Query q = db::Query::siap(
        QStringLiteral("SELECT rowid FROM Kas WHERE Faktur = ? ORDER BY (Tanggal = ? AND Kategori = ? AND "
                       "coalesce(Keterangan, '') = ? AND ANGKA(Pengeluaran) = ANGKA(?)) DESC, rowid LIMIT 1"),
        database);
    // The first value selects by number, the other four rank the matches: the comparison is 1 or 0
    // and sorts descending, then by lowest rowid. If rows 4 and 9 share the number and only 9
    // equals the expense, 9 is taken; if neither does, 4 is.
    q.bind(lama->faktur).bind(lama->tanggal).bind(lama->kategori).bind(lama->keterangan).bind(lama->pengeluaran).run();
    std::optional<qint64> kembar;
    if (q.next())
        kembar = q.value(0).toLongLong();
    q.selesai();
    const posting::BarisKas b = baris(e, ModVariableGlobal::strNamaUser);
    HasilEdit h;
    h.biaya = posting::tulisUlang(Buku::Biaya, id, b, database);
    // Without a twin h.kas stays false and the expense is still saved alone.
    if (kembar)
        h.kas = posting::tulisUlang(Buku::Kas, *kembar, b, database);
    trx.commit();
    return h;
}

bool hapusKas(qint64 id, const QSqlDatabase &database)
{
    Hak::wajib(Hak::KasC);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // A row already gone is no error: the transaction commits all the same and the caller learns
    // it from the result.
    const bool ada = posting::hapus(Buku::Kas, id, database);
    trx.commit();
    return ada;
}

bool hapusBiaya(qint64 id, const QSqlDatabase &database)
{
    Hak::wajib(Hak::BiayaC);
    db::Transaksi trx(db::Transaksi::Immediate, database);
    const bool ada = posting::hapus(Buku::Biaya, id, database);
    trx.commit();
    return ada;
}

} // namespace BukuKas
