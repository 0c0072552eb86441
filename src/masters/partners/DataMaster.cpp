/*
 * Builds one parameter set per master table and runs the list reads, searches, record loads and
 * saves from it. The sets are made on the first call of definisi() and stay constant; a caller
 * passes one to a read or write, which assembles its SQL from the set's table and column names and
 * binds what the operator typed. List rows go through bacaBaris(), which shapes the cells, and
 * either stay in the caller's ListRows or are handed over in parts by dalamBagian(). Writes check
 * the operator's right first, then turn a database error into a HasilTulis; reads let the error
 * through.
 */
#include "DataMaster.h"

#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

namespace DataMaster {

namespace {

// Raises only the first letter and leaves the rest as it is, for messages that open with the
// subject: "pelanggan" becomes "Pelanggan", while "Suplier" stays the same. An empty word comes
// back empty.
QString kapital(const QString &kata)
{
    return kata.isEmpty() ? kata : kata.left(1).toUpper() + kata.mid(1);
}

// The order here is also the order of the SELECT, since daftarKolom() builds it from the same
// list. "NO" has an empty field and must stay first: bacaBaris() writes it itself and takes cell k
// from result column k - 1.
QList<Kolom> kolomMitra()
{
    return {{QStringLiteral("NO"), 800, QString()},
            {QStringLiteral("Kode"), 2000, QStringLiteral("Kode")},
            {QStringLiteral("Nama"), 2500, QStringLiteral("Nama")},
            {QStringLiteral("Alamat"), 4000, QStringLiteral("Alamat")},
            {QStringLiteral("Telpon"), 2000, QStringLiteral("Telpon")},
            {QStringLiteral("Email"), 2000, QStringLiteral("Email")},
            {QStringLiteral("Kontak"), 2000, QStringLiteral("Kontak")},
            {QStringLiteral("Rekening"), 2000, QStringLiteral("Rekening")},
            {QStringLiteral("Keterangan"), 4000, QStringLiteral("Keterangan")}};
}

// The nine columns of the supplier, sales staff and doctor tables, in the order the saves
// write them.
const QStringList SembilanKolom = {QStringLiteral("Kode"),     QStringLiteral("Nama"),        QStringLiteral("Alamat"),
                                   QStringLiteral("Telpon"),   QStringLiteral("Email"),       QStringLiteral("Kontak"),
                                   QStringLiteral("Rekening"), QStringLiteral("SaldoHutang"), QStringLiteral("Keterangan")};
// The search of the same three: Rekening is shown but not searched, SaldoHutang searched but
// not shown.
const QStringList CariMitra = {QStringLiteral("Kode"),   QStringLiteral("Nama"),        QStringLiteral("Alamat"),
                               QStringLiteral("Telpon"), QStringLiteral("Email"),       QStringLiteral("Kontak"),
                               QStringLiteral("SaldoHutang"), QStringLiteral("Keterangan")};

// Suppliers, sales staff and doctors differ only in the arguments; `a`, `b` and `c` are the rights
// to add, change and delete, in that order. The two names and the subject must be Latin-1 text.
// With `tulisSaldo` false the balance still loads into the entry and is still written for a new
// row; only the edit leaves it out.
Definisi mitra(Tabel tabel, const char *namaTabel, const char *judul, const char *subjek, Hak::Kolom a, Hak::Kolom b,
               Hak::Kolom c, Pita pita, bool tulisSaldo)
{
    Definisi d;
    d.tabel = tabel;
    d.namaTabel = QLatin1String(namaTabel);
    d.judul = QLatin1String(judul);
    d.subjek = QLatin1String(subjek);
    d.kolom = kolomMitra();
    d.urutan = QStringLiteral("Kode");
    d.kolomCari = CariMitra;
    d.hakTambah = a;
    d.hakUbah = b;
    d.hakHapus = c;
    d.pita = pita;
    d.kolomIsian = SembilanKolom;
    d.kolomBaru = SembilanKolom;
    d.kolomUbah = SembilanKolom;
    // The supplier's balance belongs to its postings (purchases, returns, instalments): an edit
    // leaves it alone. The sales staff and doctors carry theirs back as loaded.
    if (!tulisSaldo)
        d.kolomUbah.removeAll(QStringLiteral("SaldoHutang"));
    // Cells 1 to 8 are Kode to Keterangan, the whole row but for "NO". The list has nine cells, 0
    // to 8, so a column taken out of kolomMitra() lowers this limit too.
    d.nilaiTanya = 8;
    d.nilaiTerhapus = 4;
    return d;
}

// Customers and label texts are filled in field by field because their columns differ from the
// shared partner layout. A table added to the enum needs a set here as well as its place in
// semuaTabel().
QList<Definisi> buatSemua()
{
    QList<Definisi> s;
    s << mitra(Tabel::Suplier, "MASTERSUPLIER", "SUPLIER", "Suplier", Hak::SuplierA, Hak::SuplierB, Hak::SuplierC,
               Pita::SetiapIsi, false);
    {
        Definisi d;
        d.tabel = Tabel::Pelanggan;
        d.namaTabel = QStringLiteral("MASTERPELANGGAN");
        d.judul = QStringLiteral("PELANGGAN");
        d.subjek = QStringLiteral("pelanggan");
        d.kolom = {{QStringLiteral("NO"), 800, QString()},
                   {QStringLiteral("Kode"), 2000, QStringLiteral("Kode")},
                   {QStringLiteral("Nama"), 2500, QStringLiteral("Nama")},
                   {QStringLiteral("Alamat"), 4000, QStringLiteral("Alamat")},
                   {QStringLiteral("Telpon"), 2000, QStringLiteral("Telpon")},
                   {QStringLiteral("Keterangan"), 4000, QStringLiteral("Keterangan")},
                   {QStringLiteral("RatingTransaksi"), 3000, QStringLiteral("RatingTransaksi"),
                    Kolom::Bentuk::KaliTransaksi},
                   {QStringLiteral("RatingAkumulasi"), 3000, QStringLiteral("RatingAkumulasi"),
                    Kolom::Bentuk::NilaiPenjualan}};
        // Goes into the statement as it stands after ORDER BY, so it may carry a direction as well
        // as a column name.
        d.urutan = QStringLiteral("Kode DESC");
        d.hanyaBernama = true;
        // Level is searched though the list does not show it, so a row can match on text the
        // operator cannot see. The two rating columns are shown but not searched.
        d.kolomCari = {QStringLiteral("Kode"),   QStringLiteral("Nama"),       QStringLiteral("Alamat"),
                       QStringLiteral("Telpon"), QStringLiteral("Keterangan"), QStringLiteral("Level")};
        d.hakTambah = Hak::PelangganA;
        d.hakUbah = Hak::PelangganB;
        d.hakHapus = Hak::PelangganC;
        d.pita = Pita::SekaliSetelahMuat;
        // SaldoPiutang is loaded with the other boxes so that a new row can write it; kolomUbah
        // below omits it, so an edit does not put the loaded figure over one posted since.
        d.kolomIsian = {QStringLiteral("Kode"),   QStringLiteral("Nama"),         QStringLiteral("Alamat"),
                        QStringLiteral("Telpon"), QStringLiteral("SaldoPiutang"), QStringLiteral("Keterangan")};
        d.kolomBaru = d.kolomIsian;
        // The receivable balance, the two figures and the level belong to the till's postings.
        d.kolomUbah = {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon"),
                       QStringLiteral("Keterangan")};
        // Because kolomUbah lacks SaldoPiutang, a new customer takes PIUTANG from the box, while
        // an edit takes it from the stored row.
        d.salinan = Definisi::Salinan{QStringLiteral("PIUTANG"), QStringLiteral("SaldoPiutang")};
        d.nilaiTanya = 7;
        d.nilaiTerhapus = 4;
        s << d;
    }
    s << mitra(Tabel::Sales, "MASTERSALES", "SALES", "Sales", Hak::SalesA, Hak::SalesB, Hak::SalesC,
               Pita::SekaliSetelahMuat, true);
    s << mitra(Tabel::Dokter, "MASTERDOKTER", "DOKTER", "Dokter", Hak::DokterA, Hak::DokterB, Hak::DokterC,
               Pita::Tidak, true);
    {
        Definisi d;
        d.tabel = Tabel::Etiket;
        d.namaTabel = QStringLiteral("MASTERETIKET");
        d.judul = QStringLiteral("ETIKET");
        d.subjek = QStringLiteral("Etiket");
        // The column headed "Etiket" shows the field Nama, so the label's text is stored as Nama,
        // and the check for an empty Nama in periksa() applies to it.
        d.kolom = {{QStringLiteral("NO"), 800, QString()},
                   {QStringLiteral("Kode"), 2000, QStringLiteral("Kode")},
                   {QStringLiteral("Etiket"), 8500, QStringLiteral("Nama")}};
        d.urutan = QStringLiteral("Kode");
        d.kolomCari = {QStringLiteral("Kode"), QStringLiteral("Nama")};
        d.hakTambah = Hak::EtiketA;
        d.hakUbah = Hak::EtiketB;
        d.hakHapus = Hak::EtiketC;
        d.pita = Pita::Tidak;
        d.kolomIsian = {QStringLiteral("Kode"), QStringLiteral("Nama")};
        d.kolomBaru = d.kolomIsian;
        d.kolomUbah = d.kolomIsian;
        d.nilaiTanya = 2;
        d.nilaiTerhapus = 2;
        s << d;
    }
    return s;
}

// Leaves out columns without a field, so the SELECT has one column fewer than the list: for the
// label texts, three list columns give "Kode, Nama".
QString daftarKolom(const Definisi &d)
{
    QStringList f;
    for (const Kolom &k : d.kolom)
        if (!k.field.isEmpty())
            f << k.field;
    return f.join(QStringLiteral(", "));
}

// Writes the rows of a statement that has run into `baris` as the list shows them, from the
// columns' bytes; `pertama` once the first BarisPertama rows are in.
void bacaBaris(const Definisi &d, db::Query &q, platform::ListRows &baris, const std::function<void()> &pertama)
{
    // Counts "NO" too, which is why the loop over the cells starts at 1.
    const qsizetype jumlahKolom = d.kolom.size();
    QByteArray angka;
    const QLatin1StringView kali(" kali transaksi");
    const QLatin1StringView nilai("Nilai Penjualan = ");
    while (q.next()) {
        // The number is taken before the row is ended, so the first row of an empty `baris` gets
        // 1. It is a position in this reading, not a stored value.
        baris.addNumber(baris.size() + 1);
        for (qsizetype k = 1; k < jumlahKolom; ++k) {
            // "NO" has no column in the SELECT, so list column 1 is result column 0.
            const int kolom = int(k - 1);
            const Kolom::Bentuk bentuk = d.kolom.at(k).bentuk;
            if (bentuk == Kolom::Bentuk::Teks) {
                // A column without a value is an empty cell, as an empty text is.
                baris.addUtf8(q.textUtf8(kolom));
                continue;
            }
            // The number is first sought straight in the column's bytes; a null view means that
            // gave none, and the value is then converted through QVariant. `angka` is declared
            // outside the loop and holds the converted bytes, so it must not change before `polos`
            // has been appended.
            QByteArrayView polos = Angka::polosUtf8(q.textUtf8(kolom), angka);
            if (polos.isNull()) {
                const QVariant v = q.value(kolom);
                // A missing figure gives an empty cell, without the words that would otherwise
                // surround the number.
                if (v.isNull()) {
                    baris.addUtf8({});
                    continue;
                }
                angka = Angka::polos(v).toUtf8();
                polos = angka;
            }
            // The cell is put together from two pieces and closed by endCell() below: a figure of
            // 12 reads "12 kali transaksi" in one column and "Nilai Penjualan = 12" in the other.
            if (bentuk == Kolom::Bentuk::KaliTransaksi) {
                baris.appendUtf8(polos);
                baris.appendLatin1(kali);
            } else {
                baris.appendLatin1(nilai);
                baris.appendUtf8(polos);
            }
            baris.endCell();
        }
        baris.endRow();
        // Equality makes this fire once, as row 100 is finished; a list of 99 rows does not reach
        // it. The count is that of `baris`, so the caller should pass it empty.
        if (baris.size() == BarisPertama && pertama)
            pertama();
    }
    q.selesaiBaca();
}

// The rows read as parts of texts: the first BarisPertama, then the rest.
void dalamBagian(const std::function<void(platform::ListRows &, const std::function<void()> &)> &baca,
                 const Penerima &terima)
{
    // With 250 rows `terima` gets 100, then the 150 from position 100 on. With 40 rows `diberikan`
    // stays 0 and they come as one part; with exactly 100 no second part follows; with none
    // `terima` is not called at all. If the read throws after row 100, the first part has already
    // been handed over.
    platform::ListRows baris;
    qsizetype diberikan = 0;
    baca(baris, [&] {
        terima(baris.toList());
        diberikan = baris.size();
    });
    if (baris.size() > diberikan)
        terima(baris.toList(diberikan));
}

HasilTulis gagal(const char *di, const db::DbError &e)
{
    // A taken code is logged here, as the window tells it without the database's reason; any
    // other refusal is logged where the window tells it (kit/PesanGagal).
    if (e.jenis() == db::DbError::Jenis::KunciGanda) {
        Catatan::gagal(di, e);
        return {Hasil::KodeSudahAda, e};
    }
    return {Hasil::Gagal, e};
}

// A column absent from `nilai` is not skipped: it is written with an empty QString. The caller
// must therefore supply each column of the list it passes.
db::Row baris(const QStringList &kolom, const Nilai &nilai)
{
    db::Row r;
    for (const QString &k : kolom)
        r << std::pair{k, QVariant(nilai.value(k))};
    return r;
}

} // namespace

QString Definisi::pesanKodeKosong() const
{
    return QStringLiteral("isi kode ") + subjek + u' ';
}

QString Definisi::pesanNamaKosong() const
{
    return QStringLiteral("isi nama ") + subjek + u' ';
}

QString Definisi::pesanTersimpan() const
{
    return QStringLiteral("Data ") + subjek + QStringLiteral(" berhasil disimpan  ");
}

// The subject opens the sentence here, so it passes through kapital(); messages that have it
// further on use it as stored.
QString Definisi::pesanKodeSama() const
{
    return kapital(subjek) + QStringLiteral(" dengan kode yang sama sudah ada dalam daftar   ");
}

QString Definisi::pesanGagalSimpan() const
{
    return QStringLiteral("Data ") + subjek + QStringLiteral(" gagal disimpan, silakan ulangi   ");
}

QString Definisi::pesanGagalHapus() const
{
    return QStringLiteral("Data ") + subjek + QStringLiteral(" gagal dihapus, silakan ulangi   ");
}

QString Definisi::pesanGagalBaca() const
{
    return QStringLiteral("Data ") + subjek + QStringLiteral(" gagal dibaca, silakan ulangi   ");
}

QString Definisi::pesanTidakAda(const QString &kode) const
{
    return kapital(subjek) + u' ' + kode + QStringLiteral(" sudah tidak ada dalam daftar, tidak ada data yang dihapus   ");
}

QString Definisi::pesanEditTidakAda() const
{
    return kapital(subjek) + QStringLiteral(" yang diedit sudah tidak ada dalam daftar, data tidak disimpan   ");
}

// `perbuatan` is the verb: "menambah" with the customers' set gives "Anda tidak memiliki hak untuk
// menambah data pelanggan" and the closing blanks.
QString Definisi::pesanTanpaHak(const QString &perbuatan) const
{
    return QStringLiteral("Anda tidak memiliki hak untuk ") + perbuatan + QStringLiteral(" data ") + subjek
        + QStringLiteral("   ");
}

const QList<Tabel> &semuaTabel()
{
    static const QList<Tabel> s = {Tabel::Suplier, Tabel::Pelanggan, Tabel::Sales, Tabel::Dokter, Tabel::Etiket};
    return s;
}

// The list is built once, on the first call, and not changed afterwards, so the returned reference
// stays valid while the program runs. A value without a set would get the first one, the
// suppliers'.
const Definisi &definisi(Tabel tabel)
{
    static const QList<Definisi> s = buatSemua();
    for (const Definisi &d : s)
        if (d.tabel == tabel)
            return d;
    return s.first();
}

void isiDaftar(const Definisi &d, platform::ListRows &baris, const std::function<void()> &pertama,
               const QSqlDatabase &database)
{
    QString sql = QStringLiteral("SELECT ") + daftarKolom(d) + QStringLiteral(" FROM ") + d.namaTabel;
    if (d.hanyaBernama)
        sql += QStringLiteral(" WHERE Nama <> ''");
    // The name filter above also drops rows whose Nama is NULL, as comparing NULL with '' is not
    // true in SQL. For customers the statement ends "WHERE Nama <> '' ORDER BY Kode DESC".
    sql += QStringLiteral(" ORDER BY ") + d.urutan;
    db::Query q = db::Query::siap(sql, database);
    q.run();
    bacaBaris(d, q, baris, pertama);
}

void cariDaftar(const Definisi &d, const QString &diketik, platform::ListRows &baris,
                const std::function<void()> &pertama, const QSqlDatabase &database)
{
    QStringList gabung;
    // Joining a NULL with || makes the whole joined text NULL, which LIKE does not match; without
    // ifnull one empty column would hide the row from each search. No separator stands between the
    // columns, so a match may span two: Kode "S1" and Nama "2A" are found by "12".
    for (const QString &k : d.kolomCari)
        gabung << QStringLiteral("ifnull(") + k + QStringLiteral(", '')");
    // The table's own order.
    const QString sql = QStringLiteral("SELECT ") + daftarKolom(d) + QStringLiteral(" FROM ") + d.namaTabel
        + QStringLiteral(" WHERE (") + gabung.join(QStringLiteral(" || ")) + QStringLiteral(") LIKE ? ORDER BY rowid");
    db::Query q = db::Query::siap(sql, database);
    // Run as a bound value, so a quote in the typed text cannot end the SQL string.
    q.bind(Teks::polaMengandung(diketik, Teks::KarakterPola::Wildcard)).run();
    bacaBaris(d, q, baris, pertama);
}

// `terima` is called during this call, from no time up to twice, on the caller's thread.
void isi(const Definisi &d, const Penerima &terima, const QSqlDatabase &database)
{
    dalamBagian([&](platform::ListRows &baris, const std::function<void()> &pertama) {
        isiDaftar(d, baris, pertama, database);
    }, terima);
}

void cari(const Definisi &d, const QString &diketik, const Penerima &terima, const QSqlDatabase &database)
{
    dalamBagian([&](platform::ListRows &baris, const std::function<void()> &pertama) {
        cariDaftar(d, diketik, baris, pertama, database);
    }, terima);
}

// Appends the parts in the order they arrive, so the rows keep their numbering; an empty table
// gives an empty list.
QList<QStringList> semua(const Definisi &d, const QSqlDatabase &database)
{
    QList<QStringList> hasil;
    isi(d, [&hasil](QList<QStringList> &&b) { hasil.append(std::move(b)); }, database);
    return hasil;
}

QList<QStringList> hasilCari(const Definisi &d, const QString &diketik, const QSqlDatabase &database)
{
    QList<QStringList> hasil;
    cari(d, diketik, [&hasil](QList<QStringList> &&b) { hasil.append(std::move(b)); }, database);
    return hasil;
}

// The result columns follow kolomIsian, so index i names both the box and its value. Should
// several rows match the code, the one with the lowest rowid is taken.
std::optional<Nilai> baca(const Definisi &d, const QString &kode, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT ") + d.kolomIsian.join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ") + d.namaTabel
                                      + QStringLiteral(" WHERE Kode = ? ORDER BY rowid LIMIT 1"),
                                  database);
    q.bind(kode).run();
    if (!q.next())
        return std::nullopt;
    Nilai n;
    for (int i = 0; i < d.kolomIsian.size(); ++i)
        n.insert(d.kolomIsian.at(i), q.text(i));
    q.selesai();
    return n;
}

