#include "StrukKasir.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "platform/Printer.h"

#include <QList>
#include <functional>

namespace StrukKasir {

namespace {

// How the blocks of a receipt are shaped. Standar is the standard receipt's; the others change
// some blocks, as their names say.
enum class Bentuk {
    Standar,
    Sempit,         // 58 mm: no labels, no bold, two-line items, short totals
    DuaBarisSatuan, // two-line items with the unit
    Diskon,         // the price and the discount of each line
    Lebar,          // the wide table with its own header, addressee and foot
};

// How an amount prints: dotted "12.500", grouped "12,500", or the list text as it stands.
enum class Ribuan { Titik, Koma, ApaAdanya };

struct Judul
{
    int tab;
    const char *teks;
};

struct TataLetak
{
    Rutin rutin;
    const char *huruf;
    double ukuranDasar;
    char karakterGaris;
    int panjangGaris;
    int potongNama; // 0: the whole name
    QList<Judul> judul;
    int barisPerHalaman;
    Ribuan barang;       // the amounts of an item line
    Ribuan total;        // sub-total, rounding, discount, cash and change
    bool totalStrip;     // ",-" behind those
    Ribuan grandTotal;
    bool grandTotalStrip;
    Bentuk bentuk;
};

// Where the values of an item line stand: the name on a line of its own or not, and the Tabs of
// the quantity, the unit (0: not printed) and the two amounts, which end before their Tabs.
struct KolomBarang
{
    bool namaSendiri;
    int jumlah, satuan, netto, total;
};

KolomBarang kolomBarang(Bentuk bentuk)
{
    switch (bentuk) {
    case Bentuk::Sempit:
        return {true, 5, 0, 15, 25};
    case Bentuk::DuaBarisSatuan:
        return {true, 15, 23, 38, 48};
    default:
        return {false, 29, 0, 38, 48};
    }
}

const QList<Judul> JudulQty = {{0, "Nama"}, {28, "Qty"}, {34, "Harga"}, {44, "Total"}};
const QList<Judul> JudulqtyKecil = {{0, "Nama"}, {28, "qty"}, {34, "Harga"}, {44, "Total"}};

// Every receipt of the family. The routines that print no receipt have no row.
const QList<TataLetak> &tataLetak()
{
    using B = Bentuk;
    using R = Ribuan;
    static const QList<TataLetak> semua = {
        {Rutin::KECIL, "Arial", 8, '-', 70, 22, JudulQty, 400, R::Titik, R::Titik, true, R::Titik, true,
         B::Standar},
        {Rutin::KECIL58MM, "Verdana", 7, '-', 30, 30, {}, 4000, R::Titik, R::Titik, false, R::Titik,
         false, B::Sempit},
        {Rutin::KECIL2BR, "Arial", 8, '-', 70, 50,
         {{0, "Nama"}, {14, "Qty"}, {23, "Satuan"}, {34, "Harga"}, {44, "Total"}}, 400, R::Koma, R::Koma, true, R::Koma,
         false, B::DuaBarisSatuan},
        {Rutin::KECIL2, "Arial Narrow", 8, '-', 67, 19, JudulqtyKecil, 400, R::Koma, R::Koma, true, R::Koma,
         false, B::Standar},
        {Rutin::KECIL3, "Arial", 8, '-', 67, 19, JudulqtyKecil, 400, R::Koma, R::Koma, true, R::Koma, false,
         B::Standar},
        {Rutin::KECIL4, "Times New Roman", 8, '-', 67, 19, JudulqtyKecil, 400, R::Titik, R::Koma, true,
         R::Koma, false, B::Standar},
        {Rutin::MICRO, "Arial", 6, '-', 67, 19, JudulqtyKecil, 400, R::Koma, R::Koma, true, R::Koma, false,
         B::Standar},
        {Rutin::MICRO2, "Arial", 7, '-', 67, 19, JudulqtyKecil, 400, R::Koma, R::Koma, true, R::Koma, false,
         B::Standar},
        {Rutin::SEDANG, "Verdana", 10, '-', 55, 19, JudulqtyKecil, 40, R::Koma, R::Koma, true, R::Koma, false,
         B::Standar},
        {Rutin::SEDANG2, "Courier New", 10, '-', 50, 19, JudulqtyKecil, 40, R::Koma, R::Koma, true, R::Koma,
         false, B::Standar},
        {Rutin::BESAR, "Verdana", 9, '_', 120, 0,
         {{3, "No."}, {13, "Nama"}, {65, "Jumlah"}, {75, "Satuan"}, {85, "Harga"}, {95, "Total"}}, 40, R::ApaAdanya,
         R::Koma, true, R::Koma, true, B::Lebar},
        {Rutin::KECILDISKON, "Arial", 8, '-', 67, 19,
         {{0, "Nama"}, {23, "Qty"}, {28, "Harga"}, {37, "Disk"}, {44, "Total"}}, 400, R::Koma, R::Koma, true, R::Koma,
         false, B::Diskon},
    };
    return semua;
}

const TataLetak *cariTataLetak(Rutin rutin)
{
    for (const TataLetak &t : tataLetak())
        if (t.rutin == rutin)
            return &t;
    return nullptr;
}

struct Varian
{
    const char *teks;
    Rutin rutin;
    const char *nama;
};

// The print command's table, in the order it tests the texts.
const Varian DaftarVarian[] = {
    {"KECIL", Rutin::KECIL, "CetakStrukKECIL"},
    {"KECIL58MM", Rutin::KECIL58MM, "CetakStrukKECIL58MM"},
    {"KECIL2BR", Rutin::KECIL2BR, "CetakStrukKECIL2BR"},
    {"KECIL2", Rutin::KECIL2, "CetakStrukKECIL2"},
    {"KECIL3", Rutin::KECIL3, "CetakStrukKECIL3"},
    {"KECIL4", Rutin::KECIL4, "CetakStrukKECIL4"},
    {"MICRO", Rutin::MICRO, "CetakStrukMICRO"},
    {"MICRO2", Rutin::MICRO2, "CetakStrukMICRO2"},
    {"SEDANG", Rutin::SEDANG, "CetakStrukSEDANG"},
    {"SEDANG2", Rutin::SEDANG2, "CetakStrukSEDANG2"},
    {"BESAR", Rutin::BESAR, "CetakStrukBESAR"},
    {"SURATJALAN", Rutin::SURATJALAN, "CetakStrukSURATJALAN"},
    {"SURATJALAN2", Rutin::SURATJALAN2, "CetakStrukSURATJALAN2"},
    {"SURATJALAN3", Rutin::SURATJALAN3, "CetakStrukSURATJALAN3"},
    {"KECIL+D", Rutin::KECILDISKON, "CetakStrukKECILDISKON"},
    {"FAKTUR", Rutin::FAKTUR, "CetakStrukFAKTUR"},
    {"FAKTUR2", Rutin::FAKTUR2, "CetakStrukFAKTUR2"},
};

const Varian &varianDari(Rutin rutin)
{
    for (const Varian &v : DaftarVarian)
        if (v.rutin == rutin)
            return v;
    return DaftarVarian[0];
}

// A number as its whole value in the receipt's format; -0 prints as 0.
QString jumlah(const QString &teks, Ribuan bentuk)
{
    if (bentuk == Ribuan::ApaAdanya)
        return teks;
    const double nilai = Angka::baca(teks);
    return bentuk == Ribuan::Koma ? Format::ribuan(nilai) : Format::ribuanTitik(nilai);
}

// The width KECIL+D aligns an amount by: the digits (and the minus) of its whole value.
int panjangBulat(const QString &teks)
{
    return int(Angka::tulis(Angka::bulat(Angka::baca(teks))).size());
}

bool berisi(const QString &teks)
{
    return !Teks::trim(teks).isEmpty();
}

class Penyusun
{
public:
    Penyusun(const TataLetak &t, const StrukPenjualan &s) : t(t), s(s), j(s.jual) {}

