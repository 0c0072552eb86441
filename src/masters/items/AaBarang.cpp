/*
 * Runs the item list window: four filter boxes and a view count choose the rows, a search box
 * replaces them with search results, and a frame shows totals computed from the rows in the list.
 * The constructor builds the widgets and starts a one-shot timer for the first IsiLV1; FormLoad
 * sets up columns, colours, the database connection and the filter choices. IsiLV1 and
 * LakukanPencarian both put their rows into m_lv1 and end in KalkulasiTotal, so the totals follow
 * the rows. Edit and delete start from the selected row's code, and the entry window writes an
 * edited row back through tulisBaris.
 */
#include "AaBarang.h"

#include "db/Sql.h"


#include "AaBarangInput.h"
#include "DaftarBarang.h"
#include "IndeksCariBarang.h"
#include "DataBarang.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"

#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using platform::Kind;

namespace {

// Activate writes this into the search box as ordinary text, so the box's text() returns it until
// the operator types something else.
const QString CariAwal = QStringLiteral("Cari...");

// Takes the verb of the refused command: "menambah" gives "Anda tidak memiliki hak untuk menambah
// data barang", followed by three blanks.
QString pesanTanpaHak(const QString &perbuatan)
{
    return QStringLiteral("Anda tidak memiliki hak untuk ") + perbuatan + QStringLiteral(" data barang   ");
}

// Shared by the fill and the search, so both report a failed read in the same words.
QString pesanGagalBaca()
{
    return QStringLiteral("Data barang gagal dibaca, silakan ulangi   ");
}

} // namespace

