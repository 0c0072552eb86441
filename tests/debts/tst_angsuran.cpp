// Instalments on payables and receivables without windows: their numbers, the posting checked
// row by row in every table it writes, a second instalment that settles, an overpayment refused,
// typed numbers the codec refuses, a failure midway, the right, the party the debt names, and
// what another copy did meanwhile on a connection of its own (cancelled the document, paid or
// settled the debt), and two processes paying one debt at the same moment.
#include "debts/Angsuran.h"

#include "DataHutang.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "posting/Pembatalan.h"
#include "support/TestSupport.h"

#include <QtTest>

using DaftarHutang::Sisi;

namespace {

// Jam is built from Hari, so Hari has to stay defined above it: constants of one file are
// initialised in the order they are written.
const QDate Hari(2024, 3, 7);
const QDateTime Jam(Hari, QTime(10, 15, 42));

// The stored name is the code with "Nama " before it, so S1 is "Nama S1" here while its debt says
// "Sumber Jaya". A written row naming "Sumber Jaya" therefore did not take the name from the party
// table.
void tambahPihak(bool piutang, const QString &kode, const QString &saldo)
{
    posting::tambah(piutang ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER"),
                    {{QStringLiteral("Kode"), kode},
                     {QStringLiteral("Nama"), QString(QStringLiteral("Nama ") + kode)},
                     {piutang ? QStringLiteral("SaldoPiutang") : QStringLiteral("SaldoHutang"), saldo}});
}

// A debt F001 of S1 over 100000, 25000 of it paid, and the party's balance of 300000.
void siapkan(bool piutang)
{
    // The figures fit together: 125000 less 25000 paid leaves 100000. The balance of 300000 is
    // larger than the debt, so a mix-up of the two shows. Some tests call this once per side on
    // the same database, which is why the operator is added only while MASTERUSER is empty.
    uji::Debt d;
    d.faktur = QStringLiteral("F001");
    d.tanggal = QDateTime(Hari.addDays(-10), QTime(0, 0));
    d.jatuhTempo = QDateTime(Hari, QTime(0, 0));
    d.awal = QStringLiteral("125000");
    d.dibayar = QStringLiteral("25000");
    d.sisa = QStringLiteral("100000");
    uji::tambahDebt(d, piutang);
    tambahPihak(piutang, QStringLiteral("S1"), QStringLiteral("300000"));
    // The operator with both ribbon rights.
    if (db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).toInt() == 0)
        posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("ani")},
                                                       {Hak::Hutang.kolom(), QStringLiteral("True")},
                                                       {Hak::Piutang.kolom(), QStringLiteral("True")}});
}

// An instalment on F001 in which only side, cash and date vary. The number comes from the fixed
// Jam and not from the date, so several instalments of one side in a test carry the same number,
// and the tests count on each still getting its own rows.
Angsuran::Angsuran angsuran(Sisi sisi, const QString &tunai, const QDate &tanggal = Hari)
{
    return {Angsuran::nomor(sisi, QStringLiteral("F001"), Jam), tanggal, QStringLiteral("F001"), QStringLiteral("S1"),
            QStringLiteral("Sumber Jaya"), tunai, QStringLiteral("ani")};
}

// Gives the amounts and status of the first stored row in the order original, paid, remaining,
// status. The remaining amount sits in a column named like its table. With no row, value(0) gives
// an empty list, so a comparison fails instead of reading past the end.
QStringList debtRow(bool piutang)
{
    const QString a = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
    return testing::barisTersimpan(a, {a + QStringLiteral("Awal"), a + QStringLiteral("Dibayar"), a, QStringLiteral("Status")})
        .value(0);
}

