// The payables on 30,000 debt rows (over the last 360 days, a fifth of them settled) and 60,000
// instalments (their BayarHutang rows and their cash ledger rows), each figure through the
// windows' own paths on windows shown offscreen:
// - the list's first fill (the tick of its 200 ms timer) until it is painted, right after
//   another copy posted an instalment;
// - a search (Enter in the search box) until the list is painted: a supplier's code, a number,
//   a remark word, and the empty text (every open debt);
// - an instalment's save: the posting alone, and the click on "Simpan" until the list window is
//   refilled and painted.
// Each beside the raw floor: SQLite's C interface on the same file, in the same process, running
// the statements the program sent.
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "debts/Angsuran.h"
#include "debts/DdHutang.h"
#include "debts/DdHutangBayar.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "shell/FrmUtama.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {

using bench::periksa;

// The sizes fix how rows relate further down: 30,000 debts over 300 suppliers give 100 debts each,
// and 60,000 instalments give two per debt. The floors pick open debts by index, so changing a
// size also means checking those indexes.
const int JumlahHutang = 30000;
const int JumlahAngsuran = 60000;
const int JumlahSuplier = 300;
const QString Operator = QStringLiteral("kasir");
// The data ends on this fixed day, and main sets the program's clock to it. Without that the
// windows would count their date range back from the real today and the seeded debts would fall
// out of it.
const QDate Hari(2024, 3, 7);

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// Takes a supplier's index or a debt's index, as the remainder maps both to the same supplier:
// kodeSuplier(317) and kodeSuplier(17) both give SUP0017.
QString kodeSuplier(int i)
{
    return QStringLiteral("SUP%1").arg(i % JumlahSuplier, 4, 10, QLatin1Char('0'));
}

