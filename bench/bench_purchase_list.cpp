// The purchase list, its detail window and the cancel of a purchase at 20,000 saved purchases
// with 400,000 lines (twenty each) over the 365 days of 2023, each figure through the program's
// own path (the list and the detail window until they are painted; the cancel through the
// posting layer, as the cancel window's "HAPUS" runs it after the question), beside the raw
// floor: SQLite's C interface on the same file running the same statements.
//
// Figures: a month's fill (about 1,650 rows) right after another copy saved a purchase, a
// year's fill, a search over every purchase (a supplier's name), the detail window's refill at
// its activation, and the cancel of a 600-line credit purchase.
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "platform/StripedList.h"
#include "posting/Pembatalan.h"
#include "purchasing/BbBeliTabel.h"
#include "purchasing/BbBeliTabelDetail.h"
#include "purchasing/DaftarPembelian.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

using bench::periksa;
using EnkripsiNamaBarang::Enkripsi;

// The sizes fix how the data overlaps: 20,000 purchases of 20 lines make 400,000 references to
// 20,000 items, so each item appears in 20 of the purchases that isiPembelian writes.
constexpr int JumlahPembelian = 20000;
constexpr int BarisPerPembelian = 20;
constexpr int JumlahBarang = 20000;
// Kept below JumlahBarang, because pembelian wraps around the items: a purchase with more lines
// than there are items would hold the same item twice.
constexpr int BarisBesar = 600;
const QDate Awal(2023, 1, 1);
const QString Operator = QStringLiteral("admin");
// Picked by nomor % 3 for the header and for the payable alike, so both rows of one purchase carry
// the same term.
const char *const Kredit[] = {"1 Minggu", "2 Minggu", "1 Bulan"};

// Dates are stored as text at midnight, so they sort by day as plain strings: 2023-06-30 00:00:00
// comes after the bare 2023-06-30 and before 2023-07-01. The bounds that lantaiIsi binds rest on
// this order.
QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// The number is padded to ten digits, so each code has 13 characters: item 42 becomes
// 8990000000042.
QString kodeBarang(int i)
{
    return QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
}

// Wraps over 500 suppliers: 0 and 500 both give SUP0001, 499 gives SUP0500. The same 500 stands in
// isiBarang and in the supplier names of pembelian, and all of them have to change together.
QString kodeSuplier(int i)
{
    return QStringLiteral("SUP%1").arg(i % 500 + 1, 4, 10, QLatin1Char('0'));
}

// Opens no transaction of its own; main wraps it and isiPembelian in one, which spares SQLite a
// commit for each row.
void isiBarang(bench::Mentah &m)
{
    for (int i = 0; i < JumlahBarang; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
        // Code and name go in enciphered, while the purchase lines hold them plain. lantaiBatal
        // enciphers a line's code before it looks the item up, so a plain code stored here would
        // not be found.
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Satuan, HargaBeli, HargaJual, DiskonPersen, "
              "Jumlah) VALUES (?, ?, ?, ?, ?, 'PCS', '1000', '1500', '0', '5000')")
            .bind(Enkripsi(kode))
            .bind(Enkripsi(kode.toLower()))
            .bind(Enkripsi(nama))
            .bind(Enkripsi(nama.toLower()))
            .bind(QStringLiteral("B%1").arg(i))
            .step();
    }
    for (int i = 0; i < 500; ++i)
        m.sql("INSERT INTO MASTERSUPLIER (Kode, Nama, SaldoHutang) VALUES (?, ?, '100000000')")
            .bind(kodeSuplier(i))
            .bind(QStringLiteral("Suplier %1").arg(i + 1))
            .step();
}

