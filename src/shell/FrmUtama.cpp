#include "FrmUtama.h"

#include "kit/PesanGagal.h"

#include "common/Langkah.h"
#include "FrmBackOffice.h"
#include "FrmMuka.h"
#include "FrmPengaturan.h"
#include "FrmUKeluar.h"
#include "JudulProgram.h"
#include "ProgramLuar.h"
#include "frmLogin.h"
#include "kit/AaaaTheme.h"
#include "cash/CdBiaya.h"
#include "cash/FrmKas.h"
#include "core/BbFungsi.h"
#include "common/RegionalSetting.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "debts/DdHutang.h"
#include "debts/DdPiutang.h"
#include "import/AaMasterBarangImport.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode2.h"
#include "masters/items/AaBarang.h"
#include "masters/items/FrmKatalog.h"
#include "masters/partners/AaDokter.h"
#include "masters/partners/AaEtiket.h"
#include "masters/partners/AaPelanggan.h"
#include "masters/partners/AaSales.h"
#include "masters/partners/AaSuplier.h"
#include "operators/FrmPassword.h"
#include "platform/Ribbon.h"
#include "platform/Twips.h"
#include "purchasing/BbBeli0.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/BbReturBeliTabel.h"
#include "returns/sales/CcReturJual.h"
#include "returns/sales/CcReturJualTabel.h"
#include "reports/menu/EeLaporan.h"
#include "sales/CcJual0.h"
#include "stockcount/DjStokOpname.h"

#include <QCloseEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <exception>
#include <future>

