// The debts' printouts through the print engine's recording sink: golden lines of both
// vouchers (the amount in words included) and of the open-debt list around its page limits.
#include "debts/CetakHutang.h"
#include "platform/Printer.h"

#include <QtTest>

using DaftarHutang::Sisi;
using platform::RecordingSink;

namespace {

// A fixed print time lets the stamp at the foot be compared as plain text: it comes out as
// "07-03-2024 14:30", without the seconds.
const QDateTime Dicetak(QDate(2024, 3, 7), QTime(14, 30, 0));

// Replays a print script into a recording sink and returns what was printed, one string per line.
// A line's cells are joined by " | " and each reads position:text, so "20::" is a colon printed at
// position 20 and "1: " is a single blank at position 1.
QStringList baris(const NaskahCetak &naskah)
{
    RecordingSink sink;
    platform::Printer printer(sink);
    naskah.cetakKe(printer);
    return sink.lines();
}

// The voucher both tests start from; only the side differs. Amounts go in as raw text, so the
// tests also cover how they are read, rounded and grouped.
CetakHutang::Nota nota(Sisi sisi)
{
    CetakHutang::Nota v;
    v.sisi = sisi;
    // The five header slots mix filled, empty and blank texts. The empty second one prints as an
    // empty cell on the line of the third, giving "1: | 1:Telp 123", while the blank fourth leaves
    // no trace.
    v.header = std::array<QString, 5>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("Telp 123"),
                                      QStringLiteral("   "), QStringLiteral("Buka 08-21")};
    v.nomor = QStringLiteral("BH-F001-070324-0905");
    v.tanggal = QDate(2024, 3, 7);
    v.faktur = QStringLiteral("F001");
    v.kode = QStringLiteral("S1");
    v.nama = QStringLiteral("Sumber Jaya");
    v.awal = QStringLiteral("1250000");
    // Printed as 250,000: amounts appear without their fraction.
    v.dibayar = QStringLiteral("250000.5");
    // This amount is printed twice, as 1,500,000 and in words.
    v.tunai = QStringLiteral("1500000");
    v.sisaBaru = QStringLiteral("-500000");
    v.ukuranFont = QStringLiteral("7");
    v.namaOperator = QStringLiteral("ani");
    return v;
}

// Builds a list of the given number of rows that differ only in their number and invoice. The
// totals are fixed texts and not sums of the rows, so the same foot is expected whatever the
// number of rows.
CetakHutang::Laporan laporan(Sisi sisi, int jumlah)
{
    CetakHutang::Laporan l;
    l.sisi = sisi;
    // Here the texts are trimmed: " TOKO MAJU " prints as "TOKO MAJU", and the blank second one
    // becomes an empty cell in front of the phone number on the same line.
    l.header = std::array<QString, 3>{QStringLiteral(" TOKO MAJU "), QStringLiteral("   "), QStringLiteral("Telp 123")};
    l.tanggal1 = QStringLiteral("12 March 2023");
    l.tanggal2 = QStringLiteral("07 March 2024");
    l.pihak = QStringLiteral("SEMUA");
    l.totalAwal = QStringLiteral("1,500");
    l.totalDibayar = QStringLiteral("250");
    l.totalSisa = QStringLiteral("1,250");
    l.namaOperator = QStringLiteral("ani");
    l.dicetak = Dicetak;
    // Each row carries thirteen cells but nine are printed: the term "1 Minggu", the remark, the
    // operator and the status do not appear in baris60.
    for (int i = 1; i <= jumlah; ++i)
        l.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), QStringLiteral("01-03-2024"),
                               QStringLiteral("1 Minggu"), QStringLiteral("08-03-2024"), QStringLiteral("S1"),
                               QStringLiteral("Sumber Jaya"), QStringLiteral("1,000"), QStringLiteral("0"),
                               QStringLiteral("1,000"), QStringLiteral("ket"), QStringLiteral("ani"),
                               QStringLiteral("Belum lunas")};
    return l;
}

// The expected print of row i. One arg call fills both places marked %1, so row 7 begins "2: 7  |
// 8:F7", its number having a blank on either side.
QString baris60(int i)
{
    return QStringLiteral("2: %1  | 8:F%1 | 34:01-03-2024 | 50:08-03-2024 | 65:S1 | 80:Sumber Jaya | 110:1,000 | 125:0 | "
                          "140:1,000 | 145: ")
        .arg(i);
}

const QString Garis = QStringLiteral("2:") + QString(125, u'_');

