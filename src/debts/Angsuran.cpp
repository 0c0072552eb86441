/*
 * Records one payment on a payable or a receivable, and builds the payment's number and the
 * operator's messages. A Sisi value picks the set of table and column names, so one posting
 * routine serves both kinds of debt. simpan checks the right and the typed cash first, then opens
 * a write transaction, reads the debt again and carries the cash through the debt row, the party's
 * balance, the cash ledger and the instalment row. Refusals come back as a status that pesan turns
 * into text, while database errors are thrown.
 */
#include "Angsuran.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/PenulisBaris.h"
#include "posting/Saldo.h"

#include <cmath>

namespace Angsuran {

using DaftarHutang::Sisi;

QString nomorHutang(const QString &faktur, const QDateTime &jam)
{
    // Debt F12 paid on 5 March 2024 at 09:07 gives BH-F12-050324-0907.
    return QStringLiteral("BH-") + faktur + u'-' + Format::tanggal(jam.date(), QStringLiteral("ddMMyy")) + u'-'
        + Format::tanggal(jam, QStringLiteral("HHmm"));
}

QString nomorPiutang(const QString &faktur, const QDateTime &jam)
{
    const qint64 a = 100 * jam.date().month() + jam.date().year() % 100;
    const qint64 b = 100 * jam.date().month() + jam.time().second();
    // On 15 March 2024 at second 30, a is 324 and b is 330; their product 106920 leaves 11832
    // after the modulo, so the number ends in 1183. A remainder below 1000 gives fewer than four
    // digits, since nothing pads it.
    const QString n = QString::number((a * b) % 15848);
    return QStringLiteral("BP-") + faktur + u'-' + n.left(4);
}

QString nomor(Sisi sisi, const QString &faktur, const QDateTime &jam)
{
    return sisi == Sisi::Hutang ? nomorHutang(faktur, jam) : nomorPiutang(faktur, jam);
}

namespace {

std::optional<Hutang> bacaPertama(Sisi sisi, const QString &faktur, const QSqlDatabase &database)
{
    const DaftarHutang::Parameter &p = DaftarHutang::parameter(sisi);
    // Table and column names cannot be bound as values, so arg puts them in, while the number
    // itself is bound. Where several rows share a number the lowest rowid wins, so the window and
    // the posting pick the same one.
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, Faktur, %1, %2, %3, %4, %5, Keterangan, Status FROM %6 "
                                                 "WHERE Faktur = ? ORDER BY rowid LIMIT 1")
                                      .arg(p.kolomKode, p.kolomNama, p.kolomAwal, p.kolomDibayar, p.kolomSisa, p.tabel),
                                  database);
    q.bind(faktur).run();
    if (!q.next())
        return std::nullopt;
    Hutang h;
    // The positions follow the SELECT list above; a column inserted there shifts the indexes after
    // it.
    h.id = q.value(0).toLongLong();
    h.faktur = q.text(1);
    h.kode = q.text(2);
    h.nama = q.text(3);
    h.awal = q.number(4);
    h.dibayar = q.number(5);
    h.sisa = q.number(6);
    h.keterangan = q.text(7);
    h.status = q.text(8);
    q.selesai();
    return h;
}

} // namespace

// Compares the number exactly as given, whereas simpan trims it before the lookup. The row may be
// out of date by the time it is paid, which is why simpan reads it again.
std::optional<Hutang> baca(Sisi sisi, const QString &faktur, const QSqlDatabase &database)
{
    return bacaPertama(sisi, faktur, database);
}

double tunai(const QString &diketik)
{
    return Angka::baca(diketik);
}

bool tunaiSah(const QString &diketik)
{
    return tunai(diketik) > 0;
}

QString pesan(Sisi sisi, const Hasil &hasil)
{
    const QString jenis = sisi == Sisi::Hutang ? QStringLiteral("hutang") : QStringLiteral("piutang");
    switch (hasil.status) {
    case Hasil::Status::Tersimpan:
        break;
    case Hasil::Status::TunaiKosong:
        return QStringLiteral("Tunai harus diisi dan harus lebih dari nol    ");
    case Hasil::Status::TunaiTidakTerbaca:
        return Angka::pesanKetikan(KotakTunai);
    case Hasil::Status::TidakAda:
        return QStringLiteral("Data sudah tidak ada (dihapus dari komputer lain)   ");
    case Hasil::Status::Lunas:
        return QStringLiteral("Data ") + jenis + QStringLiteral(" ini sudah lunas, tidak ada yang disimpan   ");
    case Hasil::Status::Meluap:
        return Angka::pesanMeluap(QStringLiteral("Telah terbayar"));
    case Hasil::Status::Dibatalkan:
        return QStringLiteral("Transaksi ") + jenis
            + QStringLiteral(" ini sudah dibatalkan (dihapus), tidak ada yang disimpan   ");
    }
    // Tersimpan breaks out of the switch to this empty text. With no default case, a compiler can
    // warn about a status added without a message.
    return QString();
}

