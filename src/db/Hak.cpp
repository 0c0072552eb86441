/*
 * Decides whether an operator may do something by reading one text from that operator's MASTERUSER
 * row and comparing it with the granted text. Single checks for the current operator meet in the
 * three-argument baca(): an empty name asks whether the table is empty, a given name goes to
 * bacaOleh(). Dimiliki() drops the read error, while wajib() moves it into the exception.
 * DimilikiSemua() applies the same rule to one row read of its own, so a change to the rule has to
 * reach both paths.
 */
#include "Hak.h"

#include "ModVariableGlobal.h"
#include "Sql.h"
#include "common/Teks.h"

#include <QSqlRecord>
#include <cstring>

namespace Hak {

namespace {

// This order is the one semua() and indeks() expose; the assertion after the list checks the
// count, not the order or a duplicate.
constexpr Kolom kSemua[] = {
    Barang,
    BarangA,
    BarangB,
    BarangC,
    Suplier,
    SuplierA,
    SuplierB,
    SuplierC,
    Pelanggan,
    PelangganA,
    PelangganB,
    PelangganC,
    Dokter,
    DokterA,
    DokterB,
    DokterC,
    Etiket,
    EtiketA,
    EtiketB,
    EtiketC,
    Sales,
    SalesA,
    SalesB,
    SalesC,
    Pembelian,
    PembelianA,
    PembelianB,
    PembelianC,
    PembelianD,
    PembelianE,
    Penjualan,
    PenjualanA,
    PenjualanB,
    PenjualanB1,
    PenjualanB2,
    PenjualanB3,
    PenjualanC,
    PenjualanD,
    PenjualanE,
    Hutang,
    HutangA,
    HutangB,
    HutangC,
    Piutang,
    PiutangA,
    PiutangB,
    PiutangC,
    Kas,
    KasA,
    KasB,
    KasC,
    Biaya,
    BiayaA,
    BiayaB,
    BiayaC,
    StokOpname,
    StokOpnameA,
    StokOpnameB,
    StokOpnameC,
    Laporan,
    Laporan1,
    Laporan2,
    Laporan3,
    Laporan4,
    Laporan5,
    Laporan6,
    Laporan7,
    Laporan8,
    Laporan9,
    Laporan10,
    Laporan11,
    Laporan12,
    Laporan13,
    Laporan14,
    Laporan15,
    Laporan16,
    Laporan17,
    Laporan18,
    Laporan19,
    Laporan20,
    Laporan21,
    Laporan22,
    Laporan23,
    Laporan24,
    Laporan25,
    Laporan26,
    Laporan27,
    Laporan28,
    Laporan29,
    Laporan30,
    Laporan31,
    Laporan32,
    Laporan33,
    Laporan34,
    Laporan35,
    Laporan36,
    Laporan37,
    Laporan38,
    Laporan39,
    LainLain,
    Katalog,
    Backoffice,
    Kalkulator,
    Psw,
    Pengaturan,
};
static_assert(std::size(kSemua) == Jumlah);

bool adalahHak(const char *nama)
{
    for (const Kolom &k : kSemua)
        if (qstricmp(k.nama, nama) == 0)
            return true;
    return false;
}

} // namespace

// Only the column name counts, so two constants with different boxes or captions are equal when
// their columns match.
bool operator==(const Kolom &a, const Kolom &b)
{
    return qstricmp(a.nama, b.nama) == 0;
}

std::span<const Kolom> semua()
{
    return kSemua;
}

int indeks(const QString &kolom)
{
    for (std::size_t i = 0; i < std::size(kSemua); ++i)
        if (kolom.compare(QLatin1String(kSemua[i].nama), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString teksDiberikan()
{
    return Teks::benar();
}

QString teksDitolak()
{
    return Teks::salah();
}

// The comparison is case-sensitive, so a stored "TRUE" grants nothing, although column names are
// matched in any letter case.
bool diberikan(const QVariant &nilai)
{
    return Teks::dari(nilai) == teksDiberikan();
}

namespace {

// The operator table was read and holds no row; a failed read is not empty and keeps its error.
bool operatorKosong(const QSqlDatabase &database, std::optional<db::DbError> *galat)
{
    // Kept prepared: the ribbon asks once for each of its buttons, and every posting asks.
    db::Query q = db::Query::siap(QStringLiteral("SELECT count(*) FROM MASTERUSER"), database);
    // A failed count returns false, which callers take as not empty, so an unreadable table
    // refuses rights instead of granting them all.
    if (!q.exec() || !q.next()) {
        if (galat)
            *galat = q.kesalahan();
        return false;
    }
    return q.value(0).toLongLong() == 0;
}

// An unknown column name or an operator without a row is refused with no error; a failed query is
// refused and carries its error. A column the table lacks makes the statement itself fail, so it
// counts as the latter.
Bacaan bacaOleh(const QString &namaOperator, Kolom hak, const QSqlDatabase &database)
{
    // The column name goes into the statement, so it must be one of the right columns.
    if (!hak.nama || !adalahHak(hak.nama))
        return {};
    db::Query q(database, QStringLiteral("SELECT ") + hak.kolom() + QStringLiteral(" FROM MASTERUSER WHERE Nama = ?"));
    q.bind(namaOperator);
    if (!q.exec())
        return {false, q.kesalahan()};
    if (!q.next())
        return {};
    return {diberikan(q.value(0)), std::nullopt};
}

Bacaan baca(Kolom hak, const QString &operatorSaatIni, const QSqlDatabase &database)
{
    // Without an operator name the right asked for plays no part: an empty table grants it, one
    // with rows refuses it.
    if (operatorSaatIni.isEmpty()) {
        Bacaan b;
        b.dimiliki = operatorKosong(database, &b.galat);
        return b;
    }
    return bacaOleh(operatorSaatIni, hak, database);
}

} // namespace

bool TabelOperatorKosong(const QSqlDatabase &database)
{
    return operatorKosong(database, nullptr);
}

bool TabelOperatorKosong()
{
    return TabelOperatorKosong(ModVariableGlobal::Koneksi());
}

// An empty name gets no first-run exception here; it is looked up in the table like another name.
bool DimilikiOleh(const QString &namaOperator, Kolom hak, const QSqlDatabase &database)
{
    return bacaOleh(namaOperator, hak, database).dimiliki;
}

Bacaan baca(Kolom hak)
{
    return baca(hak, ModVariableGlobal::strNamaUser, ModVariableGlobal::Koneksi());
}

bool DimilikiOleh(const QString &namaOperator, Kolom hak)
{
    return DimilikiOleh(namaOperator, hak, ModVariableGlobal::Koneksi());
}

bool Dimiliki(Kolom hak, const QString &operatorSaatIni, const QSqlDatabase &database)
{
    return baca(hak, operatorSaatIni, database).dimiliki;
}

bool Dimiliki(Kolom hak)
{
    return baca(hak).dimiliki;
}

QList<bool> DimilikiSemua(std::span<const Kolom> hak)
{
    const QString &nama = ModVariableGlobal::strNamaUser;
    if (nama.isEmpty())
        return QList<bool>(qsizetype(hak.size()), TabelOperatorKosong());
    // Every entry starts refused, so an early return or a skipped entry needs no further step; the
    // answers keep the order of `hak`.
    QList<bool> hasil(qsizetype(hak.size()), false);
    // Every column there is: a right whose column the table lacks is refused on its own.
    db::Query q(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama);
    if (!q.exec() || !q.next())
        return hasil;
    const QSqlRecord rec = q.raw().record();
    for (std::size_t i = 0; i < hak.size(); ++i) {
        if (!hak[i].nama || !adalahHak(hak[i].nama))
            continue;
        // indexOf gives -1 for a column the row lacks, and the test on k keeps value() from being
        // asked for it.
        const int k = rec.indexOf(hak[i].kolom());
        hasil[qsizetype(i)] = k >= 0 && diberikan(q.value(k));
    }
    return hasil;
}

// The base class is built first, so the error's text is copied into what() before galat is moved
// into m_galat.
Ditolak::Ditolak(Kolom hak, std::optional<db::DbError> galat)
    : std::runtime_error(std::string("right refused: ") + (hak.nama ? hak.nama : "")
                         + (galat ? std::string(" (the right could not be read: ") + galat->what() + ")" : std::string())),
      m_hak(hak), m_galat(std::move(galat))
{
}

QString Ditolak::pesan() const
{
    const QString pesan = QStringLiteral("Anda tidak memiliki hak akses untuk pekerjaan ini.");
    return m_galat ? db::denganAlasan(pesan, *m_galat) : pesan;
}

void wajib(Kolom hak)
{
    Bacaan b = baca(hak);
    if (!b.dimiliki)
        throw Ditolak(hak, std::move(b.galat));
}

void wajib(Kolom hak, const QString &operatorSaatIni, const QSqlDatabase &database)
{
    Bacaan b = baca(hak, operatorSaatIni, database);
    if (!b.dimiliki)
        throw Ditolak(hak, std::move(b.galat));
}

// On the first run the empty operator table grants the right, so this returns false then too.
bool TampakTerbalik(Kolom hak, bool tampak)
{
    return Dimiliki(hak) ? false : tampak;
}

} // namespace Hak
