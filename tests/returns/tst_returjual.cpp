// The sales return as a value and its posting: a cash and a credit sale saved by the till and
// returned (every table it touches checked row by row), a second return that sees the first, a
// failure at the cash step that leaves nothing, two copies returning one line (two connections,
// and two processes at once) and a return of a sale another copy cancelled (the second refused,
// nothing written), the quantity rule of the entry and of the save, the typed numbers the codec
// refuses, the split into cash and receivable cut with its bounds, the roundings, the item
// lookup among the sale's lines, the sale number typed with blanks, and the return numbers (two
// processes drawing at once).
#include "../till/DataUji.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/KodeAuto.h"
#include "posting/PenulisBaris.h"
#include "sales/HapusPenjualan.h"
#include "returns/sales/DaftarReturJual.h"
#include "returns/sales/ReturJual.h"
#include "support/TestSupport.h"
#include "till/PenjualanKasir.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::semuaBaris;

// The customer is stored by toko() and passed to the till, and the same fields are then expected
// in the return's header, so one constant keeps the stored and the expected values equal.
const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

// The sale is saved on 24 August 2023 and returned two days later.
const QDate HariRetur(2023, 8, 26);
// The moment the clock is moved to before a return is saved. The two texts below must stay in step
// with it: Tanggal columns carry the day at midnight, Waktu carries the time of saving, and the
// rows are compared as text.
const QDateTime Retur(HariRetur, QTime(9, 30, 15));
const QString TanggalRetur = QStringLiteral("2023-08-26 00:00:00"), WaktuRetur = QStringLiteral("2023-08-26 09:30:15");

// The stock the worked figures rest on: ABC has a unit profit of 500 (1500 - 1000) and a stock of
// 10, DEF a unit profit of 3000 and a stock of 20. The customer starts with a balance of 5000, so
// a credit sale of 6000 brings it to 11000. Changing a number here breaks the sums in the tests
// below.
void toko()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("DEF"), QStringLiteral("Gula 1kg"), 11000, 14000, 20, QVariant(),
                      QStringLiteral("KG"));
    uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level, QStringLiteral("5000"));
}

// Writes the right as the text True or False into the user row, so a database must be open first.
// Without it the save throws Hak::Ditolak, as hakDitolak() shows; tests that only build a return
// do without the call.
void berhak(bool c = true)
{
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanC = ? WHERE Nama = 'kasir'"),
                {c ? QStringLiteral("True") : QStringLiteral("False")});
}

// Every row of the tables a return touches.
QMap<QString, QList<Baris>> potret()
{
    // Two of these maps compared with QCOMPARE show that a refused or failed save wrote nothing,
    // down to single cells. A table that is not in this list is not covered by that proof, so one
    // that the posting starts to write has to be added here.
    QMap<QString, QList<Baris>> p;
    for (const char *t : {"MASTERBARANG", "KeluarMasuk", "MASTERPELANGGAN", "PenjualanGlobal", "PenjualanDetail",
                          "ReturJualGlobal", "ReturJualDetail", "Kas", "Piutang", "FakturReturJual"})
        p.insert(QLatin1String(t), semuaBaris(QLatin1String(t)));
    return p;
}

// Builds the expected movement row of a returned line. Faktur is the sale's number, not the
// return's, and the quantity stands in Masuk while Keluar is 0. The time is fixed at WaktuRetur,
// so the tests that use this row move the clock to Retur before they save. Empty stock texts stand
// for an item that is no longer in MASTERBARANG.
QMap<QString, QString> gerakRetur(const QString &faktur, const QString &kode, const QString &nama,
                                  const QString &masuk, const QString &lama, const QString &baru)
{
    return {{"Faktur", faktur}, {"Tanggal", TanggalRetur}, {"Waktu", WaktuRetur}, {"Kode", kode},
            {"Nama", nama},     {"Masuk", masuk},          {"Keluar", "0"},       {"StokLama", lama},
            {"StokBaru", baru}, {"Operator", "kasir"},     {"Status", "Masuk"},   {"Keterangan", "Retur Penjualan"}};
}

// A return being built the way the window builds it: the sale looked up, each (code, quantity)
// entered and accepted.
DataReturJual retur(const QString &faktur, const QList<QPair<QString, QString>> &entri,
                    const QString &noRetur = QStringLiteral("RTJ0000001"))
{
    // The sale has to be loaded before a code is entered, because codes are looked up among the
    // lines of the loaded sale.
    DataReturJual r = ReturJual::baru(HariRetur);
    r.noRetur = noRetur;
    ReturJual::aturFaktur(r, faktur);
    for (const auto &[kode, jumlah] : entri) {
        ReturJual::aturKode(r, kode);
        ReturJual::aturJumlah(r, jumlah);
        // The entries pass the window's own rule here, so a test that needs lines this rule
        // refuses must fill r.baris itself, as aturanJumlahDiLayanan() does. The helper returns a
        // value and also runs in a child process outside QtTest, hence qFatal instead of a test
        // macro.
        const ReturJual::PeriksaJumlah p = ReturJual::periksaJumlah(r);
        if (!p.diterima)
            qFatal("entry refused: %s %s: %s", qPrintable(kode), qPrintable(jumlah), qPrintable(p.pesan));
        ReturJual::tambahBaris(r);
    }
    // tambahBaris() has already brought the figures up to date; working them out again with the
    // same value must not disturb them, which pembagian() checks.
    ReturJual::hitung(r);
    return r;
}

// A stored sale written straight into its two tables: (code, name, held, returned, unit, net
// price, unit profit) per line.
struct BarisUji
{
    // The fields are text, as they go into the table. The quantity held is already net of what
    // came back: 2.5 held with 0.5 returned means that 2.5 may still come back, not 2.
    QString kode, nama, jumlah, jumlahRetur, satuan, harga, laba;
};
// Goes round the till, so it leaves no stock movement, no cash row, no receivable and no change of
// the customer's balance. A test that needs one of these adds it itself, and a stock of 10 is
// still 10 when the return begins.
void jualLangsung(const QString &faktur, const QString &tunaiKredit, const QList<BarisUji> &baris)
{
    posting::tambah(QStringLiteral("PenjualanGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), QDate(2023, 8, 24)},
                                                        {QStringLiteral("TunaiKredit"), tunaiKredit},
                                                        {QStringLiteral("PelangganKode"), Budi.kode},
                                                        {QStringLiteral("PelangganNama"), Budi.nama}});
    // The values given to tulis() are matched to these columns by position, so both lists have to
    // change together.
    posting::PenulisBaris w(QStringLiteral("PenjualanDetail"),
                            {QStringLiteral("Faktur"), QStringLiteral("Kode"), QStringLiteral("Nama"),
                             QStringLiteral("Jumlah"), QStringLiteral("JumlahRetur"), QStringLiteral("Satuan"),
                             QStringLiteral("HargaBersih"), QStringLiteral("Total"), QStringLiteral("LabaPerUnit")});
    // An empty returned quantity is stored as NULL, the state of a line from which nothing came
    // back yet. Total is stored as 0 for the lines: the expected values come from quantity times
    // net price, for example 2 x 2500 = 5000.
    for (const BarisUji &b : baris)
        w.tulis({faktur, b.kode, b.nama, b.jumlah, b.jumlahRetur.isEmpty() ? QVariant() : QVariant(b.jumlahRetur),
                 b.satuan, b.harga, QStringLiteral("0"), b.laba});
}

// A second copy of the program on the same file: its own connection, closed at the end.
class SalinanLain
{
public:
    // The connection name is fixed, so two of these objects must not be alive at the same time.
    explicit SalinanLain(const QString &path) : m_db(ModKoneksi::bukaKoneksiTerpisah(path, QStringLiteral("salinan"))) {}
    ~SalinanLain()
    {
        // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the member
        // is replaced by an empty one before the connection is closed.
        m_db = QSqlDatabase();
        ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("salinan"));
    }
    const QSqlDatabase &db() const { return m_db; }

private:
    QSqlDatabase m_db;
};

// The same return built by a copy on its own connection.
DataReturJual returDi(const QSqlDatabase &db, const QString &faktur, const QString &kode, const QString &jumlah,
                      const QString &noRetur)
{
    // Follows the order of retur(), but the steps that read the database get the other connection.
    // What this copy knows of the sale is therefore what its own connection saw at this moment.
    DataReturJual r = ReturJual::baru(HariRetur);
    r.noRetur = noRetur;
    ReturJual::aturFaktur(r, faktur, db);
    ReturJual::aturKode(r, kode, db);
    ReturJual::aturJumlah(r, jumlah);
    if (!ReturJual::periksaJumlah(r, db).diterima)
        qFatal("entry refused: %s %s", qPrintable(kode), qPrintable(jumlah));
    ReturJual::tambahBaris(r);
    ReturJual::hitung(r);
    return r;
}