namespace {

// What a ribbon button opens: a child window focused, or something of its own.
template <class T>
void fokus()
{
    FrmUtama::Fokus<T>();
}
void tampilkanKatalog()
{
    FrmKatalog::Show(); // a window of its own, without an owner
}
void jalankanKalkulator()
{
    ProgramLuar::JalankanKalkulator(); // a calculator that cannot start is passed over
}

// The ribbon's buttons in the order they are added, each with the MASTERUSER right that
// brings it, its category ("1" on TRANSAKSI, "2" on MASTER), its picture's position and what a
// click opens. The ids "dokter" and "etiket" are known to the dispatch but have no button: the
// doctor and label text lists stay out of the ribbon's reach (a button made for them would come
// with the right Dokter or Etiket).
struct TombolPita
{
    Hak::Kolom hak;
    const char *id;
    const char *caption;
    const char *kategori;
    int gambar;
    void (*buka)();
    bool tombol = true;
};

const TombolPita DaftarTombol[] = {
    {Hak::Barang, "barang", " BARANG ", "2", 30, &fokus<AaBarang>},
    {Hak::Suplier, "suplier", "  SUPLIER  ", "2", 31, &fokus<AaSuplier>},
    {Hak::Pelanggan, "pelanggan", "PELANGGAN", "2", 24, &fokus<AaPelanggan>},
    {Hak::Sales, "sales", "  SALES  ", "2", 32, &fokus<AaSales>},
    {Hak::StokOpname, "stokopname", "STOK OPNAME", "2", 29, &fokus<DjStokOpname>},
    {Hak::Pembelian, "pembelian", "PEMBELIAN", "1", 34, &fokus<BbBeli0>},
    {Hak::Penjualan, "penjualan", "PENJUALAN", "1", 35, &fokus<CcJual0>},
    {Hak::Hutang, "hutang", " HUTANG ", "1", 36, &fokus<DdHutang>},
    {Hak::Piutang, "piutang", " PIUTANG ", "1", 37, &fokus<DdPiutang>},
    {Hak::Biaya, "biaya", "   BIAYA   ", "1", 38, &fokus<CdBiaya>},
    {Hak::Kas, "kas", "      KAS      ", "1", 39, &fokus<FrmKas>},
    {Hak::Katalog, "katalog", "KATALOG", "1", 28, &tampilkanKatalog},
    {Hak::Laporan, "laporan", "LAPORAN", "1", 16, &fokus<EeLaporan>},
    {Hak::Backoffice, "backoffice", "BACKOFFICE", "2", 17, &fokus<FrmBackOffice>},
    {Hak::Kalkulator, "kalkulator", "KALKULATOR", "2", 33, &jalankanKalkulator},
    {Hak::Psw, "password", "PASSWORD", "2", 19, &fokus<FrmPassword>},
    {Hak::Pengaturan, "pengaturan", "PENGATURAN", "2", 25, &fokus<FrmPengaturan>},
    {Hak::Dokter, "dokter", "DOKTER", "2", 0, &fokus<AaDokter>, false},
    {Hak::Etiket, "etiket", "ETIKET", "2", 0, &fokus<AaEtiket>, false},
};

// ImageList1: the button pictures by position, each a tile of its own colour with a short
// mark of what it opens. Drawn as images, so that they can be drawn on a thread of their own: at
// 64 pixels, and at the ribbon's 32 scaled from it as the icon would scale it when first painted.
// The tile needs no font, so it can be drawn before the fonts are ready; the mark is drawn on it.
QImage ubinTombol(int posisi)
{
    QImage gambar(64, 64, QImage::Format_ARGB32_Premultiplied);
    gambar.fill(Qt::transparent);
    QPainter p(&gambar);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor warna = QColor::fromHsv((posisi * 47) % 360, 150, 200);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, warna.lighter(135));
    g.setColorAt(1, warna.darker(125));
    p.setPen(QPen(warna.darker(160), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    p.end();
    return gambar;
}

QList<QImage> tandaiTombol(QImage gambar, int posisi)
{
    static const QHash<int, const char *> tanda = {
        {16, "LP"}, {17, "BO"}, {19, "PW"}, {24, "PL"}, {25, "PG"}, {28, "KT"}, {29, "SO"}, {30, "BR"}, {31, "SP"},
        {32, "SL"}, {33, "+-"}, {34, "BL"}, {35, "JL"}, {36, "HT"}, {37, "PT"}, {38, "BY"}, {39, "KS"},
    };
    {
        QPainter p(&gambar);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(26);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(gambar.rect(), Qt::AlignCenter, QString::fromLatin1(tanda.value(posisi, "?")));
    }
    return {gambar, gambar.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

QList<QImage> gambarTombol(int posisi)
{
    return tandaiTombol(ubinTombol(posisi), posisi);
}

// The pictures of every button, drawn ahead (siapkanGambarPita) while the start-up goes on; used
// on the GUI thread only.
std::future<QHash<int, QList<QImage>>> &gambarDisiapkan()
{
    static std::future<QHash<int, QList<QImage>>> disiapkan;
    return disiapkan;
}

QIcon ImageList1(int posisi)
{
    static QHash<int, QList<QImage>> siap;
    if (gambarDisiapkan().valid())
        siap = gambarDisiapkan().get();
    const auto it = siap.constFind(posisi);
    QIcon icon;
    for (const QImage &g : it != siap.constEnd() ? *it : gambarTombol(posisi))
        icon.addPixmap(QPixmap::fromImage(g));
    return icon;
}

// The work area: the skin's colour with its picture at its own size in the top-left corner,
// behind the child windows.
class AreaUtama : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;
    void setLatar(const QColor &warna, const QPixmap &gambar)
    {
        m_warna = warna;
        m_gambar = gambar;
        setBackground(warna);
        viewport()->update();
    }
    const QPixmap &gambar() const { return m_gambar; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(viewport());
        p.fillRect(event->rect(), m_warna);
        if (!m_gambar.isNull())
            p.drawPixmap(0, 0, m_gambar);
    }

private:
    QColor m_warna = Qt::white;
    QPixmap m_gambar;
};

// A child window that its own code closes (its "Keluar" through T::Unload(), or any close)
// takes its sub-window with it.
class PenjagaAnak : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            auto *w = static_cast<QWidget *>(watched);
            // Only a hide of the window itself, not of the main window or its sub-window.
            if (w->isHidden()) {
                if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                    sub->close();
            }
        }
        return false;
    }
};

// The windows one subsystem opens in another, by kind. Set when the window library loads, so
// they open the same way with a main window or without one.
template <class T>
void bukaMilikan(bool nonaktifkanPemilik)
{
    T *w = T::Load();
    if (QWidget *utama = Utama::jendela())
        platform::showOwned(w, utama, nonaktifkanPemilik);
    else
        w->show();
}

template <class T>
void bukaDenganKode(const std::optional<QString> &kode)
{
    // The label windows open with the item's code; without one they open empty.
    T *w = T::Load();
    if (kode)
        w->tampilkanKode(*kode);
    platform::showOwned(w, Utama::jendela(), false);
}

