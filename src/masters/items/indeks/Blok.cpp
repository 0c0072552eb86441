/*
 * Turns the records of one block into its stored bytes and back. tulisBlok uses the one-byte form
 * when no item needs UTF-16, and otherwise merges both parts of the index into one UTF-16 text.
 * bacaBlok checks a block fully before its items count, so a caller told false can read the same
 * rowids from the table. Blocks go in by ascending number, and the caller ends with selesaiBaca,
 * which sets the sorted range.
 */
#include "Blok.h"

#include "Pencari.h"
#include "Ruang.h"
#include "common/Cp1252.h"

#include <QtEndian>

#include <algorithm>

namespace IndeksCariBarang {

// Dead records are not skipped and the rowids are not checked, so the index must be freshly read
// and hold this block alone.
QByteArray tulisBlok(qint64 blok, const Indeks &isi)
{
    const Bagian<QByteArray> &satu = isi.satu;
    const Bagian<QString> &lain = isi.lain;
    const qsizetype n = qsizetype(satu.rowid.size() + lain.rowid.size());
    QByteArray b(KepalaBlok + n * 6, Qt::Uninitialized);
    char *p = b.data();
    p[0] = lain.rowid.empty() ? BentukSatuByte : BentukUtf16;
    qToLittleEndian<quint32>(quint32(n), p + 1);
    // Fills slot k of both item lists: with n = 2 the offsets start at byte 5 and the lengths at
    // byte 9. It writes through p, so it must not run once b has grown.
    auto kepala = [&](qsizetype k, qint64 id, qsizetype panjang) {
        qToLittleEndian<quint16>(quint16(id - awalBlok(blok)), p + KepalaBlok + 2 * k);
        qToLittleEndian<quint32>(quint32(panjang), p + KepalaBlok + 2 * n + 4 * k);
    };
    if (lain.rowid.empty()) {
        for (size_t k = 0; k < satu.rowid.size(); ++k)
            kepala(qsizetype(k), satu.rowid[k], satu.akhir(k) - satu.awal[k]);
        b += satu.teks;
        return b;
    }
    // Every item in UTF-16, the two parts merged back into rowid order.
    QString semua;
    size_t a = 0;
    size_t c = 0;
    for (qsizetype k = 0; k < n; ++k) {
        // Takes the lower rowid of the two parts; once one part is used up, the rest comes from
        // the other.
        if (c >= lain.rowid.size() || (a < satu.rowid.size() && satu.rowid[a] < lain.rowid[c])) {
            const qsizetype panjang = satu.akhir(a) - satu.awal[a];
            kepala(k, satu.rowid[a], panjang);
            Cp1252::tambahkan(semua, QByteArrayView(satu.teks).sliced(satu.awal[a], panjang));
            ++a;
        } else {
            const qsizetype panjang = lain.akhir(c) - lain.awal[c];
            kepala(k, lain.rowid[c], panjang);
            semua += QStringView(lain.teks).sliced(lain.awal[c], panjang);
            ++c;
        }
    }
    const qsizetype awal = b.size();
    b.resize(awal + semua.size() * 2);
    qToLittleEndian<quint16>(semua.utf16(), semua.size(), b.data() + awal);
    return b;
}

bool bacaBlok(Indeks &i, qint64 blok, QByteArrayView b, CariSambil *sambil)
{
    if (b.size() < KepalaBlok)
        return false;
    const char *p = b.constData();
    const char bentuk = p[0];
    const qsizetype n = qFromLittleEndian<quint32>(p + 1);
    // Bounding n first keeps the size check and the list pointers below within the bytes.
    if ((bentuk != BentukSatuByte && bentuk != BentukUtf16) || n > (qsizetype(1) << Geser)
        || b.size() < KepalaBlok + 6 * n)
        return false;
    // A block at or below a rowid already held would break the order that the binary search in
    // buang relies on.
    if ((!i.satu.rowid.empty() && i.satu.rowid.back() >= awalBlok(blok))
        || (!i.lain.rowid.empty() && i.lain.rowid.back() >= awalBlok(blok)))
        return false;
    const char *ofset = p + KepalaBlok;
    const char *panjang = ofset + 2 * n;
    const char *teks = panjang + 4 * n;
    const qsizetype byteTeks = b.size() - (teks - p);

    if (bentuk == BentukSatuByte) {
        // The records are written as the block is checked, and taken back if it is not one.
        Bagian<QByteArray> &t = i.satu;
        const size_t dulu = t.rowid.size();
        const qsizetype awalTeks = t.teks.size();
        t.awal.resize(dulu + size_t(n));
        t.rowid.resize(dulu + size_t(n));
        qsizetype *const tAwal = t.awal.data() + dulu;
        qint64 *const tRowid = t.rowid.data() + dulu;
        const qint64 dasar = awalBlok(blok);
        qsizetype awal = awalTeks;
        qint64 sebelum = -1;
        bool urut = true;
        for (qsizetype k = 0; k < n; ++k) {
            const qint64 o = qFromLittleEndian<quint16>(ofset + 2 * k);
            urut &= o > sebelum;
            sebelum = o;
            tAwal[k] = awal;
            tRowid[k] = dasar + o;
            awal += qFromLittleEndian<quint32>(panjang + 4 * k);
        }
        // The offsets rise, so testing the last one covers them all. An empty block passes with
        // sebelum still -1, provided no text follows. Only awal and rowid have grown by now, so
        // cutting these two back undoes everything.
        if (!urut || sebelum >= (qint64(1) << Geser) || awal - awalTeks != byteTeks) {
            t.awal.resize(dulu);
            t.rowid.resize(dulu);
            return false;
        }
        t.hidup.resize(dulu + size_t(n), 1);
        // The text grows by doubling: a read of many blocks copies it only a few times.
        if (t.teks.capacity() < awalTeks + byteTeks)
            t.teks.reserve(std::max(awalTeks + byteTeks, 2 * t.teks.capacity()));
        t.teks.resize(awalTeks + byteTeks);
        salinLangsung(t.teks.data() + awalTeks, teks, size_t(byteTeks));
        if (sambil)
            sambil->lanjut(t, awalTeks, teks);
        return true;
    }

    // Here all checks come before the first append, because tambah may spread the items over both
    // parts.
    qsizetype jumlah = 0;
    qint64 sebelum = -1;
    for (qsizetype k = 0; k < n; ++k) {
        const qint64 o = qFromLittleEndian<quint16>(ofset + 2 * k);
        if (o <= sebelum || o >= (qint64(1) << Geser))
            return false;
        sebelum = o;
        jumlah += qFromLittleEndian<quint32>(panjang + 4 * k);
    }
    if (jumlah * 2 != byteTeks)
        return false;
    QString semua(jumlah, Qt::Uninitialized);
    qFromLittleEndian<quint16>(teks, jumlah, semua.data());
    qsizetype awal = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype p = qFromLittleEndian<quint32>(panjang + 4 * k);
        // tambah chooses the part for each item again, so items that fit one byte per character
        // return to satu even from a UTF-16 block.
        i.tambah(awalBlok(blok) + qFromLittleEndian<quint16>(ofset + 2 * k), semua.mid(awal, p));
        awal += p;
    }
    return true;
}

} // namespace IndeksCariBarang
