// The payables and receivables lists without windows: what a fill lists (the period, the
// status, the party), its cells, due colours around today, the three totals, and the search.
#include "debts/DaftarHutang.h"

#include "DataHutang.h"
#include "support/TestSupport.h"

#include <QtTest>

using DaftarHutang::Sisi;

namespace {

// Today is handed to the calls as an argument, so the due colours do not depend on the clock. It
// lies after the period, which keeps the choice by date apart from the colour.
const QDate Hari(2024, 3, 7);
const QDate Mulai(2024, 3, 1);
const QDate Sampai(2024, 3, 5);

// The invoice numbers of the rows in their given order, so comparing them checks the sorting as
// well as the choice.
QStringList faktur(const QList<DaftarHutang::Baris> &rows)
{
    QStringList f;
    for (const DaftarHutang::Baris &b : rows)
        f << b.sel.at(DaftarHutang::KolFaktur);
    return f;
}

// A debt due on 14 March, a week after the fixed today, and so not yet due. Fields not set here
// keep the defaults of uji::Debt, which the expected cells show as party S1, "Sumber Jaya", remark
// "ket" and operator "ani".
uji::Debt debt(const QString &faktur, const QVariant &tanggal)
{
    uji::Debt d;
    d.faktur = faktur;
    d.tanggal = tanggal;
    d.jatuhTempo = Hari.addDays(7);
    return d;
}

} // namespace

// Tests the list against a real database: each test opens its own, stores debts or parties, then
// calls the list functions and compares plain values. The tables of cases come from the _data
// slots, whose column names and types must match the QFETCH lines.
class TstDaftarHutang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and before each row of its data, so no global state
    // carries over from one case to the next.
    void init() { testing::resetGlobals(); }
    void isiMemilih_data();
    void isiMemilih();
    void selDanWarna();
    void total_data();
    void total();
    void cari_data();
    void cari();
    void pihak();
};

// Which debts a fill lists, on both sides, for the range 1 to 5 March.
void TstDaftarHutang::isiMemilih_data()
{
    QTest::addColumn<bool>("piutang");
    QTest::addColumn<QString>("pihak");
    QTest::addColumn<QDate>("mulai");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QStringList>("hasil");
    // The numbers sort as text, which puts F10 before F2 because "1" comes before "2".
    const QStringList semua{"F1", "F10", "F2", "F3", "F9"};
    // The same cases run for both sides; the prefix keeps their row names apart.
    for (const bool piutang : {false, true}) {
        const char *s = piutang ? "receivables: " : "payables: ";
        QTest::newRow(QByteArray(s).append("SEMUA, in number order as text").constData())
            << piutang << "SEMUA" << Mulai << Sampai << semua;
        QTest::newRow(QByteArray(s).append("semua in any case, blanks around").constData())
            << piutang << "  Semua " << Mulai << Sampai << semua;
        QTest::newRow(QByteArray(s).append("one party, its code exactly").constData())
            << piutang << "S2" << Mulai << Sampai << QStringList{"F3"};
        // Blanks are ignored around "SEMUA" but not around a party's code: "S2 " finds nothing
        // although S2 has F3.
        QTest::newRow(QByteArray(s).append("a code with a blank is that code").constData())
            << piutang << "S2 " << Mulai << Sampai << QStringList{};
        QTest::newRow(QByteArray(s).append("a code nobody has").constData())
            << piutang << "XX" << Mulai << Sampai << QStringList{};
        // A reversed period lists nothing; the two dates are not swapped.
        QTest::newRow(QByteArray(s).append("first day after the last").constData())
            << piutang << "SEMUA" << Sampai << Mulai << QStringList{};
        // Both ends belong to the period, so a period of one day still lists the debts dated that
        // day at midnight.
        QTest::newRow(QByteArray(s).append("one day, the first").constData())
            << piutang << "SEMUA" << Mulai << Mulai << QStringList{"F1", "F2"};
    }
}

