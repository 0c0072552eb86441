#include "JendelaImport.h"


#include "kit/PesanEkspor.h"
#include "common/Catatan.h"
#include "common/Langkah.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/PekerjaLatar.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Spreadsheet.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::Kind;

namespace {

const QColor Biru(0, 0, 255);

using PolaJendela::warnaTeks;

const char *const Tombol[] = {"CmdTemplate", "CmdCari", "CmdProses", "CmdKeluar", "CmdBatal"};

} // namespace

JendelaImport::JendelaImport(DefinisiImport::Sasaran sasaran, Tata tata)
    : m_definisi(DefinisiImport::definisi(sasaran)), m_tata(tata), m_ui(this)
{
    setWindowTitle(QString());
    resize(platform::twipsSize(15240, 4090));
    const bool mb = tata == Tata::MasterBarang;
    m_ui.build({
        {"TxtJudul", Kind::Label, mb ? QStringLiteral("Caption") : QStringLiteral("IMPORT "), mb ? 8640 : 120,
         mb ? 240 : 0, 0, 0},
        {"Label4", Kind::Label, QStringLiteral("PROSES IMPORT DATA EXCEL:"), 8640, 840, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("1. Buat dan simpanlah template file Excel untuk di copy paste data anda"),
         8640, 1080, 0, 0},
        {"Label7", Kind::Label, QStringLiteral("2. Buka file excel anda yang sudah ada data yang akan diimport"), 8640,
         1320, 0, 0},
        {"Label8", Kind::Label, QStringLiteral("3. Pilih Sheet yang berisi data anda"), 8640, 1560, 0, 0},
        {"Label9", Kind::Label, QStringLiteral("4. Pastikan semua data berada pada field atau urutan yang benar"), 8640,
         1800, 0, 0},
        {"Label10", Kind::Label, QStringLiteral("5. Klik Proses untuk memulai Import data."), 8640, 2040, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("1"), mb ? 240 : 6360, mb ? 195 : 915, 285, 615},
        {"CmdTemplate", Kind::Button, QStringLiteral("Buat Tempate"), mb ? 720 : 6720, mb ? 360 : 1080, 1575, 375},
        {"Label1", Kind::Label, QStringLiteral("2"), 240, 960, 285, 615},
        {"Frame1", Kind::Panel, QString(), 720, 960, 5205, 615},
        {"txtExcelFile", Kind::TextBox, QString(), 120, 120, 2715, 405, "Frame1"},
        {"CmdCari", Kind::Button, QStringLiteral("Cari File Excel (*.xls)"), 2880, 120, 2175, 375, "Frame1"},
        {"cmdNext", Kind::Button, QStringLiteral("Next >"), 4200, 1560, 645, 345},
        {"Label2", Kind::Label, QStringLiteral("3"), 240, 1560, 285, 615},
        {"cmbSheets", Kind::ComboList, QString(), 720, 1680, 5235, 480},
        {"Label3", Kind::Label, QStringLiteral("4"), 240, 2280, 285, 615},
        {"Txt4", Kind::Label, QStringLiteral("5"), 240, 2880, 285, 615},
        {"CmdProses", Kind::Button, QStringLiteral("------ PROSES --->>"), 720, 3000, 2415, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6000, 3360, 1095, 375},
        // The caption of a child window is not seen inside the main window: the row being
        // written is shown here as well while an import runs.
        {"LblKemajuan", Kind::Label, QString(), mb ? 6480 : 3240, 3045, 0, 0},
        // While a file is read: beside "Membaca file ..." in the label above.
        {"CmdBatal", Kind::Button, QStringLiteral("Batal"), mb ? 8160 : 4920, 3000, 1095, 375},
    });
    if (mb) {
        m_ui.build({
            {"Line1", Kind::Line, QString(), 8640, 240, 2880, 15},
            {"Line2", Kind::Line, QString(), 8640, 600, 2880, 15},
            {"TxtMode", Kind::ComboBox, QStringLiteral("normal"), 3720, 3000, 2655, 315},
        });
        for (const char *n : {"Line1", "Line2"}) {
            QWidget *garis = m_ui.widget(n);
            garis->setStyleSheet(QStringLiteral("background: rgb(255,0,0); border: none;"));
            garis->setFixedHeight(1);
        }
        auto *mode = m_ui.get<QComboBox>("TxtMode");
        m_mode = mode;
        mode->addItems({QStringLiteral("NORMAL"), QStringLiteral("UPDATE COLOM 1 BASED"), QStringLiteral("UPDATE COLOM 2 BASED")});
        mode->setEditText(QStringLiteral("normal"));
    }

    QFont judul = platform::font(QStringLiteral("Arial Black"), mb ? 14.5 : 26.5);
    judul.setWeight(QFont::Black);
    auto *txtJudul = m_ui.get<QLabel>("TxtJudul");
    txtJudul->setFont(judul);
    warnaTeks(txtJudul, mb ? QColor(192, 0, 0) : QColor(0, 0, 192));
    txtJudul->adjustSize();
    for (const char *n : {"Label4", "Label6", "Label7", "Label8", "Label9", "Label10"}) {
        QWidget *l = m_ui.widget(n);
        l->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
        warnaTeks(l, Biru);
        l->adjustSize();
    }
    QFont lencana = platform::font(QStringLiteral("Arial Black"), 22);
    lencana.setWeight(QFont::Black);
    for (const char *n : {"Label5", "Label1", "Label2", "Label3", "Txt4"}) {
        QWidget *l = m_ui.widget(n);
        l->setFont(lencana);
        warnaTeks(l, Biru);
    }
    m_ui.widget("cmdNext")->hide();
    m_ui.widget("LblKemajuan")->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    warnaTeks(m_ui.widget("LblKemajuan"), Biru);
    m_ui.widget("LblKemajuan")->hide();
    m_ui.widget("CmdBatal")->hide();
    // The wait cursor is the window's; the two buttons that answer meanwhile keep the arrow.
    m_ui.widget("CmdBatal")->setCursor(Qt::ArrowCursor);
    m_ui.widget("CmdKeluar")->setCursor(Qt::ArrowCursor);
    m_ui.widget("cmbSheets")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13));
    for (const char *n : Tombol)
        TombolCandy::terapkanBiru(m_ui.get<QPushButton>(n));

    m_lv1 = new platform::StripedList(this);
    m_lv1->setObjectName(QStringLiteral("LV1"));
    m_lv1->setGeometry(platform::twipsRect(720, 2325, 10095, 330));
    m_lv1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    m_lv1->setColumns({{QStringLiteral("NO"), 0}});
    // The preview is a plain list: it has no bands.
    m_lv1->setBands(platform::StripedList::Bands::None);

    // The focus order of the design: the sheet list first.
    QList<QWidget *> urutan = {m_ui.widget("cmbSheets"), m_lv1,
                               m_ui.widget("txtExcelFile"), m_ui.widget("CmdCari"),
                               m_ui.widget("CmdKeluar"), m_ui.widget("CmdProses"),
                               m_ui.widget("CmdTemplate")};
    if (mb)
        urutan << m_mode;
    for (int i = 1; i < urutan.size(); ++i)
        setTabOrder(urutan.at(i - 1), urutan.at(i));

    m_pekerja = new db::PekerjaLatar(QStringLiteral("Import"), this);
    connect(m_pekerja, &db::PekerjaLatar::selesai, this, &JendelaImport::importBerakhir);
    m_kemajuan = new QTimer(this);
    m_kemajuan->setInterval(100);
    connect(m_kemajuan, &QTimer::timeout, this, &JendelaImport::tampilkanKemajuan);

    connect(m_ui.get<QPushButton>("CmdTemplate"), &QPushButton::clicked, this, &JendelaImport::CmdTemplate_Click);
    connect(m_ui.get<QPushButton>("CmdCari"), &QPushButton::clicked, this, &JendelaImport::CmdCari_Click);
    connect(m_ui.get<QPushButton>("cmdNext"), &QPushButton::clicked, this, &JendelaImport::cmdNext_Click);
    connect(m_ui.get<QPushButton>("CmdProses"), &QPushButton::clicked, this, &JendelaImport::IMPORT);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &JendelaImport::CmdKeluar_Click);
    connect(m_ui.get<QPushButton>("CmdBatal"), &QPushButton::clicked, this, &JendelaImport::CmdBatal_Click);
    // A pick from the list, by the mouse or the keys, fills the preview.
    connect(cmbSheets(), &QComboBox::activated, this, [this] { ShowExcelFields(); });
}

