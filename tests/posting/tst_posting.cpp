// The posting layer: the row writer, stock with its movement log, party balances, the money
// books and the day's counters, each on the shared connection and on a worker's own.
#include "common/EnkripsiNamaBarang.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/NomorHarian.h"
#include "posting/PenulisBaris.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"
#include "support/TestSupport.h"

#include <QSqlRecord>
#include <QThread>
#include <QtTest>

namespace {

// Puts one item row straight into MASTERBARANG. The code is stored as Enkripsi returns it, so a
// lookup has to encode its key the same way, as stok() does. The stock is a QVariant because the
// tests start from text, from a number and from a null string. The fixed HargaBeli of 1000 is read
// back in gerakStokDenganAturanSendiri.
void barang(const QString &kode, const QVariant &stok)
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                      {QStringLiteral("Jumlah"), stok},
                                                      {QStringLiteral("HargaBeli"), 1000}});
}

// Builds a movement that varies only in item, direction, amount and note. The number, date, time
// and operator are fixed, and the expected log rows spell them out literally, so a change here
// must be repeated there.
posting::Gerakan gerakan(const QString &kode, posting::Arah arah, double jumlah, const QString &keterangan)
{
    posting::Gerakan g;
    g.faktur = QStringLiteral("F-1");
    g.tanggal = QDate(2023, 8, 24);
    g.waktu = QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33));
    g.kode = kode;
    g.nama = QStringLiteral("Nama ") + kode;
    g.arah = arah;
    g.jumlah = jumlah;
    g.keterangan = keterangan;
    g.namaOperator = QStringLiteral("kasir");
    return g;
}

// The order matters: gerakStok cuts rows with mid(5, 7), which is Masuk (index 5) through
// Keterangan (index 11). A column inserted earlier would shift that window.
const QStringList KolomGerak = {"Faktur", "Tanggal", "Waktu", "Kode", "Nama", "Masuk", "Keluar",
                                "StokLama", "StokBaru", "Operator", "Status", "Keterangan"};

// Reads the stock as text, so that a comparison sees the stored decimals themselves and not a
// rounded double. No connection is passed, so this reads on the shared one, even after a worker
// has written on its own.
QString stok(const QString &kode)
{
    return db::scalar(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"),
                      {EnkripsiNamaBarang::Enkripsi(kode)})
        .toString();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls init() before each. Every test
// opens its own TestDatabase, so none depends on rows left by another.
class TstPosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void penulisBaris();
    void penulisBarisSemua();
    void ubahDanTambahkanBarisPertama();
    void gerakStok();
    void gerakStokDenganAturanSendiri();
    void saldoPihak();
    void bukuKasPiutangHutang();
    void bukuKasPosterDanOperasi();
    void nomorHarian();
    void koneksiPekerja();
};

void TstPosting::penulisBaris()
{
    // With false the test creates its own table T. The tests on the real books take the default
    // and find their tables already there.
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (a text, b text, c text)"));
    {
        db::Transaksi trx;
        // Column b is left out on purpose and must come back as NULL in each row.
        posting::PenulisBaris tulis(QStringLiteral("T"), {QStringLiteral("a"), QStringLiteral("c")});
        for (int i = 0; i < 3; ++i)
            tulis.tulis({i, 0.5 * i});
        // One value for two columns is refused, but the refusal must not spoil the transaction:
        // the three rows written before it are still committed and compared below.
        QVERIFY_THROWS_EXCEPTION(db::DbError, tulis.tulis({1}));
        trx.commit();
    }
    QCOMPARE(testing::barisTersimpan(QStringLiteral("T"), {"a", "b", "c"}),
             (QList<QStringList>{{"0", "<null>", "0"}, {"1", "<null>", "0.5"}, {"2", "<null>", "1"}}));
    // The constructor itself rejects a column name with a blank in it, before any row is offered.
    QVERIFY_THROWS_EXCEPTION(db::DbError, posting::PenulisBaris(QStringLiteral("T"), {QStringLiteral("a b")}));
}