// The child side of duaProsesMenarikNomor(). The arguments after the mode are the database path
// and how many numbers to draw; the numbers go to standard output one a line, where the parent
// counts them.
int pekerja(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The path has to be set before BukaKoneksi(), which takes no argument of its own.
    ModVariableGlobal::LokasiDatabase = args.at(2);
    try {
        ModKoneksi::BukaKoneksi();
        // Many single draws instead of one give the two processes time to overlap, so that draws
        // really meet.
        for (int i = 0; i < args.at(3).toInt(); ++i)
            std::printf("%s\n", qPrintable(ReturJual::tarikNomor()));
    } catch (const std::exception &e) {
        // Errors go to the error stream, which keeps the output pure numbers; the exit code 1
        // makes the parent show this text.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// Run as another copy of the program: enters the whole of the sale's line ABC (2) under its own
// number, says "siap" and waits for a line on its input, then saves and prints "ok", or
// "ditolak" with the refusal.
int peretur(int argc, char **argv)
{
    // Arguments after the mode: the database path, the sale number and the return number this copy
    // is to use.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ModVariableGlobal::LokasiDatabase = args.at(2);
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    try {
        ModKoneksi::BukaKoneksi();
        // The sale is read and the line entered before "siap" is printed. That order gives both
        // processes the same outdated picture of the sale when they are released.
        const DataReturJual r = retur(args.at(3), {{QStringLiteral("ABC"), QStringLiteral("2")}}, args.at(4));
        std::printf("siap\n");
        // Output to a pipe is held back in a buffer. Without the flush the parent would wait for a
        // "siap" that has not left this process, while this process waits for the parent.
        std::fflush(stdout);
        char baris[8];
        // Blocks until the parent writes a line. If the pipe is closed without one, fgets gives
        // null and the process ends with 1 without saving.
        if (!std::fgets(baris, sizeof baris, stdin))
            return 1;
        ReturJual::simpan(r, QStringLiteral("kasir"));
        std::printf("ok\n");
    } catch (const ReturJual::Ditolak &e) {
        // A refusal is one of the two expected outcomes, so it is reported on the output and ends
        // with exit code 0. Other exceptions end with 1, which the parent takes as a failure.
        std::printf("ditolak %s\n", qPrintable(e.pesan()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

// Each slot opens a database of its own, and a slot with a _data partner runs once for each row
// with a new database, so no row depends on what an earlier one wrote.
class TstReturJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each slot and each data row. The clock starts on the day of the sale; tests that
    // check dates or times move it to Retur after the sale is saved.
    void init()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    }
    // Runs after a failed test as well, because a failing QCOMPARE only leaves the slot early.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void returPenjualanTunai();
    void returPenjualanKredit();
    void gagalDiLangkahKas();
    void duaSalinanSatuBaris();
    void duaProsesSatuBaris();
    void returSetelahPenjualanDibatalkan();
    void aturanJumlahDiLayanan_data();
    void aturanJumlahDiLayanan();
    void nilaiBarisMeluap();
    void kotakUangTakTerbaca_data();
    void kotakUangTakTerbaca();
    void returTersimpanTetapBarisnya();
    void hakDitolak();
    void periksaJumlah_data();
    void periksaJumlah();
    void pembagian_data();
    void pembagian();
    void batasTunai_data();
    void batasTunai();
    void pembulatan();
    void kodeDiantaraBarisPenjualan();
    void nomorPenjualanDenganSpasi();
    void barangHilang();
    void kodeTersimpanDenganSpasi();
    void urutanPemeriksaan();
    void nomorRetur();
    void duaProsesMenarikNomor();
    void daftarRetur_data();
    void daftarRetur();
    void cariPenjualan_data();
    void cariPenjualan();
};

// The sale takes 4 ABC and 2 DEF, so the stock stands at 6 and 18 before the return. ABC comes
// back in part (1.5 of 4) to show that fractions survive through stock, sale lines and money.
void TstReturJual::returPenjualanTunai()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("4*ABC"), QStringLiteral("2*DEF")},
                                                       QStringLiteral("TUNAI"), QStringLiteral("50000"), Budi))
                          .faktur;
    // Taken after the sale and before the return, so that the rows of the sale can be told from
    // those the return adds.
    const QMap<QString, QList<Baris>> sebelum = potret();
    Tanggal::aturSekarangUntukUji(Retur);

    DataReturJual r = retur(F, {{QStringLiteral("ABC"), QStringLiteral("1.5")}, {QStringLiteral("DEF"), QStringLiteral("1")}});
    // The sale as the window shows it; a cash sale pays the whole value back.
    QCOMPARE(r.tunaiKredit, QStringLiteral("TUNAI"));
    QCOMPARE(r.pelangganAlamat, Budi.alamat);
    QCOMPARE(r.tanggalPenjualan, QStringLiteral("24-08-2023"));
    QCOMPARE(r.subTotal, QStringLiteral("16250")); // 1.5 x 1500 + 14000
    QCOMPARE(r.returLaba, QStringLiteral("3750"));  // 1.5 x 500 + 3000
    QCOMPARE(r.tunai, QStringLiteral("16250"));
    QCOMPARE(r.piutang, QString());

    // The result tells which optional steps ran: cash was paid back, so kas is set; a cash sale
    // has no receivable to lower, so piutang is not.
    const ReturJual::Hasil h = ReturJual::simpan(r, QStringLiteral("kasir"));
    QCOMPARE(int(h.cek), int(ReturJual::Cek::Lengkap));
    QVERIFY(h.kas);
    QVERIFY(!h.piutang);

    // Stock back exactly, one movement row a line after the sale's own.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("7.5"));
    // 20 - 2 sold + 1 returned = 19; for ABC 10 - 4 + 1.5 = 7.5.
    QCOMPARE(uji::stok(QStringLiteral("DEF")), QStringLiteral("19"));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 4);
    // The two movements of the sale must stay as they were: a return adds rows of its own and does
    // not rewrite the old ones.
    QCOMPARE(gerak.mid(0, 2), sebelum.value("KeluarMasuk"));
    cocokkan(gerak.at(2), gerakRetur(F, "ABC", "Sabun Mandi", "1.5", "6", "7.5"), "KeluarMasuk");
    cocokkan(gerak.at(3), gerakRetur(F, "DEF", "Gula 1kg", "1", "18", "19"), "KeluarMasuk");
    // The customer and the receivables are untouched by a cash sale's return.
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")), sebelum.value("MASTERPELANGGAN"));
    QCOMPARE(semuaBaris(QStringLiteral("Piutang")), sebelum.value("Piutang"));
    // The sale's header and lines record what came back.
    const Baris kepala = semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    // ReturRp and ReturLaba are running sums over the returns of this sale; the second return
    // below adds 3750 to the 16250.
    QCOMPARE(kepala.value("ReturRp").toString(), QStringLiteral("16250"));
    QCOMPARE(kepala.value("ReturLaba").toString(), QStringLiteral("3750"));
    const QList<Baris> detail = semuaBaris(QStringLiteral("PenjualanDetail"));
    // Jumlah on the sale line is what the customer still holds, so it falls as JumlahRetur rises:
    // 4 - 1.5 = 2.5. The two together stay at the quantity sold.
    QCOMPARE(detail.at(0).value("Jumlah").toString(), QStringLiteral("2.5"));
    QCOMPARE(detail.at(0).value("JumlahRetur").toString(), QStringLiteral("1.5"));
    QCOMPARE(detail.at(1).value("Jumlah").toString(), QStringLiteral("1"));
    QCOMPARE(detail.at(1).value("JumlahRetur").toString(), QStringLiteral("1"));
    // The return's header and lines.
    const QList<Baris> rg = semuaBaris(QStringLiteral("ReturJualGlobal"));
    QCOMPARE(rg.size(), 1);
    // For a cash sale TotalMengurangiPiutang holds the words "non piutang" and not a number, so
    // code that adds up this column has to count them as 0, as the totals in daftarRetur() expect.
    cocokkan(rg.at(0),
             {{"NoRetur", "RTJ0000001"}, {"Faktur", F}, {"Tanggal", TanggalRetur}, {"PelangganKode", Budi.kode},
              {"PelangganNama", Budi.nama}, {"TotalNilaiRetur", "16250"}, {"TotalDibayar", "16250"},
              {"TotalMengurangiPiutang", "non piutang"}, {"Operator", "kasir"}},
             "ReturJualGlobal");
    const QList<Baris> rd = semuaBaris(QStringLiteral("ReturJualDetail"));
    QCOMPARE(rd.size(), 2);
    // The lines of the return carry the sale's number in Faktur, not the return's.
    cocokkan(rd.at(0), {{"Faktur", F}, {"Tanggal", TanggalRetur}, {"Kode", "ABC"}, {"Nama", "Sabun Mandi"},
                        {"Jumlah", "1.5"}, {"Operator", "kasir"}}, "ReturJualDetail");
    cocokkan(rd.at(1), {{"Faktur", F}, {"Tanggal", TanggalRetur}, {"Kode", "DEF"}, {"Nama", "Gula 1kg"},
                        {"Jumlah", "1"}, {"Operator", "kasir"}}, "ReturJualDetail");
    // The cash paid back, after the sale's own cash row.
    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), 2);
    QCOMPARE(kas.at(0), sebelum.value("Kas").at(0));
    // In the cash ledger it is the other way round: Faktur is the return's number and the sale is
    // named in the remark. The remark is compared to the letter, so a change of its wording shows
    // up here.
    cocokkan(kas.at(1),
             {{"Faktur", "RTJ0000001"}, {"Tanggal", TanggalRetur}, {"Kategori", "Retur Penjualan"},
              {"Pemasukan", "0"}, {"Pengeluaran", "16250"},
              {"Keterangan", "Retur dari penjualan: " + F + " #No Retur=RTJ0000001"}, {"Operator", "kasir"},
              {"Status", "Pengeluaran"}, {"PemasukanPengeluaran", "pengeluaran"}},
             "Kas");

    // A second return of the same sale sees the first: the lines show what came back, and only
    // what is still held may come back.
    DataReturJual kedua = ReturJual::baru(HariRetur);
    // A new value reads the sale from the database again; the lines in r still hold the quantities
    // from before the first return.
    ReturJual::aturFaktur(kedua, F);
    QCOMPARE(ReturJual::teksJumlah(kedua.penjualan.at(0)), QStringLiteral("2.5  (retur: 1.5)"));
    QCOMPARE(ReturJual::teksJumlah(kedua.penjualan.at(1)), QStringLiteral("1  (retur: 1)"));
    ReturJual::aturKode(kedua, QStringLiteral("DEF"));
    // 2 were sold and 1 has come back, so asking for 2 is one more than is held.
    ReturJual::aturJumlah(kedua, QStringLiteral("2"));
    const ReturJual::PeriksaJumlah p = ReturJual::periksaJumlah(kedua);
    QVERIFY(!p.diterima);
    // The message is compared with its run of blanks and its line break; both belong to the text.
    QCOMPARE(p.pesan, QStringLiteral("Jumlah melebihi          \r\njumlah = 1 KG"));
    // Takes back exactly the 2.5 still held, the upper edge of what is accepted, under a return
    // number of its own.
    kedua = retur(F, {{QStringLiteral("ABC"), QStringLiteral("2.5")}}, QStringLiteral("RTJ0000002"));
    ReturJual::simpan(kedua, QStringLiteral("kasir"));
    // 7.5 + 2.5 = 10, the stock before the sale.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanDetail")).at(0).value("Jumlah").toString(), QStringLiteral("0"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanDetail")).at(0).value("JumlahRetur").toString(), QStringLiteral("4"));
    // 16250 from the first return plus 2.5 x 1500 = 3750 from the second.
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanGlobal")).at(0).value("ReturRp").toString(), QStringLiteral("20000"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 2);
}

