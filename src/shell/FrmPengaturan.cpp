/*
 * Shows and saves the shop's settings: operators, receipt header and footer, edit permissions,
 * sales rounding, cash drawer and database location. The constructor builds and connects the
 * controls; FormLoad opens the connection and only then fills them from the stored rows. Saves of
 * those rows ask berhak() first and then run through jalankanSimpan, which turns refusals and
 * database errors into messages. Operators are added and edited in FrmOperator, whose tersimpan
 * signal makes IsiLV1 read the list again. The drawer values and the database location are
 * refreshed in Form_Activate instead, each time the window becomes active.
 */
#include "FrmPengaturan.h"

#include "kit/PesanGagal.h"
#include "common/Catatan.h"
#include "common/Langkah.h"
#include "db/Sql.h"

#include "FrmPengaturanDBHapus.h"
#include "FrmUtama.h"
#include "core/PengaturanToko.h"
#include "kit/Tampilan.h"
#include "common/Angka.h"
#include "core/BbFungsi.h"
#include "common/CahDrawer.h"
#include "shell/FrmLokasiDatabase.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "core/DataOperator.h"
#include "operators/FrmOperator.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <exception>

using platform::Kind;
using PengaturanToko::Izin;

namespace {

const QString TeksLabel16 = QStringLiteral(
    "Escape Code (Kode Buka) - Jika ada di daftar tinggal dipilih, jika tidak ada silakan ketik manual. "
    "Escape code ada di manual book cashdrawer anda. Tiap merek bisa sama bisa beda");

const QString TanyaTes = QStringLiteral(
    "Perhatian, ketika anda melakukan klik tes, ketika nomor port yang anda tentukan tidak valid, kemungkinan "
    "aplikasi akan Not Responding. Sebelum melakukan tes pastikan nomor port sudah benar. Apakah anda akan "
    "melanjutkan tes ?");

const QString TanyaSimpanLaci = QStringLiteral(
    "Perhatian, ketika anda melakukan klik Save, ketika nomor port yang anda tentukan tidak valid, kemungkinan "
    "aplikasi akan Not Responding ketika melakukan penyimpanan transaksi penjualan (KASIR). Sebelum melakukan "
    "save silakan Tes dulu pastikan nomor port sudah benar dan cashdrawer berhasil keluar. Apakah anda akan "
    "melanjutkan save ?");

const QString PesanGagalSimpan = QStringLiteral("Pengaturan gagal disimpan ke database, silakan coba lagi.");
const QString PesanTidakBerhak = QStringLiteral("Anda tidak memiliki hak akses untuk mengubah pengaturan.");
// Shared by the operator list and the opening of the edit window, the two places that read
// operator data for display.
const QString PesanOperatorTakTerbaca = QStringLiteral("Data operator gagal dibaca, silakan ulangi.");

// The codes are offered as plain text. The box's current text is handed on as it stands to the
// test and to the save, so a typed code takes the same path as a listed one.
const char *const kKodeLaci[] = {
    "NO",
    "27,112,0,48,251",
    "27,112,0,50,250",
    "27,112,1,49,251",
    "27,112,1,50,250",
    "27,112,48,55,121",
    "27,112,0,50,250",
    "27,112,0,25,250",
    "27,112,32,55,255",
    "27,112,32,25",
    "27,120,1",
    "27,7,11,55,7",
};

// Runs a save of the settings rows: the refusal or the failure as a message over the settings
// window; the success message only once the row is committed.
template <class Simpan>
void jalankanSimpan(QWidget *jendela, Simpan simpan, const QString &pesanBerhasil)
{
    // Each handler returns, so the success message is reached only when simpan() came back
    // normally. A refusal by PengaturanToko brings its own text, while the other two get fixed
    // ones. Hak::Ditolak is caught although callers ask berhak() first, because the save itself
    // can still refuse the right. Exceptions of other types leave this function.
    try {
        simpan();
    } catch (const PengaturanToko::Ditolak &e) {
        Catatan::gagal("FrmPengaturan", e);
        platform::warning(jendela, e.pesan());
        return;
    } catch (const Hak::Ditolak &e) {
        Catatan::gagal("FrmPengaturan", e);
        platform::warning(jendela, PesanTidakBerhak);
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(jendela, "settings save", PesanGagalSimpan, e, platform::Icon::Warning);
        return;
    }
    platform::info(jendela, pesanBerhasil);
}

} // namespace

