// The shop settings rows: the first save adds the row, later saves change it in place, readers
// give the shop's defaults while a row is missing, and the permission texts compare trimmed and
// without regard to letter case. Also the workstation's cash-drawer settings.
#include "common/CahDrawer.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "core/PengaturanToko.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <cmath>
#include <limits>

using PengaturanToko::Izin;

namespace {

// Counts the rows of one kind straight from the table, past PengaturanToko, so a save is checked
// by what it left behind and not by its own reader.
qint64 jumlahBaris(const QString &jenis)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM Pengaturan WHERE Jenis = ?"), {jenis}).toLongLong();
}

// The column name is joined into the SQL because a placeholder can only stand for a value, so pass
// only literals from this file. With several rows of a kind, the order by rowid puts the earliest
// first. The result stays a QVariant so that a caller can tell a NULL from an empty text.
QVariant nilai(const QString &jenis, const QString &kolom)
{
    return db::scalar(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM Pengaturan WHERE Jenis = ? ORDER BY rowid"),
                      {jenis});
}

// Builds the six texts in the order the save takes them. The permissions are numbered from 1 and
// the array from 0, so slot 3 holds the text of permission 4, TanggalPenjualan, which is stored in
// Nilai04.
std::array<QString, 6> teksBoleh()
{
    std::array<QString, 6> t;
    for (int i = 0; i < 6; ++i)
        t[i] = PengaturanToko::teksBoleh(Izin(i + 1));
    return t;
}

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the test of the same
// name. Most tests save through PengaturanToko and then look both at the raw table and at what the
// readers return, so an error in one is not hidden by the same error in the other.
class TstPengaturanToko : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row
    // starts with globals left by the one before.
    void init() { testing::resetGlobals(); }

    void readersGiveDefaultsWithoutRows();
    void rubahTanggalHargaAddedOnceThenUpdated();
    void permissionCompare_data();
    void permissionCompare();
    void headerAddedOnceKeepsBlanksAndFifthLines();
    void headerLineLongerThanColumnRefused();
    void roundingStoresLeadingNumber_data();
    void roundingStoresLeadingNumber();
    void negativeRoundingRefused();
    void roundingAmount_data();
    void roundingAmount();
    void onlyFirstRowOfKindCounts();
    void failedWriteLeavesNoRow();
    void unreadableTableIsNotAMissingRow();
    void cashDrawerSettings();
};

void TstPengaturanToko::readersGiveDefaultsWithoutRows()
{
    // Not named again, but it must live until the function ends, because the calls below work on
    // the database it sets up.
    testing::TestDatabase base;
    // A new shop may change what the settings window shows it may: every permission's box
    // shows its granting text while no row exists.
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(PengaturanToko::diizinkan(Izin(i)));
        // The nullopt stands for a missing row: teksTampil works on the row it is handed, while
        // diizinkan takes only the permission and looks the row up itself.
        QCOMPARE(PengaturanToko::teksTampil(Izin(i), std::nullopt), PengaturanToko::teksBoleh(Izin(i)));
    }
    const PengaturanToko::HeaderFooter hf = PengaturanToko::headerFooter();
    for (int i = 0; i < 5; ++i) {
        QVERIFY(hf.header[i].isEmpty());
        QVERIFY(hf.footer[i].isEmpty());
    }
    QCOMPARE(PengaturanToko::satuanPembulatan(), 0.0);
    QVERIFY(!PengaturanToko::baris(PengaturanToko::JenisHeader).has_value());

    // A row whose values were never written reads like a missing one.
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("PembulatanPenjualan")}});
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")}});
    // The row now exists but its Nilai01 is NULL, which has to give the same 0 as no row at all.
    QCOMPARE(PengaturanToko::satuanPembulatan(), 0.0);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(PengaturanToko::diizinkan(Izin(i)));
    // An empty value is no longer the box's first text: the window shows it empty, and it denies.
    posting::ubah(QStringLiteral("Pengaturan"), {{QStringLiteral("Nilai04"), QStringLiteral("")}},
                  QStringLiteral("Jenis = ?"), {QStringLiteral("RubahTanggalHarga")});
    // Read only after the update, since teksTampil judges this copy and an earlier one would still
    // hold the NULL.
    const std::optional<QVariantList> b = PengaturanToko::baris(PengaturanToko::JenisRubahTanggalHarga);
    QCOMPARE(PengaturanToko::teksTampil(Izin::TanggalPenjualan, b), QString());
    QVERIFY(!PengaturanToko::diizinkan(Izin::TanggalPenjualan));
    // Only Nilai04 was emptied. Nilai05 is still NULL and so still grants, which shows that each
    // permission is judged by its own column.
    QVERIFY(PengaturanToko::diizinkan(Izin::HargaPenjualan));
}

