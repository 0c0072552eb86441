#include "FrmBackOffice.h"

#include "kit/PesanEkspor.h"
#include "core/EksporTabel.h"

#include "common/Catatan.h"

#include "FrmMuka.h"
#include "FrmUtama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "import/FfImport1.h"
#include "import/FfImportDokter.h"
#include "import/FfImportEtiket.h"
#include "import/FfImportPelanggan.h"
#include "import/FfImportSales.h"
#include "import/FfImportSuplier.h"
#include "labels/FrmBarcode.h"
#include "labels/FrmBarcode2.h"
#include "masters/items/FrmKodeOtomatis.h"
#include "platform/BerkasKecil.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/ProgramFolder.h"
#include "platform/Spreadsheet.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <exception>

using platform::Kind;

namespace {

struct Link
{
    const char *nama;
    const char *teks;
    const char *grup;
    int top;
    int lebar;
    const char *tabel; // the exported table; null for an import link
};

// In the order of the window's design; A4 and A5 lie below the import group's lower edge.
const Link kLink[] = {
    {"A1", "Import Data Barang", "Frame1", 720, 3405, nullptr},
    {"A2", "Import Data Suplier", "Frame1", 1080, 3405, nullptr},
    {"A3", "Import Data Pelanggan", "Frame1", 1440, 3405, nullptr},
    {"A6", "Import Data Sales", "Frame1", 1800, 3405, nullptr},
    {"A4", "Import Data Dokter", "Frame1", 2160, 3405, nullptr},
    {"A5", "Import Data Etiket", "Frame1", 2520, 3405, nullptr},
    {"A12", "Eksport Data SUPLIER", "Frame2", 1080, 3405, "MASTERSUPLIER"},
    {"A13", "Eksport Data PELANGGAN", "Frame2", 1440, 3405, "MASTERPELANGGAN"},
    {"A16", "Eksport Data Pembelian Global", "Frame2", 1800, 3405, "PembelianGlobal"},
    {"A17", "Eksport Data Pembelian Detail", "Frame2", 2160, 3405, "PembelianDetail"},
    {"A18", "Eksport Data Penjualan Global", "Frame2", 2520, 3405, "PenjualanGlobal"},
    {"A19", "Eksport Data Penjualan Detail", "Frame2", 2880, 3405, "PenjualanDetail"},
    {"A15", "Eksport Data Kas", "Frame2", 3240, 3765, "Kas"},
    {"A14", "Eksport Data Hutang", "Frame2", 3600, 3405, "Hutang"},
    {"A20", "Eksport Data Piutang", "Frame2", 3960, 3405, "Piutang"},
};

const Link *cariLink(const QString &nama)
{
    for (const Link &l : kLink)
        if (nama == QLatin1String(l.nama))
            return &l;
    return nullptr;
}

using PolaJendela::warnaTeks;

// The title strip over each group: white over its left half, shading to pale blue.
QPixmap jalurJudul()
{
    QPixmap gambar(159, 25);
    QPainter p(&gambar);
    QLinearGradient g(0, 0, 159, 0);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1.0, QColor(208, 218, 247));
    p.fillRect(gambar.rect(), g);
    return gambar;
}

const QColor Biru(0, 0, 255);
const QColor Merah(255, 0, 0);

} // namespace