void TstPosting::penulisBarisSemua()
{
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (a text, b text, c text)"));
    // 130 rows: two statements of 64 rows and two rows alone, in the order made; a text given
    // as UTF-8 is that text, the empty one no NULL.
    auto baris = [](int i) {
        // Odd rows carry a letter that takes two bytes in UTF-8, even rows a null QString. The
        // latter must arrive as empty text, which the count of NULLs further down confirms.
        return QStringList{QString::number(i), i % 2 ? QStringLiteral("b\u00e9") : QString(), QString::number(0.5 * i)};
    };
    QList<QStringList> harap;
    for (int i = 0; i < 130; ++i)
        harap << baris(i);
    int n = 0;
    QByteArray sel;
    // The callback adds the cells of one row per call and returns true, or returns false when
    // there are no more. The result is the number of rows written.
    const qsizetype ditulis = posting::tulisSemuaUtf8(
        QStringLiteral("T"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, [&](posting::SelUtf8 &v) {
            // The end is reported before any cell is added, so call 131 contributes nothing and n
            // stays at 130.
            if (n == 130)
                return false;
            for (const QString &t : baris(n)) {
                sel = t.toUtf8();
                v.tambah(sel); // copied as given: the buffer is written over at once
                sel.fill('x');
            }
            ++n;
            return true;
        });
    QCOMPARE(ditulis, 130);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("T"), {"a", "b", "c"}), harap);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T WHERE b IS NULL")).toInt(), 0);
    // A refused row, inside a statement of many rows and in the last ones alone, and a row of
    // the wrong length.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON T WHEN NEW.a = 'x' BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // Row 10 falls within the first statement of 64 rows. Row 129 is the second of the two left
    // over after 2 x 64 = 128, so both ways of writing must pass the trigger's refusal on as a
    // DbError.
    for (const int salah : {10, 129}) {
        int i = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting::tulisSemuaUtf8(QStringLiteral("T"), {QStringLiteral("a")}, [&](posting::SelUtf8 &v) {
            v.tambah(i == salah ? QByteArray("x") : QByteArray::number(i));
            // The old value of i is compared, so calls 0 to 129 return true and the bad row 129 is
            // still handed over.
            return i++ < 130;
        }));
    }
    // Two cells for a single column. The callback never returns false, so only the exception ends
    // this run.
    QVERIFY_THROWS_EXCEPTION(db::DbError, posting::tulisSemuaUtf8(QStringLiteral("T"), {QStringLiteral("a")}, [](posting::SelUtf8 &v) {
        v.tambah("1");
        v.tambah("2");
        return true;
    }));
}

void TstPosting::ubahDanTambahkanBarisPertama()
{
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (k text, n text, m text)"));
    // Three rows share the key A and differ in n; m is not given and starts as NULL.
    for (const char *n : {"", "1,500", "x"})
        posting::tambah(QStringLiteral("T"), {{QStringLiteral("k"), QStringLiteral("A")}, {QStringLiteral("n"), QLatin1String(n)}});
    // Only the first row of the key changes; empty counts as 0, "1,500" would be 1.
    QVERIFY(posting::tambahkan(QStringLiteral("T"), QStringLiteral("k"), QStringLiteral("A"),
                               {{QStringLiteral("n"), 2.5}, {QStringLiteral("m"), -1}}));
    // A key without a row gives false and inserts nothing: the table compared at the end still has
    // three rows.
    QVERIFY(!posting::tambahkan(QStringLiteral("T"), QStringLiteral("k"), QStringLiteral("B"), {{QStringLiteral("n"), 1}}));
    // Here the search column is n, so the third row is the first match although all three have the
    // same k. The value replaces m, where tambahkan would add to it.
    QVERIFY(posting::ubahPertama(QStringLiteral("T"), QStringLiteral("n"), QStringLiteral("x"),
                                 {{QStringLiteral("m"), QStringLiteral("ganti")}}));
    QVERIFY(!posting::ubahPertama(QStringLiteral("T"), QStringLiteral("n"), QStringLiteral("y"), {{QStringLiteral("m"), 1}}));
    // Row one went from empty to 0 + 2.5 = 2.5, and from NULL to 0 - 1 = -1. Row two keeps its
    // text "1,500" untouched, since it was neither the first A nor a match for "x".
    QCOMPARE(testing::barisTersimpan(QStringLiteral("T"), {"n", "m"}),
             (QList<QStringList>{{"2.5", "-1"}, {"1,500", "<null>"}, {"x", "ganti"}}));
}