    NaskahCetak susun()
    {
        aturPrinter();
        kepala();
        pelanggan();
        transaksi();
        barang();
        total();
        kaki();
        return std::move(n);
    }

private:
    bool lebar() const { return t.bentuk == Bentuk::Lebar; }
    bool sempit() const { return t.bentuk == Bentuk::Sempit; }
    // Every line of the wide receipt begins at Tab 3.
    int kiri() const { return lebar() ? 3 : 0; }

    void garis() { n.diTab(kiri(), QString(t.panjangGaris, QLatin1Char(t.karakterGaris))); }

    QString angkaTotal(const QString &teks) const
    {
        return jumlah(teks, t.total) + (t.totalStrip ? QStringLiteral(",-") : QString());
    }

    // A totals line: label, "Rp." and the amount at the receipt's columns.
    void barisTotal(const QString &label, const QString &angka)
    {
        const int tabRp = lebar() ? 32 : sempit() ? 15 : 25;
        const int tabAngka = lebar() ? 37 : sempit() ? 20 : 30;
        n.diTab(kiri(), label);
        n.diTab(tabRp, QStringLiteral("Rp."));
        n.diTab(tabAngka, angka);
    }

    QString waktu(const char *pola) const { return Format::tanggal(s.waktuCetak, QString::fromLatin1(pola)); }