// Reads the balance of S1 alone, as text, so the comparisons also cover how a fraction such as
// 199999.5 is written.
QString saldo(bool piutang)
{
    return piutang ? db::scalar(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN WHERE Kode = 'S1'")).toString()
                   : db::scalar(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'")).toString();
}

// The expected cash book rows list their values by position, so a change of this order has to be
// made in them too.
const QStringList KolomKas{"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan",
                           "Operator",  "Status",  "PemasukanPengeluaran", "Waktu"};

// Every row an instalment could write, every column as stored: the debts, the instalments, the
// cash book, the hand-over rows and both party tables.
QMap<QString, QList<QStringList>> potret()
{
    // The refusal tests compare two of these snapshots. A table or column that the posting comes
    // to write has to be added here, or a change in it goes unnoticed by them.
    const QMap<QString, QStringList> tabel{
        {"Hutang", {"Faktur", "SuplierKode", "HutangAwal", "HutangDibayar", "Hutang", "Keterangan", "Status"}},
        {"Piutang", {"Faktur", "PelangganKode", "PiutangAwal", "PiutangDibayar", "Piutang", "Keterangan", "Status"}},
        {"BayarHutang", {"Faktur", "FakturHutang", "SuplierKode", "Tunai"}},
        {"BayarPiutang", {"Faktur", "FakturPiutang", "PelangganKode", "Tunai"}},
        {"Kas", KolomKas},
        {"SetoranKasir", {"Faktur", "KasMasuk"}},
        {"MASTERSUPLIER", {"Kode", "SaldoHutang"}},
        {"MASTERPELANGGAN", {"Kode", "SaldoPiutang"}},
    };
    QMap<QString, QList<QStringList>> p;
    for (auto i = tabel.cbegin(); i != tabel.cend(); ++i)
        p.insert(i.key(), testing::barisTersimpan(i.key(), i.value()));
    return p;
}

// A second copy of the program on the same file: a connection of its own.
class KomputerLain
{
public:
    // The connection is opened and closed under one fixed name, so only one instance may exist at
    // a time. The tests keep it in a block of its own, so that it is closed before they go on with
    // the main connection.
    explicit KomputerLain(const QString &path) : m_db(ModKoneksi::bukaKoneksiTerpisah(path, Nama)) {}
    ~KomputerLain() { ModKoneksi::tutupKoneksiTerpisah(Nama); }
    const QSqlDatabase &db() const { return m_db; }

private:
    static inline const QString Nama = QStringLiteral("komputer-lain");
    QSqlDatabase m_db;
};

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, with init and cleanup around every
// run. Each test that stores anything creates its own TestDatabase, so none depends on the order
// of the slots. The tests prepare a debt, pay through Angsuran::simpan and compare the stored
// rows.
class TstAngsuran : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The operator must be the "ani" whom siapkan gives the rights. The clock is set to 16:00:05,
    // apart from the 10:15:42 in Jam, so a row shows whether its time came from the clock or from
    // the document number.
    void init()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("ani");
        Tanggal::aturSekarangUntukUji(QDateTime(Hari, QTime(16, 0, 5)));
    }
    // A failed check returns from the test at once, so resetting the clock at the end of a test
    // body could be skipped; Qt Test calls cleanup in that case too.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }
    void nomor_data();
    void nomor();
    void bayarHutangBarisDemiBaris();
    void bayarPiutangBarisDemiBaris();
    void lunasDanLebihBayar_data();
    void lunasDanLebihBayar();
    void tunaiTidakSah();
    void ketikanDitolak_data();
    void ketikanDitolak();
    void jumlahMeluapDitolak();
    void pihakDebtBukanPihakJendela();
    void komputerLainMembatalkan_data();
    void komputerLainMembatalkan();
    void komputerLainMembayar_data();
    void komputerLainMembayar();
    void gagalDiTengahTidakMeninggalkanApaPun();
    void hakDanDebtHilang();
    void duaProsesSekaligus();
};

void TstAngsuran::nomor_data()
{
    // The side travels as an int and is cast back to Sisi in the test, so the enum itself need not
    // be known to the meta-type system.
    QTest::addColumn<int>("sisi");
    QTest::addColumn<QDateTime>("jam");
    QTest::addColumn<QString>("hasil");
    const auto hutang = int(Sisi::Hutang), piutang = int(Sisi::Piutang);
    // Day, month and two-digit year, then hour and minute, all padded with zeros; the 59 seconds
    // leave no trace in the number.
    QTest::newRow("BH 09:05 on 7 March 2024") << hutang << QDateTime(Hari, QTime(9, 5, 59)) << "BH-F001-070324-0905";
    QTest::newRow("BH after noon, a day and month of one digit")
        << hutang << QDateTime(QDate(2025, 1, 2), QTime(23, 0, 0)) << "BH-F001-020125-2300";
    // The factors are month with year, 324, and month with second, 342. Their product 110808
    // modulo 15848 is 15720, of which the first four digits stay: 1572.
    QTest::newRow("BP 10:15:42: 15720 cut to four digits") << piutang << Jam << "BP-F001-1572";
    // Hour and minute do not enter the product, so 18:44:42 gives the same code as 10:15:42.
    // Nothing may rely on these numbers being unique.
    QTest::newRow("BP the same second of another minute collides")
        << piutang << QDateTime(Hari, QTime(18, 44, 42)) << "BP-F001-1572";
    QTest::newRow("BP another day of the month collides too")
        << piutang << QDateTime(QDate(2024, 3, 28), QTime(8, 0, 42)) << "BP-F001-1572";
    // 12400 is below 15848, so the modulo changes nothing and only the cut to four digits shows:
    // 1240.
    QTest::newRow("BP second 0 of January 2024: 124 x 100") << piutang << QDateTime(QDate(2024, 1, 9), QTime(7, 30, 0))
                                                            << "BP-F001-1240";
    // The product is 1635441; taking away 103 times 15848 leaves 3097, which has four digits
    // already and is not cut.
    QTest::newRow("BP December 2099, second 59: 1299 x 1259 mod 15848")
        << piutang << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << "BP-F001-3097";
    // 100 x 159 is 15900, and modulo 15848 that leaves 52. The short code is not filled up with
    // zeros.
    QTest::newRow("BP January 2000, second 59: a code of two digits")
        << piutang << QDateTime(QDate(2000, 1, 15), QTime(12, 0, 59)) << "BP-F001-52";
}

