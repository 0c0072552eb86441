#include "DokumenJual.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/ModFungsi.h"
#include "common/Teks.h"
#include "platform/Printer.h"

#include <QList>

namespace DokumenJual {

namespace {

using StrukKasir::Rutin;

// The shape of a document's head and closing blocks.
enum class Bentuk {
    SuratJalan,   // header beside number, date and customer; totals, words, footer, four signatures
    Faktur,       // "FAKTUR PENJUALAN"; rounding, discount, grand total, words, two signatures
    FakturJumlah, // "FAKTUR": names and quantities only, two signatures
};

struct Judul
{
    int tab;
    const char *teks;
};

struct TataDokumen
{
    Rutin rutin;
    Bentuk bentuk;
    const char *huruf;
    double ukuranDasar; // before the till's font-size box replaces it
    int barisPerHalaman;
    QList<Judul> judul;
    int tabNama;   // the first 30 characters of the name
    int tabJumlah; // the quantity, a blank, and the unit right behind it
    bool harga;    // price, discount and line total at 65, 80 and 95
};

const QList<Judul> JudulHarga = {{0, "No"}, {11, "Nama"}, {50, "Qty"}, {65, "Harga"}, {80, "Disc"}, {95, "Total"}};

const QList<TataDokumen> &tataDokumen()
{
    using B = Bentuk;
    static const QList<TataDokumen> semua = {
        {Rutin::SURATJALAN, B::SuratJalan, "Microsoft Sans Serif", 12, 10, JudulHarga, 11, 50, true},
        {Rutin::SURATJALAN2, B::SuratJalan, "Arial", 10, 10, JudulHarga, 11, 50, true},
        {Rutin::SURATJALAN3, B::SuratJalan, "Arial", 10, 1000, JudulHarga, 11, 50, true},
        {Rutin::FAKTUR, B::Faktur, "Arial", 10, 1000, JudulHarga, 11, 50, true},
        {Rutin::FAKTUR2, B::FakturJumlah, "Arial", 10, 1000, {{0, "No"}, {15, "Nama"}, {85, "Jumlah"}}, 15, 85, false},
    };
    return semua;
}

const TataDokumen *cariTata(Rutin rutin)
{
    for (const TataDokumen &t : tataDokumen())
        if (t.rutin == rutin)
            return &t;
    return nullptr;
}

constexpr int PanjangGaris = 140;
constexpr int PotongNama = 30;

class Penyusun
{
public:
    Penyusun(const TataDokumen &t, const StrukPenjualan &s) : t(t), s(s), j(s.jual) {}

    NaskahCetak susun()
    {
        aturPrinter();
        if (t.bentuk == Bentuk::SuratJalan)
            kepalaSuratJalan();
        else
            kepalaFaktur();
        n.barisBerhalaman(int(j.baris.size()), t.barisPerHalaman, [this] { judulKolom(); },
                          [this](int i) { barisBarang(i); });
        if (t.bentuk == Bentuk::SuratJalan)
            penutupSuratJalan();
        else
            penutupFaktur();
        return std::move(n);
    }

private:
    void garis() { n.diTab(0, QString(PanjangGaris, u'-')); }

    // A line ended after a blank at column 5 (how the documents leave empty lines).
    void barisKosong(int kali)
    {
        for (int i = 0; i < kali; ++i) {
            n.diTab(5, QStringLiteral(" "));
            n.barisBaru();
        }
    }

    QString tanggal() const { return Format::tanggal(j.tanggal, QStringLiteral("dd/MM/yyyy")); }

    // The shop's header line i (0 to 2), trimmed; nothing without the settings row.
    void kepalaToko(int i)
    {
        if (s.kepalaKaki)
            n.diTab(0, Teks::trim(s.kepalaKaki->header[i]));
    }

    // The base size, then the till's font-size box: a box that reads as no usable size keeps
    // the base size.
    void aturPrinter()
    {
        const double kotak = Angka::baca(s.ukuranHuruf);
        m_ukuran = kotak > 0 ? kotak : t.ukuranDasar;
        n.ukuranHuruf(t.ukuranDasar);
        n.ukuranHuruf(m_ukuran);
        n.namaHuruf(QString::fromLatin1(t.huruf));
        n.miring(false);
        n.warna(Qt::black);
        n.posisi(0, 0);
        n.tebal(false);
    }