// The twelve lines expected at the top of a page. The party line stands at index 8, which
// laporanKosongDanPihak relies on when it picks that line out.
QStringList kepala(Sisi sisi, const QString &pihak)
{
    // The side changes the title, the position of the blank cell after it (43 or 44), the party
    // label and four column heads; the other lines are shared.
    const bool h = sisi == Sisi::Hutang;
    return {"1: ",
            "2:TOKO MAJU",
            "2: | 2:Telp 123 | 10: ",
            "1: ",
            h ? "2:HUTANG KE SUPLIER YANG BELUM LUNAS | 43: " : "2:PIUTANG PELANGGAN YANG BELUM LUNAS | 44: ",
            "1: ",
            "2:MULAI TANGGAL | 25:12 March 2023",
            "2:S/D TANGGAL | 25:07 March 2024",
            (h ? QStringLiteral("2:Suplier | 25:") : QStringLiteral("2:Pelanggan | 25:")) + pihak,
            Garis,
            h ? "2:No. | 8:Faktur | 34:Tanggal | 50:Jth.Tempo | 65:Spl.Kode | 80:Spl.Nama | 110:HutangAwal | "
                "125:TelahDibayar | 140:SisaHutang"
              : "2:No. | 8:Faktur | 34:Tanggal | 50:Jth.Tempo | 65:Plg.Kode | 80:Plg.Nama | 110:PiutangAwal | "
                "125:TelahDibayar | 140:SisaPiutang",
            Garis};
}

// Foot of a page. It copies Garis while the globals are being initialised, so it has to stay below
// Garis in this file.
const QStringList Kaki{Garis,
                       "2:TOTAL  >>------------------------------------------------------------------------------------------"
                       ">>>>> | 110:1,500 | 125:250 | 140:1,250",
                       Garis, "2:Cetak: 07-03-2024 14:30  Oleh: ani"};

} // namespace

// Compares printouts as whole lists of lines, so a missing, extra or moved line fails as surely as
// a wrong text. The vouchers are checked once per side, the list by a table of row counts.
class TstCetakHutang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void notaHutang();
    void notaPiutang();
    // Qt Test finds this by its name: it must be the test's name plus "_data", or laporanHalaman
    // runs without its rows.
    void laporanHalaman_data();
    void laporanHalaman();
    void laporanKosongDanPihak();
};

void TstCetakHutang::notaHutang()
{
    const QString garis = QStringLiteral("1:") + QString(75, u'-');
    // The cash line sets its colon at 18 and its value at 20, two positions to the left of the
    // other lines. The five blank lines at the end belong to the voucher, and a remainder below
    // zero keeps its sign.
    QCOMPARE(baris(CetakHutang::susunNota(nota(Sisi::Hutang))),
             (QStringList{"1:TOKO MAJU",
                          // An empty header line takes no line; a blank fourth line is left out.
                          "1: | 1:Telp 123",
                          "1:Buka 08-21",
                          garis,
                          "1:NOTA BAYAR HUTANG",
                          garis,
                          "1:Faktur Pembayaran:",
                          "1:BH-F001-070324-0905",
                          "1:Tanggal Bayar | 20:: | 22:07-March-2024",
                          "1:Faktur Hutang | 20:: | 22:F001",
                          "1:Kode Suplier | 20:: | 22:S1",
                          "1:Nama Suplier | 20:: | 22:Sumber Jaya",
                          "1:Hutang Awal | 20:: | 22:1,250,000",
                          "1:Telah Dibayar | 20:: | 22:250,000",
                          garis,
                          "1:Tunai | 18:: | 20:1,500,000",
                          "1:Terbilang | 20:: | 22:Satu Juta Lima Ratus Ribu",
                          garis,
                          "1:Sisa Hutang | 20:: | 22:-500,000",
                          "1:Operator | 20:: | 22:ani",
                          garis,
                          "1:Terima Kasih Atas Pembayaran Anda !",
                          "1: ", "1: ", "1: ", "1: ", "1: "}));
}