JendelaImport::~JendelaImport() = default;

QLineEdit *JendelaImport::txtExcelFile() const
{
    return m_ui.get<QLineEdit>("txtExcelFile");
}

QComboBox *JendelaImport::cmbSheets() const
{
    return m_ui.get<QComboBox>("cmbSheets");
}

QComboBox *JendelaImport::TxtMode() const
{
    return m_mode;
}

void JendelaImport::FormLoad()
{
    auto *txtJudul = m_ui.get<QLabel>("TxtJudul");
    txtJudul->setText(m_definisi.judul.toUpper());
    txtJudul->adjustSize();
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    if (m_tata == Tata::Wizard) {
        Tampilan::warnai(m_ui.widget("Frame1"), QColor(200, 226, 255));
    } else {
        // The item list's window: its buttons at rest in the shared button colour.
        const QColor warna = platform::colorFromNumber(ModVariableGlobal::strWarnaTombol.toLongLong());
        for (const char *n : Tombol)
            TombolCandy::terapkan(m_ui.get<QPushButton>(n), warna, QColor(144, 192, 255), QColor(80, 153, 233));
    }
    // The import reports a connection it cannot use when it runs.
    Langkah::jalankan([] { ModKoneksi::BukaKoneksi(); });
    Header();
}

void JendelaImport::Header()
{
    QList<platform::ListColumn> kolom = {{QStringLiteral("NO"), 0}};
    for (const DefinisiImport::Kolom &k : m_definisi.kolom)
        kolom << platform::ListColumn{k.judul, k.lebarTwips > 0 ? k.lebarTwips : 1500};
    m_lv1->setColumns(kolom);
    // The first column holds the row number and is never seen.
    m_lv1->setColumnHidden(0, true);
}

