/*
 * Finds items by a typed text and turns each into display lines, reads the shop header and prints
 * a list of texts. Codes and names are stored encoded, so the search encodes the typed text, lets
 * the database compare stored forms and decodes only the rows found. The functions share no state;
 * the caller carries the lines from search to printer.
 */
#include "KatalogHarga.h"

#include "common/Catatan.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "platform/Printer.h"

#include <QDebug>

namespace KatalogHarga {

QString barisHarga(const QVariant &satuan, const QVariant &hargaJual)
{
    // Only a null price gives the empty text; a price of zero still gets its line.
    if (hargaJual.isNull())
        return QString();
    return QStringLiteral("Harga 1 ") + Teks::trim(Teks::dari(satuan)) + QStringLiteral(" =  Rp. ")
        + Format::ribuan(Angka::baca(hargaJual));
}

QList<Baris> cari(const QString &diketik)
{
    QList<Baris> lines;
    // Code and name are compared as one joined text, so a match may span the end of one and the
    // start of the other. Without ifnull, a null in either would make the whole text null and hide
    // the item.
    try {
        // instr() compares exactly: the stored forms are case-sensitive and may hold "%" or "_".
        db::Query q(QStringLiteral("SELECT Kode, Nama, Satuan, HargaJual, Lokasi FROM MASTERBARANG "
                                   "WHERE instr(ifnull(Kode, '') || ifnull(Nama, ''), ?) > 0 ORDER BY rowid"));
        q.bind(EnkripsiNamaBarang::Enkripsi(diketik)).run();
        int nomor = 0;
        while (q.next()) {
            ++nomor;
            const QString kode = EnkripsiNamaBarang::Dekripsi(q.value(0));
            const QStringList teks{kode, EnkripsiNamaBarang::Dekripsi(q.value(1)), barisHarga(q.value(2), q.value(3)),
                                   q.text(4), QString()};
            for (int i = 0; i < teks.size(); ++i)
                lines << Baris{nomor, kode, teks.at(i), i == 1};
        }
        q.selesaiBaca();
    } catch (const db::DbError &e) {
        // A read that fails, at its start or further on, lists nothing rather than part.
        Catatan::gagal("catalogue search", e);
        return {};
    }
    return lines;
}

Kepala bacaKepala()
{
    Kepala k;
    db::Query q(QStringLiteral("SELECT Nilai01, Nilai02, Nilai03 FROM Pengaturan WHERE Jenis = 'Header' ORDER BY rowid LIMIT 1"));
    // A failed query and a missing row end alike, with all three values unset.
    if (!q.exec() || !q.next())
        return k;
    if (!q.value(0).isNull())
        k.nama = q.value(0).toString().toUpper();
    if (!q.value(1).isNull())
        k.alamat = q.value(1).toString();
    if (!q.value(2).isNull())
        k.telpon = q.value(2).toString();
    return k;
}

bool cetak(const QStringList &teks, platform::Printer &printer)
{
    printer.setFontSize(10);
    printer.setFontName(QStringLiteral("Arial"));
    printer.setColor(Qt::black);
    printer.setPosition(0, 0);
    printer.setBold(false);
    for (const QString &t : teks) {
        printer.print(t.left(190));
        printer.lineBreak();
    }
    return printer.endDoc();
}

} // namespace KatalogHarga