FrmPengaturan::FrmPengaturan() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmPengaturan"));
    setWindowTitle(QStringLiteral("Pengaturan"));

    // A row's name is the key that get() and widget() look up later, so a rename has to be made in
    // both places. A parent frame is listed before the rows that name it, and their positions
    // count from its corner: TxtHeader1 at top 240 in jcFrames1 at top 2760 stands at 3000 in the
    // window. CmdKeluar's 0, 0 is only a start, as resizeEvent places it.
    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("PENGATURAN"), 120, 0, 5055, 735},
        {"Frame1", Kind::Frame, QStringLiteral("Pengaturan Data Operator"), 120, 720, 12855, 1935},
        {"LV1", Kind::List, QString(), 120, 240, 12015, 1215, "Frame1"},
        {"CmdBaru", Kind::Button, QStringLiteral("Tambah Operator Baru"), 120, 1560, 2055, 300, "Frame1"},
        {"CmdEdit", Kind::Button, QStringLiteral("Edit"), 2280, 1560, 855, 300, "Frame1"},
        {"CmdHapus", Kind::Button, QStringLiteral("Hapus"), 3240, 1560, 855, 300, "Frame1"},
        {"jcFrames1", Kind::Frame, QStringLiteral("Header"), 120, 2760, 6135, 1335},
        {"TxtHeader1", Kind::TextBox, QString(), 120, 240, 5895, 240, "jcFrames1"},
        {"TxtHeader2", Kind::TextBox, QString(), 120, 480, 5895, 240, "jcFrames1"},
        {"TxtHeader3", Kind::TextBox, QString(), 120, 720, 5895, 240, "jcFrames1"},
        {"TxtHeader4", Kind::TextBox, QString(), 120, 960, 5895, 240, "jcFrames1"},
        {"jcFrames2", Kind::Frame, QStringLiteral("Footer"), 120, 4080, 6135, 1335},
        {"TxtFooter1", Kind::TextBox, QString(), 120, 240, 5895, 240, "jcFrames2"},
        {"TxtFooter2", Kind::TextBox, QString(), 120, 480, 5895, 240, "jcFrames2"},
        {"TxtFooter3", Kind::TextBox, QString(), 120, 720, 5895, 240, "jcFrames2"},
        {"TxtFooter4", Kind::TextBox, QString(), 120, 960, 5895, 240, "jcFrames2"},
        {"CmdHeader", Kind::Button, QStringLiteral("Save"), 2880, 5400, 615, 255},
        {"Frame9", Kind::Frame, QStringLiteral("Ketersediaan Editing Penjualan"), 6360, 2760, 4935, 1335},
        {"txtRubahTanggalHarga4", Kind::ComboBox, QString(), 120, 240, 4695, 315, "Frame9"},
        {"txtRubahTanggalHarga5", Kind::ComboBox, QString(), 120, 600, 4695, 315, "Frame9"},
        {"txtRubahTanggalHarga6", Kind::ComboBox, QString(), 120, 960, 4695, 315, "Frame9"},
        {"Frame8", Kind::Frame, QStringLiteral("Ketersediaan Editing Pembelian"), 6360, 4200, 4935, 1095},
        {"txtRubahTanggalHarga1", Kind::ComboBox, QString(), 120, 240, 4695, 315, "Frame8"},
        {"txtRubahTanggalHarga3", Kind::ComboBox, QString(), 120, 600, 4695, 315, "Frame8"},
        {"txtRubahTanggalHarga2", Kind::ComboBox, QString(), 120, 960, 4695, 315, "Frame8"},
        {"FramePembulatanPenjualan", Kind::Frame, QStringLiteral("Pembulatan Penjualan"), 11400, 5520, 2055, 1095},
        {"TxtPembulatanPenjualan", Kind::TextBox, QString(), 480, 360, 1215, 375, "FramePembulatanPenjualan"},
        {"CmdPembulatanpenjualan", Kind::Button, QStringLiteral("Save"), 840, 765, 495, 255, "FramePembulatanPenjualan"},
        {"Frame4", Kind::Frame, QStringLiteral("Setting CashDrawer"), 11400, 2760, 3135, 2655},
        {"Label16", Kind::Label, TeksLabel16, 120, 240, 2925, 1035, "Frame4"},
        {"TxtCashDrawerKode", Kind::ComboBox, QString(), 120, 1320, 2775, 360, "Frame4"},
        {"Label15", Kind::Label, QStringLiteral("PORT"), 120, 1680, 0, 0, "Frame4"},
        {"TxtCashDrawerPort", Kind::ComboBox, QString(), 120, 1920, 1695, 315, "Frame4"},
        {"CmdCasDrawerTes", Kind::Button, QStringLiteral("TES"), 240, 2280, 615, 255, "Frame4"},
        {"CmdCashDrawer", Kind::Button, QStringLiteral("Save"), 1080, 2280, 615, 255, "Frame4"},
        {"Frame11", Kind::Frame, QStringLiteral("Pengaturan Database"), 120, 5760, 6015, 735},
        {"CmdLokasiDatabase", Kind::Button, QStringLiteral("Pilih Lokasi Database"), 240, 240, 2895, 375, "Frame11"},
        {"CmdDatabaseHapus", Kind::Button, QStringLiteral("Hapus Data"), 3480, 120, 1935, 495, "Frame11"},
        {"Label2", Kind::Label, QStringLiteral("Lokasi Database Saat Ini :"), 120, 6600, 0, 0},
        {"TxtLokasiDatabase", Kind::Label, QStringLiteral("---"), 120, 6840, 0, 0},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 0, 0, 1095, 375},
    });

    QFont judul = platform::font(QStringLiteral("Arial Black"), 26.5);
    judul.setWeight(QFont::Black);
    m_ui.get<QLabel>("Label7")->setFont(judul);
    m_ui.get<QLabel>("Label2")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));

    // The operator list: "No", "Nama", "Psw" (never the password), three columns of no width and
    // the stored texts of the first 24 rights after Barang, under no caption.
    LV1 = m_ui.get<QTreeWidget>("LV1");
    QStringList kepala{QStringLiteral("No"), QStringLiteral("Nama"), QStringLiteral("Psw")};
    // The empty captions also create the columns: setHeaderLabels widens the tree to as many
    // columns as it gets labels, and the resizing below needs all of them to exist.
    while (kepala.size() < KolomLV1)
        kepala << QString();
    LV1->setHeaderLabels(kepala);
    for (int c = 0; c < KolomLV1; ++c)
        LV1->header()->resizeSection(c, platform::px(c == 0 ? 800 : (c >= 3 && c <= 5) ? 0 : 1440));
    CmdBaru = m_ui.get<QPushButton>("CmdBaru");
    CmdEdit = m_ui.get<QPushButton>("CmdEdit");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    for (QPushButton *b : {CmdBaru, CmdEdit, CmdHapus})
        b->setAutoDefault(true); // Enter presses the focused button
    connect(CmdBaru, &QPushButton::clicked, this, &FrmPengaturan::TambahUserBaru);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmPengaturan::CmdEdit_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &FrmPengaturan::HapusItemTerpilih);
    // A double click makes its row the current one first, so CmdEdit_Click, which works on the
    // current row, opens the operator that was clicked.
    connect(LV1, &QTreeWidget::itemDoubleClicked, this, &FrmPengaturan::CmdEdit_Click);

    for (int i = 0; i < 4; ++i) {
        // The box names count from 1 and the arrays from 0, so TxtHeader[0] is "TxtHeader1". The
        // temporary byte array behind constData() lives until the end of the whole statement, long
        // enough for the lookup.
        TxtHeader[i] = m_ui.get<QLineEdit>(QStringLiteral("TxtHeader%1").arg(i + 1).toLatin1().constData());
        TxtFooter[i] = m_ui.get<QLineEdit>(QStringLiteral("TxtFooter%1").arg(i + 1).toLatin1().constData());
        TxtHeader[i]->setFont(platform::font(QStringLiteral("Verdana"), 8.5, i < 3));
        TxtFooter[i]->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    }
    CmdHeader = m_ui.get<QPushButton>("CmdHeader");

    for (int i = 0; i < 6; ++i) {
        // Index, box name and permission run in step: i = 3 is box txtRubahTanggalHarga4 and
        // Izin(4), in the sales group. The frames list the boxes in another order, so the layout
        // says nothing about the index.
        QComboBox *c = m_ui.get<QComboBox>(QStringLiteral("txtRubahTanggalHarga%1").arg(i + 1).toLatin1().constData());
        const Izin izin = Izin(i + 1);
        c->addItem(PengaturanToko::teksBoleh(izin));
        c->addItem(PengaturanToko::teksTidakBoleh(izin));
        // Filling the box in code does not emit activated, which comes from a choice by the user;
        // neither this line nor MenampilkanRubahTanggalHarga therefore starts a save.
        c->setEditText(PengaturanToko::teksBoleh(izin));
        // A pick from the list saves all six; typing alone saves nothing.
        connect(c, &QComboBox::activated, this, [this] { MenyimpanRubahTanggalHarga(); });
        txtRubahTanggalHarga[i] = c;
    }
    // The purchase-price permission lies below its group's edge and is never shown.
    txtRubahTanggalHarga[1]->hide();

    TxtPembulatanPenjualan = m_ui.get<QLineEdit>("TxtPembulatanPenjualan");
    TxtPembulatanPenjualan->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    CmdPembulatanpenjualan = m_ui.get<QPushButton>("CmdPembulatanpenjualan");

    m_ui.get<QLabel>("Label16")->setWordWrap(true);
    TxtCashDrawerKode = m_ui.get<QComboBox>("TxtCashDrawerKode");
    TxtCashDrawerKode->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    for (const char *kode : kKodeLaci)
        TxtCashDrawerKode->addItem(QString::fromLatin1(kode));
    // This default stands until Form_Activate replaces it with the value to show; the same goes
    // for the port below.
    TxtCashDrawerKode->setEditText(QLatin1String(CahDrawer::KodeBawaan));
    TxtCashDrawerPort = m_ui.get<QComboBox>("TxtCashDrawerPort");
    TxtCashDrawerPort->addItem(QStringLiteral("NO"));
    // Adds LPT1 to LPT25 and then COM1 to COM25, which makes 51 entries together with "NO".
    for (const char *jenis : {"LPT", "COM"})
        for (int n = 1; n <= 25; ++n)
            TxtCashDrawerPort->addItem(QLatin1String(jenis) + QString::number(n));
    TxtCashDrawerPort->setEditText(QLatin1String(CahDrawer::PortBawaan));
    CmdCasDrawerTes = m_ui.get<QPushButton>("CmdCasDrawerTes");
    CmdCashDrawer = m_ui.get<QPushButton>("CmdCashDrawer");

    CmdLokasiDatabase = m_ui.get<QPushButton>("CmdLokasiDatabase");
    CmdDatabaseHapus = m_ui.get<QPushButton>("CmdDatabaseHapus");
    TxtLokasiDatabase = m_ui.get<QLabel>("TxtLokasiDatabase");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    connect(CmdHeader, &QPushButton::clicked, this, &FrmPengaturan::CmdHeader_Click);
    connect(CmdPembulatanpenjualan, &QPushButton::clicked, this, &FrmPengaturan::CmdPembulatanpenjualan_Click);
    connect(CmdCasDrawerTes, &QPushButton::clicked, this, &FrmPengaturan::CmdCasDrawerTes_Click);
    connect(CmdCashDrawer, &QPushButton::clicked, this, &FrmPengaturan::CmdCashDrawer_Click);
    connect(CmdLokasiDatabase, &QPushButton::clicked, this, &FrmPengaturan::CmdLokasiDatabase_Click);
    connect(CmdDatabaseHapus, &QPushButton::clicked, this, &FrmPengaturan::CmdDatabaseHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPengaturan::CmdKeluar_Click);
}

