/*
 * Keeps the open sales return in a DataReturJual, mostly as the texts of its boxes, and turns it
 * into stock, receivable and cash postings. The sale is looked up first, because the code lookup
 * and the quantity check both search under its number. An accepted entry becomes a numeric return
 * line, and from then on the totals, the checks and the posting work from the lines, not from the
 * entry row. The sale is read from the database again at the quantity check and at the save, so
 * the lines shown in the window are never the basis for what may be returned.
 */
#include "ReturJual.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "posting/Buku.h"
#include "posting/KodeAuto.h"
#include "posting/PenulisBaris.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"
#include "till/PihakKasir.h"

namespace ReturJual {

namespace {

// Stored in the cut column of a cash sale's return, so that column holds either a number or this
// text; readers must cope with both.
const QString NonPiutang = QStringLiteral("non piutang");

// The return's value and profit from its lines: each line's value rounded on its own, the
// profit a whole number rounded at every line.
struct Angka2
{
    double nilai = 0, laba = 0;
};
Angka2 jumlahkan(const QList<BarisRetur> &baris)
{
    Angka2 a;
    for (const BarisRetur &b : baris) {
        a.nilai += b.total;
        // The running sum is rounded, not just the final one, so the result depends on the lines:
        // two lines with a profit of 0.4 each give 0 and again 0, where rounding once at the end
        // would give 1.
        a.laba = Angka::bulat(a.laba + b.jumlah * b.labaPerUnit);
    }
    return a;
}

// The entry's value while a name is shown; no name: no price and no value.
void hitungEntri(EntriRetur &e)
{
    if (e.nama.isEmpty()) {
        e.hargaBersih.clear();
        e.total.clear();
        return;
    }
    e.total = Angka::tulis(Angka::bulat(Angka::baca(e.jumlah) * Angka::baca(e.hargaBersih)));
}

// With kodeJuga false the typed code stays. aturKode needs that when nothing is found, or the
// user's half-typed code would vanish at each keystroke.
void kosongkanEntri(EntriRetur &e, bool kodeJuga)
{
    if (kodeJuga)
        e.kode.clear();
    e.kodeBaris.clear();
    e.nama.clear();
    e.jumlah.clear();
    e.satuan.clear();
    e.hargaBersih.clear();
    e.total.clear();
    e.labaPerUnit.clear();
}

// The value's text changed: a cash sale pays it all back, a credit sale takes it all off.
void bagiNilai(DataReturJual &r)
{
    // Overwrites both boxes, including amounts typed by hand, so it must run only when the value
    // has really changed; hitung sees to that.
    AturanRetur::bagiNilai(Angka::polos(r.subTotal), posting::termTunai(r.tunaiKredit, posting::SpasiTepi::Diabaikan),
                           r.tunai, r.piutang);
}

// A sale line as the database holds it at the moment of reading. The rowid lets the save change
// exactly this row, even when the sale has the same code on several lines.
struct BarisJual
{
    qint64 rowid = 0;
    QString kode, nama, satuan;
    double jumlah = 0;
    QVariant hargaBersih, labaPerUnit;
};
// The first line of the sale with that code.
std::optional<BarisJual> bacaBaris(const QString &faktur, const QString &kode, const QSqlDatabase &db)
{
    // An empty number or code counts as not found without asking the database, so a stored row
    // with an empty code can never match an empty box.
    if (faktur.isEmpty() || kode.isEmpty())
        return std::nullopt;
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, Kode, Nama, Satuan, Jumlah, HargaBersih, LabaPerUnit "
                                                 "FROM PenjualanDetail WHERE Faktur = ? AND Kode = ? "
                                                 "ORDER BY rowid LIMIT 1"),
                                  db);
    q.bind(faktur).bind(kode).run();
    if (!q.next())
        return std::nullopt;
    BarisJual b{q.value(0).toLongLong(), q.text(1), q.text(2), q.text(3), q.number(4), q.value(5), q.value(6)};
    q.selesai();
    return b;
}