void TstPengaturanToko::rubahTanggalHargaAddedOnceThenUpdated()
{
    testing::TestDatabase base;
    std::array<QString, 6> teks = teksBoleh();
    // The blanks around the text are there to show that the save trims: the stored value compared
    // below has none.
    teks[3] = QStringLiteral("  TANGGAL PENJUALAN TIDAK BISA DIRUBAH  ");
    PengaturanToko::simpanRubahTanggalHarga(teks);
    QCOMPARE(jumlahBaris(QStringLiteral("RubahTanggalHarga")), 1);
    QCOMPARE(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai04")).toString(),
             QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH"));
    QCOMPARE(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai02")).toString(),
             QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH"));
    // Six texts fill Nilai01 to Nilai06, and the save leaves the next column untouched.
    QVERIFY(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai07")).isNull());
    // The purchase entry allows all three; the till allows price and discount, not the date.
    QVERIFY(PengaturanToko::diizinkan(Izin::TanggalPembelian));
    QVERIFY(PengaturanToko::diizinkan(Izin::HargaPembelian));
    QVERIFY(PengaturanToko::diizinkan(Izin::DiskonPembelian));
    QVERIFY(!PengaturanToko::diizinkan(Izin::TanggalPenjualan));
    QVERIFY(PengaturanToko::diizinkan(Izin::HargaPenjualan));
    QVERIFY(PengaturanToko::diizinkan(Izin::DiskonPenjualan));

    // Turns one permission from denied to granted and another the other way, so the second save
    // must overwrite in both directions while the row count stays at 1.
    teks[3] = PengaturanToko::teksBoleh(Izin::TanggalPenjualan);
    teks[0] = PengaturanToko::teksTidakBoleh(Izin::TanggalPembelian);
    PengaturanToko::simpanRubahTanggalHarga(teks);
    QCOMPARE(jumlahBaris(QStringLiteral("RubahTanggalHarga")), 1);
    QVERIFY(PengaturanToko::diizinkan(Izin::TanggalPenjualan));
    QVERIFY(!PengaturanToko::diizinkan(Izin::TanggalPembelian));
}

void TstPengaturanToko::permissionCompare_data()
{
    // The column is a QVariant and not a QString so that a row can also carry a NULL, which
    // grants, unlike an empty text, which denies.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("granted");
    QTest::newRow("granting text") << QVariant(QStringLiteral("HARGA PENJUALAN BISA DIRUBAH")) << true;
    QTest::newRow("lower case") << QVariant(QStringLiteral("harga penjualan bisa dirubah")) << true;
    QTest::newRow("blanks around") << QVariant(QStringLiteral("   Harga Penjualan Bisa Dirubah ")) << true;
    QTest::newRow("denying text") << QVariant(QStringLiteral("HARGA PENJUALAN TIDAK BISA DIRUBAH")) << false;
    QTest::newRow("one letter differs") << QVariant(QStringLiteral("HARGA PENJUALAN BISA DIUBAH")) << false;
    QTest::newRow("inner blank doubled") << QVariant(QStringLiteral("HARGA  PENJUALAN BISA DIRUBAH")) << false;
    QTest::newRow("tab is not a blank") << QVariant(QStringLiteral("\tHARGA PENJUALAN BISA DIRUBAH")) << false;
    QTest::newRow("empty") << QVariant(QString()) << false;
    QTest::newRow("null: the box's first text") << QVariant() << true;
}

void TstPengaturanToko::permissionCompare()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, granted);
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("Pengaturan"),
               {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")}, {QStringLiteral("Nilai05"), stored}});
    // HargaPenjualan is permission 5, hence Nilai05 above. The same value is judged twice, once
    // read back from the table and once handed over directly, and both ways must agree.
    QCOMPARE(PengaturanToko::diizinkan(Izin::HargaPenjualan), granted);
    QCOMPARE(PengaturanToko::izinDariTeks(Izin::HargaPenjualan, stored), granted);
}

void TstPengaturanToko::headerAddedOnceKeepsBlanksAndFifthLines()
{
    testing::TestDatabase base;
    // The save takes four header and four footer lines, while the reader returns five of each. The
    // blanks around the shop name must survive, unlike those around the permission texts.
    PengaturanToko::simpanHeaderFooter({QStringLiteral("  TOKO MAJU  "), QStringLiteral("Jl. Merdeka 1"), QString(), QString()},
                                       {QStringLiteral("Terima kasih"), QString(), QString(), QString()});
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 1);
    QCOMPARE(nilai(QStringLiteral("Header"), QStringLiteral("Kode")).toString(), QStringLiteral("Header"));
    // A fifth line put there by other means stays through later saves.
    db::execute(QStringLiteral("UPDATE Pengaturan SET Nilai05 = 'baris lima', Nilai15 = 'kaki lima' WHERE Jenis = 'Header'"));

    // The second header line goes from an address to empty, so the save must write empty lines
    // too; skipping them would leave the old address in place.
    PengaturanToko::simpanHeaderFooter({QStringLiteral("  TOKO MAJU JAYA"), QString(), QString(), QStringLiteral("Telp 1")},
                                       {QStringLiteral("Terima kasih"), QStringLiteral("x"), QString(), QString()});
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 1);
    const PengaturanToko::HeaderFooter hf = PengaturanToko::headerFooter();
    QCOMPARE(hf.header[0], QStringLiteral("  TOKO MAJU JAYA"));
    QCOMPARE(hf.header[1], QString());
    QCOMPARE(hf.header[3], QStringLiteral("Telp 1"));
    QCOMPARE(hf.header[4], QStringLiteral("baris lima"));
    QCOMPARE(hf.footer[1], QStringLiteral("x"));
    QCOMPARE(hf.footer[4], QStringLiteral("kaki lima"));
}

