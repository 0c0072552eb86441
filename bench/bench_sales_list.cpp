// The sales list at 10,000 and 100,000 saved sales (five lines each, so 500,000 line rows at the
// larger size), each figure through the list window's own path until the list is painted, beside
// the raw floors: SQLite's C interface on the same file running the statement the program sent,
// reading every column as a text and taking each column's stored bytes (the floor the ratio
// targets hold against).
//
// The sales span 380 days from 1 January 2023 (about 8,000 a month at 100,000): a month's fill
// (right after another copy saved a sale), a year's fill, a search over every row (a customer's
// name, and the empty search that lists every sale), and a keystroke in a filter box that refills
// the month; then the sales detail window refilled after a click on a row of the month, and a
// sale of 300 lines cancelled (stock, movement rows, cash row, header and lines in one
// transaction), each beside its floor.
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/HapusPenjualan.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

// With 380 days the sales run to 15 January 2024, so a fill of the year 2023 leaves some out and
// only a search without text reaches them all.
const QDate Awal(2023, 1, 1);
constexpr int Hari = 380;
const char *const Operator[] = {"kasir", "budi", "ani"};
const char *const Kredit[] = {"1 Minggu", "2 Minggu", "1 Bulan"};

// The midnight time keeps text order equal to date order; a bare date sorts before every stored
// value of the same day.
QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// The sales and their lines, written through the floor's connection in one transaction; the
// invoice numbers are the till's (day and daily counter).
void isiPenjualan(bench::Mentah &m, int jumlah)
{
    m.exec("BEGIN IMMEDIATE");
    // The counter restarts at 1 when the day changes; -1 matches no day, so the first sale starts
    // at 1 too. With 10,000 sales, numbers 0 to 26 fall on the first day and get 0001 to 0027, and
    // number 27 opens the second day with 0001.
    int hariSebelum = -1, urut = 0;
    for (int i = 0; i < jumlah; ++i) {
        const int hari = int(qint64(i) * Hari / jumlah);
        urut = hari == hariSebelum ? urut + 1 : 1;
        hariSebelum = hari;
        const QDate d = Awal.addDays(hari);
        // Every fifth sale is on credit. Sale 10 has remainder 1, so its term is "2 Minggu" with 7
        // * (1 + 1) = 14 days; a cash sale falls due on its own day.
        const bool tunai = i % 5 != 0;
        const int hariKredit = tunai ? 0 : 7 * (1 + i % 3);
        const QString faktur = QStringLiteral("PJL") + d.toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral("-%1-KAS-101530").arg(urut, 4, 10, QLatin1Char('0'));
        // The 5,000 customers repeat, but a cash sale whose number does not divide by 3 leaves the
        // customer fields blank. So sale 1 has no customer, sale 3 (cash) and sale 5 (credit) have
        // one, and a credit sale always names its customer.
        const QString pelanggan = QStringLiteral("PLG%1").arg(i % 5000 + 1, 7, 10, QLatin1Char('0'));
        const QString nama = QStringLiteral("Pelanggan %1").arg(i % 5000 + 1);
        // Totals run from 5000 to 5000 + 96 * 1500 = 149000 and repeat every 97 sales.
        const QString grand = QString::number(5000 + (i % 97) * 1500);
        m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, PelangganKode, "
              "PelangganNama, PelangganAlamat, PelangganTelpon, SalesKode, SalesNama, SalesTelpon, DokterKode, "
              "SubTotal, DiskonRp, Pembulatan, GrandTotal, ReturRp, Operator, Tunai, kembali) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(faktur)
            .bind(tanggal(d))
            .bind(tunai ? "TUNAI" : Kredit[i % 3])
            .bind(QString::number(hariKredit))
            .bind(tanggal(d.addDays(hariKredit)))
            .bind(tunai && i % 3 ? QString() : pelanggan)
            .bind(tunai && i % 3 ? QString() : nama)
            .bind(tunai && i % 3 ? QString() : QStringLiteral("Jl. Mawar %1").arg(i % 200))
            .bind(tunai && i % 3 ? QString() : QStringLiteral("0812%1").arg(i % 10000))
            .bind(QStringLiteral("S%1").arg(i % 10, 2, 10, QLatin1Char('0')))
            .bind("Andi")
            .bind("0813")
            .bind("")
            .bind(grand)
            .bind("0")
            .bind("0")
            .bind(grand)
            .bind(i % 50 == 0 ? QStringLiteral("1500") : QString())
            .bind(Operator[i % 3])
            .bind(tunai ? grand : QStringLiteral("0"))
            .bind(tunai ? QStringLiteral("0") : QStringLiteral("-") + grand)
            .step();
        // The item number runs on from sale to sale and wraps at 20,000, so the five lines of one
        // sale are five different items.
        for (int b = 0; b < 5; ++b)
            m.sql("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, "
                  "Diskon, HargaBersih, Total, Laba, LabaPerUnit, Operator, TunaiKredit) "
                  "VALUES (?, ?, ?, ?, '1', 'PCS', '1000', '1500', '0', '1500', '1500', '500', '500', ?, ?)")
                .bind(faktur)
                .bind(tanggal(d))
                .bind(QStringLiteral("BRG%1").arg((i * 5 + b) % 20000, 5, 10, QLatin1Char('0')))
                .bind(QStringLiteral("Barang %1").arg((i * 5 + b) % 20000))
                .bind(Operator[i % 3])
                .bind(tunai ? "TUNAI" : Kredit[i % 3])
                .step();
    }
    m.exec("COMMIT");
}