void TstDaftarHutang::isiMemilih()
{
    QFETCH(bool, piutang);
    QFETCH(QString, pihak);
    QFETCH(QDate, mulai);
    QFETCH(QDate, sampai);
    QFETCH(QStringList, hasil);
    // Must exist before the first insert. The expected lists hold only if each data row starts
    // without the debts of the one before.
    testing::TestDatabase base;
    // Stores the debt on the side under test, which has to match the Sisi passed to the fill
    // below.
    const auto tambah = [&](uji::Debt d) { uji::tambahDebt(d, piutang); };
    // The debts go in as F9, F10, F2, F1, F3 and come out as F1, F10, F2, F3, F9, so the order is
    // the fill's own and not that of storage.
    tambah(debt("F9", QDateTime(Sampai, QTime(0, 0))));                // the last day at midnight
    tambah(debt("F10", QDateTime(Mulai.addDays(2), QTime(0, 0))));
    tambah(debt("F2", QDateTime(Mulai, QTime(0, 0))));                 // the first day
    tambah(debt("F1", QDateTime(Mulai, QTime(0, 0))));
    uji::Debt lain = debt("F3", QDateTime(Mulai.addDays(1), QTime(0, 0)));
    lain.kode = QStringLiteral("S2");
    tambah(lain);
    // The period ends at midnight at the start of its last day: 5 March 00:00 is still in, 5 March
    // 09:30 is past it.
    tambah(debt("L1", QDateTime(Sampai, QTime(9, 30))));               // later on the last day: outside
    tambah(debt("L2", QDateTime(Mulai.addDays(-1), QTime(0, 0))));     // before the first day
    // Its date and party match those of F1 and F2, so the status alone keeps it out of the list.
    uji::Debt lunas = debt("L3", QDateTime(Mulai, QTime(0, 0)));
    lunas.status = QStringLiteral("LUNAS");                             // settled, any case
    tambah(lunas);
    const DaftarHutang::Isi isi =
        DaftarHutang::isi(piutang ? Sisi::Piutang : Sisi::Hutang, mulai, sampai, pihak, Hari);
    QCOMPARE(faktur(isi.baris), hasil);
    // The first cell counts the listed rows from 1; it is neither the record's id nor part of the
    // invoice number.
    for (int i = 0; i < isi.baris.size(); ++i)
        QCOMPARE(isi.baris.at(i).sel.at(DaftarHutang::KolNo), QString::number(i + 1));
}

// The thirteen cells as stored or formatted; an empty value leaves its cell empty; the row is
// red when due today or earlier; another status than "Lunas" is listed.
void TstDaftarHutang::selDanWarna()
{
    testing::TestDatabase base;
    // Debt A covers formatting: 1234567.4 shows as 1,234,567, 1000.5 as 1,000 and -50000 as
    // -50,000.
    uji::Debt a = debt("A", QDateTime(Mulai, QTime(0, 0)));
    a.jatuhTempo = QDateTime(Hari, QTime(0, 0));
    a.awal = QStringLiteral("1234567.4");
    a.dibayar = QStringLiteral("1000.5");
    a.sisa = QStringLiteral("-50000");
    a.status = QStringLiteral("Sebagian");
    // The id is kept to check that a row carries the id of its stored record, which its position
    // in the list would not tell.
    const qint64 idA = uji::tambahDebt(a);
    // Debt B holds nulls. Its null status must still count as open: in SQL a plain "not equal"
    // comparison with null is not true and would drop the row.
    uji::Debt b = debt("B", QDateTime(Mulai, QTime(0, 0)));
    b.jatuhTempo = QDateTime(Hari.addDays(-1), QTime(0, 0));
    b.dibayar = QVariant();
    b.keterangan = QVariant();
    b.status = QVariant();
    uji::tambahDebt(b);
    uji::Debt c = debt("C", QDateTime(Mulai, QTime(0, 0)));
    c.jatuhTempo = QDateTime(Hari.addDays(1), QTime(0, 0));
    // An amount stored as empty text also shows as an empty cell and not as "0".
    c.awal = QString();
    uji::tambahDebt(c);

    const DaftarHutang::Isi isi = DaftarHutang::isi(Sisi::Hutang, Mulai, Sampai, QStringLiteral("SEMUA"), Hari);
    QCOMPARE(isi.baris.size(), 3);
    QCOMPARE(isi.baris.at(0).id, idA);
    QCOMPARE(isi.baris.at(0).sel,
             (QStringList{"1", "A", "01-03-2024", "1 Minggu", "07-03-2024", "S1", "Sumber Jaya", "1,234,567", "1,000",
                          "-50,000", "ket", "ani", "Sebagian"}));
    QCOMPARE(isi.baris.at(1).sel,
             (QStringList{"2", "B", "01-03-2024", "1 Minggu", "06-03-2024", "S1", "Sumber Jaya", "1,000", "", "1,000",
                          "", "ani", ""}));
    QCOMPARE(isi.baris.at(2).sel.at(DaftarHutang::KolAwal), QString());
    // Due today and yesterday: red; tomorrow: black.
    QCOMPARE(isi.baris.at(0).jatuhTempo, true);
    QCOMPARE(isi.baris.at(1).jatuhTempo, true);
    QCOMPARE(isi.baris.at(2).jatuhTempo, false);

    // Two of the column titles name the side, so each is checked for one side.
    QCOMPARE(DaftarHutang::kolom(Sisi::Piutang).at(DaftarHutang::KolKode).first, QStringLiteral("Kode Pelanggan"));
    QCOMPARE(DaftarHutang::kolom(Sisi::Hutang).at(DaftarHutang::KolSisa).first, QStringLiteral("Sisa Hutang"));
}