// Builds the widgets, timers and connections that FormLoad and aturTampil later rely on. Positions
// and sizes are in twips, and an entry with a last name stands inside that frame, with its
// position counted from the frame. The names are the keys that m_ui.widget() and m_ui.get() look
// up throughout the class, so a renamed entry has to be renamed at those calls too.
AaBarang::AaBarang() : JendelaDaftar(Jenis::Daftar), m_ui(this)
{
    setObjectName(QStringLiteral("AaBarang"));
    setWindowTitle(QString());
    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("BARANG"), 240, 120, 0, 0},
        {"LblKategori", Kind::Label, QStringLiteral("Kategori"), 2880, 120, 0, 0},
        {"TxtKategori", Kind::ComboBox, QStringLiteral("SEMUA"), 2880, 360, 1800, 315},
        {"LblSuplier", Kind::Label, QStringLiteral("Suplier"), 4800, 120, 0, 0},
        {"TxtSuplierKode", Kind::ComboBox, QStringLiteral("SEMUA"), 4800, 360, 1800, 315},
        {"LblSatuan", Kind::Label, QStringLiteral("Satuan"), 6720, 120, 0, 0},
        {"TxtSatuan", Kind::ComboBox, QStringLiteral("SEMUA"), 6720, 360, 1500, 315},
        {"LblBarangJasa", Kind::Label, QStringLiteral("Barang/Jasa"), 8340, 120, 0, 0},
        {"TxtBarangJasa", Kind::ComboBox, QStringLiteral("SEMUA"), 8340, 360, 1500, 315},
        {"LblView", Kind::Label, QStringLiteral("Tampilkan"), 9960, 120, 0, 0},
        {"TxtView", Kind::ComboBox, QStringLiteral("100"), 9960, 360, 1100, 315},
        {"CmdRefresh", Kind::Button, QStringLiteral("Refresh"), 11160, 345, 1000, 345},
        {"FrameTotal", Kind::Frame, QString(), 12400, 0, 8400, 780},
        {"l0", Kind::Label, QString(), 120, 180, 1900, 240, "FrameTotal"},
        {"total0", Kind::Label, QString(), 120, 420, 1900, 300, "FrameTotal"},
        {"l1", Kind::Label, QString(), 2160, 180, 1900, 240, "FrameTotal"},
        {"total1", Kind::Label, QString(), 2160, 420, 1900, 300, "FrameTotal"},
        {"l2", Kind::Label, QString(), 4200, 180, 1900, 240, "FrameTotal"},
        {"total2", Kind::Label, QString(), 4200, 420, 1900, 300, "FrameTotal"},
        {"l3", Kind::Label, QString(), 6240, 180, 1900, 240, "FrameTotal"},
        {"total3", Kind::Label, QString(), 6240, 420, 1900, 300, "FrameTotal"},
        {"l4", Kind::Label, QString(), 8280, 180, 0, 0, "FrameTotal"},
        {"total4", Kind::Label, QString(), 8280, 420, 0, 0, "FrameTotal"},
        {"CmdImport", Kind::Button, QStringLiteral("Import dari Excel"), 20900, 240, 1800, 375},
        {"TxtInformasi", Kind::Label, QStringLiteral("   "), 240, 7000, 0, 0},
        {"CmdTambah", Kind::Button, QStringLiteral("&Tambah"), 240, 8000, 1215, 375},
        {"CmdRubah", Kind::Button, QStringLiteral("&Edit"), 1560, 8000, 1215, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("&Hapus"), 2880, 8000, 1215, 375},
        {"TxtCari", Kind::TextBox, CariAwal, 6000, 8000, 4000, 375},
        {"CmdCetakBarcode2", Kind::Button, QStringLiteral("Cetak Barcode"), 9000, 8000, 1400, 375},
        {"CmdCetakBarcode", Kind::Button, QStringLiteral("Copy Barcode"), 10500, 8000, 1400, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1215, 375},
    });

    m_ui.widget("Label7")->setFont(platform::font(QStringLiteral("Arial Black"), 18));
    m_ui.widget("Label7")->adjustSize();
    for (const char *n : {"l0", "l1", "l2", "l3", "l4", "total0", "total1", "total2", "total3", "total4"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Arial"), 9, QByteArray(n).startsWith("total")));
    auto *info = m_ui.get<QLabel>("TxtInformasi");
    info->setFont(platform::font(QStringLiteral("Arial"), 12, true));
    // Stays hidden until tampilkanInformasi has a text to show.
    info->hide();
    m_ui.widget("TxtCari")->setToolTip(
        QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    m_ui.get<QComboBox>("TxtBarangJasa")->addItems({QStringLiteral("SEMUA"), QStringLiteral("BARANG"), QStringLiteral("JASA")});
    m_ui.get<QComboBox>("TxtBarangJasa")->setEditText(QStringLiteral("SEMUA"));
    auto *view = m_ui.get<QComboBox>("TxtView");
    for (int n : {10, 20, 50, 100, 200, 300, 500, 1000, 5000, 10000, 20000, 30000, 40000, 50000, 75000, 100000})
        view->addItem(QString::number(n));
    // Adding entries to an empty combo box makes the first one, 10, current, so the text is set
    // afterwards. 100 is also the starting value of m_jumlahTampil.
    view->setEditText(QStringLiteral("100"));

    m_lv1 = new platform::StripedList(this);
    m_lv1->setObjectName(QStringLiteral("LV1"));
    m_lv1->setGeometry(platform::twipsRect(240, 840, 12000, 6000));
    // Banded by the load and by every fill, an empty one with ten blank rows.
    m_lv1->setBands(platform::StripedList::Bands::EachFill);
    // The list has no columns yet; FormLoad sets them and then shows it.
    m_lv1->hide();

    // The deferred first fill: running from creation, one tick.
    m_timerIsiLV1Load = new QTimer(this);
    m_timerIsiLV1Load->setSingleShot(true);
    // The 200 ms count from construction, but a timeout is delivered only while events are being
    // processed, so setup code that runs straight on is finished before the first fill.
    m_timerIsiLV1Load->setInterval(200);
    connect(m_timerIsiLV1Load, &QTimer::timeout, this, [this] {
        m_timerIsiLV1Load->stop();
        IsiLV1();
    });
    m_timerIsiLV1Load->start();

    m_timerInformasi = new QTimer(this);
    m_timerInformasi->setSingleShot(true);
    m_timerInformasi->setInterval(2000);
    connect(m_timerInformasi, &QTimer::timeout, this, &AaBarang::sembunyikanInformasi);

    connect(m_ui.get<QPushButton>("CmdRefresh"), &QPushButton::clicked, this, &AaBarang::CmdRefresh_Click);
    connect(m_ui.get<QPushButton>("CmdTambah"), &QPushButton::clicked, this, &AaBarang::CmdTambah_Click);
    connect(m_ui.get<QPushButton>("CmdRubah"), &QPushButton::clicked, this, &AaBarang::CmdRubah_Click);
    connect(m_ui.get<QPushButton>("CmdHapus"), &QPushButton::clicked, this, &AaBarang::CmdHapus_Click);
    connect(m_ui.get<QPushButton>("CmdImport"), &QPushButton::clicked, this, &AaBarang::CmdImport_Click);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &AaBarang::CmdKeluar_Click);
    connect(m_ui.get<QPushButton>("CmdCetakBarcode2"), &QPushButton::clicked, this, &AaBarang::CmdCetakBarcode2_Click);
    connect(m_ui.get<QPushButton>("CmdCetakBarcode"), &QPushButton::clicked, this, &AaBarang::CmdCetakBarcode_Click);
    // A picked entry is read through its index and the list is refilled at once. A number typed
    // without picking an entry is read by CmdRefresh_Click instead.
    connect(view, &QComboBox::activated, this, [this, view](int index) {
        m_jumlahTampil = DaftarBarang::jumlahTampil(view->itemText(index));
        IsiLV1();
    });
    // activated comes from the operator's choice and not from code that sets the text, so
    // isiPilihan can refill these boxes without starting a query. The event filter goes on the
    // inner line edit because that child, not the combo box, receives the double click that
    // eventFilter looks for; the boxes must therefore stay editable, or lineEdit() is null.
    for (const char *n : {"TxtKategori", "TxtSuplierKode", "TxtSatuan", "TxtBarangJasa"}) {
        auto *combo = m_ui.get<QComboBox>(n);
        connect(combo, &QComboBox::activated, this, [this] { IsiLV1(); });
        combo->lineEdit()->installEventFilter(this);
    }
    pasang(m_lv1, m_ui.get<QLineEdit>("TxtCari"));
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
    // The first pair is spelled out because it fixes the element type; the two braced pairs after
    // it are converted to that type.
    for (auto [key, nama] : {std::pair{Qt::Key_T, "CmdTambah"}, {Qt::Key_E, "CmdRubah"}, {Qt::Key_H, "CmdHapus"}})
        tombolKunci(key, m_ui.get<QPushButton>(nama));
}

// Prepares what the first fill needs: columns, view count, connection and filter choices.
// aturTampil comes last, when the widgets have their fonts and colours, and replaces the positions
// given at construction.
void AaBarang::FormLoad()
{
    // The list's columns: their order is what the commands and the entry window read.
    m_lv1->setColumns({{QStringLiteral("NO"), 800},
                       {QStringLiteral("Kode"), 1800},
                       {QStringLiteral("Nama"), 3400},
                       {QStringLiteral("Kategori"), 1700},
                       {QStringLiteral("Jumlah Stok"), 1300},
                       {QStringLiteral("Satuan"), 1300},
                       {QStringLiteral("Harga Beli"), 1500},
                       {QStringLiteral("Harga Jual"), 1500},
                       {QStringLiteral("Suplier"), 2500},
                       {QStringLiteral("TotalHB"), 1200},
                       {QStringLiteral("TotalHJ"), 1200}});
    const QString warna1 = ModVariableGlobal::strWarnaLV1;
    const QString warna2 = ModVariableGlobal::strWarnaLV2;
    // Both colours must be present, otherwise the list keeps the stripes it has; one colour alone
    // is not applied. The settings are decimal numbers held as text, and toLongLong turns text
    // that is no number into 0.
    if (!warna1.isEmpty() && !warna2.isEmpty())
        m_lv1->setStripes(platform::colorFromNumber(warna1.toLongLong()), platform::colorFromNumber(warna2.toLongLong()));
    m_lv1->fillDone();
    m_lv1->show();
    // Read here so that the timer's first IsiLV1 uses the count the box shows.
    m_jumlahTampil = DaftarBarang::jumlahTampil(m_ui.get<QComboBox>("TxtView")->currentText());

    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    // The window colour is read after Tampilan::terapkan, so the boxes take the colour the window
    // has once the theme is applied.
    const QColor latar = palette().color(QPalette::Window);
    for (const char *n : {"TxtKategori", "TxtSuplierKode", "TxtSatuan", "TxtView", "FrameTotal"})
        PolaJendela::warnaiKotak(m_ui.widget(n), latar);
    PolaJendela::warnaiKotak(m_ui.widget("TxtBarangJasa"), QColor(142, 176, 218));

    // Opened before the index, the filter choices and the first fill, which come after it in this
    // order.
    ModKoneksi::BukaKoneksiJendela();
    // The search index is read meanwhile, so the first search does not wait for the whole table.
    IndeksCariBarang::siapkan();
    AturKetersediaanTombol();
    TampilkanKATEGORI();
    TampilkanSuplier();
    TampilkanSatuan();
    aturTampil();
}

// Reads the rows for the current filters and view count into a separate ListRows and hands them to
// the list only when the read is complete. A failed read therefore never leaves half a list, but
// an empty one, since the old rows are cleared first.
void AaBarang::IsiLV1()
{
    // Let the window paint before the query, but take no clicks or keys in the middle of a fill.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The rows shown so far go before the next are read (nothing paints in between), so a long
    // list is not held twice.
    m_lv1->clear();
    // The texts are passed on as they stand in the boxes, "SEMUA" included; what each one selects
    // is decided in DaftarBarang.
    DaftarBarang::Filter f;
    f.kategori = m_ui.get<QComboBox>("TxtKategori")->currentText();
    f.suplierKode = m_ui.get<QComboBox>("TxtSuplierKode")->currentText();
    f.satuan = m_ui.get<QComboBox>("TxtSatuan")->currentText();
    f.barangJasa = m_ui.get<QComboBox>("TxtBarangJasa")->currentText();
    platform::ListRows rows;
    try {
        // The callback gets the running row number. For 2500 rows the title changes at rows 1,
        // 1000 and 2000, and it is emptied again on both ways out.
        rows = DaftarBarang::isiDaftar(f, m_jumlahTampil, [this](int nomor, const QString &nama) {
            // The title is the fill's progress; a title per row would cost more than the fill.
            if (nomor == 1 || nomor % 1000 == 0)
                setWindowTitle(QString::number(nomor) + QStringLiteral("   ") + nama);
        });
    } catch (const db::DbError &e) {
        // No list that looks like an empty table: the operator is told.
        setWindowTitle(QString());
        PesanGagal::daftarGagal(*this, "item list", pesanGagalBaca(), e);
        // The rows were cleared above, so this brings the totals down to those of an empty list
        // instead of leaving the previous figures beside it.
        KalkulasiTotal();
        m_lv1->setVisible(true);
        return;
    }
    setWindowTitle(QString());
    // The rows are moved, not copied, and the local variable must not be read after this. The
    // totals below are computed from the list's own rows, so they have to follow this call.
    m_lv1->setStoredRows(std::move(rows));
    isiBerhasil();
    KalkulasiTotal();
    m_lv1->fillDone();
    m_lv1->setVisible(true);
}

// Searches with the text of the search box alone; the four filters and the view count are not
// passed on. Unlike IsiLV1 it does not clear the list first, so after a database error the rows
// shown before are still there, and the totals are recomputed from them.
void AaBarang::LakukanPencarian()
{
    try {
        m_lv1->setStoredRows(DaftarBarang::cariDaftar(m_ui.get<QLineEdit>("TxtCari")->text()));
        isiBerhasil();
    } catch (const db::DbError &e) {
        PesanGagal::daftarGagal(*this, "item search", pesanGagalBaca(), e);
    }
    KalkulasiTotal();
}

// Works on the rows held by the list, not on the database, so it can follow a fill, a search or a
// single rewritten row. The item count is passed along with the rows, so the sum is told how many
// of them are items.
void AaBarang::KalkulasiTotal()
{
    const DaftarBarang::Total t = DaftarBarang::hitungTotal(m_lv1->storedRows(), m_lv1->itemCount());
    m_ui.get<QLabel>("total0")->setText(QString::number(t.record));
    m_ui.get<QLabel>("l0")->setText(QStringLiteral("TotalRecord"));
    m_ui.get<QLabel>("total1")->setText(DaftarBarang::tampilTotal(t.jumlah));
    m_ui.get<QLabel>("l1")->setText(QStringLiteral("TotalJumlah"));
    m_ui.get<QLabel>("total2")->setText(DaftarBarang::tampilTotal(t.hargaBeli));
    m_ui.get<QLabel>("l2")->setText(QStringLiteral("TotalHargaBeli"));
    m_ui.get<QLabel>("total3")->setText(DaftarBarang::tampilTotal(t.hargaJual));
    m_ui.get<QLabel>("l3")->setText(QStringLiteral("TotalHargaJual"));
}

// Filling an empty combo box makes its first entry current, which would silently become a filter.
// Setting "SEMUA" last puts the box back on its neutral text, so a refill also drops the choice
// made before.
void AaBarang::isiPilihan(const char *kotak, const QStringList &pilihan)
{
    auto *combo = m_ui.get<QComboBox>(kotak);
    combo->clear();
    combo->addItems(pilihan);
    combo->setEditText(QStringLiteral("SEMUA"));
}

void AaBarang::TampilkanKATEGORI()
{
    isiPilihan("TxtKategori", DaftarBarang::pilihanKategori());
}

void AaBarang::TampilkanSuplier()
{
    isiPilihan("TxtSuplierKode", DaftarBarang::pilihanSuplier());
}

void AaBarang::TampilkanSatuan()
{
    isiPilihan("TxtSatuan", DaftarBarang::pilihanSatuan());
}

// Runs in FormLoad and again at each activation, so a change of rights shows when the operator
// returns to the window. The hidden state of the edit button also decides whether a double click
// on a row edits it, and each command checks its right once more by itself.
void AaBarang::AturKetersediaanTombol()
{
    m_ui.widget("CmdTambah")->setVisible(Hak::Dimiliki(Hak::BarangA));
    m_ui.widget("CmdRubah")->setVisible(Hak::Dimiliki(Hak::BarangB));
    m_ui.widget("CmdHapus")->setVisible(Hak::Dimiliki(Hak::BarangC));
}

void AaBarang::Activate()
{
    m_ui.get<QLineEdit>("TxtCari")->setText(CariAwal);
    AturKetersediaanTombol();
}

// Writes the cells from the code column on: sel[0] goes to KolKode, sel[1] to the column after it,
// and the row number in "NO" stays. The row index was taken when the entry window opened and the
// list may have been refilled since, so an index outside the present items is ignored.
void AaBarang::tulisBaris(int baris, const QStringList &sel)
{
    if (baris < 0 || baris >= m_lv1->itemCount())
        return;
    for (int k = 0; k < sel.size(); ++k)
        m_lv1->setText(baris, DaftarBarang::KolKode + k, sel.at(k));
}

// Opens the entry window for a new item or for the selected one. For an edit the caller must have
// made sure that a row is selected, as CmdRubah_Click does.
void AaBarang::bukaIsian(bool baru)
{
    std::optional<Barang> b;
    if (!baru) {
        try {
            // The item is read again by its code, because the list holds only some of its fields,
            // and before the entry window is loaded, so a failed read opens no window.
            b = DataBarang::baca(m_lv1->text(barisTerpilih(), DaftarBarang::KolKode));
        } catch (const db::DbError &e) {
            // An edit of values that could not be read would save empty boxes over the item.
            PesanGagal::tampilkan(this, "item list: edit", QStringLiteral("Data barang gagal dibaca, silakan ulangi"), e);
            return;
        }
    }
    AaBarangInput *input = AaBarangInput::Load();
    if (baru) {
        input->tampilkanModeBaru();
    } else {
        const int row = barisTerpilih();
        const QString kode = m_lv1->text(row, DaftarBarang::KolKode);
        if (b)
            input->isiDari(*b);
        // The row index lets the entry window rewrite this row after the save, and the code
        // identifies the stored item even when the operator changes the code in the box.
        input->tampilkanModeEdit(row, kode);
    }
    platform::showOwned(input, Utama::jendela());
}

void AaBarang::CmdTambah_Click()
{
    if (!Hak::Dimiliki(Hak::BarangA)) {
        platform::plain(this, pesanTanpaHak(QStringLiteral("menambah")));
        return;
    }
    bukaIsian(true);
}

void AaBarang::CmdRubah_Click()
{
    // Filler rows of an empty list, and no selection, are not items.
    if (m_lv1->itemCount() == 0 || barisTerpilih() < 0)
        return;
    if (!Hak::Dimiliki(Hak::BarangB)) {
        platform::plain(this, pesanTanpaHak(QStringLiteral("mengubah")));
        return;
    }
    bukaIsian(false);
}

// Deletes the selected item after a check of the right and a confirmation. The outcome comes from
// DataBarang::hapus, which can itself refuse for lack of rights; the row leaves the list only when
// the item is gone from the data.
void AaBarang::CmdHapus_Click()
{
    const int row = barisTerpilih();
    if (m_lv1->itemCount() == 0 || row < 0)
        return;
    if (!Hak::Dimiliki(Hak::BarangC)) {
        platform::plain(this, pesanTanpaHak(QStringLiteral("menghapus")));
        return;
    }
    QStringList nilai;
    // Collects the cells from code to supplier for the question. The computed TotalHB and TotalHJ
    // columns stand after the supplier and are left out.
    for (int k = DaftarBarang::KolKode; k <= DaftarBarang::KolSuplier; ++k)
        nilai << m_lv1->text(row, k);
    if (!tanyaHapus(nilai))
        return;

    const QString kode = m_lv1->text(row, DaftarBarang::KolKode);
    const DataBarang::HasilSimpan h = DataBarang::hapus(kode);
    switch (h.hasil) {
    case DataBarang::Hasil::Berhasil:
        // The message is put together from the row's cells, so it has to come before removeRow;
        // afterwards the same index would point at another row or at none.
        platform::info(this, m_lv1->text(row, DaftarBarang::KolKode) + u' ' + m_lv1->text(row, DaftarBarang::KolNama) + u' '
                       + m_lv1->text(row, DaftarBarang::KolKategori) + u' ' + m_lv1->text(row, DaftarBarang::KolJumlah)
                       + QStringLiteral("\n\nTelah berhasil dihapus"));
        m_lv1->removeRow(row);
        break;
    case DataBarang::Hasil::TidakDitemukan:
        // Deleted meanwhile (another copy of the program): nothing was removed, and the row is
        // no longer an item.
        platform::plain(this, QStringLiteral("Barang ") + kode
                        + QStringLiteral(" sudah tidak ada dalam daftar, tidak ada data yang dihapus   "));
        m_lv1->removeRow(row);
        break;
    case DataBarang::Hasil::TidakBerhak:
        platform::plain(this, pesanTanpaHak(QStringLiteral("menghapus")));
        break;
    case DataBarang::Hasil::AngkaDitolak: // a delete reads no number
        break;
    case DataBarang::Hasil::KodeSudahAda:
    case DataBarang::Hasil::Gagal:
        PesanGagal::tampilkan(this, "item delete", QStringLiteral("Data barang gagal dihapus, silakan coba lagi   "), *h.galat,
                              platform::Icon::None);
        break;
    }
}

void AaBarang::CmdImport_Click()
{
    Utama::buka(Utama::Jenis::ImportBarang);
}

// Despite the similar names, this button opens the label sheet and CmdCetakBarcode_Click the item
// barcode window.
void AaBarang::CmdCetakBarcode2_Click()
{
    // The label sheet opens with the selected item's code; without a selection it opens empty.
    const int row = barisTerpilih();
    Utama::buka(Utama::Jenis::LembarBarcode,
                row >= 0 ? std::optional<QString>(m_lv1->text(row, DaftarBarang::KolKode)) : std::nullopt);
}

void AaBarang::CmdCetakBarcode_Click()
{
    const int row = barisTerpilih();
    Utama::buka(Utama::Jenis::BarcodeBarang,
                row >= 0 ? std::optional<QString>(m_lv1->text(row, DaftarBarang::KolKode)) : std::nullopt);
}

void AaBarang::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

// Takes over the view count as it stands in the box, typed or picked, before the refill.
void AaBarang::CmdRefresh_Click()
{
    m_jumlahTampil = DaftarBarang::jumlahTampil(m_ui.get<QComboBox>("TxtView")->currentText());
    IsiLV1();
}

// Starting a running timer restarts its 2 seconds: a second text shown 1.5 seconds after the first
// stays its full time, and the label goes 3.5 seconds after the first call. The label lies over
// the lower edge of the list, so it is raised to be visible.
void AaBarang::tampilkanInformasi(const QString &teks)
{
    m_timerInformasi->start();
    auto *info = m_ui.get<QLabel>("TxtInformasi");
    info->setText(teks);
    info->adjustSize();
    info->show();
    info->raise();
}

// Reached from the timer and, earlier, from the entry window when that becomes active; stopping
// the timer then leaves no late timeout behind.
void AaBarang::sembunyikanInformasi()
{
    m_timerInformasi->stop();
    m_ui.widget("TxtInformasi")->hide();
}

// Places the widgets from the window's present size. The order matters: the barcode buttons follow
// "Keluar", the search box is cut at the barcode buttons, the import button is aligned with the
// list, and the totals frame is fitted to the import button.
void AaBarang::aturTampil()
{
    using platform::px;
    const int w = width();
    const int h = height();
    const int bawah = h - px(1000);
    for (const char *n : {"CmdTambah", "CmdRubah", "CmdHapus", "CmdKeluar", "TxtCari"})
        m_ui.widget(n)->move(m_ui.widget(n)->x(), bawah);
    m_ui.widget("CmdKeluar")->move(w - px(1600), bawah);
    // The two barcode buttons stand just left of "Keluar".
    m_ui.widget("CmdCetakBarcode")->move(m_ui.widget("CmdKeluar")->x() - px(1500), bawah);
    m_ui.widget("CmdCetakBarcode2")->move(m_ui.widget("CmdKeluar")->x() - px(3000), bawah);
    // The list ends at 840 + h - 2000 = h - 1160 twips, which leaves 160 twips above the button
    // row at h - 1000. The lower bounds keep the size positive in a very small window.
    m_lv1->setGeometry(px(240), px(840), qMax(px(1000), w - px(500)), qMax(px(1000), h - px(2000)));
    QWidget *cari = m_ui.widget("TxtCari");
    // A third of the window less 1000 twips, centred. At 21000 twips the box is 6000 wide and
    // starts at 7500.
    cari->resize(qMax(px(600), w / 3 - px(1000)), cari->height());
    cari->move((w - cari->width()) / 2, bawah);
    // On a narrow window the search box ends short of the barcode buttons instead of under them.
    const int batas = m_ui.widget("CmdCetakBarcode2")->x() - px(100);
    // At 9000 twips the box would be 2000 wide from 3500 to 5500, while the barcode buttons start
    // at 4400. The limit is then 4300 and the box shrinks to 800.
    if (cari->geometry().right() >= batas)
        cari->resize(qMax(px(600), batas - cari->x()), cari->height());
    QWidget *imp = m_ui.widget("CmdImport");
    // QRect::right() is the last pixel inside the rectangle, so one is added to make the button's
    // edge meet the list's edge.
    imp->move(m_lv1->geometry().right() + 1 - imp->width(), imp->y());
    // The totals sit directly left of the import button, but never over the filters and the
    // refresh button: on a narrower screen they close up, their four columns sharing the room.
    QWidget *frame = m_ui.widget("FrameTotal");
    const int kiriBebas = m_ui.widget("CmdRefresh")->geometry().right() + 1 + px(120);
    const int lebar = qBound(px(4 * 1200 + 240), imp->x() - kiriBebas, px(8400));
    frame->setGeometry(imp->x() - lebar, frame->y(), lebar, frame->height());
    // At the full 8400 twips a column is (8400 - 240) / 4 = 2040, which gives the positions 120,
    // 2160, 4200 and 6240 from the constructor, with labels 1900 wide. At the smallest width,
    // 5040, a column is 1200 and a label 1060.
    const int kolom = (lebar - px(240)) / 4;
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        for (QWidget *l : {m_ui.widget(QByteArray("l" + n).constData()), m_ui.widget(QByteArray("total" + n).constData())}) {
            l->move(px(120) + i * kolom, l->y());
            if (i < 4)
                l->resize(kolom - px(140), l->height());
        }
    }
    m_ui.widget("TxtInformasi")->move(px(240), bawah - px(480));
}

void AaBarang::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    aturTampil();
}

// A double click in the text of one of the four filter boxes runs the fill again with the present
// filters. The event is still passed to the base class, so the line edit's own handling and the
// filters of JendelaDaftar are not cut off.
bool AaBarang::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const char *n : {"TxtKategori", "TxtSuplierKode", "TxtSatuan", "TxtBarangJasa"})
            if (watched == m_ui.get<QComboBox>(n)->lineEdit()) {
                IsiLV1();
                break;
            }
    }
    return JendelaDaftar::eventFilter(watched, event);
}