// Four pieces at 1500 on credit make a receivable of 6000. Two come back, worth 3000, of which
// 1000 is paid in cash and 2000 taken off the debt; the cash part must not lower any balance.
void TstReturJual::returPenjualanKredit()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const DataPenjualan d = uji::jual({QStringLiteral("4*ABC")}, QStringLiteral("2 Minggu"), QString(), Budi,
                                      QStringLiteral("14"));
    const QString F = PenjualanKasir::simpan(d).faktur;
    // An instalment of 1,500 was paid since.
    db::execute(QStringLiteral("UPDATE Piutang SET PiutangDibayar = '1500', Piutang = '4500', Keterangan = 'awal'"));
    // Taken after the instalment is written, so the expected receivable row can be made from it by
    // changing three cells.
    const QMap<QString, QList<Baris>> sebelum = potret();
    // 5000 at the start plus the 6000 of the sale. The instalment was written straight into
    // Piutang, so the customer's balance has not moved with it.
    QCOMPARE(sebelum.value("MASTERPELANGGAN").at(0).value("SaldoPiutang").toString(), QStringLiteral("11000"));
    Tanggal::aturSekarangUntukUji(Retur);

    DataReturJual r = retur(F, {{QStringLiteral("ABC"), QStringLiteral("2")}});
    // The sale was entered as "2 Minggu" and is shown in capitals, so comparisons of the terms
    // should not depend on letter case.
    QCOMPARE(r.tunaiKredit, QStringLiteral("2 MINGGU"));
    // A credit sale takes the whole value off the receivable until cash is typed.
    QCOMPARE(r.tunai, QStringLiteral("0"));
    QCOMPARE(r.piutang, QStringLiteral("3000"));
    // Typing the cash works out the other box: 3000 - 1000 = 2000.
    ReturJual::aturTunai(r, QStringLiteral("1000"));
    QCOMPARE(r.piutang, QStringLiteral("2000"));
    const ReturJual::Hasil h = ReturJual::simpan(r, QStringLiteral("kasir"));
    QVERIFY(h.kas);
    QVERIFY(h.piutang);
    QCOMPARE(h.potongan, 2000.0);

    // 10 - 4 + 2 = 8: the stock takes the whole quantity back, however the money is split.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    cocokkan(semuaBaris(QStringLiteral("KeluarMasuk")).at(1), gerakRetur(F, "ABC", "Sabun Mandi", "2", "6", "8"),
             "KeluarMasuk");
    // 11000 - 2000 = 9000. The balance falls by the cut and not by the value of 3000, since the
    // other 1000 left as cash.
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("SaldoPiutang").toString(),
             QStringLiteral("9000"));
    // The receivable: at first and open both lowered by the cut, the remark extended; what was
    // paid and the status stay.
    Baris piutang = sebelum.value("Piutang").at(0);
    // 6000 - 2000 = 4000 at first and, below, 4500 - 2000 = 2500 open. Lowering both by the same
    // amount keeps the row consistent: 4000 less the 1500 already paid is 2500.
    piutang.insert("PiutangAwal", "4000");
    piutang.insert("Piutang", "2500");
    // The old remark "awal" is kept and the new text is added behind it, so earlier notes on the
    // receivable are not lost.
    piutang.insert("Keterangan", "awal # Terjadi Retur=RTJ0000001; nilai retur=3000; dibayar=1000; "
                                 "mengurangi piutang=2000");
    const QList<Baris> ps = semuaBaris(QStringLiteral("Piutang"));
    QCOMPARE(ps.size(), 1);
    // Goes through the columns of the earlier row, so a cell the return had no reason to touch is
    // checked too. Text is compared, which leaves the type a cell was stored with out of it.
    for (auto it = piutang.cbegin(); it != piutang.cend(); ++it)
        QCOMPARE(ps.at(0).value(it.key()).toString(), it.value().toString());
    QCOMPARE(ps.at(0).value("PiutangDibayar").toString(), QStringLiteral("1500"));
    QCOMPARE(ps.at(0).value("Status").toString(), QStringLiteral("Belum lunas"));

    const Baris kepala = semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    QCOMPARE(kepala.value("ReturRp").toString(), QStringLiteral("3000"));
    QCOMPARE(kepala.value("ReturLaba").toString(), QStringLiteral("1000"));
    const Baris detail = semuaBaris(QStringLiteral("PenjualanDetail")).at(0);
    QCOMPARE(detail.value("Jumlah").toString(), QStringLiteral("2"));
    QCOMPARE(detail.value("JumlahRetur").toString(), QStringLiteral("2"));
    // For a credit sale the cut is stored as a number, where a cash sale has words in the same
    // column.
    cocokkan(semuaBaris(QStringLiteral("ReturJualGlobal")).at(0),
             {{"NoRetur", "RTJ0000001"}, {"Faktur", F}, {"Tanggal", TanggalRetur}, {"PelangganKode", Budi.kode},
              {"PelangganNama", Budi.nama}, {"TotalNilaiRetur", "3000"}, {"TotalDibayar", "1000"},
              {"TotalMengurangiPiutang", "2000"}, {"Operator", "kasir"}},
             "ReturJualGlobal");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualDetail")), 1);
    // A credit sale had no cash row; the return's cash is the only one.
    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), sebelum.value("Kas").size() + 1);
    QCOMPARE(kas.last().value("Pengeluaran").toString(), QStringLiteral("1000"));

    // The whole of a later return off a receivable already at 0 takes it below 0; the status
    // stays.
    db::execute(QStringLiteral("UPDATE Piutang SET Piutang = '0'"));
    // One piece of the two still held; no cash is typed, so the whole 1500 goes against the
    // receivable.
    DataReturJual kedua = retur(F, {{QStringLiteral("ABC"), QStringLiteral("1")}}, QStringLiteral("RTJ0000002"));
    QCOMPARE(kedua.piutang, QStringLiteral("1500"));
    ReturJual::simpan(kedua, QStringLiteral("kasir"));
    // 0 - 1500 = -1500. The open amount is not stopped at 0, and a negative one stays on the row.
    QCOMPARE(semuaBaris(QStringLiteral("Piutang")).at(0).value("Piutang").toString(), QStringLiteral("-1500"));
    QCOMPARE(semuaBaris(QStringLiteral("Piutang")).at(0).value("Status").toString(), QStringLiteral("Belum lunas"));
    QCOMPARE(semuaBaris(QStringLiteral("Kas")).size(), kas.size()); // nothing paid in cash: no row
}

// Shows that the save is one transaction. The failure is placed at the cash row because stock,
// sale and return rows have been written by then, so a partial save would be seen.
void TstReturJual::gagalDiLangkahKas()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("4*ABC"), QStringLiteral("2*DEF")},
                                                       QStringLiteral("1 Bulan"), QString(), Budi, QStringLiteral("30")))
                          .faktur;
    DataReturJual r = retur(F, {{QStringLiteral("ABC"), QStringLiteral("1")}, {QStringLiteral("DEF"), QStringLiteral("2")}});
    // The cash is needed for the test to work: a credit return without cash writes no row into
    // Kas, and the trigger below would not fire.
    ReturJual::aturTunai(r, QStringLiteral("500"));
    // A copy to compare with after the failure: the lines and the typed cash must still be there
    // so that the user can save again.
    const DataReturJual salinan = r;
    const QMap<QString, QList<Baris>> sebelum = potret();
    // The cash step fails after every step before it has run.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, ReturJual::simpan(r, QStringLiteral("kasir")));
    // The rows written before the failing step are rolled back with it, over the whole set of
    // tables.
    QCOMPARE(potret(), sebelum);
    QCOMPARE(r.baris.size(), salinan.baris.size());
    QCOMPARE(r.tunai, salinan.tunai);
    // Once the ledger takes rows again the same return posts whole.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    // The same value goes through with the same return number, which shows that the failed attempt
    // left nothing behind that would block it.
    QVERIFY(ReturJual::simpan(r, QStringLiteral("kasir")).kas);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualDetail")), 2);
}

// The check made at entry is not enough when two copies work at once: both pass it, as each saw 2
// held. The test shows that the save checks the quantity again against the table.
void TstReturJual::duaSalinanSatuBaris()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("2*ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("3000"), Budi))
                          .faktur;
    Tanggal::aturSekarangUntukUji(Retur);
    // Opened after the sale is saved, so the second connection sees it from the start.
    SalinanLain lain(base.databasePath());
    // Both copies read the sale while nothing has come back and enter the whole line.
    const DataReturJual pertama = retur(F, {{QStringLiteral("ABC"), QStringLiteral("2")}});
    const DataReturJual kedua = returDi(lain.db(), F, QStringLiteral("ABC"), QStringLiteral("2"),
                                        QStringLiteral("RTJ0000002"));
    // The first return is finished before the second begins, so the order is fixed here;
    // duaProsesSatuBaris() covers both saving at the same time.
    QVERIFY(ReturJual::simpan(pertama, QStringLiteral("kasir")).kas);
    const QMap<QString, QList<Baris>> sesudah = potret();
    // The second reads the sale line again inside its transaction: nothing is held any more.
    try {
        // Runs on the other connection with the lines entered earlier. Their quantity of 2 was
        // right when it was typed and is no longer right now.
        ReturJual::simpan(kedua, QStringLiteral("kasir2"), lain.db());
        // Reached only if no exception came; without it a wrongly accepted return would pass this
        // block unseen.
        QFAIL("a second return of the same line was saved");
    } catch (const ReturJual::Ditolak &e) {
        QCOMPARE(e.pesan(), QStringLiteral("Jumlah melebihi          \r\njumlah = 0 PCS"));
    }
    QCOMPARE(potret(), sesudah);
    // Stock, the sale line and the cash once.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(sesudah.value("PenjualanDetail").at(0).value("Jumlah").toString(), QStringLiteral("0"));
    QCOMPARE(sesudah.value("PenjualanDetail").at(0).value("JumlahRetur").toString(), QStringLiteral("2"));
    QCOMPARE(sesudah.value("ReturJualGlobal").size(), 1);
    QCOMPARE(sesudah.value("Kas").size(), 2); // the sale's and one paid back
    // 2 x 1500 paid back once; a second posting would have added another 3000.
    QCOMPARE(sesudah.value("Kas").at(1).value("Pengeluaran").toString(), QStringLiteral("3000"));
}