void TstDaftarHutang::total_data()
{
    // The three lists are read in step: index i of each describes one debt, so they need the same
    // length within a row.
    QTest::addColumn<QStringList>("awal");
    QTest::addColumn<QStringList>("dibayar");
    QTest::addColumn<QStringList>("sisa");
    QTest::addColumn<QStringList>("teks");
    // Without debts the totals read "0" and are not left empty.
    QTest::newRow("no row") << QStringList{} << QStringList{} << QStringList{} << QStringList{"0", "0", "0"};
    // The first two totals keep fractions until they are shown, so 2.5 + 2.5 gives 5. The
    // remainder is rounded after each addition: 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes 4.
    QTest::newRow("halves go to even at each addition")
        << QStringList{"2.5", "2.5"} << QStringList{"0", "0"} << QStringList{"2.5", "2.5"}
        << QStringList{"5", "0", "4"};
    // Paid adds up to 1.5 and shows as 2, the even neighbour. The remainder goes from 0.5 to 0 at
    // each of the three steps and ends at 0.
    QTest::newRow("three halves") << QStringList{"1", "1", "1"} << QStringList{"0.5", "0.5", "0.5"}
                                  << QStringList{"0.5", "0.5", "0.5"} << QStringList{"3", "2", "0"};
    // A text that is no number counts as zero and does not stop the sum. The fractions then round
    // to the nearest: 250.4 to 250 and 1249.6 to 1,250.
    QTest::newRow("empty and junk add nothing")
        << QStringList{"", "abc", "1500"} << QStringList{"", "", "250.4"} << QStringList{"", "x", "1249.6"}
        << QStringList{"1,500", "250", "1,250"};
    QTest::newRow("negative remainders") << QStringList{"100", "100"} << QStringList{"150", "0"}
                                         << QStringList{"-50", "100"} << QStringList{"200", "150", "50"};
    // The sum of 4,000,000,000 is above 2,147,483,647, the largest signed 32-bit value.
    QTest::newRow("past 32 bits") << QStringList{"2000000000", "2000000000"} << QStringList{"0", "0"}
                                  << QStringList{"2000000000", "2000000000"}
                                  << QStringList{"4,000,000,000", "0", "4,000,000,000"};
    // A remaining total held in 64 bits dropped 1e23 and showed "25,000" here; 25000 is below
    // what a sum of that size can hold.
    QTest::newRow("past 64 bits: 1e23 and 25000") << QStringList{"1e23", "25000"} << QStringList{"0", "0"}
                                                  << QStringList{"1e23", "25000"}
                                                  << QStringList{"100,000,000,000,000,000,000,000", "0",
                                                                 "100,000,000,000,000,000,000,000"};
    // The exact sum is 19,223,372,036,854,775,808. It is shown with 15 significant digits, so the
    // tail turns into 800,000.
    QTest::newRow("past 64 bits, then small amounts count") << QStringList{"0", "0"} << QStringList{"0", "0"}
                                                            << QStringList{"9223372036854775807", "1e19"}
                                                            << QStringList{"0", "0", "19,223,372,036,854,800,000"};
    // A double cannot hold 1e23 exactly; the rounding to 15 digits gives the clean row of zeros.
    QTest::newRow("1e23 alone") << QStringList{"1e23"} << QStringList{"1e23"} << QStringList{"1e23"}
                                << QStringList{"100,000,000,000,000,000,000,000", "100,000,000,000,000,000,000,000",
                                               "100,000,000,000,000,000,000,000"};
    // The same holds below the lowest signed 64-bit value, about -9.2e18, with the sign kept.
    QTest::newRow("past 64 bits below zero") << QStringList{"0"} << QStringList{"0"} << QStringList{"-1e20"}
                                             << QStringList{"0", "0", "-100,000,000,000,000,000,000"};
}

