/*
 * Keeps the rules of a purchase return and stores it. The caller holds one DataReturBeli and
 * passes it through the steps: `aturFaktur` loads the purchase, `aturKode` and `aturJumlah` fill
 * the entry, `periksaJumlah` checks it, `tambahBaris` makes it a return line, and `simpan` writes
 * everything. `hitung` recomputes the entry and the value after changes to the entry or the lines.
 * What was loaded for display is not relied on when saving: `simpan` reads the purchase again
 * inside its transaction.
 */
#include "ReturBeli.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "platform/SettingsStore.h"
#include "posting/Buku.h"
#include "posting/KodeAuto.h"
#include "posting/PenulisBaris.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"

#include <QHash>

namespace {

// These three keys name one stored setting, used by both `bacaUkuran` and `simpanUkuran`; changing
// one loses the size kept so far.
const QString Aplikasi = QStringLiteral("Struk");
const QString Bagian = QStringLiteral("Ukuran");
const QString Kunci = QStringLiteral("ReturBeli");

// Stored in TotalMengurangiHutang in place of an amount when the purchase was a cash one, so that
// column can hold text as well as numbers.
const QString NonHutang = QStringLiteral("non Hutang");

// The first PembelianDetail row of the number and the code.
std::optional<BarisPembelianRetur> bacaBaris(const QString &faktur, const QString &kode, qint64 *rowid,
                                             const QSqlDatabase &db)
{
    // If a purchase has the same code on two rows, the one with the lower rowid is taken. Checking
    // and saving both go through here, so the row whose quantity was checked is the row that gets
    // changed.
    db::Query q(db, QStringLiteral("SELECT rowid, Kode, Nama, Jumlah, JumlahRetur, Satuan, HargaBeli, Total "
                                   "FROM PembelianDetail WHERE Faktur = ? AND Kode = ? ORDER BY rowid LIMIT 1"));
    q.bind(faktur).bind(kode).run();
    if (!q.next())
        return std::nullopt;
    // Only the save needs the row's id; other callers pass null.
    if (rowid)
        *rowid = q.value(0).toLongLong();
    BarisPembelianRetur b;
    b.kode = q.text(1);
    b.nama = q.text(2);
    b.jumlahTersimpan = q.text(3);
    b.jumlah = Angka::baca(b.jumlahTersimpan);
    b.jumlahRetur = q.number(4);
    b.satuan = q.text(5);
    b.hargaBeli = q.number(6);
    b.total = q.number(7);
    return b;
}

// What the return lines already hold for a code (the codes of the lines are trimmed).
double sudahDidaftar(const DataReturBeli &r, const QString &kode)
{
    // One code may stand on several return lines: lines of 2 and 3 give 5. Letter case is ignored,
    // as it is for the row ids in `simpan`.
    double n = 0;
    for (const BarisReturBeli &b : r.baris)
        if (b.kode.compare(kode, Qt::CaseInsensitive) == 0)
            n += b.jumlah;
    return n;
}

// Sums the lines' own numbers instead of reading the shown subtotal back. No lines give 0.
double nilaiRetur(const DataReturBeli &r)
{
    double n = 0;
    for (const BarisReturBeli &b : r.baris)
        n += b.total;
    return n;
}

} // namespace

// The nine cells follow the column order of the window's lists.
QStringList BarisReturBeli::sel() const
{
    return {no, kode, nama, Angka::tulis(jumlah), satuan, Angka::tulis(isi), Angka::tulis(totalIsi),
            Angka::tulis(hargaBeli), Angka::tulis(total)};
}