// One purchase as the entry saves it: header, lines, and its cash row (cash) or payable (credit).
void pembelian(bench::Mentah &m, const QString &faktur, const QDate &d, int nomor, int baris, bool tunai)
{
    // The remainder that picks the term also gives the days of credit: nomor 1 gets "2 Minggu" and
    // 7 * (1 + 1) = 14 days. A cash purchase gets 0 days and falls due on its own date.
    const int hari = tunai ? 0 : 7 * (1 + nomor % 3);
    // Each line is 12 pieces at 1000, so 12000 a line: 20 lines total 240000 and the 600-line
    // purchase 7200000.
    const QString grand = QString::number(baris * 12000);
    m.sql("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, SuplierKode, SuplierNama, "
          "DiskonFakturPersen, GrandTotal, Tunai, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, '0', ?, ?, ?)")
        .bind(faktur)
        .bind(tanggal(d))
        .bind(tunai ? "TUNAI" : Kredit[nomor % 3])
        .bind(QString::number(hari))
        .bind(tanggal(d.addDays(hari)))
        .bind(kodeSuplier(nomor))
        .bind(QStringLiteral("Suplier %1").arg(nomor % 500 + 1))
        .bind(grand)
        .bind(tunai ? grand : QStringLiteral("0"))
        .bind(Operator)
        .step();
    // Consecutive purchases take consecutive blocks of 20 items, and number 1000 starts at item 0
    // again (1000 * 20 = 20000). The 600-line purchase is made with nomor 1, so it covers items 20
    // to 619, each once.
    for (int b = 0; b < baris; ++b) {
        const int i = (nomor * BarisPerPembelian + b) % JumlahBarang;
        m.sql("INSERT INTO PembelianDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, Total, Operator, "
              "HargaJual) VALUES (?, ?, ?, ?, '12', 'PCS', '1000', '12000', ?, '1500')")
            .bind(faktur)
            .bind(tanggal(d))
            .bind(kodeBarang(i))
            .bind(QStringLiteral("Barang nomor %1").arg(i))
            .bind(Operator)
            .step();
    }
    // Exactly one of the two rows is written. The payable starts wholly unpaid, HutangAwal equal
    // to Hutang, so cancelling it takes the full total off the supplier's balance.
    if (tunai)
        m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
              "PemasukanPengeluaran) VALUES (?, ?, 'Pembelian', '0', ?, ?, ?, 'Pengeluaran', 'pengeluaran')")
            .bind(faktur)
            .bind(tanggal(d))
            .bind(grand)
            .bind(QStringLiteral("Pembelian: ") + faktur)
            .bind(Operator)
            .step();
    else
        m.sql("INSERT INTO Hutang (Faktur, Tanggal, Tempo, JatuhTempo, SuplierKode, SuplierNama, HutangAwal, Hutang, "
              "Keterangan, Operator, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Belum lunas')")
            .bind(faktur)
            .bind(tanggal(d))
            .bind(Kredit[nomor % 3])
            .bind(tanggal(d.addDays(hari)))
            .bind(kodeSuplier(nomor))
            .bind(QStringLiteral("Suplier %1").arg(nomor % 500 + 1))
            .bind(grand)
            .bind(grand)
            .bind(QStringLiteral("Pembelian: ") + faktur)
            .bind(Operator)
            .step();
}

// Spreads the purchases evenly and in date order: number 19999 gives 19999 * 365 / 20000 = 364,
// which is 31 December. June is days 151 to 180, so numbers 8274 to 9917, 1644 purchases. Every
// fourth one, from number 0 on, is on credit.
void isiPembelian(bench::Mentah &m)
{
    for (int i = 0; i < JumlahPembelian; ++i) {
        const QDate d = Awal.addDays(int(qint64(i) * 365 / JumlahPembelian));
        pembelian(m, QStringLiteral("INV/%1/%2").arg(d.toString(QStringLiteral("yyyyMMdd"))).arg(i), d, i,
                  BarisPerPembelian, i % 4 != 0);
    }
}

// repaint() paints before it returns, whereas update() would only queue the work, so the cost of
// painting falls inside the timed call.
void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