void TstDaftarHutang::total()
{
    QFETCH(QStringList, awal);
    QFETCH(QStringList, dibayar);
    QFETCH(QStringList, sisa);
    QFETCH(QStringList, teks);
    testing::TestDatabase base;
    for (int i = 0; i < awal.size(); ++i) {
        // The numbers F0, F1, F2 sort in the order of the lists, so the additions run in that
        // order, which matters where each step rounds.
        uji::Debt d = debt(QStringLiteral("F%1").arg(i), QDateTime(Mulai, QTime(0, 0)));
        d.awal = awal.at(i);
        d.dibayar = dibayar.at(i);
        d.sisa = sisa.at(i);
        uji::tambahDebt(d, true);
    }
    // The totals come from the same fill that lists the rows, not from a separate call.
    const DaftarHutang::Total t = DaftarHutang::isi(Sisi::Piutang, Mulai, Sampai, QStringLiteral("SEMUA"), Hari).total;
    QCOMPARE((QStringList{t.teksAwal(), t.teksDibayar(), t.teksSisa()}), teks);
}

// The search: number, party code, party name and remark joined, as typed, in the range,
// open debts of every party.
void TstDaftarHutang::cari_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QStringList>("hasil");
    // The hits come in the order the debts were stored, B-7 before A-12, unlike the fill, which
    // sorts by number.
    QTest::newRow("empty: every open debt in range, table order") << "" << QStringList{"B-7", "A-12", "C%1", "D_2"};
    // The fields are joined with nothing between them: B-7 is searched as "B-7S1Sumber Jayaket",
    // which contains "7S1".
    QTest::newRow("across number and code") << "7S1" << QStringList{"B-7"};
    // D_2 has the same name but no remark, so its joined text ends at "Jaya".
    QTest::newRow("across name and remark") << "Jayaket" << QStringList{"B-7", "A-12"};
    QTest::newRow("letter case ignored") << "SUMBER" << QStringList{"B-7", "A-12", "D_2"};
    QTest::newRow("another party's code") << "S9" << QStringList{"C%1"};
    QTest::newRow("a trailing blank is searched for") << "Sumber " << QStringList{"B-7", "A-12", "D_2"};
    // After "Jaya" comes the remark "ket" at once, or nothing at all, so no joined text has a
    // blank there.
    QTest::newRow("blank at the end of the name: none follows") << "Jaya " << QStringList{};
    // The typed % stands for any run of characters, here the "1" in "C%1S9". Taken literally,
    // "C%S9" would find nothing.
    QTest::newRow("a typed % keeps its meaning") << "C%S9" << QStringList{"C%1"};
    // The typed _ stands for any one character, here the hyphen of B-7.
    QTest::newRow("a typed _ keeps its meaning") << "B_7" << QStringList{"B-7"};
    QTest::newRow("a quote is a character") << "O'Neil" << QStringList{"C%1"};
    QTest::newRow("only in a settled debt") << "LUNASKU" << QStringList{};
    QTest::newRow("only outside the range") << "LUAR" << QStringList{};
    // A null remark must be joined as empty text; in standard SQL, joining with null makes the
    // whole text null and the debt could not be found.
    QTest::newRow("empty remark still found by the number") << "D_2" << QStringList{"D_2"};
}