    // Each left-hand text of the header is followed by the right-hand item of its line at
    // column 55, which goes below whatever reaches past it.
    void kepalaSuratJalan()
    {
        n.tebal(true);
        n.ukuranHuruf(m_ukuran + 2);
        kepalaToko(0);
        n.ukuranHuruf(m_ukuran);
        n.tebal(false);
        n.diTab(55, QStringLiteral("FAKTUR No:  ") + s.faktur);
        kepalaToko(1);
        n.diTab(55, tanggal());
        kepalaToko(2);
        n.diTab(55, QStringLiteral("Kepada Yth :"));
        n.tebal(true);
        n.diTab(51, u' ' + j.pelangganNama);
        n.tebal(false);
        n.diTab(55, j.pelangganAlamat);
        n.diTab(0, QStringLiteral("Opr: ") + j.namaOperator);
        n.diTab(55, j.pelangganTelpon);
        n.diTab(0, QStringLiteral("Jth Tempo: ") + s.jatuhTempo);
        n.diTab(55, QStringLiteral("Sales : ") + j.sales.nama + QStringLiteral(" (") + j.sales.telpon + u')');
    }

    void kepalaFaktur()
    {
        if (t.bentuk == Bentuk::Faktur) {
            n.tebal(true);
            n.ukuranHuruf(m_ukuran + 6);
            n.diTab(20, QStringLiteral("FAKTUR PENJUALAN"));
            n.ukuranHuruf(m_ukuran);
            n.tebal(false);
            n.diTab(0, QStringLiteral(" "));
            n.diTab(0, QStringLiteral(" "));
            n.diTab(38, QStringLiteral("No Faktur: ") + s.faktur);
            n.diTab(0, QStringLiteral(" "));
            n.diTab(0, QStringLiteral(" "));
        } else {
            n.diTab(38, QStringLiteral("                FAKTUR"));
            n.diTab(38, QStringLiteral("No Faktur: ") + s.faktur);
        }
        n.ukuranHuruf(m_ukuran + 2);
        n.tebal(true);
        kepalaToko(0);
        n.tebal(false);
        n.ukuranHuruf(m_ukuran);
        n.diTab(55, QStringLiteral("Kepada Yth: ") + j.pelangganNama);
        kepalaToko(1);
        n.diTab(55, j.pelangganAlamat);
        kepalaToko(2);
        n.diTab(55, j.pelangganTelpon);
        garis();
        n.diTab(0, QStringLiteral("Tanggal: ") + tanggal());
        // A cash sale prints "Kredit: TUNAI".
        n.diTab(40, QStringLiteral("Kredit: ") + j.tunaiKredit);
        n.diTab(70, QStringLiteral("Jth Tempo: ") + s.jatuhTempo);
        n.diTab(0, QStringLiteral("Operator: ") + j.namaOperator);
    }

    // At the top of every page that holds rows.
    void judulKolom()
    {
        garis();
        for (const Judul &jd : t.judul)
            n.diTab(jd.tab, QString::fromLatin1(jd.teks));
        garis();
    }

    // The running number goes on across pages.
    void barisBarang(int i)
    {
        const BarisKeranjang &b = j.baris.at(i);
        n.diTab(0, platform::Printer::asNumber(Angka::tulis(i + 1)));
        n.diTab(t.tabNama, b.nama.left(PotongNama));
        n.diTab(t.tabJumlah, b.jumlah + u' ');
        n.cetak(b.satuan);
        if (!t.harga)
            return;
        n.diTab(65, jumlah(b.hargaJual));
        n.diTab(80, jumlah(b.diskon));
        n.diTab(95, jumlah(b.total));
    }

    // A totals line: the label at 65, "Rp." at 80, the amount at 95.
    void barisTotal(const QString &label, const QString &angka)
    {
        n.diTab(65, label);
        n.diTab(80, QStringLiteral("Rp."));
        n.diTab(95, angka);
    }