    // The printer set-up: the base size is replaced at once by the till's font-size box (a
    // box that reads as no usable size keeps the base size).
    void aturPrinter()
    {
        n.ukuranHuruf(t.ukuranDasar);
        n.ukuranHuruf(Angka::baca(s.ukuranHuruf));
        n.namaHuruf(QString::fromLatin1(t.huruf));
        n.warna(Qt::black);
        n.posisi(0, 0);
        n.tebal(false);
        if (!sempit() && !lebar())
            n.tebal(true);
    }

    // The shop header: three lines, in bold on the receipts that have bold, then the fourth
    // and fifth only when not blank. Without the settings row no line prints.
    void kepala()
    {
        const auto &hf = s.kepalaKaki;
        if (lebar()) {
            if (hf)
                for (int i = 0; i < 3; ++i)
                    n.diTab(3, Teks::trim(hf->header[i]));
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
            return;
        }
        if (hf)
            for (int i = 0; i < 3; ++i)
                n.diTab(0, hf->header[i]);
        if (sempit())
            return;
        n.tebal(false);
        if (hf)
            for (int i = 3; i < 5; ++i)
                if (berisi(hf->header[i]))
                    n.diTab(0, hf->header[i]);
    }

    // The customer, when the name label holds more than one character besides blanks; the
    // wide receipt addresses every sale.
    void pelanggan()
    {
        if (lebar()) {
            n.diTab(3, QStringLiteral("Kepada:"));
            n.diTab(15, j.pelangganKode);
            n.diTab(15, j.pelangganNama);
            n.diTab(15, j.pelangganAlamat);
            return;
        }
        if (Teks::trim(j.pelangganNama).size() <= 1)
            return;
        garis();
        if (sempit()) {
            n.diTab(0, j.pelangganKode + QStringLiteral(" - ") + j.pelangganNama);
            return;
        }
        n.diTab(0, QStringLiteral("Pelanggan"));
        // ":" at Tab 16 lies behind the value before it, so each of these starts its own line.
        for (const QString &nilai :
             {j.pelangganKode, j.pelangganNama, j.pelangganAlamat, j.pelangganTelpon, j.pelangganLevel}) {
            n.diTab(16, QStringLiteral(":"));
            n.diTab(18, nilai);
        }
    }

    // The sale number, the cashier and the time of printing (a reprint shows its own time).
    void transaksi()
    {
        if (lebar())
            return; // printed at the foot
        const QString tanggal = waktu("dd-MM-yyyy  HH:mm:ss");
        if (sempit()) {
            n.diTab(0, s.faktur);
            n.diTab(0, j.namaOperator + u' ' + tanggal);
            return;
        }
        garis();
        const QString label[3] = {QStringLiteral("No. Transaksi"), QStringLiteral("Kasir"), QStringLiteral("Tanggal")};
        const QString nilai[3] = {s.faktur, j.namaOperator, tanggal};
        for (int i = 0; i < 3; ++i) {
            n.diTab(0, label[i]);
            n.diTab(16, QStringLiteral(":"));
            n.diTab(18, nilai[i]);
        }
    }

    // The column heading at the top of every page of item lines.
    void judulKolom()
    {
        garis();
        if (sempit())
            return;
        for (const Judul &jd : t.judul)
            n.diTab(jd.tab, QString::fromLatin1(jd.teks));
        garis();
    }

    // One list row.
    void barisBarang(int i)
    {
        const BarisKeranjang &b = j.baris.at(i);
        const QString nama = t.potongNama > 0 ? b.nama.left(t.potongNama) : b.nama;
        // The amounts stand where their list texts would end at about the column before the Tab.
        const auto rataKanan = [&](int tab, const QString &teks) {
            n.diTab(tab - int(teks.size()), jumlah(teks, t.barang));
        };
        switch (t.bentuk) {
        case Bentuk::Standar:
        case Bentuk::Sempit:
        case Bentuk::DuaBarisSatuan: {
            const KolomBarang k = kolomBarang(t.bentuk);
            n.diTab(0, t.bentuk == Bentuk::DuaBarisSatuan ? nama.toUpper() : nama);
            if (k.namaSendiri)
                n.barisBaru();
            n.diTab(k.jumlah, b.jumlah);
            if (k.satuan > 0)
                n.diTab(k.satuan, b.satuan);
            rataKanan(k.netto, b.hargaBersih);
            rataKanan(k.total, b.total);
            break;
        }
        case Bentuk::Diskon:
            n.diTab(0, nama);
            n.diTab(24, b.jumlah);
            // Aligned by the whole value's own digits, not by the list text.
            for (const auto &[tab, teks] : {std::pair<int, QString>{32, b.hargaJual}, {40, b.diskon}, {48, b.total}})
                n.diTab(tab - panjangBulat(teks), jumlah(teks, t.barang));
            break;
        case Bentuk::Lebar:
            n.diTab(3, platform::Printer::asNumber(Angka::tulis(i + 1)));
            n.diTab(13, nama);
            n.diTab(65, b.jumlah);
            n.diTab(75, b.satuan);
            n.diTab(85, b.hargaBersih);
            n.diTab(95, b.total);
            break;
        }
    }