void TstDaftarHutang::cari()
{
    QFETCH(QString, teks);
    QFETCH(QStringList, hasil);
    testing::TestDatabase base;
    const QDateTime t(Mulai, QTime(0, 0));
    uji::tambahDebt(debt("B-7", t));
    uji::tambahDebt(debt("A-12", t));
    // The only debt of another party, with a quote in the name and a % in the number.
    uji::Debt c = debt("C%1", t);
    c.kode = QStringLiteral("S9");
    c.nama = QStringLiteral("O'Neil");
    uji::tambahDebt(c);
    uji::Debt d = debt("D_2", t);
    d.keterangan = QVariant();
    uji::tambahDebt(d);
    // E and G carry remarks that no other debt has, so a hit on either word could only come from a
    // settled debt or from one outside the period.
    uji::Debt lunas = debt("E", t);
    lunas.keterangan = QStringLiteral("LUNASKU");
    lunas.status = QStringLiteral("Lunas");
    uji::tambahDebt(lunas);
    // Midnight of 6 March, one day past the end of the period.
    uji::Debt luar = debt("G", QDateTime(Sampai.addDays(1), QTime(0, 0)));
    luar.keterangan = QStringLiteral("LUAR");
    uji::tambahDebt(luar);
    QCOMPARE(faktur(DaftarHutang::cari(Sisi::Hutang, Mulai, Sampai, teks, Hari)), hasil);
}

// The party selector's choices and a party's details by its code trimmed.
void TstDaftarHutang::pihak()
{
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S2")},
                                                      {QStringLiteral("Nama"), QStringLiteral("Dua")},
                                                      {QStringLiteral("Alamat"), QStringLiteral("Jl. 2")},
                                                      {QStringLiteral("Telpon"), QStringLiteral("222")}});
    // This supplier is stored without address and phone and is still offered as a choice.
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S1")},
                                                      {QStringLiteral("Nama"), QStringLiteral("Satu")}});
    // "SEMUA" first, then the codes in the order the table gives them.
    QStringList pilihan = DaftarHutang::pilihanPihak(Sisi::Hutang);
    // Taken off before the sort, which would otherwise hide whether "SEMUA" really came first.
    QCOMPARE(pilihan.takeFirst(), QStringLiteral("SEMUA"));
    pilihan.sort();
    QCOMPARE(pilihan, (QStringList{"S1", "S2"}));
    // The suppliers stored above do not show up among the customers; with none stored, "SEMUA" is
    // the only choice.
    QCOMPARE(DaftarHutang::pilihanPihak(Sisi::Piutang), QStringList{"SEMUA"});
    // The code is trimmed here, whereas the fill takes a party's code exactly as given.
    const auto p = DaftarHutang::bacaPihak(Sisi::Hutang, QStringLiteral("  S2 "));
    // A failed QVERIFY leaves the test at once, so the result is not dereferenced when it is
    // empty.
    QVERIFY(p);
    QCOMPARE((QStringList{p->nama, p->alamat, p->telpon}), (QStringList{"Dua", "Jl. 2", "222"}));
    // "SEMUA" is a choice but no party, so it has no details. The next check shows that a
    // supplier's code is not looked up among the customers.
    QVERIFY(!DaftarHutang::bacaPihak(Sisi::Hutang, QStringLiteral("SEMUA")));
    QVERIFY(!DaftarHutang::bacaPihak(Sisi::Piutang, QStringLiteral("S2")));
}

// Runs with a core application and no GUI, which is enough for code that works on data alone.
QTEST_GUILESS_MAIN(TstDaftarHutang)
#include "tst_daftarhutang.moc"