void FrmPengaturan::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    // Read after terapkan, so that the groups take the window colour in force once the theme has
    // been applied.
    const QColor latar = palette().color(QPalette::Window);
    for (const char *grup : {"Frame1", "jcFrames1", "jcFrames2", "FramePembulatanPenjualan", "Frame4", "Frame8",
                             "Frame9", "Frame11"})
        Tampilan::warnai(m_ui.widget(grup), latar);

    try {
        ModKoneksi::BukaKoneksi();
    } catch (const std::exception &e) {
        Catatan::gagal("FrmPengaturan", e);
        // The reads below then find nothing and leave the boxes as they are.
    }
    // Stands outside the try block below because it handles its own database error; an unreadable
    // operator list does not keep the other settings from being loaded.
    IsiLV1();
    // The three reads share one handler, so the first that fails skips those after it. If the
    // permissions cannot be read, the header and footer lines are already filled and the rounding
    // is not tried.
    try {
        MenampilkanHeaderFooter();
        MenampilkanRubahTanggalHarga();
        MenampilkanPembulatanPenjualan();
    } catch (const db::DbError &e) {
        // The boxes keep what they show; saving then writes what the operator sees.
        PesanGagal::tampilkan(this, "settings window load", QStringLiteral("Pengaturan toko gagal dibaca."), e,
                              platform::Icon::Warning);
    }

    // Inside the main window this form is the content of an MDI subwindow, so its activation is
    // learned from the area. Passing this form as the context ends the connection when the form is
    // destroyed.
    if (FrmUtama *utama = FrmUtama::Get()) {
        if (QMdiArea *area = utama->area())
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
                // The signal carries a null pointer when no subwindow is active any more, and it
                // also reports the activation of other windows; both are filtered out here.
                if (sub && sub->widget() == this)
                    Form_Activate();
            });
    }
}