void bukaJenis(Utama::Jenis jenis, const std::optional<QString> &kode)
{
    switch (jenis) {
    case Utama::Jenis::ImportBarang:
        Utama::Fokus<AaMasterBarangImport>();
        return;
    case Utama::Jenis::LembarBarcode:
        bukaDenganKode<FrmBarcode2>(kode);
        return;
    case Utama::Jenis::BarcodeBarang:
        bukaDenganKode<AaBarangBarcode>(kode);
        return;
    case Utama::Jenis::LaporanBayarHutang:
        Utama::Fokus<EeLaporanBayarHutang>();
        return;
    case Utama::Jenis::LaporanBayarPiutang:
        Utama::Fokus<EeLaporanBayarPiutang>();
        return;
    case Utama::Jenis::ReturJual:
        // An owned entry window: the main window, and the menu in it, wait until it closes.
        bukaMilikan<CcReturJual>(true);
        return;
    case Utama::Jenis::ReturJualTabel:
        Utama::Fokus<CcReturJualTabel>();
        return;
    case Utama::Jenis::ReturBeli:
        bukaMilikan<BbReturBeli>(true);
        return;
    case Utama::Jenis::ReturBeliTabel:
        Utama::Fokus<BbReturBeliTabel>();
        return;
    }
}

const bool pembukaTerpasang = (Utama::pasangPembuka(&bukaJenis), true);

} // namespace

FrmUtama::FrmUtama()
{
    setObjectName(QStringLiteral("FrmUtama"));
    setWindowTitle(QStringLiteral("-"));
    ACPRibbon1 = new platform::Ribbon(this);
    ACPRibbon1->setObjectName(QStringLiteral("ACPRibbon1"));
    setMenuWidget(ACPRibbon1);
    m_area = new AreaUtama(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_area);
    m_penjagaAnak = new PenjagaAnak(this);
    connect(ACPRibbon1, &platform::Ribbon::ButtonClick, this, &FrmUtama::ACPRibbon1_ButtonClick);
    pasang(this);
}

void FrmUtama::FormLoad()
{
    using namespace ModVariableGlobal;
    nCegahTutup = 1;
    Langkah::jalankan([] { ModKoneksi::BukaKoneksi(); });
    Langkah::jalankan([] { SetEnglishForce::PaksaRegionalEnglish(); });
    if (const std::optional<int> tema = AaaaTheme::RibbonTheme())
        nTheme = qint16(*tema);
    ACPRibbon1->setTheme(nTheme);
    static_cast<AreaUtama *>(m_area)->setLatar(ACPRibbon1->BackColor(), ACPRibbon1->LoadBackground());
    ACPRibbon1->setButtonCenter(false);
    Langkah::jalankan([this] { bangunPita(); });
    ACPRibbon1->Refresh();
    if (frmLogin *login = frmLogin::Get())
        login->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
    Langkah::jalankan([] { FokusBeranda(); });
    Langkah::jalankan([] { BbFungsi::BacaHeaderFooter(); });
}

void FrmUtama::siapkanGambarPita()
{
    if (gambarDisiapkan().valid())
        return;
    gambarDisiapkan() = std::async(std::launch::async, [] {
        // The tiles while fontconfig is still being made; their marks once it is ready.
        QHash<int, QImage> ubin;
        for (const TombolPita &t : DaftarTombol)
            if (t.tombol)
                ubin.insert(t.gambar, ubinTombol(t.gambar));
        platform::waitForFonts();
        QHash<int, QList<QImage>> semua;
        for (auto it = ubin.begin(); it != ubin.end(); ++it)
            semua.insert(it.key(), tandaiTombol(std::move(it.value()), it.key()));
        return semua;
    });
    // The thread draws text with the application's fonts: a program that ends before its main
    // window is built waits for it while the application still stands.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (gambarDisiapkan().valid())
            gambarDisiapkan().wait();
    });
}

