/*
 * Turns a purchase into a list of print commands and keeps the user's choice of slip model in the
 * settings. The stored text goes from bacaModel through pilih to a Model, whose row in the layout
 * table gives font size, rule length and cost heads. A builder object then writes the slip from
 * top to bottom into one NaskahCetak, so the order of its calls is the order on paper. The detail
 * listing has no builder here: its title and heads are handed to DaftarDokumen with the rows.
 */
#include "StrukBeli.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"

#include <QList>

namespace StrukBeli {

namespace {
// These three texts together address the stored choice; bacaModel and simpanModel must use the
// same ones, or a saved model is not found again and the slip falls back to "Model 1".
const QString Aplikasi = QStringLiteral("Struk");
const QString Bagian = QStringLiteral("Ukuran");
const QString Kunci = QStringLiteral("Beli");

// The two slips: rows of one layout table.
struct TataStruk
{
    Model model;
    double ukuran;        // font size in points
    int panjangGaris;     // the rule: this many "-"
    const char *judulHarga; // the head at column 80
    const char *judulHpp;   // the head at column 90
    bool hargaJual;       // the new sale price as a ninth column at 110
};

// The table is built on the first call and lives until the program ends, so the references
// cariTata hands out stay valid while a slip is being built.
const QList<TataStruk> &tataStruk()
{
    static const QList<TataStruk> semua = {
        {Model::Model1, 10, 120, "H.Beli", "HPP", false},
        {Model::Model2, 7, 170, "HargaBeli", "HPP Baru", true},
    };
    return semua;
}

// A model without a row in the table gets the first row, so the caller always has a layout; this
// relies on the table never being empty.
const TataStruk &cariTata(Model model)
{
    for (const TataStruk &t : tataStruk())
        if (t.model == model)
            return t;
    return tataStruk().first();
}

constexpr int BarisPerHalaman = 40;
constexpr int KertasA4 = 9;

// An amount as the slips print it: whole and grouped, with ",-" unless it is the grand total.
QString jumlah(const QString &teks, bool strip = true)
{
    // The texts are read as numbers and grouped again: 1250000 gives "1,250,000,-", or "1,250,000"
    // with strip false.
    return Format::ribuan(Angka::baca(teks)) + (strip ? QStringLiteral(",-") : QString());
}

// Holds references to the layout and the purchase, not copies, so both must outlive the builder.
// The members are initialized in declaration order, and p needs s to be set before it.
class PenyusunStruk
{
public:
    PenyusunStruk(const TataStruk &t, const StrukPembelian &s) : t(t), s(s), p(s.beli) {}

    // Meant for one call per object: the finished document is moved out of n at the end, because
    // returning a member by name would copy it.
    NaskahCetak susun()
    {
        n.ukuranHuruf(t.ukuran);
        n.namaHuruf(QStringLiteral("Verdana"));
        n.warna(Qt::black);
        n.posisi(0, 0);
        n.ukuranKertas(KertasA4);
        n.tebal(false);
        barisKosong();
        n.tebal(true);
        // Without stored header lines the block is left out, but the blank lines around it stay.
        // The line break after each header keeps the place of an empty one.
        if (s.kepala)
            for (int i = 0; i < 3; ++i) {
                n.diTab(1, s.kepala->header[i]);
                n.barisBaru();
            }
        n.tebal(false);
        barisKosong();
        // An empty supplier text takes no line: the next one prints where it would have stood.
        n.diTab(1, QStringLiteral("Suplier:"));
        for (const QString &teks : {p.suplierKode, p.suplier.nama, p.suplier.alamat, p.suplier.telpon})
            n.diTab(1, teks);
        // With 85 lines the pages hold 40, 40 and 5, and judulKolom runs again at the top of each.
        // The closing part follows the last line without a page count of its own.
        n.barisBerhalaman(int(p.baris.size()), BarisPerHalaman, [this] { judulKolom(); },
                          [this](int i) { barisBarang(i); });
        penutup();
        return std::move(n);
    }

private:
    void garis() { n.diTab(1, QString(t.panjangGaris, u'-')); }

    void barisKosong()
    {
        n.diTab(1, QStringLiteral(" "));
        n.barisBaru();
    }

    void judulKolom()
    {
        // The cells carry no line breaks: going back to column 1 is what starts the next line,
        // here and in barisBarang.
        garis();
        n.diTab(1, QStringLiteral("NO"));
        n.diTab(5, QStringLiteral("Kode"));
        n.diTab(25, QStringLiteral("Nama"));
        n.diTab(60, QStringLiteral("Jumlah"));
        n.diTab(70, QStringLiteral("Satuan"));
        n.diTab(80, QString::fromLatin1(t.judulHarga));
        n.diTab(90, QString::fromLatin1(t.judulHpp));
        n.diTab(100, QStringLiteral("Total"));
        if (t.hargaJual)
            n.diTab(110, QStringLiteral("H.Jual1"));
        garis();
    }