// The same conflict as with two connections, but with real processes that are let go together, so
// the locking of the database file decides which one posts first.
void TstReturJual::duaProsesSatuBaris()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("2*ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("3000"), Budi))
                          .faktur;
    // The parent gives up its connection so that the two children are the only users of the file
    // while they compete. It has to be opened again before the tables are read.
    ModKoneksi::TutupKoneksi();
    // Two copies have entered the whole line, each while nothing had come back; then both save
    // at the same moment: one posts, the other is refused.
    QList<QProcess *> proses;
    for (const QString &no : {QStringLiteral("RTJ0000001"), QStringLiteral("RTJ0000002")}) {
        auto *p = new QProcess(this);
        // The test program starts itself; main() sees the mode argument and runs peretur() instead
        // of the tests.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--retur"), base.databasePath(), F, no});
        proses << p;
    }
    for (QProcess *p : proses) {
        // waitForReadyRead may return with part of a line, so the loop goes on until a whole one
        // is there. A wait without data for 60 seconds fails the test and shows what the child
        // wrote as an error.
        while (!p->canReadLine())
            QVERIFY2(p->waitForReadyRead(60000), p->readAllStandardError().constData());
        QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
    }
    for (QProcess *p : proses) {
        // The children are released in a loop of their own, after both have said "siap". Releasing
        // each one as soon as it was ready would let the first finish before the second had read
        // the sale.
        p->write("\n");
        p->closeWriteChannel();
    }
    QStringList hasil;
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(120000));
        // Both children must end with 0, the refused one too; another code means an unexpected
        // error and not a refusal.
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        hasil << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    // Which process wins is not fixed. Sorting puts "ditolak" before "ok", so the two checks below
    // hold either way.
    hasil.sort();
    QCOMPARE(hasil.at(0), QStringLiteral("ditolak Jumlah melebihi          \r\njumlah = 0 PCS"));
    QCOMPARE(hasil.at(1), QStringLiteral("ok"));
    base.reopen();
    // 10 - 2 + 2 = 10; had both posted, it would be 12.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualDetail")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), 2);
    // One movement of the sale and one of the single return.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 2);
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanDetail")).at(0).value("Jumlah").toString(), QStringLiteral("0"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanGlobal")).at(0).value("ReturRp").toString(), QStringLiteral("3000"));
}

// The return is complete in memory when the sale disappears, so the checks on the value itself
// find nothing to refuse. The save has to look for the sale in the database again.
void TstReturJual::returSetelahPenjualanDibatalkan()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = 'True' WHERE Nama = 'kasir'"));
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("1*ABC")}, QStringLiteral("1 Minggu"), QString(),
                                                       Budi, QStringLiteral("7")))
                          .faktur;
    Tanggal::aturSekarangUntukUji(Retur);
    // Read while the sale still exists, which leaves r with a sale header and lines that will soon
    // be gone.
    const DataReturJual r = retur(F, {{QStringLiteral("ABC"), QStringLiteral("1")}});
    // Another copy cancels the sale meanwhile: its stock is back, its header and lines gone.
    {
        // The block ends the second connection before the save runs, so the outcome does not
        // depend on a connection that is still open.
        SalinanLain lain(base.databasePath());
        QVERIFY(HapusPenjualan::batalkan(F, QStringLiteral("kasir"), lain.db()).kepala);
    }
    // Taken after the cancel, since the cancel itself changes these tables; only what the refused
    // return might add is to show up as a difference.
    const QMap<QString, QList<Baris>> batal = potret();
    // The cancel has already put the one piece back. A return posted on top of it would make 11.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    try {
        ReturJual::simpan(r, QStringLiteral("kasir"));
        QFAIL("a return of a cancelled sale was saved");
    } catch (const ReturJual::Ditolak &e) {
        // The text is the one that belongs to Cek::PenjualanTidakAda, but it arrives as an
        // exception, whereas a sale number that was not found at entry comes back as the result's
        // cek.
        QCOMPARE(e.pesan(), ReturJual::pesan(ReturJual::Cek::PenjualanTidakAda));
    }
    // Nothing written: the stock not raised a second time, the customer's balance and the
    // receivable as the cancel left them, no return rows, no cash.
    QCOMPARE(potret(), batal);
}

void TstReturJual::aturanJumlahDiLayanan_data()
{
    // The lines a caller hands the save without the window's rule (code, quantity, value); the
    // sale line A1 holds 3 PCS.
    QTest::addColumn<QStringList>("kode");
    QTest::addColumn<QList<double>>("jumlah");
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("pesan");
    // The beginning shared by the messages on too large a quantity; what is still held and its
    // unit follow it.
    const QString lebih = QStringLiteral("Jumlah melebihi          \r\njumlah = ");
    const QString jumlah = Angka::pesanKetikan(QStringLiteral("Jumlah"));
    QTest::newRow("a quantity the window's box refused")
        << QStringList{"A1"} << QList<double>{Angka::baca(QStringLiteral("99999999999999999999"))} << 1500.0
        << lebih + "3 PCS";
    // Each line alone fits into the 3 held, but 2 + 2 = 4 does not. The lines of one code have to
    // be added up before comparing, with "A1" and "a1" counted as the same code.
    QTest::newRow("two lines above what is held") << QStringList{"A1", "a1"} << QList<double>{2, 2} << 1500.0
                                                  << lebih + "3 PCS";
    // Nothing is held of a code the sale does not have, and the save names neither a quantity nor
    // a unit. The check at entry shows a 0 in this case, see periksaJumlah_data().
    QTest::newRow("a code not on the sale") << QStringList{"ZZ"} << QList<double>{1} << 1500.0 << lebih + " ";
    // A quantity has to be a finite number above 0. Zero is told here, while at entry it is passed
    // over in silence.
    QTest::newRow("no quantity") << QStringList{"A1"} << QList<double>{0} << 0.0 << jumlah;
    QTest::newRow("a negative quantity") << QStringList{"A1"} << QList<double>{-1} << 1500.0 << jumlah;
    QTest::newRow("an infinite quantity") << QStringList{"A1"} << QList<double>{qInf()} << 1500.0 << jumlah;
    // NaN is neither greater nor smaller than a number, so a test for "more than is held" alone
    // would let it through.
    QTest::newRow("no number") << QStringList{"A1"} << QList<double>{qQNaN()} << 1500.0 << jumlah;
    QTest::newRow("an infinite value") << QStringList{"A1"} << QList<double>{1} << qInf()
                                       << Angka::pesanKetikan(QStringLiteral("HargaBersih"));
    // Each value of 1e308 fits into a double, but their sum of 2e308 is beyond its limit of about
    // 1.8e308. The total therefore needs a check of its own besides the one on each line.
    QTest::newRow("values beyond the range together") << QStringList{"A1", "A1"} << QList<double>{1, 1} << 1e308
                                                      << Angka::pesanMeluap(QStringLiteral("Total Nilai Retur"));
    // 1.5 + 1.5 = 3 uses up exactly what is held and is accepted. The empty message marks the row
    // as one that must be saved.
    QTest::newRow("within what is held") << QStringList{"A1", "A1"} << QList<double>{1.5, 1.5} << 1500.0 << QString();
}

void TstReturJual::aturanJumlahDiLayanan()
{
    QFETCH(QStringList, kode);
    QFETCH(QList<double>, jumlah);
    QFETCH(double, nilai);
    QFETCH(QString, pesan);
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("A1"), QStringLiteral("Sabun"), 1000, 1500, 10);
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    // A proper return is built first so that the sale and the return number are in place; its line
    // is then thrown away for those of the data row.
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("1")}});
    r.baris.clear();
    for (int i = 0; i < kode.size(); ++i) {
        BarisRetur b;
        b.no = QString::number(i + 1) + u'.';
        b.kode = kode.at(i);
        b.nama = QStringLiteral("Sabun");
        b.jumlah = jumlah.at(i);
        b.hargaBersih = 1500;
        b.total = nilai;
        r.baris.append(b);
    }
    // The cash still stood at 1500 from the line removed above. With 0 the bound on the cash
    // cannot be the reason for a refusal, so what is tested is the rule on the lines.
    r.tunai = QStringLiteral("0");
    const QMap<QString, QList<Baris>> sebelum = potret();
    if (pesan.isEmpty()) {
        QCOMPARE(ReturJual::simpan(r, QStringLiteral("kasir")).cek, ReturJual::Cek::Lengkap);
        // 10 + 3 = 13: the helper that wrote the sale took nothing off the stock.
        QCOMPARE(uji::stok(QStringLiteral("A1")), QStringLiteral("13"));
        return;
    }
    try {
        ReturJual::simpan(r, QStringLiteral("kasir"));
        QFAIL("the save took lines its rule refuses");
    } catch (const ReturJual::Ditolak &e) {
        QCOMPARE(e.pesan(), pesan);
    }
    QCOMPARE(potret(), sebelum);
}