void FrmUtama::bangunPita()
{
    ACPRibbon1->AddTab(QStringLiteral("1"), QStringLiteral("TRANSAKSI"));
    ACPRibbon1->AddTab(QStringLiteral("2"), QStringLiteral("  MASTER  "));
    ACPRibbon1->AddCat(QStringLiteral("1"), QStringLiteral("1"), QString(), false);
    ACPRibbon1->AddCat(QStringLiteral("2"), QStringLiteral("2"), QString(), false);
    // One button per right held; every test is on its own and refuses on any error (only the
    // first run, with no operator at all, grants every right).
    std::optional<db::DbError> galat;
    for (const TombolPita &t : DaftarTombol) {
        if (!t.tombol)
            continue;
        Hak::Bacaan b = Hak::baca(t.hak);
        if (b.galat && !galat)
            galat = std::move(b.galat);
        if (!b.dimiliki)
            continue;
        const QString caption = QString::fromLatin1(t.caption);
        ACPRibbon1->AddButton(QLatin1String(t.id), QLatin1String(t.kategori), caption, ImageList1(t.gambar));
    }
    // Rights that could not be read give no button; the operator learns why, not an empty ribbon.
    if (galat)
        PesanGagal::tampilkan(this, "main window rights",
                              QStringLiteral("Hak akses operator gagal dibaca: tombolnya tidak ditampilkan."), *galat,
                              platform::Icon::Warning);
}

void FrmUtama::ACPRibbon1_ButtonClick(const QString &id, const QString &caption)
{
    Q_UNUSED(caption);
    // The id is compared exactly, letter case included.
    for (const TombolPita &t : DaftarTombol) {
        if (id != QLatin1String(t.id))
            continue;
        // A button the ribbon does not hold is a right the operator does not have; an id that
        // has no button answers to its right as its button would.
        if (t.tombol ? !ACPRibbon1->hasButton(id) : !Hak::Dimiliki(t.hak))
            return;
        t.buka();
        return;
    }
}

void FrmUtama::tampilkanAnak(QWidget *child, bool baru)
{
    Q_UNUSED(baru);
    QMdiSubWindow *sub = nullptr;
    for (QMdiSubWindow *s : m_area->subWindowList())
        if (s->widget() == child)
            sub = s;
    if (!sub) {
        // Children fill the work area without a frame of their own: they are left through
        // their own "Keluar".
        sub = m_area->addSubWindow(child, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        child->installEventFilter(m_penjagaAnak);
    }
    sub->showMaximized();
    m_area->setActiveSubWindow(sub);
    sub->raise();
}

QList<QWidget *> FrmUtama::anak() const
{
    QList<QWidget *> hasil;
    for (QMdiSubWindow *s : m_area->subWindowList(QMdiArea::StackingOrder))
        if (s->widget() && s->isVisible())
            hasil.prepend(s->widget());
    return hasil;
}

void FrmUtama::FokusBeranda()
{
    // The home page lives only inside the main window.
    if (!Get())
        return;
    // The back office copies a new wallpaper and then focuses the home page: an open home page
    // takes the new picture at once.
    const bool sudahTerbuka = FrmMuka::IsLoaded();
    FrmMuka *muka = Fokus<FrmMuka>();
    if (sudahTerbuka && muka)
        muka->AturBackground();
}

QColor FrmUtama::warnaSkin() const
{
    return ACPRibbon1->BackColor();
}

QPixmap FrmUtama::gambarSkin() const
{
    return ACPRibbon1->LoadBackground();
}

void FrmUtama::MenampilkanTitleBar()
{
    setWindowTitle(Judul::JudulUtama(windowTitle()));
}

void FrmUtama::bacaJUDULini()
{
    setWindowTitle(Judul::JudulDariFile());
}

void FrmUtama::Form_Activate()
{
    frmLogin::Unload();
    MenampilkanTitleBar();
}

bool FrmUtama::tutupSemuaAnak()
{
    for (QMdiSubWindow *s : m_area->subWindowList())
        if (!s->close())
            return false;
    return true;
}

void FrmUtama::closeEvent(QCloseEvent *event)
{
    // Every child window is closed first, the home page included.
    if (!tutupSemuaAnak()) {
        event->ignore();
        return;
    }
    if (ModVariableGlobal::nCegahTutup != 0) {
        event->ignore();
        FrmUKeluar *konfirmasi = FrmUKeluar::Load();
        platform::showOwned(konfirmasi, this, true);
        return;
    }
    m_berakhir = true;
    FrmUKeluar::Unload();
    event->accept();
}

void FrmUtama::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