// Paints at once instead of queueing a paint event, so that a timed call ends with the list drawn.
void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

using bench::periksa;

// Used for the items, for the lines and for the checks after the cancel, so all three follow one
// number.
constexpr int BarisBatal = 300;

// The BTL prefix keeps these items apart from the BRG codes on the ordinary sales' lines, so the
// cancel finds and changes only the items stored for it.
QString kodeBatal(int b)
{
    return QStringLiteral("BTL%1").arg(b, 5, 10, QLatin1Char('0'));
}

// The items of the sale to cancel, stored as the item windows store them.
void isiBarangBatal(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    // Codes and names are enciphered here but plain on the sale's lines, so a cancel has to
    // encipher the line's code to find the item. Each item starts with a stock of 10.
    for (int b = 0; b < BarisBatal; ++b)
        m.sql("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah) VALUES (?, ?, '10')")
            .bind(EnkripsiNamaBarang::Enkripsi(kodeBatal(b)))
            .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("Barang batal %1").arg(b)))
            .step();
    m.exec("COMMIT");
}

// A cash sale of 300 lines, as the till stores it: its header, lines and cash row.
void isiPenjualanBatal(bench::Mentah &m, const QString &faktur)
{
    m.exec("BEGIN IMMEDIATE");
    m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, GrandTotal, Operator) "
          "VALUES (?, '2023-12-31 00:00:00', 'TUNAI', '450000', 'kasir')")
        .bind(faktur)
        .step();
    // The quantity of 1.5 takes the stock arithmetic through fractions: 1.5 * 1500 gives the total
    // of 2250 and 1.5 * 500 the profit of 750. Storing the sale does not lower the stock.
    for (int b = 0; b < BarisBatal; ++b)
        m.sql("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, Diskon, "
              "HargaBersih, Total, Laba, LabaPerUnit, Operator, TunaiKredit) VALUES (?, '2023-12-31 00:00:00', ?, ?, "
              "'1.5', 'PCS', '1000', '1500', '0', '1500', '2250', '750', '500', 'kasir', 'TUNAI')")
            .bind(faktur)
            .bind(kodeBatal(b))
            .bind(QStringLiteral("Barang batal %1").arg(b))
            .step();
    // The cancel looks this row up by invoice number and the category 'Penjualan', so both must
    // match what lantaiBatal asks for.
    m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
          "PemasukanPengeluaran) VALUES (?, '2023-12-31 00:00:00', 'Penjualan', '450000', '0', 'jual', 'kasir', "
          "'Pemasukan', 'PEMASUKAN')")
        .bind(faktur)
        .step();
    m.exec("COMMIT");
}