// Qt sends WindowActivate to child widgets of an activated window too. The isWindow() test keeps
// the embedded form out of this path, which leaves that case to the connection made in FormLoad.
// The event goes on to QWidget either way, so the normal handling is kept.
bool FrmPengaturan::event(QEvent *e)
{
    // Shown on its own (no main window): its own activation.
    if (e->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(e);
}

// Replaces what the two drawer boxes show with the values LaciKas reports, so text typed there and
// not saved does not outlast an activation.
void FrmPengaturan::Form_Activate()
{
    TxtCashDrawerPort->setEditText(PengaturanToko::LaciKas::portTampil());
    TxtCashDrawerKode->setEditText(PengaturanToko::LaciKas::kodeTampil());
    TxtLokasiDatabase->setText(ModVariableGlobal::LokasiDatabase);
    // The label starts with no size in the table; without this it would not follow the length of
    // the path just set.
    TxtLokasiDatabase->adjustSize();
}

// Stretches the operator group and its list with the window and keeps CmdKeluar at the lower
// right. In the table's units, a window 15000 wide gives a group of 14400, a list of 14000 and a
// button from 13400 to 14495.
void FrmPengaturan::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    QWidget *frame1 = m_ui.widget("Frame1");
    frame1->resize(width() - platform::px(600), frame1->height());
    // Uses the group's new width, so the group has to be resized first.
    LV1->resize(frame1->width() - platform::px(400), LV1->height());
    CmdKeluar->move(width() - platform::px(1600), height() - platform::px(1000));
}