void TstPosting::gerakStok()
{
    using posting::Arah;
    testing::TestDatabase base;
    barang(QStringLiteral("A"), QStringLiteral("10"));
    // A null string as the opening stock: the movement below must count it as 0 and log StokLama
    // as "0".
    barang(QStringLiteral("B"), QString());
    namespace K = posting::Keterangan;
    const auto a = posting::gerakkanStok(gerakan(QStringLiteral("A"), Arah::Keluar, 0.1, K::Penjualan));
    QVERIFY(a);
    // QCOMPARE on doubles is approximate, so the exact decimal text is settled by the check on the
    // stored "9.9" below.
    QCOMPARE(a->baru, 9.9); // exactly as its decimal text says
    QVERIFY(posting::gerakkanStok(gerakan(QStringLiteral("B"), Arah::Masuk, 2.5, K::Pembelian)));
    // A stock count without a difference leaves Status, Masuk and Keluar empty, never NULL.
    QVERIFY(posting::gerakkanStok(gerakan(QStringLiteral("A"), Arah::Tetap, 0, K::StokOpname)));
    // An item that is gone: nothing at all.
    QVERIFY(!posting::gerakkanStok(gerakan(QStringLiteral("C"), Arah::Keluar, 1, K::Penjualan)));
    QCOMPARE(stok(QStringLiteral("A")), QStringLiteral("9.9"));
    QCOMPARE(stok(QStringLiteral("B")), QStringLiteral("2.5"));
    const QList<QStringList> r = testing::barisTersimpan(QStringLiteral("KeluarMasuk"), KolomGerak);
    // Four movements were asked for and three logged, because the one for the absent item C leaves
    // no line.
    QCOMPARE(r.size(), 3);
    // The log holds the plain code "A", unlike MASTERBARANG, which holds the encoded one. Tanggal
    // is stored with a midnight time, Waktu with the real one.
    QCOMPARE(r.at(0), (QStringList{"F-1", "2023-08-24 00:00:00", "2023-08-24 14:05:33", "A", "Nama A", "0", "0.1", "10",
                                   "9.9", "kasir", "Keluar", "Penjualan"}));
    QCOMPARE(r.at(1).mid(5, 7), (QStringList{"2.5", "0", "0", "2.5", "kasir", "Masuk", "Pembelian"}));
    // The stock count comes after the sale, so old and new stock are both the 9.9 that the sale
    // left.
    QCOMPARE(r.at(2).mid(5, 7), (QStringList{"", "", "9.9", "9.9", "kasir", "", "StokOpname"}));
}