QString faktur(int i)
{
    return QStringLiteral("PB-%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Seeds everything in one transaction, so SQLite commits once instead of once per row. It has to
// run before the first window loads and before lantaiBayar, which looks up both a debt and its
// supplier.
void isiData(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahSuplier; ++i)
        m.sql("INSERT INTO MASTERSUPLIER (Kode, Nama, Alamat, Telpon, SaldoHutang) VALUES (?, ?, ?, ?, ?)")
            .bind(kodeSuplier(i))
            .bind(QStringLiteral("Suplier %1").arg(i))
            .bind(QStringLiteral("Jl. Pasar %1").arg(i))
            .bind(QStringLiteral("0812%1").arg(i))
            .bind("10000000")
            .step();
    for (int i = 0; i < JumlahHutang; ++i) {
        // Spreads the debts evenly backwards from Hari: index 0 falls on Hari itself, 3000 lies 36
        // days back and 29999 lies 359 days back, so all stay inside the 360-day range used for
        // the floor.
        const QDate d = Hari.addDays(-int(qint64(i) * 360 / JumlahHutang));
        // Indexes divisible by 5 are settled, which leaves 24,000 open. The postings further down
        // use indexes with remainder 1, 3 or 4 and so land on open debts.
        const bool lunas = i % 5 == 0;
        // An open debt has 500000 paid of 1500000, which equals the two instalments of 250000
        // seeded for it below.
        m.sql("INSERT INTO Hutang (Faktur, Tanggal, Tempo, JatuhTempo, SuplierKode, SuplierNama, HutangAwal, "
              "HutangDibayar, Hutang, Keterangan, Operator, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(faktur(i))
            .bind(tanggal(d))
            .bind("1 Bulan")
            .bind(tanggal(d.addDays(30)))
            .bind(kodeSuplier(i))
            .bind(QStringLiteral("Suplier %1").arg(i % JumlahSuplier))
            .bind("1500000")
            .bind(lunas ? "1500000" : "500000")
            .bind(lunas ? "0" : "1000000")
            .bind(QStringLiteral("Pembelian: ") + faktur(i))
            .bind(Operator)
            .bind(lunas ? "Lunas" : "Belum lunas")
            .step();
    }
    for (int i = 0; i < JumlahAngsuran; ++i) {
        const int h = i % JumlahHutang;
        // Instalments i and i + 30000 belong to the same debt and fall one and two days after it.
        // Debt 3000 lies 36 days before Hari, so its instalments lie 35 and 34 days before.
        const QDate d = Hari.addDays(-int(qint64(h) * 360 / JumlahHutang) + 1 + i / JumlahHutang);
        // The first arg call fills %1 and %2 in one pass, the second fills %3. For i = 3000 this
        // gives BH-PB-003000-010224-0120, since 3000 % 1440 is 120.
        const QString nomor = QStringLiteral("BH-%1-%2-%3").arg(faktur(h), d.toString(QStringLiteral("ddMMyy"))).arg(i % 1440, 4, 10, QLatin1Char('0'));
        m.sql("INSERT INTO BayarHutang (Faktur, Tanggal, FakturHutang, SuplierKode, SuplierNama, Tunai, Operator) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .bind(nomor)
            .bind(tanggal(d))
            .bind(faktur(h))
            .bind(kodeSuplier(h))
            .bind(QStringLiteral("Suplier %1").arg(h % JumlahSuplier))
            .bind("250000")
            .bind(Operator)
            .step();
        // The ledger row carries the instalment's own number, as the two rows that lantaiBayar
        // writes also do.
        m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
              "PemasukanPengeluaran) VALUES (?, ?, 'Bayar Hutang', '0', '250000', ?, ?, 'Pengeluaran', 'Pengeluaran')")
            .bind(nomor)
            .bind(tanggal(d))
            .bind(QStringLiteral("Bayar Hutang: ") + nomor)
            .bind(Operator)
            .step();
    }
    // The name must equal the one main puts into strNamaUser, so that the logged-in user has a row
    // here.
    m.sql("INSERT INTO MASTERUSER (Nama, hutang, piutang) VALUES (?, 'True', 'True')").bind(Operator).step();
    m.exec("COMMIT");
}

// Reads nanoseconds so that fractions of a millisecond survive; elapsed() would give whole
// milliseconds, too coarse for the short postings.
double msSejak(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The floor of a fill or a search: the statement with its values, every column read as the
// floor's reading says (Mentah::bacaan).
void lantaiDaftar(bench::Mentah &m, const QString &sql, const QStringList &nilai)
{
    bench::Mentah::Pernyataan &q = m.sql(sql);
    // Values are bound in the order of the statement's placeholders: first day, last day and, for
    // a search, the pattern as the third.
    for (const QString &v : nilai)
        q.bind(v);
    q.semua();
}

// The floor of an instalment: the statements of the posting in one BEGIN IMMEDIATE transaction.
void lantaiBayar(bench::Mentah &m, const QString &f, const QString &nomor, int urut)
{
    // IMMEDIATE takes the write lock before the debt is read, so no other connection can change
    // the amounts between this read and the updates based on it.
    m.exec("BEGIN IMMEDIATE");
    bench::Mentah::Pernyataan &baca =
        m.sql("SELECT rowid, Faktur, SuplierKode, SuplierNama, HutangAwal, HutangDibayar, Hutang FROM Hutang "
              "WHERE Faktur = ? ORDER BY rowid LIMIT 1");
    baca.bind(f);
    periksa(baca.step(), "the floor finds the debt");
    const qint64 id = baca.integer(0);
    // The columns are copied out before reset(), because the statement's current row is gone after
    // it.
    const QString kode = baca.text(2), nama = baca.text(3);
    const double dibayar = Angka::baca(baca.text(5)), sisa = Angka::baca(baca.text(6));
    baca.reset();
    // Amounts are stored as text, so they are parsed, changed and written back. A freshly seeded
    // open debt goes from 500000 paid and 1000000 left to 501000 and 999000. It stays open, which
    // keeps the number of listed debts constant through all the postings.
    m.sql("UPDATE Hutang SET HutangDibayar = ?, Hutang = ? WHERE rowid = ?")
        .bind(Angka::tulis(dibayar + 1000))
        .bind(Angka::tulis(sisa - 1000))
        .bind(id)
        .step();
    // The supplier's balance drops by the same 1000 as the debt, so a supplier seeded with
    // 10000000 goes to 9999000 after one posting.
    bench::Mentah::Pernyataan &pihak = m.sql("SELECT rowid, SaldoHutang FROM MASTERSUPLIER WHERE Kode = ? ORDER BY rowid LIMIT 1");
    pihak.bind(kode);
    periksa(pihak.step(), "the floor finds the supplier");
    const qint64 pid = pihak.integer(0);
    const double saldo = Angka::baca(pihak.text(1));
    pihak.reset();
    m.sql("UPDATE MASTERSUPLIER SET SaldoHutang = ? WHERE rowid = ?").bind(Angka::tulis(saldo - 1000)).bind(pid).step();
    m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
          "PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(nomor)
        .bind(tanggal(Hari))
        .bind("Bayar Hutang")
        .bind("0")
        .bind("1000")
        .bind(QStringLiteral("Bayar Hutang: ") + nomor + QStringLiteral(" - ") + kode + u'-' + nama)
        .bind(Operator)
        .bind("Pengeluaran")
        .bind("Pengeluaran")
        .step();
    m.sql("INSERT INTO BayarHutang (Faktur, Tanggal, FakturHutang, SuplierKode, SuplierNama, Tunai, Operator) VALUES "
          "(?, ?, ?, ?, ?, ?, ?)")
        .bind(nomor)
        .bind(tanggal(Hari))
        .bind(f)
        .bind(kode)
        .bind(nama)
        .bind("1000")
        .bind(Operator)
        .step();
    // The commit is part of the measured floor, as the program's own posting is timed to its end
    // too.
    m.exec("COMMIT");
    Q_UNUSED(urut);
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform must be chosen before QApplication is built, as Qt reads the variable there. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Answers each message with Ok in code, so that a message box does not hold up an unattended
    // run.
    platform::setMessageResponder([](const platform::Message &) { return platform::Answer::Ok; });
    const int n = JumlahHutang;
    bench::TabelTumbuh tabel(QStringLiteral("The payables (median ms; the windows' own paths, painted)"), {n});
    const QString tIsi = QStringLiteral("the list's first fill to painted, after another copy paid");
    const QString tIsiLantai = QStringLiteral("  raw SQLite: the same statement");
    const QString tCari = QStringLiteral("a search to the painted list (code, number, remark)");
    // The trailing blank keeps this label different from tIsiLantai. The table tells its figures
    // apart by label, so equal texts would clash; tCariSemuaLantai ends in two blanks for the same
    // reason.
    const QString tCariLantai = QStringLiteral("  raw SQLite: the same statement ");
    const QString tCariSemua = QStringLiteral("the empty search: every open debt, painted");
    const QString tCariSemuaLantai = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tBayar = QStringLiteral("an instalment's posting (one transaction, synced)");
    const QString tBayarLantai = QStringLiteral("  raw SQLite: the same statements, one transaction");
    const QString tKlik = QStringLiteral("\"Simpan\" to the list window refilled and painted");
    const QString tMemori = QStringLiteral("peak memory of the process");
    std::printf("-- %s debt rows, %s instalments\n", qPrintable(bench::angka(n)), qPrintable(bench::angka(JumlahAngsuran)));
    std::fflush(stdout);

    bench::Database base;
    ModVariableGlobal::strNamaUser = Operator;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    isiData(*lantai);
    Tanggal::aturSekarangUntukUji(QDateTime(Hari, QTime(10, 0, 0)));
    FrmUtama *utama = FrmUtama::Load();
    utama->resize(1366, 768);
    utama->show();

    // The first fill: each time a fresh window, the fill its timer runs, until painted.
    bench::PenghitungLukis lukis;
    DdHutang *daftar = nullptr;
    // Gives each round a new window. The deferred deletes are sent by hand because no event loop
    // is running to free the old one. The fill timer is stopped before events are processed,
    // otherwise its tick could run the fill outside the measurement. The paint counter has to be
    // installed again, as the viewport is new too.
    auto buka = [&] {
        DdHutang::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        daftar = FrmUtama::Fokus<DdHutang>();
        daftar->TimerLV1->stop();
        QCoreApplication::processEvents();
        daftar->LV1->viewport()->installEventFilter(&lukis);
    };
    // The paint count is taken before the fill starts, so an earlier paint cannot be mistaken for
    // the one that shows the new rows.
    auto isi = [&] {
        const int sebelum = lukis.jumlah;
        QElapsedTimer t;
        t.start();
        daftar->IsiLV1();
        bench::tungguLukis(lukis, sebelum);
        return msSejak(t);
    };
    buka();
    QStringList sqlIsi;
    {
        // The recorder lives just for this block, so it catches the statements of one fill and
        // nothing from the rounds below.
        bench::Rekaman rekam;
        isi();
        sqlIsi = rekam.pernyataan();
    }
    periksa(sqlIsi.size() == 1, "a fill runs one statement");
    // Later checks compare with this count, as instalments of 1000 settle none of the debts.
    const int terbuka = daftar->LV1->itemCount();
    std::printf("   the first fill lists %s open debts\n", qPrintable(bench::angka(terbuka)));
    const QStringList nilaiIsi{tanggal(Hari.addDays(-360)), tanggal(Hari)};
    int nomor = 0;
    // The number goes up before it is used, so the rounds pay debts 6, 11, 16 and so on, all with
    // remainder 1 and therefore open.
    auto bayarDiSana = [&] {
        ++nomor;
        lantaiBayar(*lantai, faktur(1 + 5 * nomor), QStringLiteral("BH-lain-%1").arg(nomor), nomor);
    };
    std::vector<double> tIsiMs;
    bench::DuaLantai tIsiLantaiMs;
    for (int i = 0; i < 15; ++i) {
        // The order matters: the window is opened first, then another connection writes, then the
        // fill is timed. The fill thus meets a file that has just changed under the program's
        // connection. The floor is measured in the same round, so both see the same data and a
        // similar machine load.
        buka();
        bayarDiSana();
        tIsiMs.push_back(isi());
        tIsiLantaiMs.ukur([&] { lantaiDaftar(*lantai, sqlIsi.first(), nilaiIsi); });
    }
    periksa(daftar->LV1->itemCount() == terbuka, "every fill lists the open debts");
    tabel.isi(tIsi, n, bench::median(tIsiMs));
    tabel.isiLantai(tIsiLantai, n, tIsiLantaiMs);

    // Searches.
    const QStringList istilah{kodeSuplier(17), QStringLiteral("PB-0123"), QStringLiteral("Suplier 29"), faktur(4242)};
    QStringList sqlCari;
    {
        bench::Rekaman rekam;
        bench::cariSampaiTerlukis(daftar->TxtCari, lukis, istilah.first());
        sqlCari = rekam.pernyataan();
    }
    periksa(sqlCari.size() == 1 && daftar->LV1->itemCount() > 0, "a search runs one statement and finds rows");
    std::vector<double> cari, semua;
    bench::DuaLantai cariLantai, semuaLantai;
    // Four terms in turn give five rounds each, so the median covers narrow and wide results
    // together: PB-004242 is one debt, while "Suplier 29" is contained in the names of suppliers
    // 29 and 290 to 299. The recorded statement serves all terms, as just the bound pattern
    // differs.
    for (int i = 0; i < 20; ++i) {
        const QString teks = istilah.at(i % istilah.size());
        cari.push_back(bench::cariSampaiTerlukis(daftar->TxtCari, lukis, teks));
        cariLantai.ukur([&] { lantaiDaftar(*lantai, sqlCari.first(), {nilaiIsi.at(0), nilaiIsi.at(1), u'%' + teks + u'%'}); });
    }
    for (int i = 0; i < 9; ++i) {
        semua.push_back(bench::cariSampaiTerlukis(daftar->TxtCari, lukis, QString()));
        semuaLantai.ukur([&] { lantaiDaftar(*lantai, sqlCari.first(), {nilaiIsi.at(0), nilaiIsi.at(1), QStringLiteral("%%")}); });
    }
    periksa(daftar->LV1->itemCount() == terbuka, "the empty search lists every open debt");
    tabel.isi(tCari, n, bench::median(cari));
    tabel.isiLantai(tCariLantai, n, cariLantai);
    tabel.isi(tCariSemua, n, bench::median(semua));
    tabel.isiLantai(tCariSemuaLantai, n, semuaLantai);

    // The posting alone, beside the floor, on open debts.
    std::vector<double> bayar;
    bench::DuaLantai bayarLantai;
    int nomorLantai = 0;
    // The program pays debts 3, 8, 13 and so on, the floor 4, 9, 14, so neither touches a row the
    // other has just changed. The instalment is built before the clock starts, and its supplier
    // follows from the same index as the debt.
    for (int i = 0; i < 25; ++i) {
        const QString f = faktur(3 + 5 * i);
        const Angsuran::Angsuran a{QStringLiteral("BH-uji-%1").arg(i), Hari, f, kodeSuplier(3 + 5 * i),
                                   QStringLiteral("Suplier %1").arg((3 + 5 * i) % JumlahSuplier), QStringLiteral("1000"),
                                   Operator};
        QElapsedTimer t;
        t.start();
        const Angsuran::Hasil h = Angsuran::simpan(DaftarHutang::Sisi::Hutang, a);
        bayar.push_back(msSejak(t));
        periksa(h.status == Angsuran::Hasil::Status::Tersimpan, "the instalment was posted");
        // The floor's numbers come from their own counter and not from i, so they stay distinct
        // however often the measurement runs the posting.
        bayarLantai.ukur([&] {
            ++nomorLantai;
            lantaiBayar(*lantai, faktur(4 + 5 * i), QStringLiteral("BH-lantai-%1").arg(nomorLantai), nomorLantai);
        });
    }
    tabel.isi(tBayar, n, bench::median(bayar));
    tabel.isiLantai(tBayarLantai, n, bayarLantai);

    // "Simpan" in the instalment window until the list window is refilled and painted.
    daftar->IsiLV1();
    std::vector<double> klik;
    for (int i = 0; i < 7; ++i) {
        // Moves one row down per round, from row 10 to row 16, and the selected row is the debt
        // that the pay button opens.
        daftar->LV1->setCurrentRow(10 + i);
        daftar->CmdBayar_Click();
        DdHutangBayar *w = DdHutangBayar::Get();
        periksa(w != nullptr, "the instalment window opened");
        w->TxtTunai->setText(QStringLiteral("1000"));
        // Lets the opening of the instalment window finish painting first, so that those paints
        // are not counted as the refill after the save.
        QCoreApplication::processEvents();
        const int sebelum = lukis.jumlah;
        QElapsedTimer t;
        t.start();
        w->CmdSimpan_Click();
        bench::tungguLukis(lukis, sebelum);
        klik.push_back(msSejak(t));
        periksa(w->tersimpan(), "the window saved");
        DdHutangBayar::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    tabel.isi(tKlik, n, bench::median(klik));
    tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    // Tears down from the inside out: the list window, then the main window, then the floor's
    // connection, and the database itself when main returns.
    DdHutang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModVariableGlobal::nCegahTutup = 0;
    delete utama;
    FrmUtama::Forget();
    lantai.reset();

    tabel.target(tIsi, n, 150, QStringLiteral("the list's first fill < 150 ms"));
    tabel.target(tCari, n, 200, QStringLiteral("a search < 200 ms"));
    tabel.target(tCariSemua, n, 200, QStringLiteral("the empty search < 200 ms"));
    tabel.target(tBayar, n, 20, QStringLiteral("an instalment save < 20 ms"));
    // A nonzero result from cetak() becomes exit code 1, so a calling script can see it.
    return tabel.cetak() == 0 ? 0 : 1;
}