// Rebuilds the whole list, which also returns the selection to the first row. It runs on load,
// after FrmOperator reports a save and after a delete; when the read fails the list stays empty.
void FrmPengaturan::IsiLV1()
{
    LV1->clear();
    QList<DataOperator::Baris> daftar;
    try {
        daftar = DataOperator::semua();
    } catch (const db::DbError &e) {
        // Unknown operators are not "no operator": the list says it could not be read.
        PesanGagal::tampilkan(this, "operator list", PesanOperatorTakTerbaca, e, platform::Icon::Warning);
        return;
    }
    int nomor = 0;
    for (const DataOperator::Baris &b : daftar) {
        // The password is never shown, only a mark in its place.
        QStringList sel{QString::number(++nomor), b.nama, QStringLiteral("   ?   "), b.telepon, QString()};
        // Five entries are present already, so value(0) lands in column 5, which has no width, and
        // value(1) in column 6 is the first right to be seen. The loop stops at KolomLV1, whatever
        // further rights the operator has.
        for (int i = 0; sel.size() < KolomLV1; ++i)
            sel << b.hak.value(i);
        // Constructing the item with the tree as parent appends it and gives it to the tree, which
        // deletes it on clear(); there is nothing to free here.
        new QTreeWidgetItem(LV1, sel);
    }
    // The commands act on the first operator until another row is chosen.
    if (LV1->topLevelItemCount() > 0)
        LV1->setCurrentItem(LV1->topLevelItem(0));
}