// A line of 30000 at 1e305 has a value beyond a double's range: its box shows 0, the line keeps
// the value beyond the range and the save refuses it rather than storing a return worth 0.
void TstReturJual::nilaiBarisMeluap()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("A1"), QStringLiteral("Sabun"), 1000, 1500, 10);
    // 30000 x 1e305 = 3e309, above the largest double of about 1.8e308, although both factors can
    // be stored.
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "30000", "", "PCS", "1e305", "0"}});
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("30000")}});
    QCOMPARE(r.subTotal, QStringLiteral("0"));
    // The infinity has to stay on the line. If the line held the 0 its box shows, the save would
    // have nothing left to tell it from a return worth nothing.
    QVERIFY(std::isinf(r.baris.at(0).total));
    const QMap<QString, QList<Baris>> sebelum = potret();
    try {
        ReturJual::simpan(r, QStringLiteral("kasir"));
        QFAIL("saved");
    } catch (const ReturJual::Ditolak &e) {
        // The refusal names the price box, the number the user can correct, and not the total.
        QCOMPARE(e.pesan(), Angka::pesanKetikan(QStringLiteral("HargaBersih")));
    }
    QCOMPARE(potret(), sebelum);
}

void TstReturJual::kotakUangTakTerbaca_data()
{
    // The cash or the cut box as typed; a number the codec refuses names its box.
    QTest::addColumn<QString>("kotak");
    QTest::addColumn<QString>("teks");
    QTest::addColumn<int>("cek");
    using C = ReturJual::Cek;
    // 1e400 is written like a number but does not fit into a double.
    QTest::newRow("cash too large") << "tunai" << "1e400" << int(C::TunaiTakTerbaca);
    QTest::newRow("cash NaN") << "tunai" << "NaN" << int(C::TunaiTakTerbaca);
    // The codec takes decimal notation with plain digits; hexadecimal and, in the rows below,
    // digits of other scripts are refused, not converted.
    QTest::newRow("cash hexadecimal") << "tunai" << "0x10" << int(C::TunaiTakTerbaca);
    QTest::newRow("cash in Arabic-Indic digits") << "tunai" << QString::fromUtf8("\u0661\u0660\u0660\u0660")
                                                 << int(C::TunaiTakTerbaca);
    QTest::newRow("cut infinity") << "piutang" << "inf" << int(C::PotongTakTerbaca);
    QTest::newRow("cut full-width digits") << "piutang" << QString::fromUtf8("\uFF11\uFF10") << int(C::PotongTakTerbaca);
    // The row that must pass, to show that the others are refused for their text and not for the
    // way the test is set up.
    QTest::newRow("cash in plain digits") << "tunai" << "1000" << int(C::Lengkap);
}

void TstReturJual::kotakUangTakTerbaca()
{
    QFETCH(QString, kotak);
    QFETCH(QString, teks);
    QFETCH(int, cek);
    uji::DatabaseKasir base;
    berhak();
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("1 Minggu"), {{"A1", "Sabun", "10", "", "PCS", "2500", "500"}});
    // 2 x 2500 = 5000 on a credit sale, so both boxes are in use.
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("2")}});
    (kotak == QLatin1String("tunai") ? r.tunai : r.piutang) = teks;
    // The text was put straight into the field. Typed through aturTunai() or aturPiutang() it
    // could be replaced while the other box is worked out, and the save would not see it.
    const QMap<QString, QList<Baris>> sebelum = potret();
    // An unreadable amount comes back in the result's cek, without an exception and before
    // anything is written.
    const ReturJual::Hasil h = ReturJual::simpan(r, QStringLiteral("kasir"));
    QCOMPARE(int(h.cek), cek);
    if (h.cek == ReturJual::Cek::Lengkap)
        return;
    QCOMPARE(potret(), sebelum);
    QCOMPARE(ReturJual::pesan(h.cek), Angka::pesanKetikan(kotak == QLatin1String("tunai")
                                                              ? QStringLiteral("Total Uang Dibayarkan")
                                                              : QStringLiteral("Total Mengurangi Piutang")));
}

// Once a return is marked as saved its lines are fixed: deleting one does nothing, so the screen
// and a later print still agree with what was posted. The check for printing passes for it.
void TstReturJual::returTersimpanTetapBarisnya()
{
    uji::DatabaseKasir base;
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("1")}});
    r.tersimpan = true;
    ReturJual::hapusBaris(r, 0);
    QCOMPARE(r.baris.size(), 1);
    QCOMPARE(r.subTotal, QStringLiteral("1500"));
    QCOMPARE(ReturJual::periksaCetak(r), ReturJual::Cek::Lengkap);
}

// The right is checked at the save and not at entry: the return is built without trouble for a
// user who may not post it. The exception is Hak::Ditolak, a different type from
// ReturJual::Ditolak.
void TstReturJual::hakDitolak()
{
    uji::DatabaseKasir base;
    toko();
    berhak(false);
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("1*ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("1500")))
                          .faktur;
    const DataReturJual r = retur(F, {{QStringLiteral("ABC"), QStringLiteral("1")}});
    const QMap<QString, QList<Baris>> sebelum = potret();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, ReturJual::simpan(r, QStringLiteral("kasir")));
    QCOMPARE(potret(), sebelum);
}

void TstReturJual::periksaJumlah_data()
{
    // Entries one after the other of the code (as typed) and quantity; the last one is checked.
    QTest::addColumn<QStringList>("kode");
    QTest::addColumn<QStringList>("jumlah");
    QTest::addColumn<bool>("diterima");
    QTest::addColumn<QString>("pesan");
    const QString lebih = QStringLiteral("Jumlah melebihi          \r\njumlah = ");
    QTest::newRow("all that is held") << QStringList{"A1"} << QStringList{"3"} << true << QString();
    QTest::newRow("one more than held") << QStringList{"A1"} << QStringList{"4"} << false << lebih + "3 PCS";
    // The 3 already listed in this return count as used, so the message says 0 are left, not 3.
    QTest::newRow("a repeated code counts what is listed")
        << QStringList{"A1", "A1"} << QStringList{"3", "3"} << false << lebih + "0 PCS";
    QTest::newRow("a repeated code within what is held")
        << QStringList{"A1", "A1"} << QStringList{"2", "1"} << true << QString();
    // Blanks around the code and letter case are ignored, so " a1 " adds to the 2 listed under A1
    // and leaves 3 - 2 = 1.
    QTest::newRow("the repeat in other letter case and with blanks")
        << QStringList{"A1", " a1 "} << QStringList{"2", "2"} << false << lebih + "1 PCS";
    QTest::newRow("1.5 of an item") << QStringList{"A1", "A1"} << QStringList{"1.5", "1.5"} << true << QString();
    // 1.5 + 1.5 uses up the 3 held exactly, so even another half is too much.
    QTest::newRow("1.5 twice and a half more")
        << QStringList{"A1", "A1", "A1"} << QStringList{"1.5", "1.5", "0.5"} << false << lebih + "0 PCS";
    // The line stores 2.5 held and 0.5 returned. All of the 2.5 is accepted: what came back has
    // already been taken off and must not be subtracted again.
    QTest::newRow("a fraction held: 2.5") << QStringList{"B2"} << QStringList{"2.5"} << true << QString();
    QTest::newRow("above a fraction held") << QStringList{"B2"} << QStringList{"2.6"} << false << lebih + "2.5 KG";
    // Without a line on the sale there is no unit to name, so the message ends after the 0 and a
    // blank.
    QTest::newRow("a code not on the sale") << QStringList{"ZZ"} << QStringList{"1"} << false << lebih + "0 ";
    // Refused with an empty message: an entry that is not a quantity yet is left without a
    // warning. The caller has to look at diterima and not at the text to know whether the line may
    // be added.
    QTest::newRow("zero asks nothing") << QStringList{"A1"} << QStringList{"0"} << false << QString();
    QTest::newRow("negative asks nothing") << QStringList{"A1"} << QStringList{"-1"} << false << QString();
    QTest::newRow("no number asks nothing") << QStringList{"A1"} << QStringList{"x"} << false << QString();
    // Numbers the codec refuses are told, naming the box, whatever is held.
    const QString ketikan = Angka::pesanKetikan(QStringLiteral("Jumlah"));
    // Unlike "x" above, these are read as attempts at a number and get a message. That is checked
    // before the quantity held comes into play.
    QTest::newRow("too large for a number") << QStringList{"A1"} << QStringList{"1e400"} << false << ketikan;
    QTest::newRow("NaN") << QStringList{"A1"} << QStringList{"NaN"} << false << ketikan;
    QTest::newRow("-inf") << QStringList{"A1"} << QStringList{"-inf"} << false << ketikan;
    QTest::newRow("hexadecimal") << QStringList{"A1"} << QStringList{"0x2"} << false << ketikan;
    QTest::newRow("Arabic-Indic digit") << QStringList{"A1"} << QStringList{QString::fromUtf8("\u0662")} << false
                                        << ketikan;
}

void TstReturJual::periksaJumlah()
{
    QFETCH(QStringList, kode);
    QFETCH(QStringList, jumlah);
    QFETCH(bool, diterima);
    QFETCH(QString, pesan);
    uji::DatabaseKasir base;
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"),
                 {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}, {"B2", "Beras", "2.5", "0.5", "KG", "12000", "1000"}});
    DataReturJual r = ReturJual::baru(HariRetur);
    ReturJual::aturFaktur(r, QStringLiteral("J-1"));
    for (int i = 0; i < kode.size(); ++i) {
        ReturJual::aturKode(r, kode.at(i));
        ReturJual::aturJumlah(r, jumlah.at(i));
        const ReturJual::PeriksaJumlah p = ReturJual::periksaJumlah(r);
        // The entries before the last one set the scene: they have to be accepted and are added,
        // since the check counts the lines already listed.
        if (i + 1 < kode.size()) {
            QVERIFY(p.diterima);
            ReturJual::tambahBaris(r);
            continue;
        }
        QCOMPARE(p.diterima, diterima);
        QCOMPARE(p.pesan, pesan);
        // A price typed over the sale's that the codec refuses is told, naming its box.
        if (diterima) {
            const QString harga = r.entri.hargaBersih;
            // Beyond the range of a double. The quantity was accepted just before, so the price is
            // the one thing left that can cause the refusal.
            r.entri.hargaBersih = QStringLiteral("1e999");
            const ReturJual::PeriksaJumlah h = ReturJual::periksaJumlah(r);
            QVERIFY(!h.diterima);
            // The reason is given as a value as well, so a caller can react to the price box
            // without comparing texts.
            QCOMPARE(int(h.alasan), int(ReturJual::PeriksaJumlah::Alasan::HargaTakTerbaca));
            QCOMPARE(h.pesan, Angka::pesanKetikan(QStringLiteral("HargaBersih")));
            // Puts the price back so that the entry is again what the user had.
            r.entri.hargaBersih = harga;
        }
    }
    // Entries are never merged: every accepted one is a line numbered after those before it.
    QCOMPARE(r.baris.size(), kode.size() - 1);
    for (int i = 0; i < r.baris.size(); ++i)
        QCOMPARE(r.baris.at(i).no, QString::number(i + 1) + u'.');
}