namespace ReturBeli {

// The typed number stays untouched in `faktur`; lookups, checks and the save all use this trimmed
// form, so blanks at the edges cannot make them disagree.
QString nomorPembelian(const DataReturBeli &r)
{
    return Teks::trim(r.faktur);
}

// Trimmed because the receipt's size comparison keeps blanks: " BESAR" would match no size there
// and print as the small one.
QString bacaUkuran()
{
    return Teks::trim(platform::getSetting(Aplikasi, Bagian, Kunci, QStringLiteral("KECIL")));
}

bool simpanUkuran(const QString &teks)
{
    return platform::saveSetting(Aplikasi, Bagian, Kunci, Teks::trim(teks.toUpper()));
}

DataReturBeli baru(const QDate &hari, const QString &ukuranStruk)
{
    DataReturBeli r;
    r.tanggal = hari;
    r.ukuranStruk = ukuranStruk;
    return r;
}

// Returns whether the purchase exists. The work is done on a copy that replaces `r` at the end, so
// a read that throws halfway leaves the caller's return as it was. The return lines and the entry
// are carried over unchanged.
bool aturFaktur(DataReturBeli &r, const QString &faktur, const QSqlDatabase &db)
{
    DataReturBeli baru = r;
    baru.faktur = faktur;
    const QString f = nomorPembelian(baru);
    // Cleared before the lookup, so an empty or unknown number leaves nothing of the previous
    // purchase.
    baru.suplierKode.clear();
    baru.suplierNama.clear();
    baru.suplierAlamat.clear();
    baru.suplierTelpon.clear();
    baru.fakturPembelian.clear();
    baru.tanggalPembelian.clear();
    baru.tunaiKredit.clear();
    baru.pembelian.clear();
    bool ada = false;
    if (!f.isEmpty()) {
        db::Query h(db, QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, SuplierKode, SuplierNama "
                                       "FROM PembelianGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 1"));
        h.bind(f).run();
        if (h.next()) {
            ada = true;
            baru.fakturPembelian = h.text(0);
            baru.tanggalPembelian = Format::tanggal(Tanggal::bacaTanggal(h.value(1)), QStringLiteral("dd-MM-yyyy"));
            baru.tunaiKredit = h.text(2).toUpper();
            baru.suplierKode = h.text(3);
            baru.suplierNama = h.text(4);
            h.selesai();
            // Code and name come from the purchase itself; only address and phone come from the
            // supplier's master row. If that row is gone, those two stay empty and the purchase
            // still counts as found.
            db::Query s(db, QStringLiteral("SELECT Alamat, Telpon FROM MASTERSUPLIER WHERE Kode = ? "
                                           "ORDER BY rowid LIMIT 1"));
            s.bind(Teks::trim(baru.suplierKode)).run();
            if (s.next()) {
                baru.suplierAlamat = s.text(0);
                baru.suplierTelpon = s.text(1);
            }
            s.selesai();
            db::Query d(db, QStringLiteral("SELECT Kode, Nama, Jumlah, JumlahRetur, Satuan, HargaBeli, Total "
                                           "FROM PembelianDetail WHERE Faktur = ? ORDER BY rowid"));
            d.bind(f).run();
            while (d.next()) {
                BarisPembelianRetur b;
                b.kode = d.text(0);
                b.nama = d.text(1);
                b.jumlahTersimpan = d.text(2);
                b.jumlah = Angka::baca(b.jumlahTersimpan);
                b.jumlahRetur = d.number(3);
                b.satuan = d.text(4);
                b.hargaBeli = d.number(5);
                b.total = d.number(6);
                baru.pembelian << b;
            }
            d.selesaiBaca();
        }
    }
    r = baru;
    return ada;
}

// `jumlah` is what the purchase still holds, because saving a return lowers it. A purchase of 10
// with 2 returned reads "8  (retur: 2)".
QString teksJumlah(const BarisPembelianRetur &b)
{
    QString t = Angka::tulis(b.jumlah);
    if (b.jumlahRetur > 0)
        t += QStringLiteral("  (retur: ") + Angka::tulis(b.jumlahRetur) + u')';
    return t;
}