// Reads column 1, the name exactly as IsiLV1 stored it. Editing and deleting use it as the key, so
// that column must not be decorated or shortened. Without a current row the result is empty.
QString FrmPengaturan::namaTerpilih() const
{
    const QTreeWidgetItem *item = LV1->currentItem();
    return item ? item->text(1) : QString();
}

void FrmPengaturan::TambahUserBaru()
{
    if (!berhak())
        return;
    // Opened afresh for every operator: empty boxes, nothing ticked.
    FrmOperator::Unload();
    FrmOperator *w = FrmOperator::Load();
    // Connected before the window is shown, so that its first save already refreshes the list.
    // UniqueConnection keeps a repeated connect to the same instance from reloading the list twice
    // per save.
    connect(w, &FrmOperator::tersimpan, this, &FrmPengaturan::IsiLV1, Qt::UniqueConnection);
    w->tampilkanModeBaru();
    platform::showOwned(w, FrmUtama::Get());
}

// Reached from the button and from a double click. Without a row to edit it does nothing, where
// HapusItemTerpilih shows a message.
void FrmPengaturan::CmdEdit_Click()
{
    if (LV1->topLevelItemCount() == 0 || !LV1->currentItem())
        return;
    EditingUserYangAda();
}

// The operator is read before the open FrmOperator window is unloaded, so a failed read leaves
// that window and its contents alone.
void FrmPengaturan::EditingUserYangAda()
{
    if (!berhak())
        return;
    // The listed name is the key of the load and of the save.
    const QString kunci = namaTerpilih();
    DataOperator::Termuat termuat;
    try {
        termuat = DataOperator::muat(kunci);
    } catch (const db::DbError &e) {
        // An edit window of boxes never filled would save every right refused.
        PesanGagal::tampilkan(this, "operator edit", PesanOperatorTakTerbaca, e, platform::Icon::Warning);
        return;
    }
    FrmOperator::Unload();
    FrmOperator *w = FrmOperator::Load();
    connect(w, &FrmOperator::tersimpan, this, &FrmPengaturan::IsiLV1, Qt::UniqueConnection);
    w->tampilkanModeEdit(kunci, termuat);
    platform::showOwned(w, FrmUtama::Get());
}