// The return lines as the save's quantity rule takes them.
QList<AturanRetur::Permintaan> permintaan(const QList<BarisRetur> &baris)
{
    QList<AturanRetur::Permintaan> p;
    for (const BarisRetur &b : baris)
        p.append({b.kode, b.jumlah, b.total});
    return p;
}

} // namespace

QString nomorPenjualan(const DataReturJual &r)
{
    return Teks::trim(r.faktur);
}

DataReturJual baru(const QDate &hari)
{
    DataReturJual r;
    r.tanggal = hari;
    r.ukuranStruk = PihakKasir::bacaVarianStruk();
    return r;
}

bool aturFaktur(DataReturJual &r, const QString &faktur, const QSqlDatabase &db)
{
    const QString f = Teks::trim(faktur);
    // All three reads fill a copy, and r is replaced only after the last one. A database error on
    // the way therefore leaves the caller's return as it was.
    DataReturJual s = r;
    // The box text is kept as typed, while the query uses the trimmed number. The fields cleared
    // below stay empty when no sale is found, so nothing of the previous sale remains.
    s.faktur = faktur;
    s.pelangganKode.clear();
    s.pelangganNama.clear();
    s.pelangganAlamat.clear();
    s.pelangganTelpon.clear();
    s.fakturPenjualan.clear();
    s.tanggalPenjualan.clear();
    s.tunaiKredit.clear();
    s.penjualan.clear();
    bool ada = false;
    if (!f.isEmpty()) {
        db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, PelangganKode, PelangganNama "
                                                     "FROM PenjualanGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 1"),
                                      db);
        q.bind(f).run();
        if (q.next()) {
            ada = true;
            s.fakturPenjualan = q.text(0);
            s.tanggalPenjualan = Format::tanggal(Tanggal::bacaTanggal(q.value(1)), QStringLiteral("dd-MM-yyyy"));
            s.tunaiKredit = q.text(2).toUpper();
            s.pelangganKode = q.text(3);
            s.pelangganNama = q.text(4);
        }
        q.selesai();
    }
    // Code and name come from the sale itself, address and telephone from the customer master. A
    // customer no longer in the master leaves those two empty, and the sale still counts as found.
    if (ada) {
        db::Query c = db::Query::siap(
            QStringLiteral("SELECT Alamat, Telpon FROM MASTERPELANGGAN WHERE Kode = ? ORDER BY rowid LIMIT 1"), db);
        c.bind(Teks::trim(s.pelangganKode)).run();
        if (c.next()) {
            s.pelangganAlamat = c.text(0);
            s.pelangganTelpon = c.text(1);
        }
        c.selesai();
        db::Query d = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Jumlah, JumlahRetur, Satuan, HargaBersih, "
                                                     "Total, LabaPerUnit FROM PenjualanDetail WHERE Faktur = ? "
                                                     "ORDER BY rowid"),
                                      db);
        d.bind(f).run();
        while (d.next())
            s.penjualan.append({d.text(0), d.text(1), d.number(2), d.number(3), d.text(4), d.text(5), d.text(6),
                                d.number(7)});
        d.selesaiBaca();
    }
    r = s;
    return ada;
}

// The quantity is what is still held, not what was sold: 5 sold with 2 returned shows "3  (retur:
// 2)".
QString teksJumlah(const BarisPenjualanRetur &b)
{
    QString t = Angka::tulis(b.jumlah);
    if (b.jumlahRetur > 0)
        t += QStringLiteral("  (retur: ") + Angka::tulis(b.jumlahRetur) + u')';
    return t;
}