void TstReturJual::pembagian_data()
{
    // The return's value is 5000; the terms, then what is typed into which box.
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("kotak"); // "tunai", "piutang" or empty for nothing typed
    QTest::addColumn<QStringList>("teks"); // typed one after the other
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("piutang");
    QTest::newRow("cash sale: all paid back") << "TUNAI" << "" << QStringList{} << "5000" << "";
    // The terms are recognised as cash whatever their letter case.
    QTest::newRow("cash sale in lower case") << "tunai" << "" << QStringList{} << "5000" << "";
    QTest::newRow("credit sale: all off the receivable") << "1 Minggu" << "" << QStringList{} << "0" << "5000";
    // Terms other than TUNAI count as credit, also those without a fixed period.
    QTest::newRow("custom term is credit") << "Custom" << "" << QStringList{} << "0" << "5000";
    // Each box is the rest of the other: 5000 - 1000 = 4000.
    QTest::newRow("credit: cash typed") << "1 Bulan" << "tunai" << QStringList{"1000"} << "1000" << "4000";
    // The same the other way round: 5000 - 4500 = 500 is left to pay in cash.
    QTest::newRow("credit: cut typed") << "1 Bulan" << "piutang" << QStringList{"4500"} << "500" << "4500";
    // After 1000 the cut stands at 4000. "abc" counts as 0, so the cut changes to 5000, and that
    // change writes the cash box again as 0.
    QTest::newRow("credit: cash no number after 1000") << "1 Bulan" << "tunai" << QStringList{"1000", "abc"} << "0"
                                                    << "5000";
    // Nothing changes the cut: the exchange stops at once and the text stays.
    QTest::newRow("credit: cash no number at first") << "1 Bulan" << "tunai" << QStringList{"abc"} << "abc" << "5000";
    // The split is exact: the half is kept and not rounded, unlike the value of a line.
    QTest::newRow("credit: cash with a fraction") << "1 Bulan" << "tunai" << QStringList{"0.5"} << "0.5" << "4999.5";
    // A cash sale starts with an empty cut, but lowering the cash fills it with the difference of
    // 2000.
    QTest::newRow("cash sale: cash lowered, the rest in the hidden box") << "TUNAI" << "tunai" << QStringList{"3000"} << "3000"
                                                                          << "2000";
}

void TstReturJual::pembagian()
{
    QFETCH(QString, termin);
    QFETCH(QString, kotak);
    QFETCH(QStringList, teks);
    QFETCH(QString, tunai);
    QFETCH(QString, piutang);
    uji::DatabaseKasir base;
    jualLangsung(QStringLiteral("J-1"), termin, {{"A1", "Sabun", "10", "", "PCS", "2500", "500"}});
    // 2 x 2500 gives the value of 5000 that the data rows count on.
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("2")}});
    QCOMPARE(r.subTotal, QStringLiteral("5000"));
    for (const QString &t : teks) {
        if (kotak == QLatin1String("tunai"))
            ReturJual::aturTunai(r, t);
        else
            ReturJual::aturPiutang(r, t);
    }
    QCOMPARE(r.tunai, tunai);
    QCOMPARE(r.piutang, piutang);
    // The figures recomputed with the same value keep what was typed.
    ReturJual::hitung(r);
    QCOMPARE(r.tunai, tunai);
    QCOMPARE(r.piutang, piutang);
    // A new line changes the value: the split starts again from it.
    ReturJual::aturKode(r, QStringLiteral("A1"));
    // 1 x 2500 more makes 7500. The amounts typed before belonged to a value of 5000 and would no
    // longer add up, so they are dropped.
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    ReturJual::tambahBaris(r);
    QCOMPARE(r.subTotal, QStringLiteral("7500"));
    // Asks the shared rule which rows are cash, so that "tunai" in lower case is expected to
    // behave like TUNAI.
    const bool tunaiSaja = posting::termTunai(termin, posting::SpasiTepi::Diabaikan);
    QCOMPARE(r.tunai, tunaiSaja ? QStringLiteral("7500") : QStringLiteral("0"));
    QCOMPARE(r.piutang, tunaiSaja ? QString() : QStringLiteral("7500"));
}

// The cash paid back must lie between 0 and the value of the return, here 5000, both ends
// included. The rule is the same for cash and credit sales.
void TstReturJual::batasTunai_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<bool>("diterima");
    QTest::newRow("credit: nothing in cash") << "1 Minggu" << "0" << true;
    QTest::newRow("credit: all in cash") << "1 Minggu" << "5000" << true;
    // Half a unit above the value is already refused, so the bound is compared without rounding.
    QTest::newRow("credit: above the value") << "1 Minggu" << "5000.5" << false;
    QTest::newRow("credit: below 0") << "1 Minggu" << "-1" << false;
    QTest::newRow("cash: all") << "TUNAI" << "5000" << true;
    QTest::newRow("cash: lowered") << "TUNAI" << "100" << true;
    QTest::newRow("cash: above") << "TUNAI" << "6000" << false;
    // An empty box is read as 0 and is not an unreadable number.
    QTest::newRow("cash: empty box is 0") << "TUNAI" << "" << true;
}

void TstReturJual::batasTunai()
{
    QFETCH(QString, termin);
    QFETCH(QString, tunai);
    QFETCH(bool, diterima);
    uji::DatabaseKasir base;
    berhak();
    jualLangsung(QStringLiteral("J-1"), termin, {{"A1", "Sabun", "10", "", "PCS", "2500", "500"}});
    DataReturJual r = retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("2")}});
    // Set directly so that the amount reaches the check unchanged by the split.
    r.tunai = tunai;
    QCOMPARE(ReturJual::periksa(r) == ReturJual::Cek::Lengkap, diterima);
    const ReturJual::Hasil h = ReturJual::simpan(r, QStringLiteral("kasir"));
    // The check the window calls and the save have to agree on the same value; otherwise a return
    // could pass one and be stopped by the other.
    QCOMPARE(h.cek == ReturJual::Cek::Lengkap, diterima);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), diterima ? 1 : 0);
    // The item is not in MASTERBARANG in this test, yet an accepted return still logs its
    // movement.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), diterima ? 1 : 0);
    if (!diterima)
        QVERIFY(ReturJual::pesan(h.cek).contains(QStringLiteral("Total Nilai Retur")));
}

void TstReturJual::pembulatan()
{
    uji::DatabaseKasir base;
    // Prices chosen to fall on exact halves, where rounding to the even neighbour differs from
    // rounding up.
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"),
                 {{"A1", "Sabun", "10", "", "PCS", "1499.75", "0.5"}, {"B2", "Beras", "10", "", "KG", "2500.5", "0.5"}});
    DataReturJual r = ReturJual::baru(HariRetur);
    ReturJual::aturFaktur(r, QStringLiteral("J-1"));
    // The entry's value: 2 x 1499.75 = 2999.5 goes to the even 3000; 1 x 2500.5 to 2500.
    ReturJual::aturKode(r, QStringLiteral("A1"));
    ReturJual::aturJumlah(r, QStringLiteral("2"));
    QCOMPARE(r.entri.total, QStringLiteral("3000"));
    ReturJual::aturKode(r, QStringLiteral("B2"));
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    QCOMPARE(r.entri.total, QStringLiteral("2500"));
    // No lines: both figures empty, not 0.
    ReturJual::hitung(r);
    QCOMPARE(r.subTotal, QString());
    QCOMPARE(r.returLaba, QString());
    // Two lines of one unit with a unit profit of 0.5: the profit is rounded at each line, so 0.
    ReturJual::tambahBaris(r);
    ReturJual::aturKode(r, QStringLiteral("A1"));
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    ReturJual::tambahBaris(r);
    // 0.5 goes to the even 0 on each line, giving 0 + 0. Rounding the sum of 1.0 at the end would
    // give 1, so the order of rounding and adding matters.
    QCOMPARE(r.returLaba, QStringLiteral("0"));
    QCOMPARE(r.subTotal, QStringLiteral("4000")); // 2500 + 1500 (1499.75 rounded)
    // A deleted line leaves the numbers of the others; the next line takes the count plus one.
    ReturJual::aturKode(r, QStringLiteral("A1"));
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    ReturJual::tambahBaris(r);
    // The index counts from 0, so this removes the line numbered "2.".
    ReturJual::hapusBaris(r, 1);
    ReturJual::aturKode(r, QStringLiteral("A1"));
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    ReturJual::tambahBaris(r);
    QStringList nomor;
    for (const BarisRetur &b : r.baris)
        nomor << b.no;
    // Two lines are left after the deletion, so the new one gets 2 + 1 = "3.", which the list
    // already has. The number is for show; lines have to be addressed by their position.
    QCOMPARE(nomor, (QStringList{"1.", "3.", "3."}));
}