// The shape a purchase and a return use: the item row read with further columns, the new
// stock by the posting's own rule, further item columns in the same change.
void TstPosting::gerakStokDenganAturanSendiri()
{
    testing::TestDatabase base;
    barang(QStringLiteral("A"), 10);
    // The extra columns asked for come back in lain, so HargaBeli is at index 0.
    const auto b = posting::bacaBarang(QStringLiteral("A"), {QStringLiteral("HargaBeli")});
    QVERIFY(b);
    QCOMPARE(b->stok, 10.0);
    QCOMPARE(b->lain.value(0).toString(), QStringLiteral("1000"));
    const posting::Gerakan g = gerakan(QStringLiteral("A"), posting::Arah::Masuk, 1.5, posting::Keterangan::ReturPenjualan);
    // The new stock is 12, not 10 + 1.5 = 11.5, to show that tulisStok stores the caller's figure
    // without recomputing it. The same call writes the log line: StokLama from the row read,
    // StokBaru from the 12, Masuk from the movement.
    posting::tulisStok(*b, 12, g, {{QStringLiteral("HargaBeli"), 1100}});
    QCOMPARE(stok(QStringLiteral("A")), QStringLiteral("12"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT HargaBeli FROM MASTERBARANG")).toString(), QStringLiteral("1100"));
    // Invalid QVariants for the old and new stock are logged as empty text, not as NULL, while the
    // amount and status are still recorded.
    posting::catatGerakan(g, QVariant(), QVariant()); // a line whose item is gone
    QCOMPARE(testing::barisTersimpan(QStringLiteral("KeluarMasuk"), {"Masuk", "StokLama", "StokBaru", "Status"}),
             (QList<QStringList>{{"1.5", "10", "12", "Masuk"}, {"1.5", "", "", "Masuk"}}));
    // The names of extra columns are checked too; one with a semicolon raises a DbError.
    QVERIFY_THROWS_EXCEPTION(db::DbError, posting::bacaBarang(QStringLiteral("A"), {QStringLiteral("x;y")}));
}

void TstPosting::saldoPihak()
{
    using posting::Pihak;
    testing::TestDatabase base;
    // The customer starts without a balance or rating, so both additions below must begin from
    // nothing.
    posting::tambah(QStringLiteral("MASTERPELANGGAN"), {{QStringLiteral("Kode"), QStringLiteral("P1")}});
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S1")},
                                                       {QStringLiteral("SaldoHutang"), QStringLiteral("500")}});
    // The blanks around the code are ignored when the party is looked up. saldo() pairs the amount
    // with the balance column of that side, SaldoPiutang for a customer and SaldoHutang for a
    // supplier, and further columns can be raised in the same change.
    QVERIFY(posting::ubahPihak(Pihak::Pelanggan, QStringLiteral(" P1 "),
                               {posting::saldo(Pihak::Pelanggan, 50000), {QStringLiteral("RatingTransaksi"), 1}}));
    // Amounts are signed and added to what is stored: 500 - 200.5 = 299.5.
    QVERIFY(posting::ubahPihak(Pihak::Suplier, QStringLiteral("S1"), {posting::saldo(Pihak::Suplier, -200.5)}));
    // An empty code and an unknown one both return false. The full-table comparisons below show
    // that neither call created a row.
    QVERIFY(!posting::ubahPihak(Pihak::Pelanggan, QString(), {posting::saldo(Pihak::Pelanggan, 1)}));
    QVERIFY(!posting::ubahPihak(Pihak::Suplier, QStringLiteral("S2"), {posting::saldo(Pihak::Suplier, 1)}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERPELANGGAN"), {"SaldoPiutang", "RatingTransaksi"}),
             (QList<QStringList>{{"50000", "1"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERSUPLIER"), {"SaldoHutang"}), (QList<QStringList>{{"299.5"}}));
}

void TstPosting::bukuKasPiutangHutang()
{
    testing::TestDatabase base;
    // Pemasukan is never set here and must be stored as "0", not NULL.
    posting::BarisKas kas;
    kas.faktur = QStringLiteral("KAS-1");
    kas.tanggal = QDate(2023, 8, 24);
    kas.kategori = QStringLiteral("Listrik");
    kas.pengeluaran = 11110.5;
    kas.keterangan = QStringLiteral("bayar");
    kas.namaOperator = QStringLiteral("kasir");
    kas.arah = QStringLiteral("PENGELUARAN");
    posting::tulisKas(kas); // a manual entry: no Status
    // The same row goes in again with only the status changed. A repeated number is accepted, so
    // the book then holds two KAS-1 rows.
    kas.status = QStringLiteral("Pengeluaran");
    posting::tulisKas(kas);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Kategori", "Pemasukan", "Pengeluaran", "Status", "PemasukanPengeluaran"}),
             (QList<QStringList>{{"KAS-1", "Listrik", "0", "11110.5", "<null>", "PENGELUARAN"},
                                 {"KAS-1", "Listrik", "0", "11110.5", "Pengeluaran", "PENGELUARAN"}}));
    posting::BarisHutangPiutang h;
    h.faktur = QStringLiteral("F1");
    h.tanggal = QDate(2023, 8, 24);
    // The terms text and the due date are given separately; the writer stores both as they are.
    h.tempo = QStringLiteral("1 Minggu");
    h.jatuhTempo = QDate(2023, 8, 31);
    h.kode = QStringLiteral("S1");
    h.nama = QStringLiteral("Sumber");
    h.jumlah = 50000;
    h.keterangan = QStringLiteral("Pembelian: F1");
    h.namaOperator = QStringLiteral("kasir");
    // One struct serves both books: the code lands in SuplierKode for Hutang and in PelangganKode
    // for Piutang. The single amount fills both the opening and the remaining debt, the paid
    // column stays NULL, and the status "Belum lunas" comes from the writer, as the struct sets
    // none.
    posting::tulisHutang(h);
    posting::tulisPiutang(h);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Hutang"), {"Faktur", "Tempo", "JatuhTempo", "SuplierKode", "SuplierNama", "HutangAwal",
                                              "HutangDibayar", "Hutang", "Keterangan", "Status"}),
             (QList<QStringList>{{"F1", "1 Minggu", "2023-08-31 00:00:00", "S1", "Sumber", "50000", "<null>", "50000",
                                  "Pembelian: F1", "Belum lunas"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Piutang"), {"PelangganKode", "PiutangAwal", "PiutangDibayar", "Piutang", "Status"}),
             (QList<QStringList>{{"S1", "50000", "<null>", "50000", "Belum lunas"}}));
}

// The poster table: each automatic posting's category, side, status and direction case; the
// ledger's operations act on one row even where numbers repeat.
void TstPosting::bukuKasPosterDanOperasi()
{
    using posting::Poster;
    testing::TestDatabase base;
    const QDate hari(2023, 8, 24);
    // The letter case of the last column differs between posters ("Pemasukan" for a sale,
    // "pemasukan" for a receivable paid), so these strings are compared exactly and must not be
    // evened out.
    const struct
    {
        Poster poster;
        const char *faktur;
        QStringList tersimpan; // Kategori, Pemasukan, Pengeluaran, Status, PemasukanPengeluaran
    } kasus[] = {
        {Poster::Penjualan, "PJL1", {"Penjualan", "500", "0", "Pemasukan", "Pemasukan"}},
        {Poster::Pembelian, "B-7", {"Pembelian", "0", "500", "Pengeluaran", "pengeluaran"}},
        {Poster::ReturPenjualan, "RTJ0000001", {"Retur Penjualan", "0", "500", "Pengeluaran", "pengeluaran"}},
        {Poster::ReturPembelian, "RTB0000001", {"Retur Pembelian", "500", "0", "Pemasukan", "Pemasukan"}},
        {Poster::BayarHutang, "BH-1", {"Bayar Hutang", "0", "500", "Pengeluaran", "Pengeluaran"}},
        {Poster::BayarPiutang, "BP-1", {"Bayar Piutang", "500", "0", "Pemasukan", "pemasukan"}},
    };
    QList<QStringList> harapan;
    for (const auto &k : kasus) {
        posting::tulisKas(posting::barisPoster(k.poster, QLatin1String(k.faktur), hari, 500, QStringLiteral("x"),
                                               QStringLiteral("kasir")));
        harapan << k.tersimpan;
        // The direction text and the masuk flag are two statements of the same fact, and must
        // agree for every poster whatever the letter case of the text.
        QCOMPARE(posting::arahPemasukan(posting::poster(k.poster).arah), posting::poster(k.poster).masuk);
    }
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Kategori", "Pemasukan", "Pengeluaran", "Status", "PemasukanPengeluaran"}),
             harapan);
    QCOMPARE(posting::KeteranganKas::returPembelian(QStringLiteral("B-7"), QStringLiteral("RTB0000001")),
             QStringLiteral("Retur dari Pembelian: B-7 #No Retur=RTB0000001"));
    QCOMPARE(posting::KeteranganKas::bayarHutang(QStringLiteral("BH-1"), QStringLiteral("S1"), QStringLiteral("Sumber")),
             QStringLiteral("Bayar Hutang: BH-1 - S1-Sumber"));

    // Two rows share a number: neutralising (a cancel's: the document's own category, the number
    // exactly) takes the first, rewriting and deleting the chosen.
    posting::tulisKas(posting::barisPoster(Poster::Pembelian, QStringLiteral("B-7"), hari, 900, QStringLiteral("kedua"),
                                           QStringLiteral("kasir")));
    // Nothing has been deleted yet, so the highest rowid is the row just added. The rowid is what
    // singles it out from the other B-7 row in the calls below.
    const qint64 kedua = db::scalar(QStringLiteral("SELECT max(rowid) FROM Kas")).toLongLong();
    // A number in another letter case and a category of another document both find nothing, so a
    // cancel cannot touch a neighbouring entry.
    QVERIFY(!posting::netralkanKas(QStringLiteral("b-7"), posting::KategoriKas::Pembelian));
    QVERIFY(!posting::netralkanKas(QStringLiteral("B-7"), posting::KategoriKas::Penjualan));
    QVERIFY(posting::netralkanKas(QStringLiteral("B-7"), posting::KategoriKas::Pembelian));
    QVERIFY(!posting::netralkanKas(QStringLiteral("tidak ada"), posting::KategoriKas::Pembelian));
    // The filter rides along in the table argument. The cancelled row stays in the book with its
    // amount at 0 and a new note, while its status and category are kept; the second B-7 row still
    // has its 900.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas WHERE Faktur = 'B-7'"), {"Pengeluaran", "Keterangan", "Status", "Kategori"}),
             (QList<QStringList>{{"0", "Transaksi dibatalkan (dihapus)", "Pengeluaran", "Pembelian"},
                                 {"900", "kedua", "Pengeluaran", "Pembelian"}}));
    posting::BarisKas baru;
    baru.faktur = QStringLiteral("B-8");
    baru.tanggal = hari.addDays(1);
    baru.kategori = QStringLiteral("Listrik");
    baru.pengeluaran = 12.5;
    baru.keterangan = QStringLiteral("diubah");
    baru.namaOperator = QStringLiteral("budi");
    baru.arah = QStringLiteral("PENGELUARAN");
    // A marker value: if rewriting did store the status, it would show in the row read back below.
    baru.status = QStringLiteral("tidak ditulis");
    // The rewrite also changes the number from B-7 to B-8, which works because the row is found by
    // its rowid.
    QVERIFY(posting::tulisUlang(posting::Buku::Kas, kedua, baru));
    const std::optional<posting::BarisKas> dibaca = posting::baca(posting::Buku::Kas, kedua);
    QVERIFY(dibaca);
    QCOMPARE(dibaca->status, std::optional<QString>(QStringLiteral("Pengeluaran"))); // Status stays
    QCOMPARE(dibaca->faktur, QStringLiteral("B-8"));
    QCOMPARE(dibaca->pengeluaran, 12.5);
    QCOMPARE(dibaca->tanggal, hari.addDays(1));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas WHERE Faktur = 'B-7'"), {"Keterangan"}),
             (QList<QStringList>{{"Transaksi dibatalkan (dihapus)"}}));
    // Once the row is gone, deleting and rewriting return false and reading gives an empty
    // optional. The rewrite must not bring the row back as a new one.
    QVERIFY(posting::hapus(posting::Buku::Kas, kedua));
    QVERIFY(!posting::hapus(posting::Buku::Kas, kedua));
    QVERIFY(!posting::tulisUlang(posting::Buku::Kas, kedua, baru));
    QVERIFY(!posting::baca(posting::Buku::Kas, kedua));
    // Six poster rows, plus the second B-7, minus the one deleted.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 6);
    // The letter case is ignored but blanks are not: a leading blank makes the text something
    // other than PEMASUKAN.
    QVERIFY(posting::arahPemasukan(QStringLiteral("pEmAsUkAn")));
    QVERIFY(!posting::arahPemasukan(QStringLiteral(" PEMASUKAN")));

    // Cash or credit: "TUNAI" in any letter case; the blanks around it count where the document
    // is entered and are removed for the stored terms.
    using posting::SpasiTepi;
    // Two expectations per text: blanks counted, then blanks ignored. " TUNAI" is cash only under
    // the second, and "TUNAI2" under neither, since the whole word has to match.
    const struct
    {
        const char *terms;
        bool dihitung, diabaikan;
    } terms[] = {
        {"TUNAI", true, true},   {"tUnAi", true, true}, {" TUNAI", false, true},    {"tunai ", false, true},
        {"TUNAI2", false, false}, {"", false, false},   {"1 Minggu", false, false}, {"KREDIT", false, false},
    };
    for (const auto &t : terms) {
        QCOMPARE(posting::termTunai(QLatin1String(t.terms), SpasiTepi::Dihitung), t.dihitung);
        QCOMPARE(posting::termTunai(QLatin1String(t.terms), SpasiTepi::Diabaikan), t.diabaikan);
    }
}

void TstPosting::nomorHarian()
{
    testing::TestDatabase base;
    const QDate hari(2023, 8, 24);
    // The first draw of a day creates its row and gives 1, the second raises that row and gives 2.
    QCOMPARE(posting::tarikNomorHarian(QStringLiteral("FakturPenjualan"), hari), 1.0);
    QCOMPARE(posting::tarikNomorHarian(QStringLiteral("FakturPenjualan"), hari), 2.0);
    // The next day already has a row whose value is not a number. It counts as 0, so the draw
    // gives 1.
    posting::tambah(QStringLiteral("FakturPenjualan"), {{QStringLiteral("Tanggal"), hari.addDays(1)},
                                                         {QStringLiteral("Nilai"), QStringLiteral("abc")}});
    QCOMPARE(posting::tarikNomorHarian(QStringLiteral("FakturPenjualan"), hari.addDays(1)), 1.0);
    // One row per day: the second draw and the unreadable value were both handled in the existing
    // row, without adding another.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM FakturPenjualan")).toInt(), 2);
}

// A worker thread runs the same postings on its own connection.
void TstPosting::koneksiPekerja()
{
    testing::TestDatabase base;
    barang(QStringLiteral("A"), 100);
    const QString path = base.databasePath();
    QString gagal;
    // The lambda captures the locals by reference, so gagal may be read only after wait() has
    // returned.
    QThread *t = QThread::create([&] {
        const QString nama = QStringLiteral("pekerja");
        try {
            // A Qt SQL connection belongs to the thread that opened it, so the worker opens and
            // closes its own under a separate name.
            QSqlDatabase own = ModKoneksi::bukaKoneksiTerpisah(path, nama);
            db::Transaksi trx(db::Transaksi::Immediate, own);
            // The own connection has to be passed to each posting; left out, the call would fall
            // to the shared connection of the main thread, outside this transaction.
            for (int i = 0; i < 10; ++i)
                posting::gerakkanStok(gerakan(QStringLiteral("A"), posting::Arah::Keluar, 1, posting::Keterangan::Penjualan), own);
            posting::tarikNomorHarian(QStringLiteral("FakturPenjualan"), QDate(2023, 8, 24), own);
            trx.commit();
        } catch (const std::exception &e) {
            // An exception must not leave the thread function, so its text is carried out and
            // compared with an empty string on the main thread, where a failure then shows its
            // reason.
            gagal = QString::fromUtf8(e.what());
        }
        // Stands after the try block so that it runs on success and on failure, and when trx and
        // the own handle have already been destroyed: Qt wants no handle in use when a connection
        // is removed.
        ModKoneksi::tutupKoneksiTerpisah(nama);
    });
    t->start();
    QVERIFY(t->wait(60000));
    delete t;
    QCOMPARE(gagal, QString());
    // Read on the shared connection, so this sees what the worker committed: 100 - 10 x 1 = 90,
    // with one log line for each of the ten movements.
    QCOMPARE(stok(QStringLiteral("A")), QStringLiteral("90"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM KeluarMasuk")).toInt(), 10);
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TstPosting)
#include "tst_posting.moc"