    void penutupSuratJalan()
    {
        const double pembulatan = Angka::baca(j.pembulatan);
        const double diskon = Angka::baca(j.diskonRp);
        n.diTab(0, QStringLiteral(" "));
        n.diTab(0, QStringLiteral(" "));
        garis();
        n.miring(true);
        n.diTab(0, u'(' + terbilang(j.grandTotal) + u')');
        n.miring(false);
        const QString strip = QStringLiteral(",-");
        barisTotal(QStringLiteral("Total"), jumlah(j.subTotal) + strip);
        if (pembulatan > 0)
            barisTotal(QStringLiteral("Pembulatan"), jumlah(j.pembulatan) + strip);
        if (diskon > 0)
            barisTotal(QStringLiteral("Diskon"), u'(' + jumlah(j.diskonRp) + QStringLiteral(",-)"));
        if (diskon > 0 || pembulatan > 0)
            barisTotal(QStringLiteral("GrandTotal"), jumlah(j.grandTotal));
        if (Angka::baca(j.tunai) > 0)
            barisTotal(QStringLiteral("Tunai"), jumlah(j.tunai) + strip);
        if (Angka::baca(j.kembali) >= 0)
            barisTotal(QStringLiteral("Kembali"), jumlah(j.kembali) + strip);
        if (s.kepalaKaki)
            for (int i = 0; i < 3; ++i)
                n.diTab(0, s.kepalaKaki->footer[i]);
        n.ukuranHuruf(m_ukuran - 2);
        n.miring(true);
        n.diTab(50, QStringLiteral("Hormat kami,"));
        n.diTab(65, QStringLiteral("   Gudang,"));
        n.diTab(80, QStringLiteral("  Sopir,"));
        n.diTab(95, QStringLiteral("Penerima,"));
        n.miring(false);
        barisKosong(2);
        for (int tab : {50, 65, 80, 95})
            n.diTab(tab, QStringLiteral("__________"));
    }

    void penutupFaktur()
    {
        const bool harga = t.bentuk == Bentuk::Faktur;
        n.diTab(0, QStringLiteral(" "));
        n.diTab(0, QStringLiteral(" "));
        garis();
        if (harga) {
            if (Angka::baca(j.pembulatan) > 0)
                barisTotal(QStringLiteral("Pembulatan"), jumlah(j.pembulatan) + QStringLiteral(",-"));
            // The discount line also when there is none.
            barisTotal(QStringLiteral("Diskon"), jumlah(j.diskonRp) + QStringLiteral(",-"));
            barisTotal(QStringLiteral("GrandTotal"), jumlah(j.grandTotal));
            n.miring(true);
            n.diTab(0, QStringLiteral("Terbilang: ") + terbilang(j.grandTotal) + QStringLiteral(" #"));
            n.miring(false);
            n.ukuranHuruf(m_ukuran - 2);
        }
        barisKosong(harga ? 2 : 1);
        n.diTab(10, QStringLiteral("Penerima,"));
        n.diTab(50, QStringLiteral("Hormat Kami,"));
        barisKosong(harga ? 4 : 3);
        n.diTab(5, QStringLiteral("Tanda Tangan & Stempel"));
        n.diTab(45, QStringLiteral("Tanda Tangan & Stempel"));
    }

    const TataDokumen &t;
    const StrukPenjualan &s;
    const DataPenjualan &j;
    double m_ukuran = 0; // the document's size: the font-size box, else the base size
    NaskahCetak n;
};

} // namespace

bool adalahDokumen(StrukKasir::Rutin rutin)
{
    return cariTata(rutin) != nullptr;
}

NaskahCetak susun(StrukKasir::Rutin rutin, const StrukPenjualan &struk)
{
    const TataDokumen *t = cariTata(rutin);
    if (!t || StrukKasir::ukuranDitolak(struk.ukuranHuruf))
        return {};
    return Penyusun(*t, struk).susun();
}

QString terbilang(const QString &grandTotal)
{
    const double nilai = Angka::bulat(Angka::baca(grandTotal));
    if (!(nilai > 0))
        return QString();
    return Teks::trim(ModFungsi::Terbilang(nilai));
}

QString jumlah(const QString &teks)
{
    return Format::ribuan(Angka::baca(teks));
}

} // namespace DokumenJual