HasilKode aturKode(DataReturJual &r, const QString &kode, const QSqlDatabase &db)
{
    const QString f = nomorPenjualan(r);
    const QString k = Teks::trim(kode);
    // Searches under the number in r.faktur, so aturFaktur must have run for the current sale;
    // before that every code is reported as missing.
    const std::optional<BarisJual> b = bacaBaris(f, k, db);
    r.entri.kode = kode;
    if (!b) {
        kosongkanEntri(r.entri, false);
        return HasilKode::TidakAda;
    }
    r.entri.kodeBaris = Teks::trim(b->kode);
    r.entri.nama = b->nama;
    // Quantity and value are emptied even if the same code is found again, so a quantity meant for
    // the previous item cannot be added under this one.
    r.entri.jumlah.clear();
    r.entri.satuan = b->satuan;
    r.entri.hargaBersih = Angka::polos(b->hargaBersih);
    r.entri.total.clear();
    r.entri.labaPerUnit = Angka::polos(b->labaPerUnit);
    return HasilKode::Ada;
}

void aturJumlah(DataReturJual &r, const QString &jumlah)
{
    // The new text must be in place before the value is worked out from it: "2" at a net price of
    // 1500 gives 3000. Without a name the value and the price are cleared instead.
    r.entri.jumlah = jumlah;
    hitungEntri(r.entri);
}

PeriksaJumlah periksaJumlah(const DataReturJual &r, const QSqlDatabase &db)
{
    const QString k = Teks::trim(r.entri.kode);
    const std::optional<BarisJual> b = bacaBaris(nomorPenjualan(r), k, db);
    // What the return lines hold already for the code counts against what the customer holds.
    double didaftar = 0;
    // Entries are not merged, so one code can stand on several return lines, and all of them
    // count. With 5 held and lines of 1 and 2, the entry may ask for 2 more but not 3.
    if (b)
        for (const BarisRetur &l : r.baris)
            if (Teks::samaTanpaHuruf(Teks::trim(l.kode), Teks::trim(b->kode)))
                didaftar += l.jumlah;
    // A code not on the sale: nothing is held, and there is no unit.
    return AturanRetur::periksaEntri(r.entri.jumlah, r.entri.hargaBersih, didaftar,
                                     AturanRetur::Dipegang{b ? b->jumlah : 0, b ? b->satuan : QString()});
}

// Adds without checking anything, so periksaJumlah must have accepted the entry first. It ends
// with empty entry boxes and fresh totals.
void tambahBaris(DataReturJual &r)
{
    hitungEntri(r.entri);
    // A reference, not a copy: every field has to be taken over before kosongkanEntri empties the
    // entry below.
    const EntriRetur &e = r.entri;
    BarisRetur b;
    // A label for display, fixed when the line is added. hapusBaris goes by position, so nothing
    // may look a line up by this text.
    b.no = QString::number(r.baris.size() + 1) + u'.';
    // The code as the sale stores it is preferred, because the save searches the sale's lines with
    // it again; the typed text serves only when no line was found.
    b.kode = e.kodeBaris.isEmpty() ? Teks::trim(e.kode) : e.kodeBaris;
    b.nama = e.nama;
    b.jumlah = Angka::baca(e.jumlah);
    b.satuan = Teks::trim(e.satuan);
    b.hargaBersih = Angka::baca(e.hargaBersih);
    // The value as the entry's box shows it, kept beyond a double's range (the box shows 0 then)
    // for the save to refuse.
    b.total = e.nama.isEmpty() ? Angka::baca(e.total) : Angka::tersimpan(Angka::bulat(b.jumlah * b.hargaBersih));
    b.labaPerUnit = Angka::baca(e.labaPerUnit);
    r.baris.append(b);
    kosongkanEntri(r.entri, true);
    hitung(r);
}

void hapusBaris(DataReturJual &r, int posisi)
{
    if (r.tersimpan || posisi < 0 || posisi >= r.baris.size())
        return;
    r.baris.removeAt(posisi);
    hitung(r);
}