// The receivable's texts, no header row, an amount that reads as no number, the words of a
// fraction, a size of 24 that widens the columns, and a refused size that keeps 7.
void TstCetakHutang::notaPiutang()
{
    // Fields not changed below keep their common values, so the paid amount is still 250000.5 and
    // prints as 250,000.
    CetakHutang::Nota v = nota(Sisi::Piutang);
    // Without a header the voucher opens directly with the dashed line.
    v.header.reset();
    v.nomor = QStringLiteral("BP-F001-1572");
    v.awal = QStringLiteral("abc");
    // The dot is a decimal point and not a thousands separator: "50.000" is fifty, printed as "50"
    // and "Lima Puluh".
    v.tunai = QStringLiteral("50.000");
    v.sisaBaru = QStringLiteral("1199950.5");
    v.ukuranFont = QStringLiteral("24");
    const NaskahCetak naskah = CetakHutang::susunNota(v);
    const QString garis = QStringLiteral("1:") + QString(75, u'-');
    QCOMPARE(baris(naskah),
             (QStringList{garis,
                          "1:NOTA BAYAR PIUTANG",
                          garis,
                          "1:Faktur Pembayaran:",
                          "1:BP-F001-1572",
                          "1:Tanggal Bayar | 20:: | 22:07-March-2024",
                          "1:Faktur Piutang | 20:: | 22:F001",
                          "1:Kode Pelanggan | 20:: | 22:S1",
                          "1:Nama Pelanggan | 20:: | 22:Sumber Jaya",
                          "1:Piutang Awal | 20:: | 22:0",
                          "1:Telah Dibayar | 20:: | 22:250,000",
                          garis,
                          "1:Tunai | 18:: | 20:50",
                          "1:Terbilang | 20:: | 22:Lima Puluh",
                          garis,
                          "1:Sisa Piutang | 20:: | 22:1,199,950",
                          "1:Operator | 20:: | 22:ani",
                          garis,
                          "1:Terima Kasih Atas Pembayaran Anda !",
                          "1: ", "1: ", "1: ", "1: ", "1: "}));
    // Collects the font sizes from the script's commands, in order, because the recorded lines do
    // not show them: the positions 1, 20 and 22 read the same at size 24 as at size 7.
    const auto ukuran = [](const NaskahCetak &n) {
        QList<double> u;
        for (const PerintahCetak &p : n.perintah())
            if (p.jenis == PerintahCetak::Jenis::UkuranHuruf)
                u << p.angka;
        return u;
    };
    // Size 7 is set first and the requested size follows it, so a text that is no size leaves 7 as
    // the only command.
    QCOMPARE(ukuran(naskah), (QList<double>{7, 24}));
    v.ukuranFont = QStringLiteral("besar");
    QCOMPARE(ukuran(CetakHutang::susunNota(v)), QList<double>{7});
}

void TstCetakHutang::laporanHalaman_data()
{
    // The side travels as an int and is cast back to Sisi in the test.
    QTest::addColumn<int>("sisi");
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<QList<int>>("halaman"); // rows on each page
    // A page takes up to 60 rows, so 61 rows split into 60 and 1. The counts that end a page at 50
    // rows, 50 and 110, check that no page without rows follows.
    QTest::newRow("payables, 49 rows: one page") << int(Sisi::Hutang) << 49 << QList<int>{49};
    QTest::newRow("receivables, 50 rows: one page, its break adds none") << int(Sisi::Piutang) << 50 << QList<int>{50};
    QTest::newRow("payables, 60 rows: one page") << int(Sisi::Hutang) << 60 << QList<int>{60};
    QTest::newRow("receivables, 61 rows: 60 and 1") << int(Sisi::Piutang) << 61 << QList<int>{60, 1};
    QTest::newRow("payables, 110 rows: 60 and 50, no third") << int(Sisi::Hutang) << 110 << QList<int>{60, 50};
}

// Every page repeats the head, the totals of the whole list and the stamp; the rows number on.
void TstCetakHutang::laporanHalaman()
{
    QFETCH(int, sisi);
    QFETCH(int, jumlah);
    QFETCH(QList<int>, halaman);
    QStringList harap;
    // Declared outside the page loop so that numbering runs on: with 61 rows the second page
    // starts at 61.
    int r = 1;
    for (int h = 0; h < halaman.size(); ++h) {
        // The break stands between pages only; none is expected after the last one.
        if (h > 0)
            harap << QStringLiteral("<page>");
        // Code, name, address and phone are joined by " - ". The last three are empty for "SEMUA",
        // which leaves the bare separators.
        harap << kepala(Sisi(sisi), QStringLiteral("SEMUA -  -  - "));
        for (int i = 0; i < halaman.at(h); ++i)
            harap << baris60(r++);
        harap << Kaki;
    }
    QCOMPARE(baris(CetakHutang::susunLaporan(laporan(Sisi(sisi), jumlah))), harap);
}

void TstCetakHutang::laporanKosongDanPihak()
{
    // A list without rows gives an empty script, not a page with head and totals around nothing.
    QVERIFY(CetakHutang::susunLaporan(laporan(Sisi::Hutang, 0)).kosong());
    CetakHutang::Laporan l = laporan(Sisi::Hutang, 1);
    l.pihak = QStringLiteral("S1");
    l.nama = QStringLiteral("Sumber Jaya");
    l.alamat = QStringLiteral("Jl. Melati 5");
    l.telpon = QStringLiteral("0812");
    const QStringList lines = baris(CetakHutang::susunLaporan(l));
    // With the party's details filled in, the same join gives four readable parts.
    QCOMPARE(lines.at(8), QStringLiteral("2:Suplier | 25:S1 - Sumber Jaya - Jl. Melati 5 - 0812"));
    // Without the header row the head begins with its empty lines.
    l.header.reset();
    // Four lines are enough to show the shift: the title is now the fourth line, where it is the
    // fifth with a header.
    QCOMPARE(baris(CetakHutang::susunLaporan(l)).mid(0, 4),
             (QStringList{"1: ", "1: ", "1: ", "2:HUTANG KE SUPLIER YANG BELUM LUNAS | 43: "}));
}

// The generated moc file is included below because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TstCetakHutang)
#include "tst_cetakhutang.moc"
