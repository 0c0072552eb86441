// The stock count on 100,000 items and 50,000 stored counts (spread over 2023, about 4,100 a
// month), each figure through the windows' own paths on windows shown offscreen:
// - a month's fill of the count list until it is painted, right after another copy saved a
//   count, a keystroke in the reason box that refills the month, and a year's fill;
// - the entry window's lookup per keystroke: the last key of a code typed into the code box
//   until the item's boxes are filled (the lookup and the check that no longer code continues
//   it);
// - an item picker search until its list is painted: warm, and right after a count was saved.
// Each beside the raw floor: SQLite's C interface on the same file, in the same process, running
// the statements the program sent (compared with a record of the program's before timing); the
// search beside the plain scan a hand-written program would make.
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "shell/FrmUtama.h"
#include "stockcount/DjStokOpname.h"
#include "stockcount/DjStokOpnameInput.h"
#include "stockcount/DjStokOpnameInputBarang.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {

using bench::periksa;
using EnkripsiNamaBarang::Enkripsi;

// Seeds items and counts, then drives the real windows in the order a user would: the count list,
// the entry window opened from it, and the item picker opened from that. A second, raw connection
// plays the other copy of the program and also runs the floors, mostly in turns with the program's
// own runs. Paint counters on the list viewports tell when a fill has reached the screen. The
// stages share the windows, the fixed clock and the rows added on the way, so their order matters:
// later row checks count on what earlier stages saved.
const int JumlahBarang = 100000;
const int JumlahHitungan = 50000;
// The same name goes into MASTERUSER with its rights and into the program's current user, so the
// two must stay equal.
const QString Operator = QStringLiteral("gudang");
const char *const Alasan[] = {"Hilang", "Rusak", "Dipakai sendiri"};
// Picked by the same i % 3 as the reason, so a reason and its recorder always come as a pair: the
// counts for "Rusak" are all by "budi".
const char *const Pencatat[] = {"gudang", "budi", "ani"};

// Thirteen characters for every item: 50000 gives "8990000050000". With all codes equally long,
// none is the beginning of another, so the check for a longer code finds no continuation among the
// items.
QString kodeBarang(int i)
{
    return QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
}

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

void isiData(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBarang; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Kategori, Satuan, HargaBeli, HargaJual, "
              "Jumlah) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(Enkripsi(kode))
            .bind(Enkripsi(kode.toLower()))
            .bind(Enkripsi(nama))
            .bind(Enkripsi(nama.toLower()))
            .bind("B")
            .bind("UMUM")
            .bind("PCS")
            .bind("1000")
            .bind("1500")
            .bind("100")
            .step();
    }
    for (int i = 0; i < JumlahHitungan; ++i) {
        // About 137 counts a day, in date order: count 25,000 gets offset 182, which is 2 July
        // 2023, and the last one falls on 31 December.
        const QDate d = QDate(2023, 1, 1).addDays(int(qint64(i) * 365 / JumlahHitungan));
        // 7 shares no factor with 100,000, so the 50,000 counts fall on 50,000 different items.
        const QString kode = kodeBarang((i * 7) % JumlahBarang);
        // Runs from -3 to 3, and the other columns follow from it: count 0 has -3, so 97 pieces
        // were found where 100 were expected, and at a purchase price of 1000 the total is -3000.
        const int selisih = i % 7 - 3;
        m.sql("INSERT INTO StokOpname (Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
              "TotalSelisih, Alasan, Tanggal, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("%1").arg(i % 86400, 6, 10, QLatin1Char('0'))
                  + kode)
            .bind(kode)
            .bind(QStringLiteral("Barang nomor %1").arg((i * 7) % JumlahBarang))
            .bind("PCS")
            .bind("1000")
            .bind("100")
            .bind(QString::number(100 + selisih))
            .bind(QString::number(selisih))
            .bind(QString::number(selisih * 1000))
            .bind(Alasan[i % 3])
            .bind(tanggal(d))
            .bind(Pencatat[i % 3])
            .step();
    }
    m.sql("INSERT INTO MASTERUSER (Nama, StokOpname, StokOpnameA) VALUES (?, 'True', 'True')").bind(Operator).step();
    m.exec("COMMIT");
}