void hitung(DataReturJual &r)
{
    // The entry's value is refreshed as well, so a caller needs just this one call after a change.
    hitungEntri(r.entri);
    QString subTotal, laba;
    if (!r.baris.isEmpty()) {
        const Angka2 a = jumlahkan(r.baris);
        subTotal = Angka::tulis(a.nilai);
        laba = Angka::tulis(a.laba);
    }
    // Set before the early return below, because the profit can change while the value stays the
    // same, as when an item with a net price of 0 is added.
    r.returLaba = laba;
    // An unchanged value keeps the split the user typed. With a value of 10000 and 4000 typed as
    // cash, another call leaves the 4000 alone; a new line that raises the value to 12000 splits
    // it afresh by the sale's terms. Removing the last line empties the value, which counts as a
    // change too.
    if (subTotal == r.subTotal)
        return;
    r.subTotal = subTotal;
    bagiNilai(r);
}

void aturTunai(DataReturJual &r, const QString &tunai)
{
    AturanRetur::ketikTunai(r.subTotal, tunai, r.tunai, r.piutang);
}

void aturPiutang(DataReturJual &r, const QString &piutang)
{
    AturanRetur::ketikPotong(r.subTotal, piutang, r.tunai, r.piutang);
}

Cek periksaCetak(const DataReturJual &r)
{
    return AturanRetur::periksaCetak(r.noRetur, nomorPenjualan(r), !r.penjualan.isEmpty(), !r.baris.isEmpty());
}

Cek periksa(const DataReturJual &r)
{
    // The value is summed anew from the lines rather than read from the subTotal text, so the cash
    // and the cut are checked against the figure the save will post.
    return AturanRetur::periksaSimpan(r.noRetur, nomorPenjualan(r), !r.penjualan.isEmpty(), !r.baris.isEmpty(), r.tunai,
                                      r.piutang, jumlahkan(r.baris).nilai);
}

QString pesan(Cek cek)
{
    return AturanRetur::pesanCek(cek, QStringLiteral("Total Mengurangi Piutang"));
}