    // The running number goes on across pages; each cell exactly as the list shows it.
    void barisBarang(int i)
    {
        // The index starts at 0 and the printed number at 1, so index 40, the first line of page
        // two, prints as 41.
        const BarisBeli &b = p.baris.at(i);
        n.diTab(1, platform::Printer::asNumber(Angka::tulis(i + 1)));
        n.diTab(5, b.kode);
        n.diTab(25, b.nama);
        n.diTab(60, b.jumlah);
        n.diTab(70, b.satuan);
        n.diTab(80, b.hargaBeli);
        n.diTab(90, b.hppBaru);
        n.diTab(100, b.total);
        // Must test the same flag as judulKolom, or the ninth column would lose its head or its
        // values.
        if (t.hargaJual)
            n.diTab(110, b.hargaJual);
    }

    // A totals line: the label at 1, "Rp." at 32, the amount at 37.
    void barisTotal(const QString &label, const QString &angka)
    {
        n.diTab(1, label);
        n.diTab(32, QStringLiteral("Rp."));
        n.diTab(37, angka);
    }

    void penutup()
    {
        garis();
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
        // Counts the purchase's lines, not its quantities: two lines of 10 pieces each count as 2.
        barisTotal(QStringLiteral("Total---") + platform::Printer::asNumber(Angka::tulis(double(p.baris.size())))
                       + QStringLiteral("---item(s)."),
                   jumlah(p.subTotal));
        // With a subtotal of 1250000 and a discount of 50000 this adds "50,000,-" and then
        // "1,200,000". Without a discount the grand total would only repeat the subtotal, so both
        // are left out.
        if (Angka::baca(p.diskonRp) > 0) {
            barisTotal(QStringLiteral("Diskon"), jumlah(p.diskonRp));
            barisTotal(QStringLiteral("GrandTotal"), jumlah(p.grandTotal, false));
        }
        if (Angka::baca(p.tunai) > 0)
            barisTotal(QStringLiteral("Tunai"), jumlah(p.tunai));
        // Zero counts here, unlike the cash above: exact payment prints a change of 0, while a
        // negative change prints no line.
        if (Angka::baca(p.kembali) >= 0)
            barisTotal(QStringLiteral("Kembali"), jumlah(p.kembali));
        // On the line of the last amount.
        n.diTab(75, QStringLiteral("Jatuh Tempo :"));
        n.diTab(90, s.jatuhTempo);
        garis();
        n.diTab(1, p.faktur + u'-' + Format::tanggal(s.waktuCetak, QStringLiteral("dd/MM/yyyy HH:mm"))
                       + QStringLiteral("  Opr: ") + s.namaOperator + u' ');
        n.barisBaru();
    }

    const TataStruk &t;
    const StrukPembelian &s;
    const DataPembelian &p;
    NaskahCetak n;
};

} // namespace

QString bacaModel()
{
    return Teks::trim(platform::getSetting(Aplikasi, Bagian, Kunci, QStringLiteral("Model 1")));
}

bool simpanModel(const QString &teks)
{
    // The upper-cased text still selects the right slip, because pilih compares without regard to
    // letter case.
    return platform::saveSetting(Aplikasi, Bagian, Kunci, Teks::trim(teks.toUpper()));
}

Model pilih(const QString &teks)
{
    // The text is not trimmed here; bacaModel has already done that for the stored one.
    return Teks::samaTanpaHuruf(teks, QStringLiteral("Model 2")) ? Model::Model2 : Model::Model1;
}

NaskahCetak susun(Model model, const StrukPembelian &struk)
{
    return PenyusunStruk(cariTata(model), struk).susun();
}

NaskahCetak susunDetail(const QStringList &kepala, const QList<QStringList> &baris)
{
    // The empty eighth head holds its place so that "Total" stays over the ninth column; dropping
    // it would shift that head one column to the left.
    return DaftarDokumen::susunDetail(QStringLiteral("DETAIL Pembelian"),
                                      {QStringLiteral("No"), QStringLiteral("No Faktur"), QStringLiteral("Kode"),
                                       QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                       QStringLiteral("HargaBeli"), QString(), QStringLiteral("Total")},
                                      kepala, baris);
}

} // namespace StrukBeli