void TstAngsuran::nomor()
{
    QFETCH(int, sisi);
    QFETCH(QDateTime, jam);
    QFETCH(QString, hasil);
    QCOMPARE(Angsuran::nomor(Sisi(sisi), QStringLiteral("F001"), jam), hasil);
}

void TstAngsuran::bayarHutangBarisDemiBaris()
{
    testing::TestDatabase base;
    siapkan(false);
    // The instalment is dated two days before the day in its number, so the rows below must show 5
    // March as their date and 070324 in the number.
    const Angsuran::Hasil h = Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, QStringLiteral("40000"), Hari.addDays(-2)));
    QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::Tersimpan));
    QCOMPARE(h.sisa, 60000.0);
    // 40000 moves from remaining to paid: 25000 + 40000 = 65000 and 100000 - 40000 = 60000. The
    // party's balance falls by the same 40000, from 300000 to 260000.
    QCOMPARE(debtRow(false), (QStringList{"125000", "65000", "60000", "Belum lunas"}));
    QCOMPARE(saldo(false), QStringLiteral("260000"));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), KolomKas),
             (QList<QStringList>{{"BH-F001-070324-1015", "2024-03-05 00:00:00", "Bayar Hutang", "0", "40000",
                                  "Bayar Hutang: BH-F001-070324-1015 - S1-Sumber Jaya", "ani", "Pengeluaran",
                                  "Pengeluaran", "<null>"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Faktur", "Tanggal", "FakturHutang", "SuplierKode",
                                                             "SuplierNama", "Tunai", "Operator", "Waktu"}),
             (QList<QStringList>{{"BH-F001-070324-1015", "2024-03-05 00:00:00", "F001", "S1", "Sumber Jaya", "40000",
                                  "ani", "<null>"}}));
    // Cash paid out creates no hand-over row, and the instalment table of the other side stays
    // empty.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Faktur"}), QList<QStringList>{});
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarPiutang"), {"Faktur"}), QList<QStringList>{});
}