// The floor of a cancel: the same work by hand on the raw connection, in one transaction.
void lantaiBatal(bench::Mentah &m, const QString &faktur)
{
    m.exec("BEGIN IMMEDIATE");
    auto &kepala = m.sql("SELECT rowid, Faktur FROM PenjualanGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 2");
    kepala.bind(faktur);
    // Stops a floor from being timed on a sale that is not there, which would be far less work
    // than the program does.
    periksa(kepala.step(), "the floor finds the sale");
    const qint64 rowid = kepala.integer(0);
    kepala.reset();
    struct Baris
    {
        // The quantity stays text because the movement row takes it unchanged; it is turned into a
        // number only for the stock sum.
        QString kode, nama, jumlah;
    };
    // All lines are collected and the query is reset before the loop starts writing, so no read of
    // PenjualanDetail is open during the updates.
    QList<Baris> baris;
    auto &detail = m.sql("SELECT Kode, Nama, Jumlah FROM PenjualanDetail WHERE Faktur = ? ORDER BY rowid");
    detail.bind(faktur);
    while (detail.step())
        baris.append({detail.text(0), detail.text(1), detail.text(2)});
    detail.reset();
    const QString sekarang = QStringLiteral("2024-01-05 10:00:00");
    for (const Baris &b : baris) {
        auto &barang = m.sql("SELECT rowid, Jumlah FROM MASTERBARANG WHERE Kode = ?");
        barang.bind(EnkripsiNamaBarang::Enkripsi(b.kode));
        periksa(barang.step(), "the floor finds the item");
        const qint64 id = barang.integer(0);
        const double lama = Angka::baca(barang.text(1));
        // Reset once its values are copied out, because the next line of the sale binds this
        // statement again.
        barang.reset();
        // Undoing a sale returns its goods: 10 plus 1.5 gives 11.5. As the test sales never took
        // stock out, the same items grow by 1.5 with each cancel, so a second one finds 11.5 and
        // leaves 13.
        const QString baru = Angka::tulis(lama + Angka::baca(b.jumlah));
        m.sql("UPDATE MASTERBARANG SET Jumlah = ? WHERE rowid = ?").bind(baru).bind(id).step();
        m.sql("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, StokBaru, Operator, "
              "Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, '0', ?, ?, 'kasir', 'Masuk', "
              "'Hapus Penjualan (Cancel Transaksi Penjualan)')")
            .bind(faktur)
            .bind(QStringLiteral("2024-01-05 00:00:00"))
            .bind(sekarang)
            .bind(b.kode)
            .bind(b.nama)
            .bind(b.jumlah)
            .bind(Angka::tulis(lama))
            .bind(baru)
            .step();
    }
    // The row is kept with both amounts at zero and a note, not deleted. The inner SELECT limits
    // the change to the first matching cash row.
    m.sql("UPDATE Kas SET Pemasukan = '0', Pengeluaran = '0', Keterangan = 'Transaksi dibatalkan (dihapus)' WHERE rowid = "
          "(SELECT rowid FROM Kas WHERE Faktur = ? AND Kategori = 'Penjualan' ORDER BY rowid LIMIT 1)")
        .bind(faktur)
        .step();
    // Only the lookup is done, and its result is not used: the cancelled sale is a cash sale for
    // which no receivable was written. The floor still bears the cost of asking.
    auto &piutang = m.sql("SELECT rowid, Piutang, PelangganKode FROM Piutang WHERE Faktur = ? ORDER BY rowid LIMIT 1");
    piutang.bind(faktur);
    piutang.step();
    piutang.reset();
    // The header is deleted by the rowid read at the start; the lines can go only now that the
    // list above holds them.
    m.sql("DELETE FROM PenjualanGlobal WHERE rowid = ?").bind(rowid).step();
    m.sql("DELETE FROM PenjualanDetail WHERE Faktur = ?").bind(faktur).step();
    m.exec("COMMIT");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which loads its platform plugin in its constructor. A
    // platform already chosen in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = {10000, 100000};
    bench::TabelTumbuh tabel(QStringLiteral("Sales list (median ms; the window's own path, painted)"), sizes);

    // These texts tie each measurement to its target at the end. The raw SQLite names differ by
    // trailing spaces alone, so removing those would make several rows share one name.
    const QString tBulan = QStringLiteral("a month's fill, right after another copy saved a sale (headline)");
    const QString tLantaiBulan = QStringLiteral("  raw SQLite: the same statement");
    const QString tTahun = QStringLiteral("a year's fill");
    const QString tLantaiTahun = QStringLiteral("  raw SQLite: the same statement ");
    const QString tCari = QStringLiteral("search over every row: a customer's name");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tCariSemua = QStringLiteral("search over every row: the empty search, every sale listed");
    const QString tLantaiCariSemua = QStringLiteral("  raw SQLite: the same statement   ");
    const QString tKetik = QStringLiteral("a keystroke in the terms filter, the month refilled");
    const QString tLantaiKetik = QStringLiteral("  raw SQLite: the same statement    ");
    const QString tDetail = QStringLiteral("the detail window refilled after a click on a row, painted");
    const QString tLantaiDetail = QStringLiteral("  raw SQLite: the same statement     ");
    const QString tBatal = QStringLiteral("a sale of 300 lines cancelled, committed");
    const QString tLantaiBatal = QStringLiteral("  raw SQLite: the same work by hand");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    // Each size gets its own database, connection and window, so nothing saved or cancelled at
    // 10,000 sales is in the data at 100,000.
    for (const int n : sizes) {
        std::printf("-- %s sales, %s lines\n", qPrintable(bench::angka(n)), qPrintable(bench::angka(5 * qint64(n))));
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiPenjualan(*lantai, n);
        // The larger size gets fewer runs, as each of them takes longer.
        const int runs = n >= 100000 ? 11 : 21;

        CcJualTabel *w = CcJualTabel::Load();
        w->resize(1280, 800);
        w->show();
        // The window has to be visible before the first fill, because a repaint of a hidden widget
        // is skipped.
        QCoreApplication::processEvents();
        platform::StripedList *list = w->LV1;

        // The floor of a fill: the statement the program sent with the values it bound.
        auto lantaiDari = [&](const std::function<void()> &kerja) {
            bench::Rekaman rekam;
            kerja();
            return rekam.pernyataan();
        };
        // With the signals blocked, changing the dates starts no refill, neither after the first
        // date nor after the second. The month or year appears only when isi or a later action
        // fills the list.
        auto aturTanggal = [&](QDate a, QDate b) {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(a);
            w->TxtTanggal2->setDate(b);
        };
        auto isi = [&] {
            w->IsiLV1();
            lukis(list);
        };

        // A month: December 2023.
        aturTanggal(QDate(2023, 12, 1), QDate(2023, 12, 31));
        const QStringList sqlBulan = lantaiDari(isi);
        // December is days 334 to 364, which makes 816 of 10,000 sales and 8,158 of 100,000. The
        // count is taken before jualDiSana adds any, so later checks add nomor to it.
        const int barisBulan = list->itemCount();
        periksa(sqlBulan.size() == 1, "a fill runs one statement");
        std::printf("   a month lists %s sales\n", qPrintable(bench::angka(barisBulan)));
        int nomor = 0;
        // Numbers from 9001 on cannot meet the daily counters, which stay below 300 even at
        // 100,000 sales. The sale has a header only, no lines.
        auto jualDiSana = [&] {
            lantai->sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, GrandTotal, Operator) "
                        "VALUES (?, ?, 'TUNAI', '1000', 'kasir')")
                .bind(QStringLiteral("PJL20231231-9%1-KAS-235959").arg(++nomor, 3, 10, QLatin1Char('0')))
                .bind(tanggal(QDate(2023, 12, 31)))
                .step();
        };
        tabel.isi(tBulan, n, bench::medianMs(runs, jualDiSana, isi));
        // Fails if a fill leaves out sales that came in over the other connection.
        periksa(list->itemCount() == barisBulan + nomor, "the month's fill shows the sale another copy saved");
        // The day after the end is bound, 2024-01-01 for December, so that sales stored as
        // 2023-12-31 00:00:00 stay inside the period.
        auto lantaiIsi = [&](const QDate &a, const QDate &b) {
            lantai->sql(sqlBulan.first())
                .bind(a.toString(QStringLiteral("yyyy-MM-dd")))
                .bind(b.addDays(1).toString(QStringLiteral("yyyy-MM-dd")))
                .semua();
        };
        tabel.isiLantai(tLantaiBulan, n, [&] { return bench::medianMs(runs, [&] { lantaiIsi(QDate(2023, 12, 1), QDate(2023, 12, 31)); }); });

        // A year: 2023.
        aturTanggal(QDate(2023, 1, 1), QDate(2023, 12, 31));
        // In turns with its floor, as the ratio target measures it.
        tabel.isiBergilir(tTahun, tLantaiTahun, n, n >= 100000 ? 7 : 11, {}, isi,
                          [&] { lantaiIsi(QDate(2023, 1, 1), QDate(2023, 12, 31)); });
        // Of 100,000 generated sales, 96,053 fall in 2023; those that jualDiSana added on 31
        // December come on top.
        std::printf("   a year lists %s sales\n", qPrintable(bench::angka(list->itemCount())));

        // The search, typed into the box and run by Enter.
        auto cari = [&](const QString &teks) {
            w->TxtCari->setText(teks);
            QTest::keyClick(w->TxtCari, Qt::Key_Return);
            lukis(list);
        };
        // Customer 1234 belongs to sales 1233, 6233 and so on, but all of these are cash sales and
        // only those divisible by 3 keep the name. That leaves 1 sale at 10,000 and 7 at 100,000,
        // so a change to the data rules can easily empty this search.
        const QString nama = QStringLiteral("pelanggan 1234");
        const QStringList sqlCari = lantaiDari([&] { cari(nama); });
        periksa(sqlCari.size() == 1 && list->itemCount() > 0, "the search finds the customer's sales");
        std::printf("   \"%s\" finds %s sales\n", qPrintable(nama), qPrintable(bench::angka(list->itemCount())));
        tabel.isi(tCari, n, bench::medianMs(runs, [&] { cari(nama); }));
        tabel.isiLantai(tLantaiCari, n, [&] { return bench::medianMs(runs, [&] {
            lantai->sql(sqlCari.first()).bind(u'%' + nama + u'%').semua();
        }); });
        tabel.isi(tCariSemua, n, bench::medianMs(n >= 100000 ? 5 : 11, [&] { cari(QString()); }));
        // Nothing limits this list to a period: the January 2024 sales count too, and so does each
        // sale added by jualDiSana.
        periksa(list->itemCount() == n + nomor, "the empty search lists every sale");
        tabel.isiLantai(tLantaiCariSemua, n, [&] { return bench::medianMs(n >= 100000 ? 5 : 11, [&] {
            // The pattern is built as for the name, a percent sign on either side of the text,
            // here with no text between them.
            lantai->sql(sqlCari.first()).bind(QStringLiteral("%%")).semua();
        }); });

        // A keystroke in the terms box: "TUNA" lists the month's credit sales, "TUNAI" its cash
        // sales; each key refills the month.
        aturTanggal(QDate(2023, 12, 1), QDate(2023, 12, 31));
        QLineEdit *kotak = w->TxtTunaiKredit->lineEdit();
        kotak->setText(QStringLiteral("TUNAI"));
        kotak->setCursorPosition(5);
        // The box starts as "TUNAI", so the first key must be Backspace. From then on the keys
        // take turns, and each one changes the text and leads to a new fill.
        bool hapus = true;
        QStringList sqlKetik;
        auto ketik = [&] {
            if (hapus)
                QTest::keyClick(kotak, Qt::Key_Backspace);
            else
                QTest::keyClick(kotak, 'I');
            hapus = !hapus;
            lukis(list);
        };
        sqlKetik = lantaiDari(ketik); // now "TUNA": the credit sales
        periksa(w->TxtTunaiKredit->currentText() == QLatin1String("TUNA"), "the keystroke changed the terms text");
        const int kredit = list->itemCount();
        sqlKetik += lantaiDari(ketik);
        // Four of five sales are for cash, so going back to "TUNAI" has to list more rows than
        // "TUNA" did.
        periksa(w->TxtTunaiKredit->currentText() == QLatin1String("TUNAI") && list->itemCount() > kredit,
                "the keystroke back lists the cash sales");
        // Besides the list's statement, each keystroke looks the three party cards up.
        sqlKetik = sqlKetik.filter(QStringLiteral("FROM PenjualanGlobal"));
        // The order matters to the floor below: entry 0 is the statement sent for "TUNA", entry 1
        // the one for "TUNAI". Two recorded keystrokes also leave the box at "TUNAI" again, where
        // the timed ones start.
        periksa(sqlKetik.size() == 2, "each keystroke runs one statement of the list");
        std::printf("   the month's credit and cash sales: %s and %s\n", qPrintable(bench::angka(kredit)),
                    qPrintable(bench::angka(list->itemCount())));
        tabel.isi(tKetik, n, bench::medianMs(runs, ketik));
        bool kreditLantai = true;
        // Each floor from the credit sales on, as the keystrokes above.
        tabel.isiLantai(tLantaiKetik, n, [&] { kreditLantai = true; return bench::medianMs(runs, [&] {
            auto &p = lantai->sql(sqlKetik.at(kreditLantai ? 0 : 1))
                          .bind(QStringLiteral("2023-12-01"))
                          .bind(QStringLiteral("2024-01-01"));
            // The statement for the credit sales takes the two dates alone; the one for the cash
            // sales has a third parameter, the term.
            if (!kreditLantai)
                p.bind(QStringLiteral("TUNAI"));
            p.semua();
            kreditLantai = !kreditLantai;
        }); });

        // The detail window, shown, refilled by a click on another row of the month.
        w->TxtTunaiKredit->setEditText(QStringLiteral("SEMUA"));
        periksa(list->itemCount() == barisBulan + nomor, "the month is listed again");
        w->CmdDetail_Click();
        CcJualTabelDetail *detail = CcJualTabelDetail::Get();
        // The pointer is tested first, so a window that was not created fails the check and is not
        // dereferenced. Waiting for exposure makes sure that the later repaints really paint.
        periksa(detail && detail->isVisible() && QTest::qWaitForWindowExposed(detail), "the detail window is shown");
        int baris = 0, diikuti = 0, klikSemua = 0;
        bench::PenghitungLukis lukisDetail;
        detail->LV1->viewport()->installEventFilter(&lukisDetail);
        // Switches between rows 1 and 2, so each click selects another sale than the one before. A
        // click on the row already selected might change nothing and leave no refill to time.
        auto klik = [&] {
            baris = baris == 1 ? 2 : 1;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(baris, 1)).center());
            detail->LV1->viewport()->repaint();
            ++klikSemua;
            // Counts the clicks after which the detail window shows the invoice number of the
            // clicked row, read from column 1 of the list.
            if (detail->Label1->text() == list->text(baris, 1))
                ++diikuti;
        };
        const QStringList sqlDetail = lantaiDari(klik);
        // Row 1 has to be a generated sale with its five lines; the ones jualDiSana adds have none
        // and would fail here.
        periksa(detail->LV1->itemCount() == 5 && w->fakturDipilih() == detail->Label1->text(),
                "the detail window shows the clicked sale's five lines");
        // A click may send more than one statement. The floor takes the last one that reads
        // PenjualanDetail, so other lookups stay out of its time.
        QString sqlBarisDetail;
        for (const QString &q : sqlDetail)
            if (q.contains(QLatin1String("FROM PenjualanDetail")))
                sqlBarisDetail = q;
        periksa(!sqlBarisDetail.isEmpty(), "a click reads the sale's lines");
        tabel.isi(tDetail, n, bench::medianMs(runs, klik));
        std::printf("   the detail window followed %d of %d clicks and painted %d times\n", diikuti, klikSemua,
                    lukisDetail.jumlah);
        // The recorded click counts as well as the timed ones. One click that showed another sale,
        // or fewer paints than clicks, fails the check.
        periksa(diikuti == klikSemua && lukisDetail.jumlah >= klikSemua,
                "every click refilled and painted the detail window with the clicked sale");
        // The floor alternates between the same two invoices as the clicks. They are read
        // beforehand, so the list's text lookup is not timed.
        const QString f1 = list->text(1, 1), f2 = list->text(2, 1);
        bool pertama = true;
        tabel.isiLantai(tLantaiDetail, n, [&] { pertama = true; return bench::medianMs(runs, [&] {
            lantai->sql(sqlBarisDetail).bind(pertama ? f1 : f2).semua();
            pertama = !pertama;
        }); });
        CcJualTabelDetail::Unload();

        // A sale of 300 lines cancelled; each run cancels a sale stored just before it.
        isiBarangBatal(*lantai);
        int nomorBatal = 0;
        QString fakturBatal;
        // The counter runs on through the program's runs and the floor's, so each cancel gets a
        // sale of its own, numbered from 8001 up and clear of both the daily counters and the 9001
        // series.
        auto siapkanBatal = [&] {
            fakturBatal = QStringLiteral("PJL20231231-8%1-KAS-120000").arg(++nomorBatal, 3, 10, QLatin1Char('0'));
            isiPenjualanBatal(*lantai, fakturBatal);
        };
        HapusPenjualan::Hasil hasil;
        tabel.isi(tBatal, n, bench::medianMs(runs, siapkanBatal, [&] {
            hasil = HapusPenjualan::batalkan(fakturBatal, QStringLiteral("kasir"));
        }));
        // Looks at the last run: 300 items restocked, 300 lines deleted, and the cash row and the
        // header dealt with.
        periksa(hasil.barisStok == BarisBatal && hasil.detail == BarisBatal && hasil.kas && hasil.kepala,
                "the cancel put back and deleted every line");
        tabel.isiLantai(tLantaiBatal, n, [&] { return bench::medianMs(runs, siapkanBatal, [&] { lantaiBatal(*lantai, fakturBatal); }); });
        // Covers every run, the program's and the floor's alike: the pattern matches only the
        // numbers in the 8000s that siapkanBatal gives out. The count is read through the
        // program's own connection.
        periksa(db::scalar(QStringLiteral("SELECT count(*) FROM PenjualanDetail WHERE Faktur LIKE 'PJL20231231-8%'"))
                        .toInt() == 0,
                "no cancelled line is left");

        // A peak never falls, so the figure for 100,000 sales also covers the earlier round at
        // 10,000.
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        // The order matters at the end of each round: the window goes first, then the objects
        // waiting for deferred deletion, which no event loop would collect here, then the floor's
        // connection. The database itself goes last, when the loop body ends.
        CcJualTabel::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lantai.reset();
    }

    // Targets are set for the larger size only; the figures at 10,000 sales show how the times
    // grow.
    tabel.target(tBulan, 100000, 150, QStringLiteral("at 100,000 sales, a month's fill (about 8,000 rows) < 150 ms"));
    tabel.target(tTahun, 100000, 700, QStringLiteral("at 100,000 sales, a year's fill < 700 ms"));
    tabel.targetRasio(tTahun, tLantaiTahun, 100000, 1.5,
                      QStringLiteral("at 100,000 sales, a year's fill within 1.5 times its floor"));
    tabel.target(tCari, 100000, 300, QStringLiteral("at 100,000 sales, a search over every row < 300 ms"));
    // Listing every sale is a year's fill and more: it has the year's target.
    tabel.target(tCariSemua, 100000, 1000,
                 QStringLiteral("at 100,000 sales, the empty search listing every row < 1 s"));
    tabel.target(tKetik, 100000, 150, QStringLiteral("at 100,000 sales, a filter keystroke refilling a month < 150 ms"));
    tabel.target(tDetail, 100000, 20, QStringLiteral("at 100,000 sales, the detail refill after a click < 20 ms"));
    tabel.target(tBatal, 100000, 300, QStringLiteral("at 100,000 sales, a 300-line cancel < 300 ms"));
    tabel.cetak();
    return 0;
}