// Taken from nanoseconds, so that a lookup far below a millisecond does not round to zero.
double msSejak(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The floor of one change of the code box: the item of the code, and the next code above it.
void lantaiCari(bench::Mentah &m, const QStringList &sql, const QString &kode)
{
    bench::Mentah::Pernyataan &q = m.sql(sql.at(0));
    q.bind(Enkripsi(kode));
    const bool ada = q.step();
    // The columns are fetched as well as found, since the program also needs their values to fill
    // its boxes.
    if (ada)
        for (int c = 0; c < 14; ++c)
            q.ambil(c);
    // A statement that stopped on a row keeps its read transaction open until it is reset, which
    // would hold the connection to an old state of the file.
    q.reset();
    // Without an item the second statement is not run; the recording checked in main is that of a
    // found code, which runs both.
    if (!ada)
        return;
    bench::Mentah::Pernyataan &lanjut = m.sql(sql.at(1));
    lanjut.bind(Enkripsi(kode));
    if (lanjut.step())
        lanjut.ambil(0);
    lanjut.reset();
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform when it is constructed; a value
    // already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The save's messages are answered at once.
    platform::setMessageResponder([](const platform::Message &) { return platform::Answer::Ok; });
    const int n = JumlahBarang;
    bench::TabelTumbuh tabel(QStringLiteral("The stock count (median ms; the windows' own paths, painted)"), {n});
    const QString tBulan = QStringLiteral("a month's list fill, right after another copy saved a count");
    // The floor rows are told apart by their trailing spaces alone, and the ratio targets name
    // them by these texts, so the spaces must stay.
    const QString tBulanLantai = QStringLiteral("  raw SQLite: the same statement");
    const QString tKetik = QStringLiteral("a keystroke in the reason box, the month refilled");
    const QString tKetikLantai = QStringLiteral("  raw SQLite: the same statement ");
    const QString tTahun = QStringLiteral("a year's list fill (every count of 2023)");
    const QString tTahunLantai = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tCari = QStringLiteral("lookup per keystroke: the last key of a code to its boxes filled");
    const QString tCariLantai = QStringLiteral("  raw SQLite: the same statements");
    const QString tPemilih = QStringLiteral("item picker search to its painted list");
    const QString tPemilihUbah = QStringLiteral("  the same right after a count was saved");
    const QString tPemilihLantai = QStringLiteral("  raw SQLite: a scan of the joined stored fields");
    const QString tMemori = QStringLiteral("peak memory of the process");

    std::printf("-- %s items, %s counts\n", qPrintable(bench::angka(n)), qPrintable(bench::angka(JumlahHitungan)));
    std::fflush(stdout);
    bench::Database base;
    // Set before any window is loaded, so that all of them run as the seeded user.
    ModVariableGlobal::strNamaUser = Operator;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    isiData(*lantai);
    // The counts saved while the benchmark runs are dated in December 2023.
    QDateTime jam(QDate(2023, 12, 15), QTime(9, 0, 0));
    // With the clock fixed, the saved counts do not depend on the day on which the benchmark runs.
    Tanggal::aturSekarangUntukUji(jam);

    FrmUtama *utama = FrmUtama::Load();
    utama->resize(1366, 768);
    utama->show();
    DjStokOpname *daftar = FrmUtama::Fokus<DjStokOpname>();
    QCoreApplication::processEvents();
    bench::PenghitungLukis lukisDaftar;
    daftar->LV1->viewport()->installEventFilter(&lukisDaftar);

    // The list: December 2023.
    {
        // Blocked signals keep the two date changes from starting fills; the first fill with this
        // period is the recorded one below.
        const QSignalBlocker b1(daftar->TxtTanggal1), b2(daftar->TxtTanggal2);
        daftar->TxtTanggal1->setDate(QDate(2023, 12, 1));
        daftar->TxtTanggal2->setDate(QDate(2023, 12, 31));
    }
    // Times a fill up to its painted rows. The paint count is read before the fill starts, so a
    // paint that comes during the fill is counted too and the wait does not miss it.
    auto isi = [&] {
        const int sebelum = lukisDaftar.jumlah;
        QElapsedTimer t;
        t.start();
        daftar->IsiLV1();
        bench::tungguLukis(lukisDaftar, sebelum);
        return msSejak(t);
    };
    QStringList sqlBulan;
    {
        bench::Rekaman rekam;
        isi();
        sqlBulan = rekam.pernyataan();
    }
    // The floor replays exactly one statement; if a fill came to send more, the comparison would
    // leave work out.
    periksa(sqlBulan.size() == 1, "a fill runs one statement");
    const int barisBulan = daftar->LV1->itemCount();
    std::printf("   a month lists %s counts\n", qPrintable(bench::angka(barisBulan)));
    int nomor = 0;
    // Saves a count as another copy would, through a connection the program knows nothing of. The
    // number keeps each Id unique, and 20 December lies within the listed month, so each call must
    // add one row to the list.
    auto hitungDiSana = [&] {
        ++nomor;
        lantai->sql("INSERT INTO StokOpname (Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
                    "TotalSelisih, Alasan, Tanggal, Operator) VALUES (?, ?, 'Barang', 'PCS', '1000', '100', '99', "
                    "'-1', '-1000', 'Rusak', ?, 'budi')")
            .bind(QStringLiteral("lain-%1").arg(nomor))
            .bind(kodeBarang(nomor))
            .bind(tanggal(QDate(2023, 12, 20)))
            .step();
    };
    std::vector<double> bulan;
    bench::DuaLantai bulanLantai;
    // Program and floor take turns: each pair reads the same number of rows, although the month
    // grows by one each round, and slow moments of the machine touch both sides.
    for (int i = 0; i < 21; ++i) {
        hitungDiSana();
        bulan.push_back(isi());
        // The end bound is the first day after the month, 1 January 2024, so that 31 December is
        // still inside.
        bulanLantai.ukur([&] {
            lantai->sql(sqlBulan.first()).bind(QStringLiteral("2023-12-01 00:00:00")).bind(QStringLiteral("2024-01-01 00:00:00")).semua();
        });
    }
    // After 21 rounds the list must be 21 rows longer; a fill served from remembered rows would be
    // fast but would fail here.
    periksa(daftar->LV1->itemCount() == barisBulan + nomor, "the month's fill shows the counts another copy saved");
    tabel.isi(tBulan, n, bench::median(bulan));
    tabel.isiLantai(tBulanLantai, n, bulanLantai);

    // A keystroke in the reason box: "Rusa" lists nothing, "Rusak" a third of the month.
    QLineEdit *kotak = daftar->TxtAlasan->lineEdit();
    kotak->setText(QStringLiteral("Rusak"));
    // Behind the last letter, so that Backspace takes away the "k" and the next key puts it back.
    kotak->setCursorPosition(5);
    bool hapus = true;
    // Alternates between deleting and typing the last letter, so each call changes the text and
    // two calls lead back to "Rusak". The time runs from the key press to the repainted list.
    auto ketik = [&] {
        const int sebelum = lukisDaftar.jumlah;
        QElapsedTimer t;
        t.start();
        if (hapus)
            QTest::keyClick(kotak, Qt::Key_Backspace);
        else
            QTest::keyClick(kotak, 'k');
        hapus = !hapus;
        bench::tungguLukis(lukisDaftar, sebelum);
        return msSejak(t);
    };
    QStringList sqlKetik;
    {
        bench::Rekaman rekam;
        ketik();
        // The second keystroke is recorded too: entry 0 is then the fill for "Rusa", entry 1 the
        // one for "Rusak", and the box holds the full word again.
        ketik();
        sqlKetik = rekam.pernyataan();
    }
    periksa(sqlKetik.size() == 2 && daftar->LV1->itemCount() > 0, "each keystroke refills the month by its reason");
    std::printf("   the month's counts for damage: %s\n", qPrintable(bench::angka(daftar->LV1->itemCount())));
    std::vector<double> ketikan;
    bench::DuaLantai ketikanLantai;
    for (int i = 0; i < 20; ++i) {
        // Read before the key press, because ketik flips the flag: false means that the next key
        // types the "k" and the fill looks for "Rusak".
        const bool rusak = !hapus;
        ketikan.push_back(ketik());
        ketikanLantai.ukur([&] {
            lantai->sql(sqlKetik.at(rusak ? 1 : 0))
                .bind(QStringLiteral("2023-12-01 00:00:00"))
                .bind(QStringLiteral("2024-01-01 00:00:00"))
                .bind(rusak ? QStringLiteral("Rusak") : QStringLiteral("Rusa"))
                .semua();
        });
    }
    tabel.isi(tKetik, n, bench::median(ketikan));
    tabel.isiLantai(tKetikLantai, n, ketikanLantai);
    // A year: every count of 2023, whatever the reason.
    kotak->setText(QStringLiteral("SEMUA"));
    {
        // Both dates change without signals, so no fill runs for a half-set period.
        const QSignalBlocker b1(daftar->TxtTanggal1), b2(daftar->TxtTanggal2);
        daftar->TxtTanggal1->setDate(QDate(2023, 1, 1));
        daftar->TxtTanggal2->setDate(QDate(2023, 12, 31));
    }
    QStringList sqlTahun;
    {
        bench::Rekaman rekam;
        isi();
        sqlTahun = rekam.pernyataan();
    }
    // At least, not exactly: the counts added by the other connection are dated in 2023 as well.
    periksa(sqlTahun.size() == 1 && daftar->LV1->itemCount() >= JumlahHitungan, "a year's fill lists every count");
    std::vector<double> tahun;
    bench::DuaLantai tahunLantai;
    for (int i = 0; i < 7; ++i) {
        tahun.push_back(isi());
        tahunLantai.ukur([&] {
            lantai->sql(sqlTahun.first()).bind(QStringLiteral("2023-01-01 00:00:00")).bind(QStringLiteral("2024-01-01 00:00:00")).semua();
        });
    }
    tabel.isi(tTahun, n, bench::median(tahun));
    tabel.isiLantai(tTahunLantai, n, tahunLantai);
    {
        // Back to December for what follows.
        const QSignalBlocker b1(daftar->TxtTanggal1), b2(daftar->TxtTanggal2);
        daftar->TxtTanggal1->setDate(QDate(2023, 12, 1));
        daftar->TxtTanggal2->setDate(QDate(2023, 12, 31));
    }
    // The date changes above were silent, so the list still shows the year until this fill.
    isi();
    // The count list is not timed again, so its paints no longer need counting.
    daftar->LV1->viewport()->removeEventFilter(&lukisDaftar);

    // The entry window: the code typed key by key; the last key is timed.
    daftar->CmdTambah_Click();
    DjStokOpnameInput *input = DjStokOpnameInput::Get();
    periksa(input, "Tambah opens the entry window");
    QCoreApplication::processEvents();
    // Types all but the last character untimed, then times the last key alone. The name box is
    // checked without handling further events, so the lookup must have finished within the key
    // press itself.
    auto ketikKode = [&](const QString &kode) {
        input->TxtKode->setFocus();
        input->TxtKode->clear();
        QTest::keyClicks(input->TxtKode, kode.chopped(1));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(input->TxtKode, kode.back().toLatin1());
        const double ms = msSejak(t);
        periksa(!input->TxtNama->text().isEmpty(), "the typed code shows its item");
        return ms;
    };
    QStringList sqlCari;
    {
        ketikKode(kodeBarang(n / 2));
        bench::Rekaman rekam;
        // Setting the whole text makes a single change and so records a single lookup; typed key
        // by key, the list would also hold the lookups of the unfinished codes.
        input->TxtKode->setText(kodeBarang(n / 2 + 1));
        sqlCari = rekam.pernyataan();
    }
    // lantaiCari takes entry 0 as the lookup and entry 1 as the check, so it relies on this number
    // and order.
    periksa(sqlCari.size() == 2, "a found code runs the lookup and the check of a longer code");
    std::vector<double> cari;
    bench::DuaLantai cariLantai;
    for (int i = 0; i < 200; ++i) {
        cari.push_back(ketikKode(kodeBarang((i * 499 + 7) % n)));
        cariLantai.ukur([&] {
            // The floor looks up the neighbouring item, 8 beside 7 in the first round, not the one
            // the program has just read.
            lantaiCari(*lantai, sqlCari, kodeBarang((i * 499 + 8) % n));
        });
    }
    tabel.isi(tCari, n, bench::median(cari));
    tabel.isiLantai(tCariLantai, n, cariLantai);

    // The item picker: a search to its painted list, warm and right after a count was saved.
    input->CmdKodeBarang_Click();
    DjStokOpnameInputBarang *pemilih = DjStokOpnameInputBarang::Get();
    pemilih->resize(900, 480);
    QCoreApplication::processEvents();
    bench::PenghitungLukis lukis;
    pemilih->LV1->viewport()->installEventFilter(&lukis);
    auto carilah = [&](const QString &teks) { return bench::cariSampaiTerlukis(pemilih->TxtCari, lukis, teks); };
    const QStringList istilah = bench::istilahCariBarang();
    // The first search goes untimed, so that one-time work does not count among the warm figures.
    carilah(istilah.first());
    // The floor's scan is given the same 100 as its limit, so both sides deliver a page of equal
    // size.
    periksa(pemilih->LV1->rowCount() == 100, "a search lists a page of 100 rows");
    std::vector<double> pilih, pilihUbah;
    bench::DuaLantai pilihLantai;
    for (int i = 0; i < 25; ++i)
        pilih.push_back(carilah(istilah.at(i % istilah.size())));
    // A count saved through the entry window between searches (the picker hidden meanwhile).
    for (int i = 0; i < 9; ++i) {
        pemilih->CmdKeluar_Click();
        // The fixed clock does not move by itself; a second is added so that each save happens at
        // its own moment.
        jam = jam.addSecs(1);
        Tanggal::aturSekarangUntukUji(jam);
        input->TxtKode->setText(kodeBarang(1000 + i));
        input->TxtStokNyata->setText(QStringLiteral("42"));
        input->CmdSimpan_Click();
        // No event loop runs here to carry out deferred deletions. Delivering them now finishes
        // the closing of the entry window, which the next check takes as the sign of a completed
        // save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        periksa(!DjStokOpnameInput::IsLoaded(), "the count was saved");
        daftar->CmdTambah_Click();
        // The saved window is gone, so its old pointer must not be used again; the same goes for
        // the picker fetched below.
        input = DjStokOpnameInput::Get();
        QCoreApplication::processEvents();
        input->CmdKodeBarang_Click();
        pemilih = DjStokOpnameInputBarang::Get();
        // Needed if the picker has a new viewport. On the same one Qt only moves the filter to the
        // front, so paints are not counted twice.
        pemilih->LV1->viewport()->installEventFilter(&lukis);
        pilihUbah.push_back(carilah(istilah.at(i % istilah.size())));
    }
    // Uses the same terms in the same order as the warm searches, so both medians cover the same
    // mix.
    for (int i = 0; i < 25; ++i) {
        const QString teks = istilah.at(i % istilah.size());
        pilihLantai.ukur([&] {
            bench::lantaiCariBarang(*lantai, teks, 100);
        });
    }
    tabel.isi(tPemilih, n, bench::median(pilih));
    tabel.isi(tPemilihUbah, n, bench::median(pilihUbah));
    tabel.isiLantai(tPemilihLantai, n, pilihLantai);
    tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    // Closed from the innermost window outwards, with the deferred deletions delivered while the
    // main window still exists.
    DjStokOpnameInputBarang::Unload();
    DjStokOpnameInput::Unload();
    DjStokOpname::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModVariableGlobal::nCegahTutup = 0;
    delete utama;
    FrmUtama::Forget();
    lantai.reset();

    tabel.target(tBulan, n, 100, QStringLiteral("a month's list fill < 100 ms"));
    tabel.targetRasio(tBulan, tBulanLantai, n, 1.5, QStringLiteral("a month's list fill within 1.5 times its floor"));
    tabel.target(tTahun, n, 1000, QStringLiteral("a year's list fill < 1 s"));
    tabel.targetRasio(tTahun, tTahunLantai, n, 1.5, QStringLiteral("a year's list fill within 1.5 times its floor"));
    tabel.target(tCari, n, 5, QStringLiteral("lookup per keystroke < 5 ms"));
    tabel.target(tPemilih, n, 50, QStringLiteral("item picker search < 50 ms"));
    tabel.target(tPemilihUbah, n, 50, QStringLiteral("item picker search right after a count was saved < 50 ms"));
    // A result other than 0 from the table becomes exit code 1, so a calling script can tell.
    return tabel.cetak() == 0 ? 0 : 1;
}