void TstPengaturanToko::headerLineLongerThanColumnRefused()
{
    testing::TestDatabase base;
    // One character over the limit of 250. It is placed in the third footer line, with a valid
    // first header line, to show that one bad line refuses the whole save before a row is added.
    const QString panjang(251, u'a');
    QVERIFY_THROWS_EXCEPTION(PengaturanToko::Ditolak,
                             PengaturanToko::simpanHeaderFooter({QStringLiteral("TOKO"), QString(), QString(), QString()},
                                                                {QString(), QString(), panjang, QString()}));
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 0);
    PengaturanToko::simpanHeaderFooter({QString(250, u'b'), QString(), QString(), QString()}, {});
    QCOMPARE(PengaturanToko::headerFooter().header[0].size(), 250);
}

void TstPengaturanToko::roundingStoresLeadingNumber_data()
{
    // The stored text is the number written anew, not the text as typed: 12.50 becomes 12.5, and
    // blanks between digits are dropped before the number ends at the first character that does
    // not fit.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "500" << "500";
    QTest::newRow("thousands comma ends the number") << "1,000" << "1";
    QTest::newRow("no number") << "abc" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("blanks between digits") << " 2 500 " << "2500";
    QTest::newRow("decimal point") << "12.50" << "12.5";
    QTest::newRow("trailing text") << "100 rupiah" << "100";
}