// The receivable's cash as typed in its instalment row, the cash book's row as the poster
// table gives it (lower-case direction), the hand-over row dated today.
void TstAngsuran::bayarPiutangBarisDemiBaris()
{
    testing::TestDatabase base;
    siapkan(true);
    // The point is a decimal point and not a thousands separator: "50.000" is fifty. So 100000
    // becomes 99950, the paid amount 25050 and the balance 299950.
    const Angsuran::Hasil h = Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("50.000"), Hari.addDays(-2)));
    QCOMPARE(h.sisa, 99950.0);
    QCOMPARE(debtRow(true), (QStringList{"125000", "25050", "99950", "Belum lunas"}));
    QCOMPARE(saldo(true), QStringLiteral("299950"));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), KolomKas),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-05 00:00:00", "Bayar Piutang", "50", "0",
                                  "Bayar Piutang: BP-F001-1572 - S1-Sumber Jaya", "ani", "Pemasukan", "pemasukan",
                                  "<null>"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarPiutang"), {"Faktur", "Tanggal", "FakturPiutang", "PelangganKode",
                                                              "PelangganNama", "Tunai", "Operator"}),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-05 00:00:00", "F001", "S1", "Sumber Jaya", "50.000", "ani"}}));
    // The hand-over row takes its time from the program's clock as set in init, 7 March 16:00:05,
    // while the cash book and the instalment row keep the instalment's own date of 5 March.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Faktur", "Tanggal", "Waktu", "Operator", "Kasir", "Jenis",
                                                              "KasMasuk", "KasKeluar", "Status", "Pihak", "Keterangan"}),
             (QList<QStringList>{{"BP-F001-1572", "2024-03-07 00:00:00", "2024-03-07 16:00:05", "ani", "ani",
                                  "BayarPiutang", "50", "0", "Belum Disetor", "S1 Sumber Jaya", "F001"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Faktur"}), QList<QStringList>{});
}

// A second instalment settles; one equal to the rest settles; more than the rest is taken and
// leaves the remainder below zero; anything on a settled debt is refused.
void TstAngsuran::lunasDanLebihBayar_data()
{
    // Here statusAkhir is the result of the last payment only, and kas is the number of rows
    // expected in the cash book and also in the instalment table.
    QTest::addColumn<int>("sisi");
    QTest::addColumn<QStringList>("tunai");
    QTest::addColumn<QStringList>("hasil");
    QTest::addColumn<QString>("saldo");
    QTest::addColumn<int>("statusAkhir");
    QTest::addColumn<int>("kas");
    using S = Angsuran::Hasil::Status;
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const QByteArray n = s == Sisi::Hutang ? "payable: " : "receivable: ";
        QTest::newRow(QByteArray(n + "two instalments, the second settles").constData())
            << int(s) << QStringList{"30000", "70000"} << QStringList{"125000", "125000", "0", "Lunas"} << "200000"
            << int(S::Tersimpan) << 2;
        // Paid becomes 25000 + 150000 = 175000 and the rest 100000 - 150000 = -50000, which counts
        // as settled. The balance falls by the whole payment and not just by what was owed: 300000
        // - 150000 = 150000.
        QTest::newRow(QByteArray(n + "more than the rest goes below zero").constData())
            << int(s) << QStringList{"150000"} << QStringList{"125000", "175000", "-50000", "Lunas"} << "150000"
            << int(S::Tersimpan) << 1;
        QTest::newRow(QByteArray(n + "half more than the rest").constData())
            << int(s) << QStringList{"100000.5"} << QStringList{"125000", "125000.5", "-0.5", "Lunas"}
            << "199999.5" << int(S::Tersimpan) << 1;
        // The second payment is refused by status and leaves no trace: one row in each table, and
        // a balance lowered by the first 100000 only.
        QTest::newRow(QByteArray(n + "after settling nothing more is taken").constData())
            << int(s) << QStringList{"100000", "1"} << QStringList{"125000", "125000", "0", "Lunas"} << "200000"
            << int(S::Lunas) << 1;
        // Half a unit still owed keeps the debt open, so the remaining amount must not be rounded
        // before it is compared with zero.
        QTest::newRow(QByteArray(n + "below the rest stays open").constData())
            << int(s) << QStringList{"99999.5"} << QStringList{"125000", "124999.5", "0.5", "Belum lunas"} << "200000.5"
            << int(S::Tersimpan) << 1;
    }
}

void TstAngsuran::lunasDanLebihBayar()
{
    QFETCH(int, sisi);
    QFETCH(QStringList, tunai);
    QFETCH(QStringList, hasil);
    QFETCH(QString, saldo);
    QFETCH(int, statusAkhir);
    QFETCH(int, kas);
    const bool piutang = Sisi(sisi) == Sisi::Piutang;
    testing::TestDatabase base;
    siapkan(piutang);
    // Each payment overwrites the result, so the status checked below is that of the last one. The
    // earlier ones are covered by the stored figures and the row counts.
    Angsuran::Hasil h;
    for (const QString &t : tunai)
        h = Angsuran::simpan(Sisi(sisi), angsuran(Sisi(sisi), t));
    QCOMPARE(int(h.status), statusAkhir);
    QCOMPARE(debtRow(piutang), hasil);
    // The fetched variable saldo hides the function of that name, hence the leading colons.
    QCOMPARE(::saldo(piutang), saldo);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), kas);
    // An accepted payment writes one cash book row and one instalment row, a refused one neither,
    // so both tables must give the same count.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + DaftarHutang::parameter(Sisi(sisi)).tabelBayar).toInt(),
             kas);
    if (h.status == Angsuran::Hasil::Status::Lunas)
        QCOMPARE(Angsuran::pesan(Sisi(sisi), h),
                 QString(QStringLiteral("Data ") + (piutang ? "piutang" : "hutang")
                         + QStringLiteral(" ini sudah lunas, tidak ada yang disimpan   ")));
}

void TstAngsuran::tunaiTidakSah()
{
    testing::TestDatabase base;
    siapkan(false);
    // Empty, zero, negative, no number at the start, and a comma, which is not read as a decimal
    // point. All of them end as TunaiKosong, a different status from the TunaiTidakTerbaca of the
    // typed texts in the next test.
    for (const QString &t : {QString(), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral(",5")}) {
        QVERIFY2(!Angsuran::tunaiSah(t), qPrintable(t));
        QCOMPARE(int(Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, t)).status),
                 int(Angsuran::Hasil::Status::TunaiKosong));
    }
    // A leading space is accepted, and so is an amount far below one unit.
    QVERIFY(Angsuran::tunaiSah(QStringLiteral(" 0.01")));
    QCOMPARE(debtRow(false), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
}