void JendelaImport::CmdTemplate_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::Workbook book;
    DefinisiImport::isiTemplate(book, m_definisi);
    const platform::SpreadsheetResult hasil =
        platform::handOver(book, QStringLiteral("Template") + m_definisi.tabel);
    QGuiApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, "import template", hasil, QStringLiteral("Template gagal dibuat.   "));
}

void JendelaImport::CmdCari_Click()
{
    platform::FileDialogRequest permintaan;
    permintaan.kind = platform::FileDialogRequest::Open;
    permintaan.filter = platform::qtFilter(QStringLiteral("Excel file|*.xls;*.xlsx"));
    const platform::FileDialogResult pilihan = platform::runFileDialog(permintaan, this);
    if (pilihan.accepted) {
        m_berkasDialog = pilihan.fileName;
    } else if (m_tata == Tata::Wizard) {
        // The wizards end the step on a cancel, with nothing changed.
        return;
    }
    // The item list's window takes the dialog's file name in either case: after a cancel the
    // file chosen last time, or nothing.
    txtExcelFile()->setText(m_berkasDialog);
    cmdNext_Click();
    // A file being read lists its sheets when it has been read.
    if (!m_buku.sedangBaca())
        ShowExcelSheets();
}

void JendelaImport::cmdNext_Click()
{
    const QString path = txtExcelFile()->text();
    if (path.trimmed().isEmpty()) {
        platform::show(this, {QStringLiteral("Please specify Excel source file"), QStringLiteral("Error occured"),
                              platform::Buttons::Ok, platform::Icon::None});
        m_buku.tutup();
        return;
    }
    // The earlier file is let go at once.
    cmbSheets()->clear();
    const int mulai = m_buku.mulaiBaca(path, [this](int hasil) { bacaanSelesai(hasil); });
    if (mulai != 0) {
        bacaanSelesai(mulai);
        return;
    }
    aturMembaca(true);
}

void JendelaImport::bacaanSelesai(int hasil)
{
    aturMembaca(false);
    if (hasil != 0) {
        // Nothing of an earlier file stays to be imported in its place.
        m_lv1->clear();
        // A reading the operator stopped is not told back.
        if (hasil != ImportXLS::Dibatalkan) {
            Catatan::gagal("import: the workbook could not be opened", QString::number(hasil));
            // Over this window: the operator may be in another one by the time the reader ends.
            platform::warning(this, ImportXLS::pesan(hasil));
        }
    }
    ShowExcelSheets();
}

bool JendelaImport::sedangBaca() const
{
    return m_buku.sedangBaca();
}

void JendelaImport::tungguBaca()
{
    m_buku.tungguBaca();
}

void JendelaImport::CmdBatal_Click()
{
    m_buku.batalBaca();
}