// Isi is fixed at 1 here, and the TotalIsi cell repeats the stored quantity text, without the note
// on returns.
QStringList selPembelian(const BarisPembelianRetur &b, int nomor)
{
    return {QString::number(nomor), b.kode, b.nama, teksJumlah(b), b.satuan, QStringLiteral("1"), b.jumlahTersimpan,
            Angka::tulis(b.hargaBeli), Angka::tulis(b.total)};
}

HasilKode aturKode(DataReturBeli &r, const QString &kode, const QSqlDatabase &db)
{
    const QString k = Teks::trim(kode);
    std::optional<BarisPembelianRetur> b;
    bool lanjut = false;
    if (!k.isEmpty()) {
        const QString f = nomorPembelian(r);
        b = bacaBaris(f, k, nullptr, db);
        if (b) {
            // Another line whose code continues the typed one ("12" typed, "123" on the
            // purchase): the typing may not be done yet.
            db::Query q(db, QStringLiteral("SELECT 1 FROM PembelianDetail WHERE Faktur = ? AND Kode <> ? "
                                           "AND substr(Kode, 1, ?) = ? LIMIT 1"));
            q.bind(f).bind(k).bind(qint64(k.size())).bind(k).run();
            lanjut = !q.next();
        }
    }
    EntriReturBeli &e = r.entri;
    // `kode` keeps the text as typed, `kodeBaris` the spelling on the purchase line. Later steps
    // prefer the second and fall back on the first.
    e.kode = kode;
    e.kodeBaris = b ? b->kode : QString();
    // An unknown code empties the entry, so no name or price of an earlier item can be added under
    // it.
    if (!b) {
        e.nama.clear();
        e.jumlah.clear();
        e.satuan.clear();
        e.isi.clear();
        e.totalIsi.clear();
        e.hargaBersih.clear();
        e.total.clear();
        hitung(r);
        return HasilKode::TidakAda;
    }
    e.nama = b->nama;
    // The quantity has to be typed anew for each code; one meant for another item must not carry
    // over.
    e.jumlah.clear();
    e.satuan = b->satuan;
    e.isi = QStringLiteral("1");
    e.totalIsi.clear();
    e.hargaBersih = Angka::tulis(b->hargaBeli);
    e.total.clear();
    hitung(r);
    return lanjut ? HasilKode::AdaLanjut : HasilKode::Ada;
}

void aturJumlah(DataReturBeli &r, const QString &jumlah)
{
    r.entri.jumlah = jumlah;
    hitung(r);
}

// Reads the purchase line anew instead of using the loaded list. If it holds 5 and the return
// already lists 3 of that code, the check gets 3 and 5 beside the typed quantity; without a code
// or a matching line it gets no held quantity.
PeriksaJumlah periksaJumlah(const DataReturBeli &r, const QSqlDatabase &db)
{
    const QString k = r.entri.kodeBaris.isEmpty() ? Teks::trim(r.entri.kode) : r.entri.kodeBaris;
    const std::optional<BarisPembelianRetur> b =
        k.isEmpty() ? std::nullopt : bacaBaris(nomorPembelian(r), k, nullptr, db);
    return AturanRetur::periksaEntri(r.entri.jumlah, r.entri.hargaBersih, sudahDidaftar(r, k),
                                     b ? std::optional(AturanRetur::Dipegang{b->jumlah, b->satuan}) : std::nullopt);
}

void tambahBaris(DataReturBeli &r)
{
    // Brings the entry's computed fields up to date before they are copied into the line.
    hitung(r);
    const EntriReturBeli &e = r.entri;
    BarisReturBeli b;
    b.no = QString::number(r.baris.size() + 1) + u'.';
    b.kode = e.kodeBaris.isEmpty() ? Teks::trim(e.kode) : e.kodeBaris;
    b.nama = e.nama;
    b.jumlah = Angka::baca(e.jumlah);
    b.satuan = Teks::trim(e.satuan);
    b.isi = Angka::baca(e.isi);
    b.totalIsi = Angka::baca(e.totalIsi);
    b.hargaBeli = Angka::baca(e.hargaBersih);
    // The value as the entry's box shows it, kept beyond a double's range (the box shows 0 then)
    // for the save to refuse.
    b.total = e.nama.isEmpty() ? Angka::baca(e.total) : Angka::tersimpan(Angka::bulat(b.jumlah * b.hargaBeli));
    r.baris << b;
    // `e` refers to this same entry, so it may be reset only after the last field has been copied.
    // The second `hitung` then takes the new line into the value.
    r.entri = EntriReturBeli();
    hitung(r);
}