// Deletes in two steps: periksaHapus finds out whether the operator may go, and only then is the
// question asked and hapus called. Answering anything but Yes leaves at once without reloading, as
// nothing has changed.
void FrmPengaturan::HapusItemTerpilih()
{
    using DataOperator::Hasil;
    if (!berhak())
        return;
    const QString eksekusiGagal = QStringLiteral("Eksekusi tidak dapat dijalankan..");
    if (!LV1->currentItem()) {
        platform::plain(this, eksekusiGagal);
        IsiLV1();
        return;
    }
    const QString nama = namaTerpilih();
    try {
        Hasil hasil = DataOperator::periksaHapus(nama);
        if (hasil == Hasil::Berhasil) {
            if (platform::ask(this, QStringLiteral("Yakin hapus:    ") + nama + QStringLiteral("   ??"), QString(),
                              platform::Icon::None)
                != platform::Answer::Yes)
                return;
            // The delete's own outcome replaces that of the check, so a refusal that arises while
            // the question is open still reaches the switch below.
            hasil = DataOperator::hapus(nama);
        }
        switch (hasil) {
        case Hasil::Berhasil:
            // No success message: the reloaded list without the operator is the answer.
            break;
        case Hasil::PengaturanTerakhir:
            platform::warning(this, QStringLiteral("Operator terakhir dengan hak Pengaturan tidak dapat dihapus   "));
            break;
        default:
            platform::plain(this, eksekusiGagal);
            break;
        }
    } catch (const Hak::Ditolak &e) {
        Catatan::gagal("operator delete", e);
        platform::warning(this, PesanTidakBerhak);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "operator delete", eksekusiGagal, e, platform::Icon::None);
    }
    // Whatever the outcome, the list shows the table as it is now.
    IsiLV1();
}

// Without a stored row the eight boxes stay as they are instead of being emptied.
void FrmPengaturan::MenampilkanHeaderFooter()
{
    const std::optional<PengaturanToko::HeaderFooter> hf = PengaturanToko::headerFooterTersimpan();
    if (!hf)
        return;
    for (int i = 0; i < 4; ++i) {
        TxtHeader[i]->setText(hf->header[i]);
        TxtFooter[i]->setText(hf->footer[i]);
    }
}

void FrmPengaturan::MenampilkanRubahTanggalHarga()
{
    // The readers of the till and the purchase entry take the same text for a missing row or
    // value: what is shown here is what they allow.
    const std::optional<QVariantList> b = PengaturanToko::baris(PengaturanToko::JenisRubahTanggalHarga);
    for (int i = 0; i < 6; ++i)
        txtRubahTanggalHarga[i]->setEditText(PengaturanToko::teksTampil(Izin(i + 1), b));
}

void FrmPengaturan::MenampilkanPembulatanPenjualan()
{
    const std::optional<QVariantList> b = PengaturanToko::baris(PengaturanToko::JenisPembulatanPenjualan);
    // A missing row and a null value are treated alike and leave the box untouched.
    if (!b || b->at(0).isNull())
        return;
    TxtPembulatanPenjualan->setText(Angka::polos(b->at(0)));
}

// Takes the refusal text along with the right to check, so callers simply leave on false and show
// nothing of their own.
bool FrmPengaturan::berhak()
{
    return PesanGagal::berhak(this, Hak::Pengaturan, PesanTidakBerhak);
}