// A typed cash the codec refuses is named, whatever the leading-number rule would read it as;
// nothing is written.
void TstAngsuran::ketikanDitolak_data()
{
    QTest::addColumn<QString>("tunai");
    // The largest double is about 1.8e308, so this text and the 400 nines below are well-formed
    // numbers that have no finite value.
    QTest::newRow("too large for a double") << "1e400";
    QTest::newRow("400 digits") << QString(400, u'9');
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("minus infinity") << "-inf";
    QTest::newRow("hexadecimal") << "0x10";
    // Unicode classes these characters, and the full-width five below, as digits, though they are
    // not the ASCII digits 0 to 9.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662");
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15");
}

void TstAngsuran::ketikanDitolak()
{
    QFETCH(QString, tunai);
    testing::TestDatabase base;
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        // Both sides share one database, so on the second pass the receivable joins the payable
        // already there. The snapshot has to follow this call, or the prepared rows would count as
        // a change.
        siapkan(s == Sisi::Piutang);
        const auto sebelum = potret();
        const Angsuran::Hasil h = Angsuran::simpan(s, angsuran(s, tunai));
        QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::TunaiTidakTerbaca));
        QCOMPARE(Angsuran::pesan(s, h), Angka::pesanKetikan(QStringLiteral("Pembayaran Tunai")));
        QCOMPARE(potret(), sebelum);
    }
}

// A payment that would carry the paid amount, or the party's balance, beyond a double's range is
// refused; nothing is stored as 0 for it.
void TstAngsuran::jumlahMeluapDitolak()
{
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const bool piutang = s == Sisi::Piutang;
        const QString a = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
        testing::TestDatabase base;
        siapkan(piutang);
        // The paid amount would become 1.7e308 + 1.7e308 = 3.4e308, beyond a double, while the
        // rest would be a plain 0. So it is the paid amount alone that triggers this refusal.
        db::execute(QStringLiteral("UPDATE %1 SET %1Dibayar = '1.7e308', %1 = '1.7e308'").arg(a));
        auto sebelum = potret();
        Angsuran::Hasil h = Angsuran::simpan(s, angsuran(s, QStringLiteral("1.7e308")));
        QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::Meluap));
        QCOMPARE(Angsuran::pesan(s, h), Angka::pesanMeluap(QStringLiteral("Telah terbayar")));
        QCOMPARE(potret(), sebelum);
        // The balance the payment lowers: a failure of the posting, taken back whole.
        db::execute(QStringLiteral("UPDATE %1 SET %1Dibayar = '0', %1 = '0'").arg(a));
        // With paid and rest at 0 both new debt figures fit, and only the balance overflows:
        // -1.7e308 - 1.7e308. This case arrives as an exception and not as a status. It also shows
        // that a rest of 0 under an open status is not by itself taken for a cancelled debt.
        db::execute(piutang ? QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = '-1.7e308'")
                            : QStringLiteral("UPDATE MASTERSUPLIER SET SaldoHutang = '-1.7e308'"));
        // The updates above changed the tables, so the earlier snapshot no longer serves as the
        // state to return to.
        sebelum = potret();
        try {
            Angsuran::simpan(s, angsuran(s, QStringLiteral("1.7e308")));
            // Reached only if no exception came; QFAIL then leaves the test. An exception must
            // also be of the overflow kind, as another database error would prove nothing here.
            QFAIL("saved");
        } catch (const db::DbError &e) {
            QCOMPARE(e.jenis(), db::DbError::Jenis::Meluap);
        }
        QCOMPARE(potret(), sebelum);
    }
}