// A saved return keeps its lines, and a position outside the list, such as -1 for no selection, is
// ignored.
void hapusBaris(DataReturBeli &r, int posisi)
{
    if (r.tersimpan || posisi < 0 || posisi >= r.baris.size())
        return;
    r.baris.removeAt(posisi);
    hitung(r);
}

// Recomputes the entry first, then the return's value and its split into cash and cut.
void hitung(DataReturBeli &r)
{
    EntriReturBeli &e = r.entri;
    // A filled name means the code was found. Quantity 3 at price 1500 gives TotalIsi 3 and total
    // 4500.
    if (!e.nama.isEmpty()) {
        const double q = Angka::baca(e.jumlah);
        e.totalIsi = Angka::tulis(q * Angka::baca(e.isi));
        e.total = Angka::tulis(Angka::bulat(q * Angka::baca(e.hargaBersih)));
    } else {
        e.hargaBersih.clear();
        e.total.clear();
    }
    const QString nilai = r.baris.isEmpty() ? QString() : Angka::tulis(nilaiRetur(r));
    // The split is redone only when the value has changed. This runs at every change of code or
    // quantity too, and without the early return a cash amount typed by the user would be
    // overwritten each time.
    if (nilai == r.subTotal)
        return;
    r.subTotal = nilai;
    AturanRetur::bagiNilai(nilai, posting::termTunai(r.tunaiKredit, posting::SpasiTepi::Diabaikan), r.tunai, r.hutang);
}

void aturTunai(DataReturBeli &r, const QString &tunai)
{
    AturanRetur::ketikTunai(r.subTotal, tunai, r.tunai, r.hutang);
}

void aturHutang(DataReturBeli &r, const QString &hutang)
{
    AturanRetur::ketikPotong(r.subTotal, hutang, r.tunai, r.hutang);
}

// Asks for the numbers, a loaded purchase and at least one line; unlike `periksa` it passes no
// amounts.
Cek periksaCetak(const DataReturBeli &r)
{
    return AturanRetur::periksaCetak(r.noRetur, nomorPembelian(r), !r.pembelian.isEmpty(), !r.baris.isEmpty());
}

// Passes the sum of the lines as the value, the same sum that `simpan` stores.
Cek periksa(const DataReturBeli &r)
{
    return AturanRetur::periksaSimpan(r.noRetur, nomorPembelian(r), !r.pembelian.isEmpty(), !r.baris.isEmpty(), r.tunai,
                                      r.hutang, nilaiRetur(r));
}

QString pesan(Cek cek)
{
    return AturanRetur::pesanCek(cek, QStringLiteral("Total Mengurangi Hutang"));
}