void TstPengaturanToko::roundingStoresLeadingNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    testing::TestDatabase base;
    // Saving 250 first makes the typed value go through an update. Without it, the rows expecting
    // 0 could pass on the reader's default for a missing row although nothing was written.
    PengaturanToko::simpanPembulatanPenjualan(QStringLiteral("250"));
    PengaturanToko::simpanPembulatanPenjualan(typed);
    QCOMPARE(jumlahBaris(QStringLiteral("PembulatanPenjualan")), 1);
    QCOMPARE(nilai(QStringLiteral("PembulatanPenjualan"), QStringLiteral("Nilai01")).toString(), stored);
    QCOMPARE(PengaturanToko::satuanPembulatan(), stored.toDouble());
}

void TstPengaturanToko::negativeRoundingRefused()
{
    testing::TestDatabase base;
    QVERIFY_THROWS_EXCEPTION(PengaturanToko::Ditolak, PengaturanToko::simpanPembulatanPenjualan(QStringLiteral("-500")));
    QCOMPARE(jumlahBaris(QStringLiteral("PembulatanPenjualan")), 0);
    PengaturanToko::simpanPembulatanPenjualan(QStringLiteral("500"));
    // Blanks are skipped here as well, so this reads as -1 and is refused. The 500 saved before it
    // must remain.
    QVERIFY_THROWS_EXCEPTION(PengaturanToko::Ditolak, PengaturanToko::simpanPembulatanPenjualan(QStringLiteral(" - 1")));
    QCOMPARE(PengaturanToko::satuanPembulatan(), 500.0);
}

// The result is the amount to add, not the rounded total: 36108 with unit 500 goes up to 36500,
// which gives 392.
void TstPengaturanToko::roundingAmount_data()
{
    QTest::addColumn<double>("subtotal");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("rounding");
    QTest::newRow("up to the next 500") << 36108.0 << 500.0 << 392.0;
    QTest::newRow("already a multiple") << 36500.0 << 500.0 << 0.0;
    QTest::newRow("unit 100") << 12345.0 << 100.0 << 55.0;
    QTest::newRow("no unit") << 12345.0 << 0.0 << 0.0;
    QTest::newRow("negative unit stored by other means") << 12345.0 << -500.0 << 0.0;
    QTest::newRow("negative subtotal") << -120.0 << 100.0 << 0.0;
    // 100.5 first becomes 100, the even neighbour, which is already a multiple of 100, so nothing
    // is added. Rounding up from 100.5 itself would give 99.5.
    QTest::newRow("subtotal rounded half to even first") << 100.5 << 100.0 << 0.0;
    QTest::newRow("beyond 32 bits") << 3.0e9 << 500.0 << 0.0;
    QTest::newRow("subtotal beyond the range") << std::numeric_limits<double>::infinity() << 500.0 << 0.0;
    QTest::newRow("subtotal no number") << std::nan("") << 500.0 << 0.0;
}

void TstPengaturanToko::roundingAmount()
{
    QFETCH(double, subtotal);
    QFETCH(double, unit);
    QFETCH(double, rounding);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the rows
    // expecting 0.0 need an exact zero.
    QCOMPARE(PengaturanToko::pembulatan(subtotal, unit), rounding);
}