// The caller names another party than the debt's (a window's stale or edited box): the balance
// lowered, and the party every row names, are the debt's own.
void TstAngsuran::pihakDebtBukanPihakJendela()
{
    for (const bool piutang : {false, true}) {
        testing::TestDatabase base;
        siapkan(piutang);
        // The second party exists with a balance of its own, so that lowering the wrong one would
        // show: S1 must go from 300000 to 260000 and S2 stay at 500000.
        tambahPihak(piutang, QStringLiteral("S2"), QStringLiteral("500000"));
        const Sisi s = piutang ? Sisi::Piutang : Sisi::Hutang;
        Angsuran::Angsuran a = angsuran(s, QStringLiteral("40000"));
        // Only code and name are changed. The instalment still names F001, and that number alone
        // leads to the debt and from there to its party.
        a.kode = QStringLiteral("S2");
        a.nama = QStringLiteral("Orang Lain");
        QCOMPARE(int(Angsuran::simpan(s, a).status), int(Angsuran::Hasil::Status::Tersimpan));
        const QString tabel = piutang ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER");
        const QString kolom = piutang ? QStringLiteral("SaldoPiutang") : QStringLiteral("SaldoHutang");
        QCOMPARE(testing::barisTersimpan(tabel, {"Kode", kolom}), (QList<QStringList>{{"S1", "260000"}, {"S2", "500000"}}));
        const DaftarHutang::Parameter &p = DaftarHutang::parameter(s);
        QCOMPARE(testing::barisTersimpan(p.tabelBayar, {p.kolomFakturBayar, p.kolomKode, p.kolomNama}),
                 (QList<QStringList>{{"F001", "S1", "Sumber Jaya"}}));
        // Only the end of the text is compared, since the part before it holds the instalment's
        // number, which differs between the sides.
        QVERIFY(testing::barisTersimpan(QStringLiteral("Kas"), {"Keterangan"}).at(0).at(0).endsWith(
            QStringLiteral(" - S1-Sumber Jaya")));
        if (piutang)
            QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Pihak"}),
                     (QList<QStringList>{{"S1 Sumber Jaya"}}));
    }
}

// The window opened on a debt; meanwhile another copy cancelled its purchase or sale. The
// instalment finds the debt zeroed by the cancel and writes nothing: no debt figure, no
// instalment row, no cash paid out or in, no balance lowered a second time.
void TstAngsuran::komputerLainMembatalkan_data()
{
    QTest::addColumn<int>("sisi");
    QTest::newRow("a payable, its purchase cancelled") << int(Sisi::Hutang);
    QTest::newRow("a receivable, its sale cancelled") << int(Sisi::Piutang);
}

void TstAngsuran::komputerLainMembatalkan()
{
    QFETCH(int, sisi);
    const Sisi s = Sisi(sisi);
    const bool piutang = s == Sisi::Piutang;
    testing::TestDatabase base;
    siapkan(piutang);
    // A receivable comes from a sale and a payable from a purchase; the kind carries both the
    // header table and the right that cancelling needs.
    const posting::JenisDokumen &jenis = piutang ? posting::DokumenPenjualan : posting::DokumenPembelian;
    posting::tambah(jenis.tabelKepala, {{QStringLiteral("Faktur"), QStringLiteral("F001")}});
    // The condition 1 holds for every row, which here is the single operator added by siapkan.
    posting::ubah(QStringLiteral("MASTERUSER"), {{jenis.hak.kolom(), QStringLiteral("True")}}, QStringLiteral("1"), {});

    // The instalment window opens on the debt as it stands.
    const std::optional<Angsuran::Hutang> dibuka = Angsuran::baca(s, QStringLiteral("F001"));
    // The optional is empty when no debt is found, so this check has to come before the value is
    // read.
    QVERIFY(dibuka);
    QCOMPARE(dibuka->sisa, 100000.0);
    {
        // The block ends the other connection before this one pays. The cancel takes back the
        // unpaid 100000 and not the original 125000, which is why the balance below is 200000.
        KomputerLain lain(base.databasePath());
        const posting::HasilPembatalan b = posting::batalkan(jenis, QStringLiteral("F001"), QStringLiteral("budi"), lain.db());
        QVERIFY(b.hutangPiutang);
        QCOMPARE(b.sisa, 100000.0);
    }
    const auto sebelum = potret();
    QCOMPARE(saldo(piutang), QStringLiteral("200000"));

    // Less than the former rest, exactly that rest, and a tiny amount: none may pass, and each
    // must be reported as cancelled rather than as settled.
    for (const QString &tunai : {QStringLiteral("40000"), QStringLiteral("100000"), QStringLiteral("0.01")}) {
        const Angsuran::Hasil h = Angsuran::simpan(s, angsuran(s, tunai));
        QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::Dibatalkan));
        QVERIFY(Angsuran::pesan(s, h).contains(QStringLiteral("sudah dibatalkan")));
        QCOMPARE(potret(), sebelum);
    }
    // The cancel leaves the paid 25000 and the status "Belum lunas" in place, so the status column
    // alone cannot tell this debt from an open one.
    QCOMPARE(debtRow(piutang), (QStringList{"125000", "25000", "0", "Belum lunas"}));
    QCOMPARE(saldo(piutang), QStringLiteral("200000"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
}

// Another copy paid on the debt after this window opened: the instalment is taken from what
// remains now, and refused once the other payment settled it.
void TstAngsuran::komputerLainMembayar_data()
{
    QTest::addColumn<int>("sisi");
    QTest::addColumn<QString>("lain");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("hasil");
    QTest::addColumn<QString>("saldo");
    using S = Angsuran::Hasil::Status;
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const QByteArray n = s == Sisi::Hutang ? "payable: " : "receivable: ";
        // After 80000 only 20000 remains, so 30000 leads to -10000. Working from the 100000 seen
        // earlier would store 70000 and lose the other payment. The balance falls by both: 300000
        // - 110000 = 190000.
        QTest::newRow(QByteArray(n + "more than remains now goes below zero").constData())
            << int(s) << "80000" << "30000" << int(S::Tersimpan)
            << QStringList{"125000", "135000", "-10000", "Lunas"} << "190000";
        QTest::newRow(QByteArray(n + "settled meanwhile").constData())
            << int(s) << "100000" << "1" << int(S::Lunas) << QStringList{"125000", "125000", "0", "Lunas"}
            << "200000";
        QTest::newRow(QByteArray(n + "what remains is still taken").constData())
            << int(s) << "60000" << "40000" << int(S::Tersimpan) << QStringList{"125000", "125000", "0", "Lunas"}
            << "200000";
    }
}