    // Pages of at most barisPerHalaman rows, each under the heading. A page that is full ends
    // with a page break even after the last row; the heading comes again only for rows left.
    void barang()
    {
        n.barisBerhalaman(int(j.baris.size()), t.barisPerHalaman, [this] { judulKolom(); },
                          [this](int i) { barisBarang(i); });
    }

    // The totals. The count is of list rows, not of pieces.
    void total()
    {
        const double pembulatan = Angka::baca(j.pembulatan);
        const double diskon = Angka::baca(j.diskonRp);
        garis();
        if (!sempit()) {
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
        }
        const QString jumlahBaris = sempit() ? QStringLiteral("Total")
                                             : QStringLiteral("Total---") + platform::Printer::asNumber(Angka::tulis(qint64(j.baris.size())))
                + QStringLiteral("---item(s).");
        barisTotal(jumlahBaris, angkaTotal(j.subTotal));
        if (lebar()) {
            if (diskon > 0)
                barisTotal(QStringLiteral("Diskon"), angkaTotal(j.diskonRp));
        } else {
            if (pembulatan > 0)
                barisTotal(QStringLiteral("Pembulatan"), angkaTotal(j.pembulatan));
            if (diskon > 0)
                barisTotal(QStringLiteral("Diskon"), u'(' + jumlah(j.diskonRp, t.total) + QStringLiteral(",-)"));
            if (diskon > 0 || pembulatan > 0)
                barisTotal(QStringLiteral("GrandTotal"),
                           jumlah(j.grandTotal, t.grandTotal) + (t.grandTotalStrip ? QStringLiteral(",-") : QString()));
        }
        if (Angka::baca(j.tunai) > 0)
            barisTotal(QStringLiteral("Tunai"), angkaTotal(j.tunai));
        if (Angka::baca(j.kembali) >= 0)
            barisTotal(QStringLiteral("Kembali"), angkaTotal(j.kembali));
        if (!lebar()) {
            garis();
            return;
        }
        // The due date stands on the line of the last total, for a cash sale too.
        n.diTab(75, QStringLiteral("Jatuh Tempo :"));
        n.diTab(90, s.jatuhTempo);
        garis();
        n.diTab(3, s.faktur + u'-' + waktu("dd/MM/yyyy HH:mm") + QStringLiteral("  Opr: ") + j.namaOperator);
        n.diTab(3, QStringLiteral("  "));
        n.barisBaru();
    }

    // The shop footer: three lines always, the fourth and fifth when not blank; the wide
    // receipt prints three lines, each on a line of its own even when empty.
    void kaki()
    {
        const auto &hf = s.kepalaKaki;
        if (lebar()) {
            if (hf)
                for (int i = 0; i < 3; ++i) {
                    n.diTab(3, hf->footer[i]);
                    n.barisBaru();
                }
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
            return;
        }
        if (!hf)
            return;
        for (int i = 0; i < 5; ++i)
            if (i < 3 || berisi(hf->footer[i]))
                n.diTab(0, hf->footer[i]);
    }

    const TataLetak &t;
    const StrukPenjualan &s;
    const DataPenjualan &j;
    NaskahCetak n;
};

} // namespace

Rutin pilihRutin(const QString &varian)
{
    const QString dicari = varian.toLower();
    for (const Varian &v : DaftarVarian)
        if (QString::fromLatin1(v.teks).toLower() == dicari)
            return v.rutin;
    return Rutin::KECIL;
}

QString namaRutin(Rutin rutin)
{
    return QString::fromLatin1(varianDari(rutin).nama);
}

QString teksVarian(Rutin rutin)
{
    return QString::fromLatin1(varianDari(rutin).teks);
}

bool adalahStruk(Rutin rutin)
{
    return cariTataLetak(rutin) != nullptr;
}

std::optional<QString> ukuranDitolak(const QString &ukuranHuruf)
{
    return Angka::tolakKetikan(ukuranHuruf, QStringLiteral("Ukuran font"));
}

NaskahCetak susun(Rutin rutin, const StrukPenjualan &struk)
{
    const TataLetak *t = cariTataLetak(rutin);
    if (!t || ukuranDitolak(struk.ukuranHuruf))
        return {};
    return Penyusun(*t, struk).susun();
}

} // namespace StrukKasir