void TstReturJual::kodeDiantaraBarisPenjualan()
{
    uji::DatabaseKasir base;
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"),
                 {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}, {"A12", "Sabun Besar", "1", "", "PCS", "4000", "900"}});
    DataReturJual r = ReturJual::baru(HariRetur);
    ReturJual::aturFaktur(r, QStringLiteral("J-1"));
    // "A" begins both codes but equals neither, so nothing is found: the lookup wants the whole
    // code, not its start.
    QCOMPARE(ReturJual::aturKode(r, QStringLiteral("A")), ReturJual::HasilKode::TidakAda);
    QCOMPARE(r.entri.nama, QString());
    // A1 is a line: the typing stops there and the focus goes on, though A12 continues it.
    QCOMPARE(ReturJual::aturKode(r, QStringLiteral("A1")), ReturJual::HasilKode::Ada);
    QCOMPARE(r.entri.nama, QStringLiteral("Sabun"));
    QCOMPARE(r.entri.hargaBersih, QStringLiteral("1500"));
    // A12 itself (a click on its line) is found as well.
    QCOMPARE(ReturJual::aturKode(r, QStringLiteral("A12")), ReturJual::HasilKode::Ada);
    QCOMPARE(r.entri.nama, QStringLiteral("Sabun Besar"));
    // Letter case and a blank behind the code make no difference.
    QCOMPARE(ReturJual::aturKode(r, QStringLiteral("a12 ")), ReturJual::HasilKode::Ada);
    // Enter takes the shorter code: its line is accepted as A1 as the sale stores it.
    ReturJual::aturKode(r, QStringLiteral(" a1"));
    ReturJual::aturJumlah(r, QStringLiteral("1"));
    QVERIFY(ReturJual::periksaJumlah(r).diterima);
    ReturJual::tambahBaris(r);
    // The line takes the code as the sale stores it and not " a1" as typed.
    QCOMPARE(r.baris.at(0).kode, QStringLiteral("A1"));
    // Adding the line empties the entry, ready for the next code.
    QCOMPARE(r.entri.kode, QString());
    // Another sale number refills the sale but keeps the lines.
    ReturJual::aturFaktur(r, QStringLiteral("J-9"));
    // J-9 does not exist. The old sale's lines and customer are cleared, so nothing of J-1 can be
    // taken for it.
    QVERIFY(r.penjualan.isEmpty());
    QCOMPARE(r.pelangganNama, QString());
    QCOMPARE(r.baris.size(), 1);
    // A1 was found a moment ago; now the loaded sale has no lines, and lines already in the return
    // do not count for the lookup.
    QCOMPARE(ReturJual::aturKode(r, QStringLiteral("A1")), ReturJual::HasilKode::TidakAda);
}

// Equality in SQL minds blanks, so a number kept as typed would miss rows in some of the tables.
// The test follows a number with blanks through the steps to see that each one reaches J-1.
void TstReturJual::nomorPenjualanDenganSpasi()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("A1"), QStringLiteral("Sabun"), 1000, 1500, 10);
    uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level, QStringLiteral("5000"));
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("1 Minggu"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    // The helper writes no receivable, so one is added by hand, worth the whole sale: 3 x 1500 =
    // 4500.
    posting::tambah(QStringLiteral("Piutang"), {{QStringLiteral("Faktur"), QStringLiteral("J-1")},
                                                {QStringLiteral("PiutangAwal"), QStringLiteral("4500")},
                                                {QStringLiteral("Piutang"), QStringLiteral("4500")}});
    Tanggal::aturSekarangUntukUji(Retur);
    // Typed with blanks around it: found, and every step posts to J-1.
    DataReturJual r = retur(QStringLiteral("  J-1 "), {{QStringLiteral("A1"), QStringLiteral("1")}},
                            QStringLiteral(" RTJ0000007 "));
    // The blanks are gone as soon as the sale is loaded, so the later steps work with the stored
    // number.
    QCOMPARE(r.fakturPenjualan, QStringLiteral("J-1"));
    ReturJual::simpan(r, QStringLiteral("kasir"));
    QCOMPARE(uji::stok(QStringLiteral("A1")), QStringLiteral("11"));
    QCOMPARE(semuaBaris(QStringLiteral("KeluarMasuk")).at(0).value("Faktur").toString(), QStringLiteral("J-1"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanGlobal")).at(0).value("ReturRp").toString(), QStringLiteral("1500"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanDetail")).at(0).value("Jumlah").toString(), QStringLiteral("2"));
    // 4500 - 1500 = 3000 on the receivable; the customer's balance goes from 5000 to 3500 by the
    // same cut.
    QCOMPARE(semuaBaris(QStringLiteral("Piutang")).at(0).value("Piutang").toString(), QStringLiteral("3000"));
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("SaldoPiutang").toString(),
             QStringLiteral("3500"));
    const Baris rg = semuaBaris(QStringLiteral("ReturJualGlobal")).at(0);
    QCOMPARE(rg.value("Faktur").toString(), QStringLiteral("J-1"));
    // The return number loses its blanks too before it is stored.
    QCOMPARE(rg.value("NoRetur").toString(), QStringLiteral("RTJ0000007"));
    QCOMPARE(semuaBaris(QStringLiteral("ReturJualDetail")).at(0).value("Faktur").toString(), QStringLiteral("J-1"));
}

void TstReturJual::barangHilang()
{
    uji::DatabaseKasir base;
    berhak();
    // No item is put into MASTERBARANG at all, which leaves the tables as they are once the item
    // has been deleted.
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    Tanggal::aturSekarangUntukUji(Retur);
    ReturJual::simpan(retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("1")}}),
                      QStringLiteral("kasir"));
    // The item was deleted since the sale: no stock changes, the movement is logged without
    // stock figures, the rest of the return posts.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERBARANG")), 0);
    cocokkan(semuaBaris(QStringLiteral("KeluarMasuk")).at(0),
             gerakRetur(QStringLiteral("J-1"), "A1", "Sabun", "1", "", ""), "KeluarMasuk");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualDetail")), 1);
}

void TstReturJual::kodeTersimpanDenganSpasi()
{
    // An item stored with a blank before its code, sold as "A1": the return moves its stock.
    uji::DatabaseKasir base;
    berhak();
    // The blank is in the stored code, so matching it with "A1" means trimming the column as well
    // as the typed text.
    uji::tambahBarang(QStringLiteral(" A1"), QStringLiteral("Sabun"), 1000, 1500, 7);
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    Tanggal::aturSekarangUntukUji(Retur);
    ReturJual::simpan(retur(QStringLiteral("J-1"), {{QStringLiteral("A1"), QStringLiteral("1")}}),
                      QStringLiteral("kasir"));
    // 7 + 1 = 8 on the stored item. The movement logged next carries the code of the sale line,
    // without the blank.
    QCOMPARE(uji::stok(QStringLiteral(" A1")), QStringLiteral("8"));
    cocokkan(semuaBaris(QStringLiteral("KeluarMasuk")).at(0),
             gerakRetur(QStringLiteral("J-1"), "A1", "Sabun", "1", "7", "8"), "KeluarMasuk");
}

// Fills in the return step by step and asks after each step. The first thing missing is the one
// reported, so the order is: return number, sale number, the sale itself, then the lines.
void TstReturJual::urutanPemeriksaan()
{
    uji::DatabaseKasir base;
    berhak();
    jualLangsung(QStringLiteral("J-1"), QStringLiteral("TUNAI"), {{"A1", "Sabun", "3", "", "PCS", "1500", "500"}});
    DataReturJual r = ReturJual::baru(HariRetur);
    // An incomplete return is an ordinary result of the save, told in cek; no exception is thrown
    // for it.
    QCOMPARE(ReturJual::simpan(r, QStringLiteral("kasir")).cek, ReturJual::Cek::NoReturKosong);
    QCOMPARE(ReturJual::pesan(ReturJual::Cek::NoReturKosong), QStringLiteral("   Isikan nomor faktur retur     "));
    // A number made of blanks counts as empty.
    r.noRetur = QStringLiteral("   ");
    QCOMPARE(ReturJual::periksa(r), ReturJual::Cek::NoReturKosong);
    r.noRetur = QStringLiteral("RTJ1");
    QCOMPARE(ReturJual::periksa(r), ReturJual::Cek::FakturKosong);
    ReturJual::aturFaktur(r, QStringLiteral("J-2"));
    QCOMPARE(ReturJual::periksa(r), ReturJual::Cek::PenjualanTidakAda);
    ReturJual::aturFaktur(r, QStringLiteral("J-1"));
    QCOMPARE(ReturJual::periksa(r), ReturJual::Cek::BarisKosong);
    // Printing needs lines as well, even for a return that has not been saved.
    QCOMPARE(ReturJual::periksaCetak(r), ReturJual::Cek::BarisKosong);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturJualGlobal")), 0);
}

void TstReturJual::nomorRetur()
{
    uji::DatabaseKasir base;
    // No counter row: the first draw makes it.
    QCOMPARE(ReturJual::tarikNomor(), QStringLiteral("RTJ0000001"));
    QCOMPARE(ReturJual::tarikNomor(), QStringLiteral("RTJ0000002"));
    // The counter keeps the last number handed out, not the next one; the first draw creates its
    // row.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("FakturReturJual"), {"Jenis", "Nilai"}),
             (QList<QStringList>{{"FakturReturJual", "RTJ0000002"}}));
    // The next number follows from the stored text, 41 + 1 = 42, with zeros in front to keep the
    // width.
    db::execute(QStringLiteral("UPDATE FakturReturJual SET Nilai = 'RTJ0000041'"));
    QCOMPARE(ReturJual::tarikNomor(), QStringLiteral("RTJ0000042"));
    // A stored value that is no return number is not an error: the count starts again at 1.
    db::execute(QStringLiteral("UPDATE FakturReturJual SET Nilai = 'X'"));
    QCOMPARE(ReturJual::tarikNomor(), QStringLiteral("RTJ0000001"));
    // The item and customer codes keep their own counter.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KodeAuto")), 0);
}

// Drawing means reading the counter, adding one and writing it back. If two processes could both
// read before either wrote, they would get the same number.
void TstReturJual::duaProsesMenarikNomor()
{
    testing::TestDatabase base;
    // Leaves the file to the two children while they draw.
    ModKoneksi::TutupKoneksi();
    const int perProses = 25;
    QList<QProcess *> proses;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pekerja"), base.databasePath(), QString::number(perProses)});
        proses << p;
    }
    // A set keeps equal numbers once, so a number drawn twice makes it smaller than 50.
    QSet<QString> nomor;
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        const QStringList baris = QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Fewer lines would mean that a child lost a draw without reporting an error.
        QCOMPARE(baris.size(), perProses);
        for (const QString &n : baris)
            nomor.insert(n);
    }
    // Every number handed out once.
    QCOMPARE(nomor.size(), 2 * perProses);
    // With 50 different numbers and each from 1 to 50 present, there is no gap either: waiting for
    // the other process costs no number.
    for (int n = 1; n <= 2 * perProses; ++n)
        QVERIFY(nomor.contains(KodeAuto::kode(KodeAuto::returJual(), n)));
    base.reopen();
    // The counter ends at the number of draws, 2 x 25 = 50, so no update was overwritten.
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM FakturReturJual WHERE Jenis = 'FakturReturJual'")).toString(),
             QStringLiteral("RTJ0000050"));
}