FrmBackOffice::FrmBackOffice() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmBackOffice"));
    setWindowTitle(QStringLiteral("Back Office"));
    setMouseTracking(true);

    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("BACK OFFICE"), 120, 0, 3945, 750},
        {"Frame1", Kind::Panel, QString(), 120, 720, 3360, 2175},
        {"Header0", Kind::Picture, QString(), 0, 0, 3360, 555, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("Import Data dari Excel"), 120, 120, 2970, 270, "Frame1"},
        {"Frame2", Kind::Panel, QString(), 3600, 720, 3360, 4335},
        {"Header1", Kind::Picture, QString(), 0, 0, 3360, 555, "Frame2"},
        {"Label16", Kind::Label, QStringLiteral("Eksport ke Excel"), 120, 120, 2160, 270, "Frame2"},
        {"CmdBarcode", Kind::Button, QStringLiteral("PEMBUATAN BARCODE (Many)"), 7080, 720, 3000, 405},
        {"CmdBarcode2", Kind::Button, QStringLiteral("PEMBUATAN BARCODE (One)"), 7080, 1320, 3000, 405},
        {"CmdKodeOtomatis", Kind::Button, QStringLiteral("Buat Kode Otomatis"), 7080, 1920, 3000, 405},
        {"CmdWallpaper", Kind::Button, QStringLiteral("Ubah &Walpaper"), 7080, 2520, 3000, 405},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 0, 0, 1095, 375},
    });

    QFont judul = platform::font(QStringLiteral("Arial Black"), 26.5);
    judul.setWeight(QFont::Black);
    auto *label7 = m_ui.get<QLabel>("Label7");
    label7->setFont(judul);
    warnaTeks(label7, QColor(0, 0, 192));
    const QPixmap strip = jalurJudul();
    for (const char *nama : {"Header0", "Header1"})
        m_ui.get<QLabel>(nama)->setPixmap(strip);
    for (const char *nama : {"Label2", "Label16"}) {
        auto *l = m_ui.get<QLabel>(nama);
        l->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
        warnaTeks(l, QColor(0, 0, 192));
    }
    // Pointer movement over a group or its title changes no link colour.
    for (const char *nama : {"Frame1", "Frame2"})
        m_ui.widget(nama)->setAttribute(Qt::WA_NoMousePropagation);

    for (const Link &l : kLink) {
        auto *label = qobject_cast<QLabel *>(
            m_ui.add({l.nama, Kind::Label, QString::fromLatin1(l.teks), 240, l.top, l.lebar, 375, l.grup}));
        label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        warnaTeks(label, Biru);
        // The import group is too short for its last two links: they are not seen, not even the
        // top row of their letters that the group's edge would leave.
        if (label->y() + label->fontMetrics().height() > label->parentWidget()->height())
            label->hide();
    }

    CmdBarcode = m_ui.get<QPushButton>("CmdBarcode");
    CmdBarcode2 = m_ui.get<QPushButton>("CmdBarcode2");
    CmdKodeOtomatis = m_ui.get<QPushButton>("CmdKodeOtomatis");
    CmdWallpaper = m_ui.get<QPushButton>("CmdWallpaper");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    for (QPushButton *b : {CmdBarcode, CmdBarcode2, CmdKodeOtomatis, CmdWallpaper, CmdKeluar}) {
        TombolCandy::terapkanBiru(b);
        b->setAttribute(Qt::WA_NoMousePropagation);
    }
    label7->setAttribute(Qt::WA_NoMousePropagation);

    connect(CmdBarcode, &QPushButton::clicked, this, &FrmBackOffice::CmdBarcode_Click);
    connect(CmdBarcode2, &QPushButton::clicked, this, &FrmBackOffice::CmdBarcode2_Click);
    connect(CmdKodeOtomatis, &QPushButton::clicked, this, &FrmBackOffice::CmdKodeOtomatis_Click);
    connect(CmdWallpaper, &QPushButton::clicked, this, &FrmBackOffice::FungsiRubahWallpaper);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmBackOffice::CmdKeluar_Click);
}

void FrmBackOffice::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    for (const char *nama : {"Frame1", "Frame2"})
        Tampilan::warnai(m_ui.widget(nama), QColor(216, 229, 248));
    try {
        ModKoneksi::BukaKoneksi();
    } catch (const std::exception &e) {
        Catatan::gagal("FrmBackOffice", e);
        // An export then says that its table cannot be read.
    }
}

QLabel *FrmBackOffice::link(const QString &nama) const
{
    return cariLink(nama) ? m_ui.get<QLabel>(cariLink(nama)->nama) : nullptr;
}

QString FrmBackOffice::tabelEksport(const QString &nama)
{
    const Link *l = cariLink(nama);
    return l && l->tabel ? QString::fromLatin1(l->tabel) : QString();
}

QStringList FrmBackOffice::namaLink()
{
    QStringList semua;
    for (const Link &l : kLink)
        semua << QString::fromLatin1(l.nama);
    return semua;
}

void FrmBackOffice::KlikLink(const QString &nama)
{
    if (nama == QLatin1String("A1"))
        FrmUtama::Fokus<FfImport1>();
    else if (nama == QLatin1String("A2"))
        FrmUtama::Fokus<FfImportSuplier>();
    else if (nama == QLatin1String("A3"))
        FrmUtama::Fokus<FfImportPelanggan>();
    else if (nama == QLatin1String("A6"))
        FrmUtama::Fokus<FfImportSales>();
    else if (nama == QLatin1String("A4"))
        FrmUtama::Fokus<FfImportDokter>();
    else if (nama == QLatin1String("A5"))
        FrmUtama::Fokus<FfImportEtiket>();
    else if (!tabelEksport(nama).isEmpty())
        Eksport(tabelEksport(nama));
}

