/*
 * Empties a listed table row by row and counts rows for display. A request passes the name check,
 * then the rights check, and only then opens a transaction that collects the rowids, deletes them
 * and commits. Outcomes come back as a status in the result, database errors during the pass
 * included, and the remaining rows are counted afresh except for an unknown name.
 */
#include "HapusTabel.h"

#include "common/Catatan.h"

#include "db/Hak.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"

#include <QList>

namespace HapusTabel {

const QStringList &namaBisaDihapus()
{
    static const QStringList nama = {
        QStringLiteral("MASTERBARANG"),    QStringLiteral("MASTERPELANGGAN"), QStringLiteral("MASTERSUPLIER"),
        QStringLiteral("MASTERSALES"),     QStringLiteral("PEMBELIANGLOBAL"), QStringLiteral("PEMBELIANDETAIL"),
        QStringLiteral("PENJUALANGLOBAL"), QStringLiteral("PENJUALANDETAIL"), QStringLiteral("KAS"),
        QStringLiteral("BIAYA"),           QStringLiteral("HUTANG"),          QStringLiteral("PIUTANG"),
        QStringLiteral("KELUARMASUK"),     QStringLiteral("STOKOPNAME"),      QStringLiteral("PERUBAHANHARGA"),
    };
    return nama;
}

const QStringList &namaDihitung()
{
    static const QStringList nama = [] {
        QStringList n = namaBisaDihapus();
        // Works on a copy, so MASTERUSER never enters the list that permits emptying. It takes
        // index 14 and moves PERUBAHANHARGA to 15.
        n.insert(n.indexOf(QStringLiteral("PERUBAHANHARGA")), QStringLiteral("MASTERUSER"));
        return n;
    }();
    return nama;
}

std::optional<qint64> jumlahBaris(const QString &nama)
{
    // The name goes into the statement, so only the schema's own table names are used.
    const Skema::Tabel *tabel = Skema::cari(nama);
    if (!tabel)
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(tabel->nama));
    // A failed read is returned as an empty value, not thrown: kosongkan() calls this outside its
    // try block.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

Hasil kosongkan(const QString &nama, const Kemajuan &kemajuan)
{
    Hasil hasil;
    // Passing both tests also guarantees that the schema lookup further down finds a table to
    // dereference.
    if (!namaBisaDihapus().contains(nama, Qt::CaseInsensitive) || !Skema::cari(nama)) {
        hasil.status = Status::TidakDikenal;
        return hasil;
    }
    if (!Hak::Dimiliki(Hak::Pengaturan)) {
        hasil.status = Status::TidakBerhak;
        hasil.sisa = jumlahBaris(nama);
        return hasil;
    }
    const QString tabel = QLatin1String(Skema::cari(nama)->nama);
    try {
        db::Transaksi trx;
        // The rowids are read completely before the first delete, so no cursor is open on the
        // table while it changes, and the total is known for the progress calls.
        QList<qint64> rowid;
        {
            db::Query q(QStringLiteral("SELECT rowid FROM ") + tabel + QStringLiteral(" ORDER BY rowid"));
            q.run();
            while (q.next())
                rowid << q.value(0).toLongLong();
            q.selesaiBaca();
        }
        hasil.jumlah = rowid.size();
        db::Query hapus(QStringLiteral("DELETE FROM ") + tabel + QStringLiteral(" WHERE rowid = :id"));
        for (qint64 i = 0; i < hasil.jumlah; ++i) {
            hapus.bind(QStringLiteral(":id"), rowid.at(i)).run();
            // Runs inside the open transaction: with three rows it gets (1, 3), (2, 3), (3, 3),
            // yet nothing is final before the commit.
            if (kemajuan)
                kemajuan(i + 1, hasil.jumlah);
        }
        trx.commit();
        hasil.status = Status::Selesai;
    } catch (const db::DbError &e) {
        Catatan::gagal("HapusTabel", e);
        hasil.status = Status::Gagal;
        hasil.alasan = e.reason();
    }
    // Counted after the transaction object is gone, so a failed pass reports the rows that were
    // put back.
    hasil.sisa = jumlahBaris(nama);
    return hasil;
}

} // namespace HapusTabel