Hasil simpan(Sisi sisi, const Angsuran &a, const QSqlDatabase &database)
{
    const DaftarHutang::Parameter &p = DaftarHutang::parameter(sisi);
    // The right depends on the side and is asked before the input is looked at, so an operator
    // without it gets the exception and no status.
    Hak::wajib(p.hak);
    Hasil hasil;
    // Stands before tunaiSah because tunai takes just the leading number, and could make an
    // acceptable amount out of a text the codec refuses.
    if (Angka::periksaKetikan(a.tunai) != Angka::Ketikan::Sah) {
        hasil.status = Hasil::Status::TunaiTidakTerbaca;
        return hasil;
    }
    if (!tunaiSah(a.tunai)) {
        hasil.status = Hasil::Status::TunaiKosong;
        return hasil;
    }
    // Brought to its stored form once, so the debt, the balance and the cash ledger all move by
    // the same amount.
    const double kas = Angka::tersimpan(tunai(a.tunai));

    db::Transaksi trx(db::Transaksi::Immediate, database);
    // Read inside the write lock: what is checked here is what is paid.
    const std::optional<Hutang> h = bacaPertama(sisi, Teks::trim(a.faktur), database);
    if (!h) {
        hasil.status = Hasil::Status::TidakAda;
        return hasil;
    }
    // A cancelled or settled debt is refused with these figures, so the caller gets what the row
    // holds now.
    hasil.sisa = h->sisa;
    hasil.dibayar = h->dibayar;
    // A cancel zeroes the remainder and leaves the status; its remark tells it from a debt paid.
    if (Teks::trim(h->keterangan) == posting::KeteranganDibatalkan) {
        hasil.status = Hasil::Status::Dibatalkan;
        return hasil;
    }
    // Settled meanwhile by another copy. A remainder brought to 0 by a return stays open, and
    // the cash may go past what remains: the remainder then goes below zero.
    if (Teks::samaTanpaHuruf(Teks::trim(h->status), posting::Lunas)) {
        hasil.status = Hasil::Status::Lunas;
        return hasil;
    }
    hasil.dibayar = Angka::tersimpan(h->dibayar + kas);
    hasil.sisa = Angka::tersimpan(h->sisa - kas);
    // Must come before the first write, as both figures go straight into the debt row.
    if (!std::isfinite(hasil.dibayar) || !std::isfinite(hasil.sisa)) {
        hasil.status = Hasil::Status::Meluap;
        return hasil;
    }
    // With 40000 paid and 60000 left, a cash of 25000 gives 65000 and 35000 and the debt stays
    // open; 70000 gives 110000 and -10000 and settles it.
    hasil.lunas = hasil.sisa <= 0;
    db::Row debt{{p.kolomDibayar, hasil.dibayar}, {p.kolomSisa, hasil.sisa}};
    // Status joins the update just when the debt is settled, so a part payment leaves the stored
    // status alone.
    if (hasil.lunas)
        debt.append({QStringLiteral("Status"), posting::Lunas});
    // Addressed by rowid and not by number, so other rows with the same Faktur stay untouched.
    posting::ubah(p.tabel, debt, QStringLiteral("rowid = ?"), {h->id}, database);

    // The debt's own party, whatever party the caller named: the balance is the one the debt
    // raised.
    const QString &kode = h->kode;
    const QString &nama = h->nama;
    // The whole cash comes off, even the part beyond the remainder, so the balance moves by as
    // much as the remainder does.
    posting::ubahPihak(p.pihak, kode, {posting::saldo(p.pihak, -kas)}, database);

    const bool bayarHutang = sisi == Sisi::Hutang;
    posting::tulisKas(posting::barisPoster(bayarHutang ? posting::Poster::BayarHutang : posting::Poster::BayarPiutang,
                                           a.nomor, a.tanggal, kas,
                                           bayarHutang ? posting::KeteranganKas::bayarHutang(a.nomor, kode, nama)
                                                       : posting::KeteranganKas::bayarPiutang(a.nomor, kode, nama),
                                           a.namaOperator),
                      database);

    // A receivable's instalment keeps the cash as typed; a payable's as its number.
    posting::tambah(p.tabelBayar,
                    {{QStringLiteral("Faktur"), a.nomor},
                     {QStringLiteral("Tanggal"), a.tanggal},
                     {p.kolomFakturBayar, h->faktur},
                     {p.kolomKode, kode},
                     {p.kolomNama, nama},
                     {QStringLiteral("Tunai"), bayarHutang ? QVariant(kas) : QVariant(a.tunai)},
                     {QStringLiteral("Operator"), a.namaOperator}},
                    database);

    // This row is stamped with the clock, not with the picked date a.tanggal. One reading serves
    // both Tanggal and Waktu, so they cannot fall on different sides of midnight. Faktur holds the
    // instalment's number here, and Keterangan the debt's.
    if (!bayarHutang) {
        const QDateTime sekarang = Tanggal::sekarang();
        posting::tambah(QStringLiteral("SetoranKasir"),
                        {{QStringLiteral("Faktur"), a.nomor},
                         {QStringLiteral("Tanggal"), QVariant(sekarang.date())},
                         {QStringLiteral("Waktu"), QVariant(sekarang)},
                         {QStringLiteral("Operator"), a.namaOperator},
                         {QStringLiteral("Kasir"), a.namaOperator},
                         {QStringLiteral("Jenis"), QStringLiteral("BayarPiutang")},
                         {QStringLiteral("KasMasuk"), kas},
                         {QStringLiteral("KasKeluar"), QStringLiteral("0")},
                         {QStringLiteral("Status"), QStringLiteral("Belum Disetor")},
                         {QStringLiteral("Pihak"), QString(kode + u' ' + nama)},
                         {QStringLiteral("Keterangan"), h->faktur}},
                        database);
    }
    // An exception from a write above skips this commit, so the debt, the balance and the ledger
    // change together or not at all.
    trx.commit();
    return hasil;
}

} // namespace Angsuran