void TstPengaturanToko::onlyFirstRowOfKindCounts()
{
    testing::TestDatabase base;
    // Both rows are inserted directly, because the save changes an existing row and would never
    // add a second one of the same kind.
    posting::tambah(QStringLiteral("Pengaturan"),
               {{QStringLiteral("Jenis"), QStringLiteral("PembulatanPenjualan")}, {QStringLiteral("Nilai01"), QStringLiteral("100")}});
    posting::tambah(QStringLiteral("Pengaturan"),
               {{QStringLiteral("Jenis"), QStringLiteral("PembulatanPenjualan")}, {QStringLiteral("Nilai01"), QStringLiteral("900")}});
    QCOMPARE(PengaturanToko::satuanPembulatan(), 100.0);
    PengaturanToko::simpanPembulatanPenjualan(QStringLiteral("200"));
    QCOMPARE(jumlahBaris(QStringLiteral("PembulatanPenjualan")), 2);
    // The inner query fixes the row order before the values are joined. 200/900 shows that the
    // save changed the row the reader uses and left the later one alone.
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(Nilai01, '/') FROM (SELECT Nilai01 FROM Pengaturan "
                                       "WHERE Jenis = 'PembulatanPenjualan' ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("200/900"));
}

void TstPengaturanToko::failedWriteLeavesNoRow()
{
    testing::TestDatabase base;
    // The trigger stops updates but lets inserts through, so the save fails only after its new row
    // is in. RAISE(ABORT) undoes just the failing statement, so the insert disappears only if the
    // save rolls it back itself.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON Pengaturan BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PengaturanToko::simpanPembulatanPenjualan(QStringLiteral("500")));
    // The row added for the kind went with the failed write: no empty row is left behind.
    QCOMPARE(jumlahBaris(QStringLiteral("PembulatanPenjualan")), 0);
}

void TstPengaturanToko::unreadableTableIsNotAMissingRow()
{
    testing::TestDatabase base;
    // With the table renamed, every query on it fails. Taking such a failure for a missing row
    // would grant every permission and turn rounding off, so the error has to reach the caller.
    db::execute(QStringLiteral("ALTER TABLE Pengaturan RENAME TO PengaturanLama"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PengaturanToko::simpanHeaderFooter({}, {}));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PengaturanToko::diizinkan(Izin::TanggalPembelian));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PengaturanToko::satuanPembulatan());
    QVERIFY_THROWS_EXCEPTION(db::DbError, PengaturanToko::headerFooterTersimpan());
}

void TstPengaturanToko::cashDrawerSettings()
{
    // No test database is set up here: the drawer settings need only a program folder, and a
    // temporary one keeps the test away from real settings.
    testing::TempProgramFolder folder;
    namespace L = PengaturanToko::LaciKas;
    // Nothing stored: the window shows "NO" in both boxes, the kicks use their default pulse.
    QCOMPARE(L::portTampil(), QStringLiteral("NO"));
    QCOMPARE(L::kodeTampil(), QStringLiteral("NO"));
    // The window shows NO while the drawer code already returns a usable pulse, so the text
    // displayed and the code sent are two separate defaults.
    QCOMPARE(CahDrawer::KodeTersimpan(), QStringLiteral("27,112,0,25,250"));
    QVERIFY(L::simpan(QStringLiteral(" lpt1 "), QStringLiteral("27,112,0,50,250 ")));
    QCOMPARE(L::portTampil(), QStringLiteral("LPT1"));
    // Reads through CahDrawer what LaciKas saved, so both must use the same stored entry, with the
    // port trimmed and upper-cased and the code trimmed.
    QCOMPARE(CahDrawer::PortTersimpan(), QStringLiteral("LPT1"));
    QCOMPARE(CahDrawer::KodeTersimpan(), QStringLiteral("27,112,0,50,250"));
    // A name the port list lacks is stored as typed, upper-cased.
    QVERIFY(L::simpan(QStringLiteral("\\\\kasir\\struk"), QStringLiteral("no")));
    QCOMPARE(L::portTampil(), QStringLiteral("\\\\KASIR\\STRUK"));
    QCOMPARE(L::kodeTampil(), QStringLiteral("NO"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below has to
// stay, since the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstPengaturanToko)
#include "tst_pengaturantoko.moc"