void FrmBackOffice::Eksport(const QString &tabel)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        hasil = EksporTabel::ekspor(tabel);
    } catch (const Hak::Ditolak &e) {
        QGuiApplication::restoreOverrideCursor();
        platform::warning(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // A table that cannot be read is not exported as an empty one.
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan(this, "table export", QStringLiteral("Eksport data ") + tabel + QStringLiteral(" ke Excel gagal dilaksanakan."), e, platform::Icon::Warning);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, "table export", hasil,
                           QStringLiteral("Eksport data ") + tabel + QStringLiteral(" ke Excel gagal dilaksanakan."));
}

void FrmBackOffice::FungsiRubahWallpaper()
{
    // The picture is shared by everyone on this program folder: the back-office right decides.
    if (!Hak::Dimiliki(Hak::Backoffice)) {
        platform::warning(this, QStringLiteral("Anda tidak memiliki hak akses untuk mengubah wallpaper."));
        return;
    }
    platform::FileDialogRequest permintaan;
    permintaan.kind = platform::FileDialogRequest::Open;
    permintaan.filter = platform::qtFilter(QStringLiteral("File Gambar JPG (*.jpg)|*.jpg"));
    const platform::FileDialogResult pilihan = platform::runFileDialog(permintaan, this);
    if (!pilihan.accepted || pilihan.fileName.isEmpty())
        return;
    // The database file is opened by SQLite alone: reading it here and closing it would drop the
    // locks that keep the other copies from taking its log away.
    if (ModKoneksi::berkasDatabase(pilihan.fileName)) {
        Catatan::gagal("wallpaper", QStringLiteral("the database file is not a picture: ") + pilihan.fileName);
        platform::show(this, {QStringLiteral("File database tidak bisa dipakai sebagai wallpaper."), QString(),
                              platform::Buttons::Ok, platform::Icon::Warning});
        return;
    }
    // From here the first step that fails ends the change silently; the earlier picture stays
    // whole, because the new one replaces it only once it is written completely.
    // A pipe or a device chosen by typing its name is not read (a pipe would hold the window up
    // for ever, a device fill the memory), nor a file larger than the home page reads.
    const platform::BerkasKecil sumber = platform::bacaBerkasKecil(pilihan.fileName, FrmMuka::BatasWallpaper);
    if (!sumber.baik())
        return;
    const QByteArray &isi = sumber.isi;
    QSaveFile tujuan(platform::programFile(QStringLiteral("wallpaper.jpg")));
    if (!tujuan.open(QIODevice::WriteOnly) || tujuan.write(isi) != isi.size() || !tujuan.commit())
        return;
    FrmUtama::FokusBeranda();
}

void FrmBackOffice::BiruSemuaTombol()
{
    for (const Link &l : kLink)
        warnaTeks(m_ui.get<QLabel>(l.nama), Biru);
}

bool FrmBackOffice::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && cariLink(label->objectName())) {
        if (event->type() == QEvent::MouseMove) {
            BiruSemuaTombol();
            warnaTeks(label, Merah);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
                KlikLink(label->objectName());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmBackOffice::mouseMoveEvent(QMouseEvent *event)
{
    // Only the window's own background turns the links blue again.
    if (!childAt(event->position().toPoint()))
        BiruSemuaTombol();
    QWidget::mouseMoveEvent(event);
}

void FrmBackOffice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CmdKeluar->move(width() - platform::px(1600), height() - platform::px(1000));
}

void FrmBackOffice::CmdBarcode_Click()
{
    // The label sheet stays beside the main window, which remains usable.
    platform::showOwned(FrmBarcode2::Load(), FrmUtama::Get(), false);
}

void FrmBackOffice::CmdBarcode2_Click()
{
    FrmUtama::Fokus<FrmBarcode>();
}

void FrmBackOffice::CmdKodeOtomatis_Click()
{
    FrmUtama::Fokus<FrmKodeOtomatis>();
}

void FrmBackOffice::CmdKeluar_Click()
{
    FrmUtama::FokusBeranda();
    Unload();
}