namespace {

// Returns stored as the posting writes them: (number, sale, date, customer code, name, value,
// cash, cut).
void tambahRetur(const QStringList &v)
{
    // The list needs its eight texts in exactly this order, as they are picked by position. The
    // last is an amount for a credit sale or "non piutang" for a cash sale.
    posting::tambah(QStringLiteral("ReturJualGlobal"),
                    {{QStringLiteral("NoRetur"), v.at(0)},
                     {QStringLiteral("Faktur"), v.at(1)},
                     {QStringLiteral("Tanggal"), v.at(2)},
                     {QStringLiteral("PelangganKode"), v.at(3)},
                     {QStringLiteral("PelangganNama"), v.at(4)},
                     {QStringLiteral("TotalNilaiRetur"), v.at(5)},
                     {QStringLiteral("TotalDibayar"), v.at(6)},
                     {QStringLiteral("TotalMengurangiPiutang"), v.at(7)},
                     {QStringLiteral("Operator"), QStringLiteral("kasir")}});
}

// One return a day from 9 to 13 August, so a range can leave some out on both sides. The names
// hold an underscore, a quote and a percent sign, characters that mean something in SQL or in
// LIKE.
void limaRetur()
{
    tambahRetur({"RTJ0000001", "J-1", "2023-08-09 00:00:00", "PLG1", "Budi", "1000", "1000", "non piutang"});
    tambahRetur({"RTJ0000002", "J-2", "2023-08-10 00:00:00", "PLG2", "Ani_Wati", "2500.5", "500", "2000.5"});
    tambahRetur({"RTJ0000003", "J-3", "2023-08-11 00:00:00", "PLG1", "Budi", "3000", "3000", "non piutang"});
    tambahRetur({"RTJ0000004", "J-4", "2023-08-12 00:00:00", "PLG3", "O'Neil 100%", "4000", "0", "4000"});
    tambahRetur({"RTJ0000005", "J-5", "2023-08-13 00:00:00", "PLG2", "Ani_Wati", "5000", "5000", "non piutang"});
}

} // namespace

void TstReturJual::daftarRetur_data()
{
    // A date range (from, to) or a search text; the numbers listed and the three totals.
    QTest::addColumn<QDate>("dari");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QStringList>("nomor");
    QTest::addColumn<QStringList>("total");
    const QDate d10(2023, 8, 10), d12(2023, 8, 12);
    // The three values add up to 2500.5 + 3000 + 4000 = 9500.5 and are shown as 9,500: totals are
    // shown without decimals, while the sum itself uses the exact amounts. "non piutang" counts as
    // 0 in the third total.
    QTest::newRow("both end days included") << d10 << d12 << QString() << QStringList{"RTJ0000002", "RTJ0000003", "RTJ0000004"}
                                            << QStringList{"9,500", "3,500", "6,000"};
    QTest::newRow("one day") << d12 << d12 << QString() << QStringList{"RTJ0000004"} << QStringList{"4,000", "0", "4,000"};
    // A range the wrong way round gives an empty list; the two dates are not swapped.
    QTest::newRow("first date after the second") << d12 << d10 << QString() << QStringList{} << QStringList{"0", "0", "0"};
    QTest::newRow("no return in the range") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QString() << QStringList{}
                                            << QStringList{"0", "0", "0"};
    // Invalid dates tell the test to use the search in place of the date range. Letter case is
    // ignored.
    QTest::newRow("search a name, every date") << QDate() << QDate() << "budi" << QStringList{"RTJ0000001", "RTJ0000003"}
                                               << QStringList{"4,000", "4,000", "0"};
    // The columns are searched as one joined text without a separator: "RTJ0000004" followed by
    // "J-4" contains "0004J-4".
    QTest::newRow("search across the number and the sale") << QDate() << QDate() << "0004J-4" << QStringList{"RTJ0000004"}
                                                           << QStringList{"4,000", "0", "4,000"};
    QTest::newRow("a quote is a quote") << QDate() << QDate() << "O'Neil" << QStringList{"RTJ0000004"}
                                        << QStringList{"4,000", "0", "4,000"};
    QTest::newRow("a % is a %") << QDate() << QDate() << "100%" << QStringList{"RTJ0000004"}
                                << QStringList{"4,000", "0", "4,000"};
    // Taken literally the underscore finds Ani_Wati twice: 2500.5 + 5000 = 7500.5, shown as 7,500.
    QTest::newRow("an _ is an _") << QDate() << QDate() << "i_w" << QStringList{"RTJ0000002", "RTJ0000005"}
                                  << QStringList{"7,500", "5,500", "2,000"};
    // As a LIKE wildcard the underscore would match the "i" of Budi, so an empty result shows that
    // it is escaped.
    QTest::newRow("_ matches no other character") << QDate() << QDate() << "Bud_" << QStringList{}
                                                  << QStringList{"0", "0", "0"};
    QTest::newRow("empty search: every return") << QDate() << QDate() << ""
                                                << QStringList{"RTJ0000001", "RTJ0000002", "RTJ0000003", "RTJ0000004",
                                                               "RTJ0000005"}
                                                << QStringList{"15,500", "9,500", "6,000"};
}

void TstReturJual::daftarRetur()
{
    QFETCH(QDate, dari);
    QFETCH(QDate, sampai);
    QFETCH(QString, cari);
    QFETCH(QStringList, nomor);
    QFETCH(QStringList, total);
    uji::DatabaseKasir base;
    limaRetur();
    const QList<QStringList> baris =
        dari.isValid() ? DaftarReturJual::retur(dari, sampai) : DaftarReturJual::cariRetur(cari);
    QCOMPARE(uji::kolom(baris, 1), nomor);
    // The totals are made from the rows just listed, so they fit what is on the screen after a
    // search or a date range.
    const DaftarReturJual::Total t = DaftarReturJual::total(baris);
    QCOMPARE((QStringList{t.nilai, t.dibayar, t.piutang}), total);
    // The cells as stored: a running number, the date in the short form, amounts unformatted.
    for (int i = 0; i < baris.size(); ++i)
        QCOMPARE(baris.at(i).at(0), QString::number(i + 1));
    // This return is the one with fractions and a numeric cut; it is checked cell by cell in the
    // rows of the test that list it.
    if (const qsizetype i = nomor.indexOf(QStringLiteral("RTJ0000002")); i >= 0)
        QCOMPARE(baris.at(i).mid(1), (QStringList{"RTJ0000002", "J-2", "8/10/2023", "PLG2", "Ani_Wati", "2500.5", "500",
                                                  "2000.5", "kasir"}));
}

void TstReturJual::cariPenjualan_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QStringList>("faktur");
    QTest::newRow("empty: every sale") << "" << QStringList{"J-1", "J-2", "X%1"};
    // Here too the columns are joined: "J-1" followed by "PLG1" contains "1PLG".
    QTest::newRow("across the number and the customer code") << "1PLG" << QStringList{"J-1"};
    QTest::newRow("the terms, letter case ignored") << "minggu" << QStringList{"J-2"};
    // As a wildcard the % would find all three sales; taken literally it finds the one with a % in
    // its number.
    QTest::newRow("a % is a %") << "%" << QStringList{"X%1"};
    QTest::newRow("a quote is a quote") << "D'A" << QStringList{"J-2"};
    // The three sales are dated 2023, so a search that included the date would list them all.
    QTest::newRow("dates are not searched") << "2023" << QStringList{};
}

void TstReturJual::cariPenjualan()
{
    QFETCH(QString, cari);
    QFETCH(QStringList, faktur);
    uji::DatabaseKasir base;
    // Number, customer code, customer name and terms. The last sale has no customer, to show that
    // empty fields do not drop it from the list.
    const QList<QStringList> jual{{"J-1", "PLG1", "Budi", "TUNAI"}, {"J-2", "PLG2", "D'Arcy", "1 Minggu"},
                                  {"X%1", "", "", "TUNAI"}};
    for (const QStringList &j : jual)
        posting::tambah(QStringLiteral("PenjualanGlobal"), {{QStringLiteral("Faktur"), j.at(0)},
                                                            {QStringLiteral("Tanggal"), QDate(2023, 8, 24)},
                                                            {QStringLiteral("PelangganKode"), j.at(1)},
                                                            {QStringLiteral("PelangganNama"), j.at(2)},
                                                            {QStringLiteral("TunaiKredit"), j.at(3)}});
    const QList<QStringList> baris = cari.isEmpty() ? DaftarReturJual::penjualan() : DaftarReturJual::cariPenjualan(cari);
    QCOMPARE(uji::kolom(baris, DaftarReturJual::KolomFaktur), faktur);
    if (cari.isEmpty()) {
        // The first cell is a running number made for the list, and the date is in its short form.
        QCOMPARE(baris.at(1), (QStringList{"2", "J-2", "8/24/2023", "PLG2", "D'Arcy", "1 Minggu"}));
        // An empty search lists the same.
        QCOMPARE(DaftarReturJual::cariPenjualan(QString()), baris);
    }
}

// The program is also its own helper process. The modes are handled before QtTest sees the
// arguments, and each branch creates its own application object, since a process may have only
// one.
int main(int argc, char *argv[])
{
    // The argument count is checked first because the worker reads its arguments by position:
    // --pekerja needs two behind the mode, --retur three.
    if (argc >= 4 && qstrcmp(argv[1], "--pekerja") == 0)
        return pekerja(argc, argv);
    if (argc >= 5 && qstrcmp(argv[1], "--retur") == 0)
        return peretur(argc, argv);
    QCoreApplication app(argc, argv);
    TstReturJual test;
    // The exit code comes from qExec, which gives 0 when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_returjual.moc"
