// The header loader: the "Header" row found by Kode, else by Jenis, into the ten globals.
#include "core/BbFungsi.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace ModVariableGlobal;

namespace {
// The five headers come first and the five footers after, in the order in which diharapkan lists
// its values, so QCOMPARE matches the two lists position by position and names the first global
// that differs.
QStringList globals()
{
    return {strHeader01, strHeader02, strHeader03, strHeader04, strHeader05,
            strFooter01, strFooter02, strFooter03, strFooter04, strFooter05};
}

// Each of the ten columns gets its own value, the prefix followed by the column's number: with
// "kode", Nilai01 holds "kode1" and Nilai11 holds "kode11". The prefix shows which row was loaded,
// and the number shows that no column went to the wrong global.
void tambahHeader(const QString &jenis, const QString &kode, const QString &awalan)
{
    db::Row row{{QStringLiteral("Jenis"), jenis}, {QStringLiteral("Kode"), kode}};
    // Headers sit in Nilai01 to Nilai05 and footers in Nilai11 to Nilai15. The column name is
    // padded to two digits (1 becomes "01"), the value is not.
    for (int i : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        row.append({QStringLiteral("Nilai%1").arg(i, 2, 10, QLatin1Char('0')), QVariant(awalan + QString::number(i))});
    posting::tambah(QStringLiteral("Pengaturan"), row);
}

QStringList diharapkan(const QString &awalan)
{
    QStringList s;
    for (int i : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        s << awalan + QString::number(i);
    return s;
}
} // namespace

class TstBbFungsi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void tanpaBaris();
    void lewatKode();
    void hanyaLewatJenis();
    void kolomKodeTidakAda();
    void nilaiKosongDanBaruDisimpan();
    void tanpaKoneksi();
};

void TstBbFungsi::tanpaBaris()
{
    testing::TestDatabase database;
    // Old values in the first and last of the ten globals: without a "Header" row the loader must
    // empty them, not leave them as they were.
    strHeader01 = QStringLiteral("lama");
    strFooter05 = QStringLiteral("lama");
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("TitleBar")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("Judul")}});
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(globals(), QStringList(10, QString()));
}

void TstBbFungsi::lewatKode()
{
    testing::TestDatabase database;
    // The row marked by Kode wins over an earlier row that carries the kind in Jenis only.
    tambahHeader(QStringLiteral("Header"), QString(), QStringLiteral("jenis"));
    tambahHeader(QStringLiteral("Header"), QStringLiteral("Header"), QStringLiteral("kode"));
    // A second row with the same Kode, to settle duplicates: the one added first is expected.
    tambahHeader(QStringLiteral("Header"), QStringLiteral("Header"), QStringLiteral("kedua"));
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(globals(), diharapkan(QStringLiteral("kode")));
}

void TstBbFungsi::hanyaLewatJenis()
{
    testing::TestDatabase database;
    tambahHeader(QStringLiteral("Header"), QString(), QStringLiteral("j"));
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(globals(), diharapkan(QStringLiteral("j")));
}

void TstBbFungsi::kolomKodeTidakAda()
{
    // The table is made by the test itself, without Kode and with only two of the ten value
    // columns. The lookup must then fall back to Jenis, and a column that does not exist must read
    // as empty instead of failing the whole load.
    testing::TestDatabase database(false);
    db::execute(QStringLiteral("CREATE TABLE Pengaturan (Jenis text, Nilai01 text, Nilai11 text)"));
    db::execute(QStringLiteral("INSERT INTO Pengaturan VALUES ('Header', 'Toko Maju', 'Terima kasih')"));
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(strHeader01, QStringLiteral("Toko Maju"));
    QCOMPARE(strFooter01, QStringLiteral("Terima kasih"));
    QCOMPARE(strHeader02, QString());
}

void TstBbFungsi::nilaiKosongDanBaruDisimpan()
{
    testing::TestDatabase database;
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                              {QStringLiteral("Kode"), QStringLiteral("Header")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("Toko Lama")}});
    // A left-over value for a column the row does not fill: the load must overwrite it with an
    // empty string.
    strHeader02 = QStringLiteral("sisa");
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(strHeader01, QStringLiteral("Toko Lama"));
    QCOMPARE(strHeader02, QString());
    // Saving new lines and loading again shows them without a restart.
    posting::ubah(QStringLiteral("Pengaturan"), {{QStringLiteral("Nilai01"), QStringLiteral("Toko Baru")}},
               QStringLiteral("Jenis = ?"), {QStringLiteral("Header")});
    BbFungsi::BacaHeaderFooter();
    QCOMPARE(strHeader01, QStringLiteral("Toko Baru"));
}

void TstBbFungsi::tanpaKoneksi()
{
    ModKoneksi::TutupKoneksi();
    strHeader01 = QStringLiteral("lama");
    // A table that cannot be read is said to be so, not taken for a shop without a header.
    QVERIFY_THROWS_EXCEPTION(db::DbError, BbFungsi::BacaHeaderFooter());
    // The exception must not leave the old header behind: "lama" is gone although nothing could be
    // read.
    QCOMPARE(globals(), QStringList(10, QString()));
}

QTEST_GUILESS_MAIN(TstBbFungsi)
#include "tst_bbfungsi.moc"