void TstAngsuran::komputerLainMembayar()
{
    QFETCH(int, sisi);
    QFETCH(QString, lain);
    QFETCH(QString, ini);
    QFETCH(int, status);
    QFETCH(QStringList, hasil);
    QFETCH(QString, saldo);
    const Sisi s = Sisi(sisi);
    const bool piutang = s == Sisi::Piutang;
    testing::TestDatabase base;
    siapkan(piutang);
    {
        KomputerLain k(base.databasePath());
        // The last argument makes this payment run on the other connection; the one further down
        // leaves it out and uses the program's own.
        QCOMPARE(int(Angsuran::simpan(s, angsuran(s, lain), k.db()).status), int(Angsuran::Hasil::Status::Tersimpan));
    }
    // Taken after the other copy's payment, so a refusal is measured against the state that
    // payment left.
    const auto sebelum = potret();
    const Angsuran::Hasil h = Angsuran::simpan(s, angsuran(s, ini));
    QCOMPARE(int(h.status), status);
    if (h.status != Angsuran::Hasil::Status::Tersimpan)
        QCOMPARE(potret(), sebelum);
    QCOMPARE(debtRow(piutang), hasil);
    QCOMPARE(::saldo(piutang), saldo);
}

// The instalment row refused: the debt, the balance and the cash book stay as they were.
void TstAngsuran::gagalDiTengahTidakMeninggalkanApaPun()
{
    for (const bool piutang : {false, true}) {
        testing::TestDatabase base;
        siapkan(piutang);
        const QString tabel = piutang ? QStringLiteral("BayarPiutang") : QStringLiteral("BayarHutang");
        // In SQLite, ABORT undoes only the failing statement and leaves the surrounding
        // transaction open. What was written before it therefore disappears only if the posting
        // itself rolls back.
        db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON ") + tabel
                    + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
        const Sisi s = piutang ? Sisi::Piutang : Sisi::Hutang;
        QVERIFY_THROWS_EXCEPTION(db::DbError, Angsuran::simpan(s, angsuran(s, QStringLiteral("40000"))));
        QCOMPARE(debtRow(piutang), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
        QCOMPARE(saldo(piutang), QStringLiteral("300000"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM SetoranKasir")).toInt(), 0);
        // A transaction left open would take later writes on this connection into itself, so the
        // failure has to end it as well.
        QVERIFY(!db::Transaksi::berjalan());
    }
}

void TstAngsuran::hakDanDebtHilang()
{
    testing::TestDatabase base;
    siapkan(false);
    siapkan(true);
    // The operator keeps the receivables' right only.
    posting::ubah(QStringLiteral("MASTERUSER"), {{Hak::Hutang.kolom(), QStringLiteral("False")}}, QStringLiteral("1"), {});
    // A missing right is reported by an exception and not by a status, unlike the refusals that
    // depend on the debt or the cash.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, Angsuran::simpan(Sisi::Hutang, angsuran(Sisi::Hutang, QStringLiteral("1"))));
    QCOMPARE(debtRow(false), (QStringList{"125000", "25000", "100000", "Belum lunas"}));
    Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("1")));
    QCOMPARE(debtRow(true).at(2), QStringLiteral("99999"));

    // The number found trimmed, the first of two rows sharing it.
    uji::Debt kembar;
    // The second row shares the number F001 but keeps the default amount of 1000. The payment of 9
    // must lower the first row from 99999 to 99990 and leave this one alone.
    kembar.faktur = QStringLiteral("F001");
    kembar.tanggal = QDateTime(Hari, QTime(0, 0));
    uji::tambahDebt(kembar, true);
    Angsuran::Angsuran a = angsuran(Sisi::Piutang, QStringLiteral("9"));
    a.faktur = QStringLiteral(" F001 ");
    Angsuran::simpan(Sisi::Piutang, a);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Piutang"), {"Piutang"}), (QList<QStringList>{{"99990"}, {"1000"}}));

    // A debt another copy removed meanwhile: nothing is written.
    db::execute(QStringLiteral("DELETE FROM Piutang"));
    QCOMPARE(int(Angsuran::simpan(Sisi::Piutang, angsuran(Sisi::Piutang, QStringLiteral("5"))).status),
             int(Angsuran::Hasil::Status::TidakAda));
    // The two rows belong to the payments of 1 and 9 above; the payment on the deleted debt added
    // none.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM BayarPiutang")).toInt(), 2);
}

// Two copies of the program pay the same debt at the same moment, each on its own process and
// connection: both amounts count in the paid and the remaining figures and in the balance.
void TstAngsuran::duaProsesSekaligus()
{
    testing::TestDatabase base;
    siapkan(false);
    // The file does not exist yet; its appearance is the start signal for both processes.
    const QString mulai = base.file(QStringLiteral("mulai"));
    QList<QProcess *> proses;
    for (const char *tunai : {"30000", "45000"}) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The test program starts itself, and main turns to the paying branch when it sees
        // --bayar. The order of the arguments is the one bayarSebagaiProses reads: database, start
        // file, amount.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--bayar"), base.databasePath(), mulai, QLatin1String(tunai)});
        QVERIFY(p->waitForStarted());
        proses << p;
    }
    // Both wait for the same moment, then post.
    QTest::qWait(300);
    base.writeFile(QStringLiteral("mulai"), "1");
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(30000));
        // The channels were merged above, so the error text a process printed appears in this
        // failure message.
        QVERIFY2(p->exitCode() == 0, p->readAll().constData());
    }
    base.reopen();
    // Both payments count: 25000 + 30000 + 45000 = 100000 paid and 25000 left. If one process
    // overwrote the other's figures, 70000 or 55000 would be left.
    QCOMPARE(debtRow(false), (QStringList{"125000", "100000", "25000", "Belum lunas"}));
    QCOMPARE(saldo(false), QStringLiteral("225000"));
    QList<QStringList> tunai = testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Tunai"});
    // Which process gets in first is not fixed, so the rows are sorted before they are compared.
    std::sort(tunai.begin(), tunai.end());
    QCOMPARE(tunai, (QList<QStringList>{{"30000"}, {"45000"}}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT sum(ANGKA(Pengeluaran)) FROM Kas")).toDouble(), 75000.0);
}

namespace {

// The second process of duaProsesSekaligus: waits for the start file, then pays.
int bayarSebagaiProses(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    // The location has to be set before the connection is opened, and the user name before the
    // payment, whose right is checked for that operator.
    ModVariableGlobal::LokasiDatabase = arg.at(2);
    ModKoneksi::BukaKoneksi();
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    QElapsedTimer jam;
    jam.start();
    // Waits at most 20 seconds and then pays in any case, which stays below the 30 seconds the
    // parent allows for finishing.
    while (!QFile::exists(arg.at(3)) && jam.elapsed() < 20000)
        QThread::usleep(200);
    try {
        // Both processes use the same instalment number, so the two rows are told apart only by
        // their amount.
        Angsuran::simpan(Sisi::Hutang, {QStringLiteral("BH-F001"), Hari, QStringLiteral("F001"), QStringLiteral("S1"),
                                        QStringLiteral("Sumber Jaya"), arg.at(4), QStringLiteral("ani")});
    } catch (const std::exception &e) {
        // An exception becomes text and exit code 1 for the parent. A refusal returned as a status
        // does not change the exit code; it shows in the figures the parent compares.
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

// The paying branch needs all four arguments after the program name, hence the check for five. It
// has to come before qExec, which would otherwise take --bayar as an option of its own and run the
// tests again in the child process.
int main(int argc, char **argv)
{
    if (argc >= 5 && qstrcmp(argv[1], "--bayar") == 0)
        return bayarSebagaiProses(argc, argv);
    QCoreApplication app(argc, argv);
    TstAngsuran t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_angsuran.moc"
