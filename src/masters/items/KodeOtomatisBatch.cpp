/*
 * Turns a typed count into a batch of numbered codes: the count is parsed and checked, mulai
 * starts a worker, and jalankan replaces the table's contents in one transaction. Progress and
 * cancellation pass between the threads through atomics, while the outcome waits in m_ok and
 * m_alasan until the worker has ended. isiBukuKerja then reads the stored batch back for the
 * spreadsheet.
 */
#include "KodeOtomatisBatch.h"

#include "common/Angka.h"
#include "common/Catatan.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <cmath>

namespace KodeOtomatisBatch {

qint64 jumlahDari(const QString &teks)
{
    const double n = std::floor(Angka::baca(teks));
    // Written as a negation so that a NaN also gives 0. Fractions are dropped: 12.9 gives 12 and
    // 0.5 gives 0.
    if (!(n >= 1))
        return 0;
    // Capped before the cast, because converting a double beyond the range of qint64 is undefined.
    return n > 9e18 ? qint64(9000000000000000000LL) : qint64(n);
}

QString kode(const QString &prefix, qint64 k)
{
    // The number is padded to seven digits, so 25 becomes 0000025. The prefix is joined
    // afterwards, so a "%1" typed in it stays as it is.
    return prefix + QStringLiteral("%1").arg(k, 7, 10, QLatin1Char('0'));
}

std::optional<QString> alasanTolak(qint64 jumlah)
{
    // Tested first, so a count over both limits is refused for its digits, not for the sheet's
    // rows.
    if (jumlah > NomorTerbesar)
        return QStringLiteral("Jumlah kode terlalu banyak. Nomor urut tujuh digit hanya cukup untuk "
                              "9,999,999 kode.   ");
    if (jumlah > BarisLembarKerja)
        return QStringLiteral("Jumlah kode terlalu banyak. Satu lembar kerja hanya memuat 1,048,576 baris.   ");
    return std::nullopt;
}

std::optional<QString> alasanTolak(const QString &teks)
{
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
        return Angka::pesanKetikan(QStringLiteral("Jumlah"));
    return alasanTolak(jumlahDari(teks));
}

Penulis::Penulis(QObject *parent) : QObject(parent), m_pekerja(new db::PekerjaLatar(QStringLiteral("KodeOtomatis"), this))
{
    // The outcome is told on the thread that started the batch, after the worker has ended.
    connect(m_pekerja, &db::PekerjaLatar::selesai, this, [this] { Q_EMIT selesai(m_ok, m_alasan); });
}

Penulis::~Penulis()
{
    // The worker's functions use this object, so it must have ended before the members go.
    batalkan();
    tunggu();
}

bool Penulis::berjalan() const
{
    return m_pekerja->berjalan();
}

void Penulis::tunggu()
{
    m_pekerja->tunggu();
}

bool Penulis::mulai(const QString &path, const QString &prefix, qint64 jumlah)
{
    if (berjalan())
        return false;
    // Checked here, on the starting thread: the worker's connection is not the operator's.
    Hak::wajib(Hak::BarangA);
    // Cleared before the worker starts, so nothing from an earlier run, such as a cancellation,
    // reaches this one.
    m_ditulis.store(0);
    m_dikosongkan.store(false);
    m_batal.store(false);
    m_ok = false;
    m_alasan.clear();
    return m_pekerja->mulai(
        path, [this, prefix, jumlah](const QSqlDatabase &database) { jalankan(database, prefix, jumlah); },
        [this](const QString &alasan) { m_alasan = alasan; });
}

void Penulis::jalankan(const QSqlDatabase &database, const QString &prefix, qint64 jumlah)
{
    try {
        // The deletion and all the new codes share this transaction, so leaving before the commit
        // brings the previous batch back.
        db::Transaksi trx(db::Transaksi::Immediate, database);
        db::execute(QStringLiteral("DELETE FROM KodeOtomatis"), {}, database);
        m_dikosongkan.store(true);
        posting::PenulisBaris tulis(QStringLiteral("KodeOtomatis"), {QStringLiteral("Kode")}, database);
        for (qint64 k = 1; k <= jumlah; ++k) {
            // Looked at before each code; the throw takes the same way out as a database error,
            // past the commit.
            if (m_batal.load())
                throw db::DbError(QStringLiteral("cancelled"));
            tulis.tulis({kode(prefix, k)});
            m_ditulis.store(k);
        }
        trx.commit();
        // Set only after the commit, since a commit that throws must count as a failure.
        m_ok = true;
    } catch (const db::DbError &e) {
        m_alasan = e.reason();
        Catatan::gagal("batch codes", e);
    }
}

void isiBukuKerja(platform::Workbook &book)
{
    // Rowid order is the order of writing, so the codes come out ascending. They start in row 0
    // with no heading, leaving every row of the sheet for codes.
    db::Query q(QStringLiteral("SELECT Kode FROM KodeOtomatis ORDER BY rowid"));
    q.run();
    int row = 0;
    while (q.next())
        book.setCell(row++, 0, q.text(0));
    q.selesaiBaca();
}

} // namespace KodeOtomatisBatch