void JendelaImport::aturMembaca(bool membaca)
{
    if (membaca)
        m_fokusSebelumBaca = focusWidget();
    for (const char *n : {"CmdTemplate", "CmdCari", "CmdProses", "cmbSheets", "txtExcelFile"})
        m_ui.widget(n)->setEnabled(!membaca);
    if (m_mode)
        m_mode->setEnabled(!membaca);
    m_lv1->setEnabled(!membaca);
    auto *label = m_ui.get<QLabel>("LblKemajuan");
    if (membaca) {
        setCursor(Qt::WaitCursor);
        label->setText(QStringLiteral("Membaca file ..."));
        label->adjustSize();
        label->show();
        m_ui.widget("CmdBatal")->show();
    } else {
        unsetCursor();
        label->hide();
        m_ui.widget("CmdBatal")->hide();
        // The sheet list keeps the keys after its sheet is read (an arrow picks the next one),
        // not the "Keluar" the focus moved on to while it was disabled.
        if (m_fokusSebelumBaca && m_fokusSebelumBaca->isEnabled() && m_fokusSebelumBaca->isVisible())
            m_fokusSebelumBaca->setFocus();
        m_fokusSebelumBaca.clear();
    }
}

void JendelaImport::ShowExcelSheets()
{
    QComboBox *lembar = cmbSheets();
    // Each file chosen lists only its own sheets.
    lembar->clear();
    if (!m_buku.terbuka())
        return;
    setCursor(Qt::WaitCursor);
    if (m_tata == Tata::MasterBarang)
        setWindowTitle(QStringLiteral("Loading . . . . . . . . . . . ."));
    // A sheet is chosen by its place in the list: of a name longer than a line shows, what a
    // line shows.
    for (const QString &nama : m_buku.daftarLembar())
        lembar->addItem(platform::shownText(nama));
    lembar->setCurrentIndex(-1);
    unsetCursor();
    if (m_tata == Tata::MasterBarang)
        setWindowTitle(QString());
}

void JendelaImport::ShowExcelFields()
{
    // The earlier preview goes first: it is not held beside the new one.
    m_lv1->clear();
    const DefinisiImport::Definisi *definisi = &m_definisi;
    const int mulai = m_buku.mulaiLembar(
        cmbSheets()->currentIndex(),
        [definisi](const ImportXLS::Lembar &lembar, const std::atomic<bool> &batal) {
            return DefinisiImport::pratinjau(lembar, *definisi, &batal);
        },
        [this](int galat, std::optional<platform::ListRows> baris) { pratinjauSelesai(galat, std::move(baris)); });
    if (mulai != 0) {
        pratinjauSelesai(mulai, std::nullopt);
        return;
    }
    // The sheet's table and preview are made while the window goes on, as the file was read.
    aturMembaca(true);
}

void JendelaImport::pratinjauSelesai(int galat, std::optional<platform::ListRows> baris)
{
    aturMembaca(false);
    if (!baris) {
        // A sheet too large is told; one that cannot be read, or stopped, leaves the preview empty.
        if (galat == ImportXLS::TerlaluBesar)
            platform::warning(this, ImportXLS::pesanTerlaluBesar());
        return;
    }
    m_lv1->setStoredRows(std::move(*baris));
}

void JendelaImport::IMPORT()
{
    if (sedangImport())
        return;
    // The operator is told at once; the import reads the rights again itself.
    if (const std::optional<QString> tolak = ImportData::periksaHak(m_definisi.sasaran)) {
        platform::warning(this, *tolak);
        return;
    }
    if (platform::ask(this, QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  "),
                      QStringLiteral("Konfirmasi"), platform::Icon::Question, true)
        != platform::Answer::Yes)
        return;
    // The rows as the preview keeps them (the list has no filler rows), after the hidden row
    // number.
    m_barisImport = m_lv1->storedRows();
    ImportData::Permintaan permintaan;
    permintaan.sasaran = m_definisi.sasaran;
    permintaan.baris = m_barisImport;
    permintaan.kolomPertama = 1;
    if (TxtMode())
        permintaan.mode = ImportData::modeDari(TxtMode()->currentText());
    permintaan.hariIni = Tanggal::sekarang().date();
    aturSibuk(true);
    m_hasil = ImportData::Hasil();
    m_barisSelesai.store(0);
    const bool mulai = m_pekerja->mulai(
        ModVariableGlobal::LokasiDatabase,
        [this, permintaan](const QSqlDatabase &database) {
            m_hasil = ImportData::jalankan(database, permintaan, &m_barisSelesai);
        },
        [this](const QString &alasan) {
            m_hasil.berhenti = true;
            m_hasil.alasan = alasan;
            m_hasil.keterangan = QStringLiteral("Database tidak bisa dibuka.");
        });
    if (!mulai) {
        aturSibuk(false);
        return;
    }
    m_kemajuan->start();
}

