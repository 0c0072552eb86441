// The barcode windows at 10,000, 100,000 and (with --1m) 1,000,000 items, each through the
// window's own path, beside the raw floor (SQLite's C interface on the same file running the
// same statements):
// - the code list of the label sheet, filled when the window opens (every item's code read and
//   decoded into the combo), and the whole opening until the window is painted;
// - a keystroke in the sheet's code box: the item looked up, the 15 labels drawn and laid out,
//   and the sheet painted;
// - the item barcode window's opening, which fills the same list.
#include "common/EnkripsiNamaBarang.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode2.h"
#include "labels/KotakLabel.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

namespace {

using EnkripsiNamaBarang::Enkripsi;

QString kodeBarang(int i)
{
    return QStringLiteral("BRG%1").arg(i, 7, 10, QLatin1Char('0'));
}

// The items, written through the floor's connection in one transaction.
void isiBarang(bench::Mentah &m, int jumlah)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < jumlah; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Kopi Bubuk Merk ") + QString::number(i);
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, HargaJual) VALUES (?, ?, ?, ?, ?)")
            .bind(Enkripsi(kode))
            .bind(Enkripsi(kode.toLower()))
            .bind(Enkripsi(nama))
            .bind(Enkripsi(nama.toLower()))
            .bind(QString::number(1500 + i % 5000))
            .step();
    }
    m.exec("COMMIT");
}

const char *const SqlKode = "SELECT Kode FROM MASTERBARANG";
// The program reads the item through the one item reader: every field of the item.
const char *const SqlCari = "SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, SuplierNama, "
                            "StokMin, Expired, Lokasi, DiskonPersen, BarangJasa FROM MASTERBARANG WHERE Kode = ? LIMIT 1";

using bench::periksa;

template <class Jendela>
Jendela *buka()
{
    Jendela *w = Jendela::Load();
    w->show();
    w->Activate();
    w->repaint();
    return w;
}

template <class Jendela>
void tutup()
{
    Jendela::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::ukuran(argc, argv);
    bench::TabelTumbuh tabel(QStringLiteral("Barcode labels (median ms; the window's own path, painted)"), sizes);

    const QString tDaftar = QStringLiteral("label sheet: the code list filled (every item)");
    const QString tLantaiDaftar = QStringLiteral("  raw SQLite: the same statement, every row");
    const QString tBuka = QStringLiteral("label sheet opened: loaded, list filled, shown, painted");
    const QString tKetik = QStringLiteral("keystroke in the code box: lookup, 15 labels drawn, painted");
    const QString tLantaiKetik = QStringLiteral("  raw SQLite: the same lookup");
    const QString tKetikBesar = QStringLiteral("the same keystroke at the largest size (2000)");
    const QString tSatu = QStringLiteral("item barcode window opened: list filled, shown, painted");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    for (const int n : sizes) {
        std::printf("-- %s items\n", qPrintable(bench::angka(n)));
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiBarang(*lantai, n);
        const int runs = n >= 1000000 ? 5 : 11;

        // The code list, as the window's load fills it.
        FrmBarcode2 *w = buka<FrmBarcode2>();
        periksa(w->Text1->count() == n, "the code list holds every item");
        periksa(w->Text1->currentText().isEmpty(), "the code box starts empty");
        {
            bench::Rekaman rekam;
            w->TampilkanBarang();
            const QStringList program = rekam.pernyataan();
            bench::Rekaman rekamLantai(lantai->handle());
            lantai->sql(SqlKode).semua();
            bench::samaPernyataan(QStringLiteral("code list"), program, rekamLantai.pernyataan());
        }
        tabel.isi(tDaftar, n, bench::medianMs(runs, [&] { w->TampilkanBarang(); }));
        tabel.isiLantai(tLantaiDaftar, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(SqlKode).semua(); }); });
        tabel.isi(tBuka, n, bench::medianMs(runs, [] { tutup<FrmBarcode2>(); }, [] { buka<FrmBarcode2>(); }));

        // A keystroke: two codes in turn, so each one changes the code, the name and the price.
        w = FrmBarcode2::Get();
        int nomor = 0;
        auto ketik = [&] {
            w->Text1->setEditText(kodeBarang((++nomor % 2) ? n / 2 : n / 3));
            w->FrameBarcode->repaint();
        };
        ketik();
        periksa(w->TxtHargaJual->text().startsWith(QStringLiteral("Rp.")), "the code is found");
        {
            bench::Rekaman rekam;
            ketik();
            const QStringList program = rekam.pernyataan();
            bench::Rekaman rekamLantai(lantai->handle());
            lantai->sql(SqlCari).bind(Enkripsi(kodeBarang((nomor % 2) ? n / 2 : n / 3))).semua();
            bench::samaPernyataan(QStringLiteral("keystroke"), program, rekamLantai.pernyataan());
        }
        tabel.isi(tKetik, n, bench::medianMs(runs * 5, ketik));
        // Each floor looks the same codes up in the same order.
        const int nomorAwal = nomor;
        tabel.isiLantai(tLantaiKetik, n, [&] { nomor = nomorAwal; return bench::medianMs(runs * 5, [&] {
            lantai->sql(SqlCari).bind(Enkripsi(kodeBarang((++nomor % 2) ? n / 2 : n / 3))).semua();
        }); });
        w->TxtUkuran->setCurrentIndex(w->TxtUkuran->findText(QStringLiteral("2000")));
        w->TxtUkuran_Click();
        periksa(w->label(15)->kanvas().tinggi() == 2000, "the labels take the largest size");
        tabel.isi(tKetikBesar, n, bench::medianMs(runs * 5, ketik));
        tutup<FrmBarcode2>();

        tabel.isi(tSatu, n, bench::medianMs(runs, [] { tutup<AaBarangBarcode>(); }, [] { buka<AaBarangBarcode>(); }));
        tutup<AaBarangBarcode>();
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));
        lantai.reset();
    }

    tabel.target(tDaftar, 100000, 1000, QStringLiteral("at 100,000 items, the code list fills < 1 s"));
    tabel.target(tBuka, 100000, 1000, QStringLiteral("at 100,000 items, the label sheet opens with its list < 1 s"));
    tabel.target(tKetik, 100000, 30, QStringLiteral("at 100,000 items, a keystroke redraws the 15 labels < 30 ms"));
    tabel.target(tKetikBesar, 100000, 30, QStringLiteral("at 100,000 items, the same at the largest size < 30 ms"));
    tabel.target(tKetik, 1000000, 30, QStringLiteral("at 1,000,000 items, a keystroke redraws the 15 labels < 30 ms"));
    tabel.cetak();
    if (!sizes.contains(1000000))
        std::printf("(run with --1m for 1,000,000 items)\n");
    return 0;
}