// The floor of the cancel: the statements the posting layer sends for it, hand-written on the
// floor's connection, each prepared once.
void lantaiBatal(bench::Mentah &m, const QString &faktur)
{
    const QString kini = QStringLiteral("2024-01-05 10:00:00");
    m.sql("SELECT pembelianB FROM MASTERUSER WHERE Nama = ?").bind(Operator).semua();
    m.exec("BEGIN IMMEDIATE");
    // The values are copied out before the reset, since a reset ends the row they come from. The
    // reset is needed as well: SQLite refuses new bindings on a statement that is still being
    // stepped.
    auto &kepala = m.sql("SELECT rowid, Faktur FROM PembelianGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 2");
    kepala.bind(faktur);
    kepala.step();
    const qint64 idKepala = kepala.integer(0);
    const QString stored = kepala.text(1);
    kepala.reset();
    struct Baris
    {
        QString kode, nama;
        double jumlah;
    };
    // The lines are read completely before the first write, so no read of PembelianDetail is open
    // while the loop updates stock.
    QList<Baris> baris;
    auto &detail = m.sql("SELECT Kode, Nama, Jumlah FROM PembelianDetail WHERE Faktur = ? ORDER BY rowid");
    detail.bind(stored);
    while (detail.step())
        baris.append({detail.text(0).trimmed(), detail.text(1).trimmed(), Angka::baca(detail.text(2))});
    detail.reset();
    for (const Baris &b : baris) {
        auto &barang = m.sql("SELECT rowid, Jumlah FROM MASTERBARANG WHERE Kode = ? LIMIT 1");
        barang.bind(Enkripsi(b.kode));
        barang.step();
        const qint64 id = barang.integer(0);
        const double lama = Angka::baca(barang.text(1));
        barang.reset();
        // Undoing a purchase takes its goods out of stock again: 5000 less 12 leaves 4988. The old
        // and the new figure both go into the movement row below.
        const QString baru = Angka::tulis(lama - b.jumlah);
        m.sql("UPDATE MASTERBARANG SET Jumlah = ? WHERE rowid = ?").bind(baru).bind(id).step();
        m.sql("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, StokBaru, "
              "Operator, Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(stored)
            .bind("2024-01-05 00:00:00")
            .bind(kini)
            .bind(b.kode)
            .bind(b.nama)
            .bind("0")
            .bind(Angka::tulis(b.jumlah))
            .bind(Angka::tulis(lama))
            .bind(baru)
            .bind(Operator)
            .bind("Keluar")
            .bind("Hapus Pembelian (Cancel Transaksi Pembelian)")
            .step();
    }
    // A credit purchase has no cash row, so the inner SELECT gives NULL, no rowid equals it and
    // the update changes nothing. It still runs, as part of the cancel's cost.
    m.sql("UPDATE Kas SET Pemasukan = ?, Pengeluaran = ?, Keterangan = ? WHERE rowid = (SELECT rowid FROM Kas WHERE "
          "Faktur = ? AND Kategori = ? ORDER BY rowid LIMIT 1)")
        .bind("0").bind("0").bind("Transaksi dibatalkan (dihapus)").bind(stored).bind("Pembelian").step();
    auto &hutang = m.sql("SELECT rowid, Hutang, SuplierKode FROM Hutang WHERE Faktur = ? ORDER BY rowid LIMIT 1");
    hutang.bind(stored);
    if (hutang.step()) {
        const qint64 id = hutang.integer(0);
        // What is still owed, not the original amount, is taken off the supplier's balance. It has
        // to be read before the update sets it to 0.
        const double sisa = Angka::baca(hutang.text(1));
        const QString kode = hutang.text(2);
        hutang.reset();
        m.sql("UPDATE Hutang SET Hutang = ?, Keterangan = ? WHERE rowid = ?")
            .bind("0").bind("Transaksi dibatalkan (dihapus)").bind(id).step();
        auto &saldo = m.sql("SELECT rowid, SaldoHutang FROM MASTERSUPLIER WHERE Kode = ? LIMIT 1");
        saldo.bind(kode);
        saldo.step();
        const qint64 idSuplier = saldo.integer(0);
        const double lama = Angka::baca(saldo.text(1));
        saldo.reset();
        m.sql("UPDATE MASTERSUPLIER SET SaldoHutang = ? WHERE rowid = ?").bind(Angka::tulis(lama - sisa)).bind(idSuplier).step();
    } else {
        // Without a payable the statement still has to be reset, because the same prepared
        // statement is bound again by the next run.
        hutang.reset();
    }
    // The header goes by the rowid found at the start, the lines by invoice number. Both come
    // last, after everything that had to be read from them.
    m.sql("DELETE FROM PembelianGlobal WHERE rowid = ?").bind(idKepala).step();
    m.sql("DELETE FROM PembelianDetail WHERE Faktur = ?").bind(stored).step();
    m.exec("COMMIT");
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set before that. A value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = JumlahPembelian;
    bench::TabelTumbuh tabel(QStringLiteral("Purchase list (median ms; the program's own path, lists painted)"), {n});

    // The names identify the rows when the targets are set at the end. The floors of the fills,
    // the search and the detail differ only in trailing spaces, which keep them apart; trimming
    // them would make the names equal.
    const QString tBulan = QStringLiteral("a month's fill, right after another copy saved a purchase");
    const QString tLantaiBulan = QStringLiteral("  raw SQLite: the same statement");
    const QString tTahun = QStringLiteral("a year's fill");
    const QString tLantaiTahun = QStringLiteral("  raw SQLite: the same statement ");
    const QString tCari = QStringLiteral("search over every purchase: a supplier's name");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tDetail = QStringLiteral("the detail window's refill at its activation (20 lines)");
    const QString tLantaiDetail = QStringLiteral("  raw SQLite: the same statement   ");
    const QString tBatal = QStringLiteral("cancelling a 600-line credit purchase (one transaction)");
    const QString tLantaiBatal = QStringLiteral("  raw SQLite: the same statements");
    const QString tMemori = QStringLiteral("peak memory of the process");

    std::printf("-- %s purchases, %s lines, %s items\n", qPrintable(bench::angka(n)),
                qPrintable(bench::angka(qint64(n) * BarisPerPembelian)), qPrintable(bench::angka(JumlahBarang)));
    // Filling the database takes a while, so the line is flushed to show before it starts.
    std::fflush(stdout);
    bench::Database base;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    lantai->exec("BEGIN IMMEDIATE");
    isiBarang(*lantai);
    isiPembelian(*lantai);
    lantai->exec("COMMIT");
    // The owner, who may cancel.
    lantai->sql("INSERT INTO MASTERUSER (Nama, pembelianB) VALUES (?, 'True')").bind(Operator).step();
    ModVariableGlobal::strNamaUser = Operator;

    BbBeliTabel *w = BbBeliTabel::Load();
    w->resize(1280, 800);
    w->show();
    // Lets the window finish showing before the first measurement, since repaint() does nothing on
    // a hidden widget.
    QCoreApplication::processEvents();
    platform::StripedList *list = w->LV1;
    // The recorder lives only for this call, so the list holds just the statements the work sent.
    // They serve as the text of the floors, which thus follow the program when its SQL changes.
    auto catat = [&](const std::function<void()> &kerja) {
        bench::Rekaman rekam;
        kerja();
        return rekam.pernyataan();
    };
    // Signals are blocked so that no slot runs between the two changes with half a period set.
    // Nothing refills the list here, so the caller has to do it.
    auto aturTanggal = [&](QDate a, QDate b) {
        const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
        w->TxtTanggal1->setDate(a);
        w->TxtTanggal2->setDate(b);
    };
    auto isi = [&] {
        w->IsiLV1();
        lukis(list);
    };

    // A month: June 2023.
    aturTanggal(QDate(2023, 6, 1), QDate(2023, 6, 30));
    const QStringList sqlBulan = catat(isi);
    periksa(sqlBulan.size() == 1, "a fill runs one statement");
    const int barisBulan = list->itemCount();
    std::printf("   a month lists %s purchases\n", qPrintable(bench::angka(barisBulan)));
    int nomor = 0;
    // Writes through the floor's connection, which is separate from the program's. The counter
    // keeps the invoice numbers distinct and is the number of extra rows that the later checks
    // add.
    auto beliDiSana = [&] {
        lantai->sql("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, GrandTotal, Operator) "
                    "VALUES (?, ?, 'TUNAI', '1000', 'admin')")
            .bind(QStringLiteral("LAIN-%1").arg(++nomor))
            .bind(tanggal(QDate(2023, 6, 30)))
            .step();
    };
    tabel.isi(tBulan, n, bench::medianMs(21, beliDiSana, isi));
    // A list that reused rows from an earlier fill would miss the new purchases and fail here.
    periksa(list->itemCount() == barisBulan + nomor, "the month's fill shows the purchase another copy saved");
    // The end is bound as the day after the last one: for 30 June it is 2023-07-01, because the
    // stored 2023-06-30 00:00:00 sorts after a bare 2023-06-30.
    auto lantaiIsi = [&](const QDate &a, const QDate &b) {
        lantai->sql(sqlBulan.first())
            .bind(a.toString(QStringLiteral("yyyy-MM-dd")))
            .bind(b.addDays(1).toString(QStringLiteral("yyyy-MM-dd")))
            .semua();
    };
    tabel.isiLantai(tLantaiBulan, n, [&] { return bench::medianMs(21, [&] { lantaiIsi(QDate(2023, 6, 1), QDate(2023, 6, 30)); }); });

    // A year.
    aturTanggal(QDate(2023, 1, 1), QDate(2023, 12, 31));
    tabel.isi(tTahun, n, bench::medianMs(7, isi));
    periksa(list->itemCount() == n + nomor, "a year lists every purchase");
    tabel.isiLantai(tLantaiTahun, n, [&] { return bench::medianMs(7, [&] { lantaiIsi(QDate(2023, 1, 1), QDate(2023, 12, 31)); }); });

    // The search, typed and run by Enter.
    auto cari = [&](const QString &teks) {
        w->TxtCari->setText(teks);
        QTest::keyClick(w->TxtCari, Qt::Key_Return);
        lukis(list);
    };
    // Typed in lower case while the names are stored as "Suplier 123", so the check needs a match
    // that ignores case. Numbers 122, 622 and so on up to 19622 carry that supplier, 40 purchases.
    const QString nama = QStringLiteral("suplier 123");
    const QStringList sqlCari = catat([&] { cari(nama); });
    periksa(sqlCari.size() == 1 && list->itemCount() > 0, "the search finds the supplier's purchases");
    std::printf("   \"%s\" finds %s purchases\n", qPrintable(nama), qPrintable(bench::angka(list->itemCount())));
    tabel.isi(tCari, n, bench::medianMs(11, [&] { cari(nama); }));
    tabel.isiLantai(tLantaiCari, n, [&] { return bench::medianMs(11, [&] { lantai->sql(sqlCari.first()).bind(u'%' + nama + u'%').semua(); }); });

    // The detail window, activated on the selected purchase of the month.
    aturTanggal(QDate(2023, 6, 1), QDate(2023, 6, 30));
    // aturTanggal does not refill the list, and the detail window needs a row of the month to
    // select.
    w->IsiLV1();
    BbBeliTabelDetail *d = BbBeliTabelDetail::Load();
    d->show();
    QCoreApplication::processEvents();
    periksa(d->LV1->viewport()->isVisible(), "the detail window is shown");
    int pilihan = 0;
    // Moves to the next row before each refill, so two refills in a row do not show the same
    // purchase. The remainder keeps the row inside the list.
    auto pilihLain = [&] { list->setCurrentRow(++pilihan % barisBulan); };
    // The event is sent straight to the window, so the refill does not depend on a window system
    // granting activation. sendEvent returns once the event is handled, and the painting follows
    // in the same timed call.
    auto detail = [&] {
        QEvent aktif(QEvent::WindowActivate);
        QCoreApplication::sendEvent(d, &aktif);
        lukis(d->LV1);
    };
    pilihLain();
    const QStringList sqlDetail = catat(detail);
    periksa(sqlDetail.size() == 1 && d->LV1->itemCount() == BarisPerPembelian, "the detail lists the purchase's lines");
    bench::PenghitungLukis lukisDetail;
    d->LV1->viewport()->installEventFilter(&lukisDetail);
    tabel.isi(tDetail, n, bench::medianMs(41, pilihLain, detail));
    periksa(lukisDetail.jumlah >= 41, "each refill of the detail was painted");
    periksa(d->Label1->text() == w->fakturDipilih(), "the detail follows the list's selection");
    tabel.isiLantai(tLantaiDetail, n, [&] { return bench::medianMs(41, pilihLain, [&] {
        lantai->sql(sqlDetail.first()).bind(w->fakturDipilih()).semua();
    }); });
    BbBeliTabelDetail::Unload();

    // The cancel of a 600-line credit purchase, made afresh (not timed) before each run.
    int besar = 0;
    QString fakturBesar;
    // The cancel deletes what it is given, so each run needs a purchase under a new number. The
    // commit makes it visible to the program's connection before the timing starts.
    auto buatBesar = [&] {
        fakturBesar = QStringLiteral("BESAR-%1").arg(++besar);
        lantai->exec("BEGIN IMMEDIATE");
        pembelian(*lantai, fakturBesar, QDate(2023, 12, 20), 1, BarisBesar, false);
        lantai->exec("COMMIT");
    };
    buatBesar();
    posting::HasilPembatalan hasil;
    auto batal = [&] { hasil = posting::batalkan(posting::DokumenPembelian, fakturBesar, Operator); };
    tabel.isi(tBatal, n, bench::medianMs(9, buatBesar, batal));
    // hasil holds the last run only: nothing refused, 600 items put right, 600 lines deleted and
    // the payable dealt with.
    periksa(hasil.penolakan == posting::PenolakanBatal::Tidak && hasil.stok == BarisBesar && hasil.detail == BarisBesar
                && hasil.hutangPiutang,
            "the cancel undid the whole purchase");
    tabel.isiLantai(tLantaiBatal, n, [&] { return bench::medianMs(9, buatBesar, [&] { lantaiBatal(*lantai, fakturBesar); }); });
    periksa(lantai->sql("SELECT count(*) FROM PembelianDetail WHERE Faktur = ?").bind(fakturBesar).semua() == 1,
            "the floor's cancel ran");
    tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    BbBeliTabel::Unload();
    // No event loop runs here, so objects released with deleteLater would otherwise stay alive.
    // They go before the floor's connection is closed, and base, declared first, is destroyed
    // last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lantai.reset();

    tabel.target(tBulan, n, 100, QStringLiteral("a month's fill < 100 ms"));
    tabel.target(tTahun, n, 1000, QStringLiteral("a year's fill < 1 s"));
    tabel.target(tCari, n, 300, QStringLiteral("a search < 300 ms"));
    tabel.targetRasio(tTahun, tLantaiTahun, n, 1.5, QStringLiteral("a year's fill within 1.5 times its floor"));
    tabel.targetRasio(tCari, tLantaiCari, n, 1.5, QStringLiteral("a search within 1.5 times its floor"));
    tabel.target(tDetail, n, 20, QStringLiteral("the detail refill < 20 ms"));
    tabel.target(tBatal, n, 500, QStringLiteral("a 600-line cancel < 500 ms"));
    tabel.cetak();
    return 0;
}