void FrmPengaturan::MenyimpanHeaderFooter()
{
    if (!berhak())
        return;
    // The lambda below refers to these local arrays; that holds because jalankanSimpan calls it
    // before returning. Empty boxes are passed on as empty lines.
    std::array<QString, 4> header, footer;
    for (int i = 0; i < 4; ++i) {
        header[i] = TxtHeader[i]->text();
        footer[i] = TxtFooter[i]->text();
    }
    jalankanSimpan(this, [&] { PengaturanToko::simpanHeaderFooter(header, footer); },
                   QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    "));
}

// All six texts are saved together, whichever box was changed. There is no early return on a
// refusal, so the focus moves to CmdKeluar in that case as well.
void FrmPengaturan::MenyimpanRubahTanggalHarga()
{
    if (berhak()) {
        std::array<QString, 6> teks;
        // The order matters: position i belongs to Izin(i + 1), just as when the boxes are filled.
        for (int i = 0; i < 6; ++i)
            teks[i] = txtRubahTanggalHarga[i]->currentText();
        jalankanSimpan(this, [&] { PengaturanToko::simpanRubahTanggalHarga(teks); },
                       QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     "));
    }
    CmdKeluar->setFocus();
}

void FrmPengaturan::MenyimpanPembulatanPenjualan()
{
    if (berhak()) {
        // The number is handed over as typed; if the save refuses it with PengaturanToko::Ditolak,
        // jalankanSimpan shows the reason that comes with it.
        const QString teks = TxtPembulatanPenjualan->text();
        jalankanSimpan(this, [&] { PengaturanToko::simpanPembulatanPenjualan(teks); },
                       QStringLiteral("Pengaturan PembualatanPenjualan berhasil disimpan     "));
    }
    CmdKeluar->setFocus();
}

// The second step runs after a refused or failed save too; it then just reads the lines again as
// they are stored.
void FrmPengaturan::CmdHeader_Click()
{
    MenyimpanHeaderFooter();
    // The lines held for the whole run follow the row.
    Langkah::jalankan([] { BbFungsi::BacaHeaderFooter(); }, "header lines after saving");
}

void FrmPengaturan::CmdPembulatanpenjualan_Click()
{
    MenyimpanPembulatanPenjualan();
}

void FrmPengaturan::CmdCasDrawerTes_Click()
{
    if (platform::ask(this, TanyaTes, QStringLiteral("KONFIRMASI PORT"), platform::Icon::Question) != platform::Answer::Yes)
        return;
    // Lets waiting events run first, among them the repaint after the closed question, because the
    // send can block the window for a while, as the question warns.
    QCoreApplication::processEvents();
    // The boxes as they stand, not the stored values: the point is to try before saving.
    const CahDrawer::Hasil hasil =
        CahDrawer::KirimKodeCashDrawer(TxtCashDrawerPort->currentText(), TxtCashDrawerKode->currentText());
    if (hasil.ok)
        platform::info(this, QStringLiteral("Tes telah dilaksanan"));
    else
        platform::warning(this, QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain"));
}

void FrmPengaturan::CmdCashDrawer_Click()
{
    if (!berhak())
        return;
    if (platform::ask(this, TanyaSimpanLaci, QStringLiteral("KONFIRMASI SIMPAN"), platform::Icon::Question)
        != platform::Answer::Yes)
        return;
    // This save reports failure through its return value and not by an exception, so it does not
    // go through jalankanSimpan.
    if (!PengaturanToko::LaciKas::simpan(TxtCashDrawerPort->currentText(), TxtCashDrawerKode->currentText())) {
        platform::warning(this, QStringLiteral("Pengaturan CashDrawer gagal disimpan."));
        return;
    }
    platform::info(this, QStringLiteral("Pengaturan CashDrawer berhasil disimpan    "));
}

void FrmPengaturan::CmdLokasiDatabase_Click()
{
    if (!berhak())
        return;
    // Asked before anything is opened, since going on costs the operator the main window and the
    // login in use.
    if (platform::ask(this, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "),
                      QStringLiteral("Konfirmasi"), platform::Icon::Question)
        != platform::Answer::Yes)
        return;
    // Its load closes the main window, and with it this window.
    FrmLokasiDatabase::Show();
}

// Nothing is deleted here: two answers of Yes in a row only open FrmPengaturanDBHapus.
void FrmPengaturan::CmdDatabaseHapus_Click()
{
    if (platform::ask(this, QStringLiteral("Masuk ke hapus data ? Untuk melanjutkan klik Yes !   "),
                      QStringLiteral("Peringatan"), platform::Icon::Warning, true)
        != platform::Answer::Yes)
        return;
    if (platform::ask(this, QStringLiteral("Klik YES untuk melanjutkan masuk ke hapus database, klik NO untuk membatalkan "),
                      QString(), platform::Icon::None, true)
        != platform::Answer::Yes)
        return;
    platform::showOwned(FrmPengaturanDBHapus::Load(), FrmUtama::Get());
}

void FrmPengaturan::CmdKeluar_Click()
{
    // The home page gets the focus while this window still exists; Unload() comes last because the
    // form should not be used after it.
    FrmUtama::FokusBeranda();
    Unload();
}