bool JendelaImport::sedangImport() const
{
    return m_pekerja->berjalan() || m_kemajuan->isActive();
}

void JendelaImport::tungguImport()
{
    m_pekerja->tunggu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QString JendelaImport::judulKemajuan(int baris) const
{
    if (baris < 1 || baris > m_barisImport.size())
        return QString();
    // A caption is one line: no more of a long cell is made than a line shows.
    auto sel = [this, baris](int k) { return platform::shownText(m_barisImport.utf8(baris - 1, k)); };
    if (m_definisi.sasaran == DefinisiImport::Sasaran::MasterBarang)
        return QString::number(baris) + QStringLiteral("   ") + sel(1) + QStringLiteral("    ") + sel(2);
    return QString::number(baris) + QStringLiteral("  ") + sel(1);
}

void JendelaImport::tampilkanKemajuan()
{
    const int baris = m_barisSelesai.load();
    if (baris <= 0)
        return;
    setWindowTitle(judulKemajuan(baris));
    auto *label = m_ui.get<QLabel>("LblKemajuan");
    label->setText(QStringLiteral("Mengimport baris %1 dari %2").arg(baris).arg(m_barisImport.size()));
    label->adjustSize();
    label->show();
}

void JendelaImport::aturSibuk(bool sibuk)
{
    for (const char *n : {"CmdTemplate", "CmdCari", "CmdProses", "CmdKeluar", "cmbSheets", "txtExcelFile"})
        m_ui.widget(n)->setEnabled(!sibuk);
    if (m_mode)
        m_mode->setEnabled(!sibuk);
    m_lv1->setEnabled(!sibuk);
    if (sibuk) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
        m_ui.widget("LblKemajuan")->hide();
    }
}

void JendelaImport::importBerakhir()
{
    m_kemajuan->stop();
    const ImportData::Hasil hasil = m_hasil;
    // The back office's item import keeps the last row in its caption; the others end with an
    // empty caption, as they began.
    if (m_definisi.sasaran == DefinisiImport::Sasaran::Barang && !m_barisImport.isEmpty())
        setWindowTitle(judulKemajuan(int(m_barisImport.size())));
    else
        setWindowTitle(QString());
    aturSibuk(false);
    m_barisImport.clear();
    // The item search index is read again while the operator reads the message: after many
    // items its change record no longer covers them all.
    const bool barang = m_definisi.sasaran == DefinisiImport::Sasaran::Barang
                        || m_definisi.sasaran == DefinisiImport::Sasaran::MasterBarang;
    if (barang && hasil.disimpan + hasil.diubah > 0) {
        IndeksCariBarang::lupakan();
        IndeksCariBarang::siapkan();
    }
    platform::show(this, {ImportData::pesanAkhir(m_definisi.pesanSelesai, hasil), QStringLiteral("Status Import"),
                          platform::Buttons::Ok, platform::Icon::Information});
    Q_EMIT importSelesai();
}

void JendelaImport::CmdKeluar_Click()
{
    if (sedangImport())
        return;
    Utama::FokusBeranda();
    close();
}

void JendelaImport::closeEvent(QCloseEvent *event)
{
    // An import that runs is let finish: the window stays until its end message.
    if (sedangImport()) {
        event->ignore();
        return;
    }
    // A file being read is let go with the window.
    m_buku.batalBaca();
    event->accept();
}

void JendelaImport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height() * platform::TwipsPerPixel;
    const int w = width() * platform::TwipsPerPixel;
    // A size the window is too small for is skipped: the control keeps its previous one.
    if (h - 3500 > 0)
        m_lv1->resize(m_lv1->width(), platform::px(h - 3500));
    if (w - 1100 > 0)
        m_lv1->resize(platform::px(w - 1100), m_lv1->height());
    QWidget *keluar = m_ui.widget("CmdKeluar");
    keluar->move(platform::px(w - 1600), platform::px(h - 1000));
    for (const char *n : {"CmdProses", "CmdBatal"}) {
        QWidget *tombol = m_ui.widget(n);
        tombol->move(tombol->x(), platform::px(h - 1000));
    }
    QWidget *kemajuan = m_ui.widget("LblKemajuan");
    kemajuan->move(kemajuan->x(), platform::px(h - 1000 + 45));
    QWidget *lima = m_ui.widget("Txt4");
    lima->move(lima->x(), platform::px(h - 1100));
    if (m_mode)
        m_mode->move(m_mode->x(), keluar->y());
}