// An incomplete return comes back with its `cek` and nothing written. Once the transaction is
// open, refusals are thrown as Ditolak instead, and the commit is never reached. Stock, supplier
// balance, purchase, return row, cash and payable therefore change together or not at all.
Hasil simpan(const DataReturBeli &r, const QString &namaOperator, const QSqlDatabase &db)
{
    Hak::wajib(Hak::PembelianC);
    Hasil h;
    h.cek = periksa(r);
    if (h.cek != Cek::Lengkap)
        return h;
    const QString f = nomorPembelian(r);
    const QString no = Teks::trim(r.noRetur);
    h.nilai = nilaiRetur(r);
    h.tunai = Angka::baca(r.tunai);

    // Immediate takes the write lock before the first read, so the quantities checked below cannot
    // change before they are written.
    db::Transaksi trx(db::Transaksi::Immediate, db);
    // The purchase as it stands now: another copy may have cancelled it or returned from it.
    db::Query kepala(db, QStringLiteral("SELECT TunaiKredit, SuplierKode, SuplierNama FROM PembelianGlobal "
                                        "WHERE Faktur = ? ORDER BY rowid LIMIT 1"));
    kepala.bind(f).run();
    if (!kepala.next())
        throw Ditolak(pesan(Cek::PembelianTidakAda));
    // The terms come from the stored purchase, not from the window's label, and decide every
    // payable step below.
    const bool tunai = posting::termTunai(kepala.text(0), posting::SpasiTepi::Diabaikan);
    const QString suplierKode = kepala.text(1);
    const QString suplierNama = kepala.text(2);
    kepala.selesai();
    // A value of 10000 with 4000 in cash cuts the payable by 6000; a cash purchase has no payable
    // to cut.
    h.potongan = tunai ? 0 : h.nilai - h.tunai;

    // Every code's lines together may not return more than its purchase line still holds.
    QList<AturanRetur::Permintaan> permintaan;
    for (const BarisReturBeli &b : r.baris)
        permintaan.append({b.kode, b.jumlah, b.total});
    QHash<QString, qint64> barisPembelian;
    if (const std::optional<QString> tolak = AturanRetur::periksaBaris(
            permintaan, [&](const QString &kode) -> std::optional<AturanRetur::Dipegang> {
                qint64 id = 0;
                const auto b = bacaBaris(f, kode, &id, db);
                if (!b)
                    return std::nullopt;
                // The check also collects the row ids for the update further down. Keys are
                // lower-cased here and at the lookup; otherwise a code in other letter case would
                // yield id 0 and its row would be missed.
                barisPembelian.insert(kode.toLower(), id);
                return AturanRetur::Dipegang{b->jumlah, b->satuan};
            }))
        throw Ditolak(*tolak);

    // Stock and its movement rows, by the exact quantity.
    posting::Gerakan g;
    g.faktur = f;
    g.tanggal = r.tanggal;
    g.waktu = Tanggal::sekarang();
    g.arah = posting::Arah::Keluar;
    g.keterangan = posting::Keterangan::ReturPembelian;
    g.namaOperator = namaOperator;
    for (const BarisReturBeli &b : r.baris) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = b.jumlah;
        g.kodeTersimpan = DataBarang::kodeTersimpan(b.kode, db).value_or(QString());
        // An item missing from the master data refuses the whole return, including lines whose
        // stock has already been moved in this transaction.
        if (!posting::gerakkanStok(g, db))
            throw Ditolak(QStringLiteral("Barang dengan kode ") + b.kode
                          + QStringLiteral(" tidak ada lagi di data barang; retur tidak disimpan."));
    }
    if (!tunai)
        posting::ubahPihak(posting::Pihak::Suplier, suplierKode,
                           {posting::saldo(posting::Pihak::Suplier, -h.potongan)}, db);
    // The full value counts as returned, whether it was paid in cash or cut from the payable.
    posting::tambahkan(QStringLiteral("PembelianGlobal"), QStringLiteral("Faktur"), f,
                       {{QStringLiteral("ReturRp"), h.nilai}}, db);
    for (const BarisReturBeli &b : r.baris) {
        const qint64 id = barisPembelian.value(b.kode.toLower());
        // Read again for each line because two lines may share a row: 10 held with lines of 2 and
        // 3 goes to 8, then 5, while JumlahRetur goes to 2, then 5. Quantities read once before
        // the loop would lose the first line.
        db::Query q(db, QStringLiteral("SELECT Jumlah, JumlahRetur FROM PembelianDetail WHERE rowid = ?"));
        q.bind(id).run();
        q.next();
        const double jumlah = q.number(0);
        const double retur = q.number(1);
        q.selesai();
        posting::ubah(QStringLiteral("PembelianDetail"),
                      {{QStringLiteral("Jumlah"), jumlah - b.jumlah}, {QStringLiteral("JumlahRetur"), retur + b.jumlah}},
                      QStringLiteral("rowid = ?"), {id}, db);
    }
    posting::tambah(QStringLiteral("ReturBeliGlobal"),
                    {
                        {QStringLiteral("NoRetur"), no},
                        {QStringLiteral("Faktur"), f},
                        {QStringLiteral("Tanggal"), r.tanggal},
                        {QStringLiteral("SuplierKode"), suplierKode},
                        {QStringLiteral("SuplierNama"), suplierNama},
                        {QStringLiteral("TotalNilaiRetur"), h.nilai},
                        {QStringLiteral("TotalDibayar"), h.tunai},
                        {QStringLiteral("TotalMengurangiHutang"), tunai ? QVariant(NonHutang) : QVariant(h.potongan)},
                        {QStringLiteral("Operator"), namaOperator},
                    },
                    db);
    // A return settled wholly by the cut makes no cash row.
    if (h.tunai > 0) {
        posting::tulisKas(posting::barisPoster(posting::Poster::ReturPembelian, no, r.tanggal, h.tunai,
                                               posting::KeteranganKas::returPembelian(f, no), namaOperator),
                          db);
        h.kas = true;
    }
    if (!tunai) {
        // Without a payable row for this purchase the step is skipped and the return is still
        // saved; `h.hutang` tells the caller whether one was changed.
        if (const auto id = posting::barisPertama(QStringLiteral("Hutang"), QStringLiteral("Faktur"), f, db)) {
            db::Query q(db, QStringLiteral("SELECT HutangAwal, Hutang, Keterangan FROM Hutang WHERE rowid = ?"));
            q.bind(*id).run();
            q.next();
            const double awal = q.number(0);
            const double sisa = q.number(1);
            const QString catatan = q.text(2) + QStringLiteral(" # Terjadi Retur=") + no
                                    + QStringLiteral("; nilai retur=") + Angka::tulis(h.nilai)
                                    + QStringLiteral("; dibayar=") + Angka::tulis(h.tunai)
                                    + QStringLiteral("; mengurangi Hutang=") + Angka::tulis(h.potongan);
            q.selesai();
            // Original and remaining payable drop by the same cut, so what has been paid stays
            // right: 50000 and 30000 with a cut of 6000 become 44000 and 24000, still 20000 apart.
            // The note is added behind the existing text.
            posting::ubah(QStringLiteral("Hutang"),
                          {{QStringLiteral("HutangAwal"), awal - h.potongan},
                           {QStringLiteral("Hutang"), sisa - h.potongan},
                           {QStringLiteral("Keterangan"), catatan}},
                          QStringLiteral("rowid = ?"), {*id}, db);
            h.hutang = true;
        }
    }
    trx.commit();
    return h;
}

// Only gathers the shown values; the closing `true` selects rounding halves away from zero.
// Quantities go over as text, prices and totals as numbers for the receipt to round.
StrukRetur struk(const DataReturBeli &r, const std::optional<QStringList> &kepala)
{
    static const StrukReturCetak::Jenis jenis{QStringLiteral("RETUR PEMBELIAN "), QStringLiteral("Suplier:"),
                                              QStringLiteral("Mengurangi Hutang"), StrukReturCetak::UkuranReturBeli,
                                              true};
    QList<StrukRetur::Baris> baris;
    for (const BarisReturBeli &b : r.baris)
        baris.append({b.nama, Angka::tulis(b.jumlah), b.hargaBeli, b.total});
    return StrukReturCetak::buat(
        jenis, kepala,
        {{r.suplierKode, r.suplierNama, r.suplierAlamat}, baris, r.subTotal, r.tunai, r.hutang, r.tunaiKredit,
         r.ukuranStruk});
}

QString tarikNomor(const QSqlDatabase &db)
{
    return KodeAuto::ambil(KodeAuto::returBeli(), db);
}

} // namespace ReturBeli