Hasil simpan(const DataReturJual &r, const QString &namaOperator, const QSqlDatabase &db)
{
    // The right is asked for here too, before anything is read or written, so no caller can post
    // without it.
    Hak::wajib(Hak::PenjualanC);
    Hasil h;
    // A failed check is handed back in h.cek before the transaction opens. Later refusals are
    // thrown as Ditolak, so a caller has to handle both ways.
    h.cek = periksa(r);
    if (h.cek != Cek::Lengkap)
        return h;
    const QString f = nomorPenjualan(r);
    const QString no = Teks::trim(r.noRetur);
    const Angka2 a = jumlahkan(r.baris);
    // Value and cash decide the cut of a credit sale: a value of 10000 with 4000 paid back leaves
    // 6000 to come off the receivable.
    h.nilai = a.nilai;
    h.tunai = Angka::baca(r.tunai);

    // Immediate takes SQLite's write lock at the start, not at the first write. No other copy can
    // then change the sale between the reads below and the posting based on them.
    db::Transaksi trx(db::Transaksi::Immediate, db);
    // The sale as it stands now: another copy may have cancelled it or returned from it since the
    // window read it.
    db::Query kepala = db::Query::siap(QStringLiteral("SELECT TunaiKredit, PelangganKode, PelangganNama "
                                                      "FROM PenjualanGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 1"),
                                       db);
    kepala.bind(f).run();
    if (!kepala.next())
        throw Ditolak(pesan(Cek::PenjualanTidakAda));
    // The terms, like the customer, come from the row just read and not from r. This one flag
    // steers the balance, the header and the receivable, so the three always agree on cash or
    // credit.
    const bool tunaiSaja = posting::termTunai(kepala.text(0), posting::SpasiTepi::Diabaikan);
    const QString pelangganKode = kepala.text(1);
    const QString pelangganNama = kepala.text(2);
    kepala.selesai();
    // Each code's held quantity is read inside the transaction, and all lines are judged before
    // the first write. No value from the lambda means that the code is not on the sale.
    if (const std::optional<QString> tolak =
            AturanRetur::periksaBaris(permintaan(r.baris), [&](const QString &kode) -> std::optional<AturanRetur::Dipegang> {
                if (const std::optional<BarisJual> b = bacaBaris(f, kode, db))
                    return AturanRetur::Dipegang{b->jumlah, b->satuan};
                return std::nullopt;
            }))
        throw Ditolak(*tolak);
    // A credit sale takes off the receivable what is not paid back in cash; on a cash sale what
    // the cashier kept back is posted nowhere.
    h.potongan = tunaiSaja ? 0 : Angka::tersimpan(h.nilai - h.tunai);

    // 1. Stock and the movement log, exactly by the quantity returned.
    posting::Gerakan g;
    // The movement carries the sale's number, not the return's; the return number goes into the
    // header, the cash row and the receivable's remark.
    g.faktur = f;
    g.tanggal = r.tanggal;
    // The time is that of the save, while the date is the return's own, which may be another day.
    g.waktu = Tanggal::sekarang();
    g.arah = posting::Arah::Masuk;
    g.keterangan = posting::Keterangan::ReturPenjualan;
    g.namaOperator = namaOperator;
    // One movement record serves all lines, so every field that depends on the item must be set in
    // each round, or the previous line's value would be logged.
    for (const BarisRetur &b : r.baris) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = b.jumlah;
        // Looks up how the item master writes the code; an item missing there gives an empty text,
        // not the previous line's code.
        g.kodeTersimpan = DataBarang::kodeTersimpan(b.kode, db).value_or(QString());
        // An item deleted since the sale: its movement is logged without stock figures.
        if (!posting::gerakkanStok(g, db))
            posting::catatGerakan(g, QVariant(), QVariant(), db);
    }

    // 2. The customer's balance.
    if (!tunaiSaja)
        posting::ubahPihak(posting::Pihak::Pelanggan, pelangganKode,
                           {posting::saldo(posting::Pihak::Pelanggan, -h.potongan)}, db);

    // 3. The sale's header.
    posting::tambahkan(QStringLiteral("PenjualanGlobal"), QStringLiteral("Faktur"), f,
                       {{QStringLiteral("ReturRp"), a.nilai}, {QStringLiteral("ReturLaba"), a.laba}}, db);

    // 4. The sale's lines: each reads what the line before it stored, so an item on two return
    // lines is counted twice.
    for (const BarisRetur &b : r.baris) {
        // Read again for its rowid, so only the first row of that code changes. The quantity moves
        // from one column to the other: 5 held and 0 returned become 3 and 2 after a return of 2,
        // and the sum stays 5.
        const std::optional<BarisJual> baris = bacaBaris(f, b.kode, db);
        if (baris)
            posting::tambahkan(QStringLiteral("PenjualanDetail"), QStringLiteral("rowid"), baris->rowid,
                               {{QStringLiteral("JumlahRetur"), b.jumlah}, {QStringLiteral("Jumlah"), -b.jumlah}}, db);
    }

    // 5. The return header.
    posting::tambah(QStringLiteral("ReturJualGlobal"),
                    {{QStringLiteral("NoRetur"), no},
                     {QStringLiteral("Faktur"), f},
                     {QStringLiteral("Tanggal"), r.tanggal},
                     {QStringLiteral("PelangganKode"), pelangganKode},
                     {QStringLiteral("PelangganNama"), pelangganNama},
                     {QStringLiteral("TotalNilaiRetur"), h.nilai},
                     {QStringLiteral("TotalDibayar"), h.tunai},
                     {QStringLiteral("TotalMengurangiPiutang"),
                      tunaiSaja ? QVariant(NonPiutang) : QVariant(h.potongan)},
                     {QStringLiteral("Operator"), namaOperator}},
                    db);

    // 6. The return lines, carrying the sale's number.
    {
        // The values written below follow the order of this column list, so a new column has to be
        // added at the same place in both. The block ends the writer's life before the cash step.
        posting::PenulisBaris w(QStringLiteral("ReturJualDetail"),
                                {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                                 QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Operator")},
                                db);
        for (const BarisRetur &b : r.baris)
            w.tulis({f, r.tanggal, b.kode, b.nama, b.jumlah, namaOperator});
    }

    // 7. The cash paid back.
    if (h.tunai > 0) {
        // Filed under the return number, so several returns of one sale stay apart in the ledger;
        // the remark names both numbers.
        posting::tulisKas(posting::barisPoster(posting::Poster::ReturPenjualan, no, r.tanggal, h.tunai,
                                               posting::KeteranganKas::returPenjualan(f, no), namaOperator),
                          db);
        h.kas = true;
    }

    // 8. The sale's receivable: what was owed at first and what is open both go down by the
    // cut; what was paid and the status stay.
    if (!tunaiSaja) {
        // Only the first receivable row of the sale is changed. Without one, this step is skipped
        // and h.piutang stays false.
        if (const std::optional<qint64> id =
                posting::barisPertama(QStringLiteral("Piutang"), QStringLiteral("Faktur"), f, db)) {
            // Both columns fall by the same amount, so their difference, what was paid, is kept:
            // with a cut of 6000, 50000 at first and 20000 open become 44000 and 14000.
            posting::tambahkan(QStringLiteral("Piutang"), QStringLiteral("rowid"), *id,
                               {{QStringLiteral("PiutangAwal"), -h.potongan}, {QStringLiteral("Piutang"), -h.potongan}},
                               db);
            // The stored remark is read first and extended, so notes of earlier returns of the
            // same sale are kept and each return adds its own.
            const QString lama =
                Teks::dari(db::scalar(QStringLiteral("SELECT Keterangan FROM Piutang WHERE rowid = ?"), {*id}, db));
            const QString keterangan = lama + QStringLiteral(" # Terjadi Retur=") + no + QStringLiteral("; nilai retur=")
                + Angka::tulis(h.nilai) + QStringLiteral("; dibayar=") + Angka::tulis(h.tunai)
                + QStringLiteral("; mengurangi piutang=") + Angka::tulis(h.potongan);
            posting::ubah(QStringLiteral("Piutang"), {{QStringLiteral("Keterangan"), QVariant(keterangan)}},
                          QStringLiteral("rowid = ?"), {*id}, db);
            h.piutang = true;
        }
    }

    // Must stay the last step: an exception before it leaves none of the seven tables' changes
    // behind, and the flags in h count only once it has succeeded.
    trx.commit();
    return h;
}

// Works from r alone and reads no table, so the receipt shows the cash and the cut as their boxes
// stand, even when they are not saved.
StrukRetur struk(const DataReturJual &r, const std::optional<QStringList> &kepala)
{
    static const StrukReturCetak::Jenis jenis{QStringLiteral("RETUR PENJUALAN "), QStringLiteral("Pelanggan:"),
                                              QStringLiteral("Mengurangi Piutang"), {}, false};
    QList<StrukRetur::Baris> baris;
    for (const BarisRetur &b : r.baris)
        baris.append({b.nama, Angka::tulis(b.jumlah), b.hargaBersih, b.total});
    return StrukReturCetak::buat(
        jenis, kepala,
        {{r.pelangganKode, r.pelangganNama, r.pelangganAlamat}, baris, r.subTotal, r.tunai, r.piutang, r.tunaiKredit,
         r.ukuranStruk});
}

// Returns the number without storing it in a return; the caller has to put it into noRetur, which
// the checks and the save read.
QString tarikNomor(const QSqlDatabase &db)
{
    return KodeAuto::ambil(KodeAuto::returJual(), db);
}

} // namespace ReturJual