// Kode is tested before Nama, so with both empty only the code is reported. The saves below do not
// call this; the caller runs it before them.
std::optional<Kekurangan> periksa(const Definisi &d, const Nilai &nilai)
{
    if (nilai.value(QStringLiteral("Kode")).isEmpty())
        return Kekurangan{QStringLiteral("Kode"), d.pesanKodeKosong()};
    if (nilai.value(QStringLiteral("Nama")).isEmpty())
        return Kekurangan{QStringLiteral("Nama"), d.pesanNamaKosong()};
    return std::nullopt;
}

HasilTulis simpanBaru(const Definisi &d, const Nilai &nilai, const QSqlDatabase &database)
{
    if (!Hak::Dimiliki(d.hakTambah))
        return {Hasil::TidakBerhak};
    db::Row r = baris(d.kolomBaru, nilai);
    // The copy is not part of kolomBaru, so it is added to the row here, taken from the same box
    // as its source column.
    if (d.salinan)
        r << std::pair{d.salinan->kolom, QVariant(nilai.value(d.salinan->dari))};
    try {
        posting::tambah(d.namaTabel, r, database);
    } catch (const db::DbError &e) {
        return gagal("master save", e);
    }
    return {Hasil::Berhasil};
}

// The row is found by `kodeLama` while the new code travels among the written values: changing
// "A1" to "A2" updates the row stored as "A1" and sets its Kode to "A2". If "A2" belongs to
// another row, the key refuses it and gagal() returns KodeSudahAda.
HasilTulis simpanEdit(const Definisi &d, const QString &kodeLama, const Nilai &nilai, const QSqlDatabase &database)
{
    if (!Hak::Dimiliki(d.hakUbah))
        return {Hasil::TidakBerhak};
    try {
        // An immediate transaction takes SQLite's write lock at the start, so no other connection
        // can change the balance between the reading of it below and the update that writes its
        // copy.
        db::Transaksi trx(db::Transaksi::Immediate, database);
        db::Row r = baris(d.kolomUbah, nilai);
        if (d.salinan) {
            QVariant teks = nilai.value(d.salinan->dari);
            // The source column is not written by this edit, so the box may hold an older figure
            // than the table. The stored one is read under the old code, as the new code is not in
            // the table yet.
            if (!d.kolomUbah.contains(d.salinan->dari))
                teks = Teks::dari(db::scalar(QStringLiteral("SELECT ") + d.salinan->dari + QStringLiteral(" FROM ")
                                                 + d.namaTabel + QStringLiteral(" WHERE Kode = ?"),
                                             {kodeLama}, database));
            r << std::pair{d.salinan->kolom, teks};
        }
        // No row changed means the record has gone since it was loaded; the function returns
        // before commit().
        if (posting::ubah(d.namaTabel, r, QStringLiteral("Kode = ?"), {kodeLama}, database) < 1)
            return {Hasil::TidakDitemukan};
        trx.commit();
    } catch (const db::DbError &e) {
        return gagal("master edit", e);
    }
    return {Hasil::Berhasil};
}

// A single statement, so it opens no transaction of its own. The count of deleted rows tells a row
// already gone (below 1) from a successful delete, and a database error goes through gagal() as in
// the saves.
HasilTulis hapus(const Definisi &d, const QString &kode, const QSqlDatabase &database)
{
    if (!Hak::Dimiliki(d.hakHapus))
        return {Hasil::TidakBerhak};
    try {
        if (db::execute(QStringLiteral("DELETE FROM ") + d.namaTabel + QStringLiteral(" WHERE Kode = ?"), {kode},
                        database)
            < 1)
            return {Hasil::TidakDitemukan};
    } catch (const db::DbError &e) {
        return gagal("master delete", e);
    }
    return {Hasil::Berhasil};
}

} // namespace DataMaster
