// The windows as the operator sees them: the frames of the separate windows as their tables
// give them (border, control box, minimise and maximise boxes, size), an empty title that never
// shows the program's name, and no text of a label cut or covered at a 1366 x 768 screen; every
// button showing the focus, a pixel between list rows and between wrapped lines, the start of a
// text the program puts into a box, and document numbers told apart where a column cuts them.
#include "ShellFixture.h"
#include "shell/FrmLokasiDatabase.h"
#include "masters/items/AaBarangInput.h"
#include "cash/CdBiaya.h"
#include "cash/CdBiayaInput.h"
#include "cash/CdBiayaInputKategori.h"
#include "cash/FrmKas.h"
#include "cash/FrmKasInput.h"
#include "cash/FrmKasInputKategori.h"
#include "masters/partners/AaDokter.h"
#include "masters/partners/AaEtiket.h"
#include "masters/partners/AaPelanggan.h"
#include "masters/partners/AaSales.h"
#include "masters/partners/AaSuplier.h"
#include "masters/items/AaBarangKategori.h"
#include "masters/items/AaBarangSatuan.h"
#include "masters/items/FrmKodeOtomatis.h"
#include "import/AaMasterBarangImport.h"
#include "import/FfImport1.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode.h"
#include "labels/FrmBarcode2.h"
#include "operators/FrmOperator.h"
#include "purchasing/BbBeliHapus.h"
#include "purchasing/BbBeliSuplier.h"
#include "purchasing/BbBeliTabelDetail.h"
#include "sales/CcJualHapus.h"
#include "returns/sales/CcReturJual.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/BbReturBeliBarang.h"
#include "returns/purchases/BbReturBeliTabel.h"
#include "returns/sales/CcReturJualBarang.h"
#include "returns/sales/CcReturJualTabel.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "debts/DdHutang.h"
#include "reports/finance/EeLaporanGrafik.h"
#include "reports/finance/EeLaporanKas.h"
#include "reports/finance/EeLaporanLabaRugi.h"
#include "reports/purchases/EeLaporanBeliJumlahDibeli.h"
#include "reports/purchases/EeLaporanBeliPerBarang.h"
#include "reports/purchases/EeLaporanBeliPerSuplier.h"
#include "reports/sales/EeLaporanJual.h"
#include "reports/sales/EeLaporanJualDetail.h"
#include "reports/sales/EeLaporanJualJumlahTerjual.h"
#include "reports/sales/EeLaporanJualPerBarang.h"
#include "reports/sales/EeLaporanJualPerPelanggan.h"
#include "reports/sales/EeLaporanKomisi.h"
#include "reports/sales/EeLaporanLabaKotor.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "reports/stock/EeLaporanStokPerSuplier.h"
#include "reports/purchases/EeLaporanBeli.h"
#include "labels/GambarBarcode.h"
#include "labels/KanvasLabel.h"
#include "reports/sales/EeLaporanJualPelanggan.h"
#include "reports/purchases/EeLaporanPiutang.h"
#include "common/EnkripsiNamaBarang.h"
#include "masters/items/DataBarang.h"
#include "debts/DdHutangBayar.h"
#include "debts/DdPiutang.h"
#include "debts/DdPiutangBayar.h"
#include "stockcount/DjStokOpname.h"
#include "stockcount/DjStokOpnameHapus.h"
#include "stockcount/DjStokOpnameInput.h"
#include "stockcount/DjStokOpnameInputBarang.h"
#include "till/CcJual.h"
#include "till/CcJualPelangganUmumInput.h"
#include "till/CcJualPending.h"
#include "till/pickers/CcJualBarang.h"
#include "till/pickers/CcJualPelanggan.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/FrmPengaturanDBHapus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QImage>
#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

class TstJendela : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void bingkaiSesuaiTabel_data();
    void bingkaiSesuaiTabel();
    void judulKosongTetapKosong();
    void teksLabelUtuh_data();
    void teksLabelUtuh();
    void kotakMenampilkanAwalTeks();
    void kotakSandiUtuh_data();
    void kotakMemuatHuruf();
    void selUtuh_data();
    void selUtuh();
    void judulDaftarUtuh_data();
    void judulDaftarUtuh();
    void namaDiLabelUtuh();
    void kotakSandiUtuh();
    void daftarTanpaPita_data();
    void daftarTanpaPita();
    void tombolMenunjukkanFokus_data() { teksLabelUtuh_data(); }
    void tombolMenunjukkanFokus();
    void pertanyaanMenunjukkanTombolnya();
    void barisBerjarak_data();
    void barisBerjarak();
    void kotakTerisiMenampilkanAwal();
    void garisGrafikBebasJudul();
    void tautanTersembunyiUtuh();
    void nomorDokumenTerbedakan_data();
    void nomorDokumenTerbedakan();
};

using Buat = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Buat)

void TstJendela::bingkaiSesuaiTabel_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<bool>("judul");    // a title bar
    QTest::addColumn<bool>("tutup");    // a close box
    QTest::addColumn<bool>("tetap");    // the window keeps its size
    QTest::addColumn<QSize>("ukuran");  // twips
    QTest::newRow("frmLogin") << Buat([] { return new frmLogin; }) << false << false << true << QSize(6870, 2690);
    QTest::newRow("FrmLokasiDatabase") << Buat([] { return new FrmLokasiDatabase; }) << true << false << true
                                       << QSize(11200, 3510);
    QTest::newRow("FrmUKeluar") << Buat([] { return new FrmUKeluar; }) << true << true << true << QSize(5650, 1450);
    QTest::newRow("FrmPengaturanDBHapus") << Buat([] { return new FrmPengaturanDBHapus; }) << true << true << true
                                          << QSize(12130, 6930);
    QTest::newRow("AaBarangInput") << Buat([] { return new AaBarangInput; }) << true << true << true
                                   << QSize(9520, 5070);
    QTest::newRow("AaBarangKategori") << Buat([] { return new AaBarangKategori; }) << true << true << true
                                      << QSize();
    QTest::newRow("AaBarangSatuan") << Buat([] { return new AaBarangSatuan; }) << true << true << true << QSize();
    QTest::newRow("FrmKasInput") << Buat([] { return new FrmKasInput; }) << true << true << true << QSize(9840, 4320);
    QTest::newRow("CdBiayaInput") << Buat([] { return new CdBiayaInput; }) << true << true << true << QSize(9840, 4320);
    QTest::newRow("FrmKasInputKategori") << Buat([] { return new FrmKasInputKategori; }) << true << true << true
                                         << QSize(6880, 4050);
    QTest::newRow("CdBiayaInputKategori") << Buat([] { return new CdBiayaInputKategori; }) << true << true << true
                                          << QSize(3060, 3840);
    QTest::newRow("DdHutangBayar") << Buat([] { return new DdHutangBayar; }) << true << true << true << QSize(7440, 6480);
    QTest::newRow("DdPiutangBayar") << Buat([] { return new DdPiutangBayar; }) << true << true << true
                                    << QSize(7440, 6480);
    QTest::newRow("AaSuplierInput") << Buat([] { return new AaSuplierInput; }) << true << true << true
                                    << QSize(6840, 5740);
    QTest::newRow("AaPelangganInput") << Buat([] { return new AaPelangganInput; }) << true << true << true
                                      << QSize(6630, 5950);
    QTest::newRow("AaSalesInput") << Buat([] { return new AaSalesInput; }) << true << true << true << QSize(6840, 5740);
    QTest::newRow("AaDokterInput") << Buat([] { return new AaDokterInput; }) << true << true << true
                                   << QSize(6840, 5740);
    QTest::newRow("CcReturJual") << Buat([] { return new CcReturJual; }) << true << true << true << QSize(14570, 7680);
    QTest::newRow("AaEtiketInput") << Buat([] { return new AaEtiketInput; }) << true << true << true
                                   << QSize(6840, 2770);
}

void TstJendela::bingkaiSesuaiTabel()
{
    QFETCH(Buat, buat);
    QFETCH(bool, judul);
    QFETCH(bool, tutup);
    QFETCH(bool, tetap);
    QFETCH(QSize, ukuran);
    const std::unique_ptr<QWidget> w(buat());
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(w->isWindow());
    QCOMPARE(f.testFlag(Qt::FramelessWindowHint), !judul);
    if (judul) {
        // None of these windows has a minimise or maximise box.
        QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.testFlag(Qt::WindowCloseButtonHint), tutup);
    }
    QCOMPARE(w->minimumSize() == w->maximumSize(), tetap);
    if (ukuran.isValid())
        QCOMPARE(w->size(), platform::twipsSize(ukuran.width(), ukuran.height()));
}

void TstJendela::judulKosongTetapKosong()
{
    // The exit confirmation's caption is empty: its title bar shows nothing, not the program.
    FrmUKeluar w;
    w.show();
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowTitle(), QString());
    QVERIFY(w.windowHandle()->title().trimmed().isEmpty());
    QVERIFY(!w.windowHandle()->title().isEmpty());
}

namespace {

// Controls that paint over what lies behind them.
bool menutupi(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || w->autoFillBackground();
}

// Every word of every shown one-line label: within its label, within its container's width,
// and under no control stacked above it.
QStringList teksTerpotong(QWidget *jendela)
{
    QStringList masalah;
    // A button's caption fits the button and no control lies over it.
    const auto tombol = jendela->findChildren<QAbstractButton *>();
    for (QAbstractButton *t : tombol) {
        const QString teks = QString(t->text()).remove(u'&');
        if (!t->isVisibleTo(jendela) || teks.isEmpty())
            continue;
        if (qobject_cast<QCheckBox *>(t) || qobject_cast<QRadioButton *>(t)) {
            // A tick box's caption stands behind its box.
            const QStyle *gaya = t->style();
            const int kotak = gaya->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t)
                + gaya->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, t);
            const int perlu = kotak + QFontMetrics(t->font()).horizontalAdvance(teks);
            if (perlu > t->width() || t->x() + perlu > t->parentWidget()->width())
                masalah << QStringLiteral("%1.%2 \"%3\" needs %4 px, has %5")
                               .arg(jendela->objectName(), t->objectName(), teks)
                               .arg(perlu)
                               .arg(qMin(t->width(), t->parentWidget()->width() - t->x()));
            continue;
        }
        const QString nama = jendela->objectName() + u'.' + t->objectName();
        const int lebar = QFontMetrics(t->font()).horizontalAdvance(teks);
        if (lebar + 6 > t->width())
            masalah << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(nama, teks).arg(lebar + 6).arg(t->width());
        if (t->x() + lebar > t->parentWidget()->width())
            masalah << QStringLiteral("%1 \"%2\" runs past its container").arg(nama, teks);
        const QList<QObject *> saudara = t->parentWidget()->children();
        for (qsizetype i = saudara.indexOf(t) + 1; i < saudara.size(); ++i) {
            auto *w = qobject_cast<QWidget *>(saudara.at(i));
            if (w && w->isVisibleTo(jendela) && menutupi(w) && w->geometry().intersects(t->geometry()))
                masalah << QStringLiteral("%1 lies under %2").arg(nama, w->objectName());
        }
    }
    // A framed group's caption fits its group.
    const auto kelompok = jendela->findChildren<QGroupBox *>();
    for (QGroupBox *g : kelompok)
        if (g->isVisibleTo(jendela) && !g->title().isEmpty()
            && QFontMetrics(g->font()).horizontalAdvance(g->title()) + 8 > g->width())
            masalah << QStringLiteral("%1.%2 caption \"%3\" is wider than its group")
                           .arg(jendela->objectName(), g->objectName(), g->title());
    QHash<QWidget *, QList<std::pair<QLabel *, QRect>>> kataLabel; // the words seen, per container
    const auto labels = jendela->findChildren<QLabel *>();
    for (QLabel *l : labels) {
        const QString teks = l->text();
        if (!l->isVisibleTo(jendela) || teks.trimmed().isEmpty() || teks.contains(u'<'))
            continue;
        if (l->wordWrap()) {
            // A wrapped text must fit the label's height.
            const int perlu = l->heightForWidth(l->width());
            if (perlu > l->height())
                masalah << QStringLiteral("%1.%2 needs %3 px in height, has %4")
                               .arg(jendela->objectName(), l->objectName())
                               .arg(perlu)
                               .arg(l->height());
            continue;
        }
        QWidget *wadah = l->parentWidget();
        const QFontMetrics ukur(l->font());
        const QRect isi = l->contentsRect().translated(l->pos());
        const int lebar = ukur.horizontalAdvance(teks);
        int x = isi.left();
        if (l->alignment() & Qt::AlignRight)
            x = isi.right() + 1 - lebar;
        else if (l->alignment() & Qt::AlignHCenter)
            x = isi.left() + (isi.width() - lebar) / 2;
        const QString nama = jendela->objectName() + u'.' + l->objectName();
        if (lebar > isi.width())
            masalah << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(nama, teks).arg(lebar).arg(isi.width());
        const QList<QObject *> saudara = wadah->children();
        const qsizetype urutan = saudara.indexOf(l);
        for (qsizetype a = 0; a < teks.size();) {
            if (teks.at(a) == u' ') {
                ++a;
                continue;
            }
            qsizetype b = a;
            while (b < teks.size() && teks.at(b) != u' ')
                ++b;
            const QString kata = teks.mid(a, b - a);
            const int tinggi = qMin(ukur.height(), isi.height());
            const int atas = (l->alignment() & Qt::AlignTop)      ? isi.top()
                : (l->alignment() & Qt::AlignBottom)               ? isi.bottom() + 1 - tinggi
                                                                   : isi.top() + (isi.height() - tinggi) / 2;
            const QRect kotakKata(x + ukur.horizontalAdvance(teks.left(a)), atas, ukur.horizontalAdvance(kata), tinggi);
            if (kotakKata.right() >= wadah->width())
                masalah << QStringLiteral("%1 \"%2\" runs past its container").arg(nama, kata);
            for (qsizetype i = urutan + 1; i < saudara.size(); ++i) {
                auto *w = qobject_cast<QWidget *>(saudara.at(i));
                if (w && w->isVisibleTo(jendela) && menutupi(w) && w->geometry().intersects(kotakKata))
                    masalah << QStringLiteral("%1 \"%2\" lies under %3").arg(nama, kata, w->objectName());
            }
            // Two labels' words never run into each other (a label grown to its text included).
            for (const auto &[lain, kotakLain] : kataLabel.value(wadah))
                if (lain != l && kotakLain.intersects(kotakKata))
                    masalah << QStringLiteral("%1 \"%2\" runs into %3").arg(nama, kata, lain->objectName());
            kataLabel[wadah].append({l, kotakKata});
            a = b;
        }
    }
    return masalah;
}

} // namespace


namespace {
QWidget *baru(IsianMaster *w)
{
    w->tampilkanModeBaru(nullptr);
    return w;
}

// The login as it is shown: an operator in the file (the first run shows none and makes none of
// its controls).
QWidget *loginDenganOperator()
{
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    return frmLogin::Load();
}
} // namespace

namespace {

// A report window as its first fill leaves it: the title by the filters.
template <class T>
QWidget *terisi(T *w)
{
    w->isiLaporan();
    return w;
}

} // namespace

void TstJendela::teksLabelUtuh_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<QSize>("ukuran"); // the main window's work area for its child windows
    const QSize anak(1366, 768 - 135);
    QTest::newRow("frmLogin") << Buat(loginDenganOperator) << QSize();
    QTest::newRow("FrmLokasiDatabase") << Buat([] { return new FrmLokasiDatabase; }) << QSize();
    QTest::newRow("FrmUKeluar") << Buat([] { return FrmUKeluar::Load(); }) << QSize();
    QTest::newRow("FrmPengaturanDBHapus") << Buat([] { return FrmPengaturanDBHapus::Load(); }) << QSize();
    QTest::newRow("AaBarangInput") << Buat([] {
        // As "Tambah" opens it: the save button of a new item shows, the other is hidden.
        AaBarangInput *w = AaBarangInput::Load();
        w->findChild<QWidget *>(QStringLiteral("CmdSimpanEdit"))->hide();
        return w;
    }) << QSize();
    QTest::newRow("AaBarangKategori") << Buat([] { return AaBarangKategori::Load(); }) << QSize();
    QTest::newRow("AaBarangSatuan") << Buat([] { return AaBarangSatuan::Load(); }) << QSize();
    QTest::newRow("AaBarang") << Buat([] { return AaBarang::Load(); }) << anak;
    QTest::newRow("AaSuplier") << Buat([] { return AaSuplier::Load(); }) << anak;
    QTest::newRow("AaPelanggan") << Buat([] { return AaPelanggan::Load(); }) << anak;
    QTest::newRow("AaSales") << Buat([] { return AaSales::Load(); }) << anak;
    QTest::newRow("AaDokter") << Buat([] { return AaDokter::Load(); }) << anak;
    QTest::newRow("AaEtiket") << Buat([] { return AaEtiket::Load(); }) << anak;
    // As "Tambah" opens them: the save button of a new row shows, the other is hidden.
    QTest::newRow("AaSuplierInput") << Buat([] { return baru(AaSuplierInput::Load()); }) << QSize();
    QTest::newRow("AaPelangganInput") << Buat([] { return baru(AaPelangganInput::Load()); }) << QSize();
    QTest::newRow("AaSalesInput") << Buat([] { return baru(AaSalesInput::Load()); }) << QSize();
    QTest::newRow("AaDokterInput") << Buat([] { return baru(AaDokterInput::Load()); }) << QSize();
    QTest::newRow("AaEtiketInput") << Buat([] { return baru(AaEtiketInput::Load()); }) << QSize();
    QTest::newRow("FrmBackOffice") << Buat([] { return FrmBackOffice::Load(); }) << anak;
    QTest::newRow("FrmPengaturan") << Buat([] { return FrmPengaturan::Load(); }) << anak;
    QTest::newRow("FrmKodeOtomatis") << Buat([] { return FrmKodeOtomatis::Load(); }) << QSize();
    QTest::newRow("FrmKatalog") << Buat([] { return FrmKatalog::Load(); }) << QSize(1366, 768);
    QTest::newRow("FrmMuka") << Buat([] { return FrmMuka::Load(); }) << anak;
    QTest::newRow("CcJual0") << Buat([] { return CcJual0::Load(); }) << anak;
    QTest::newRow("CcJualTabel") << Buat([] { return CcJualTabel::Load(); }) << anak;
    QTest::newRow("CcReturJual") << Buat([] { return CcReturJual::Load(); }) << QSize();
    QTest::newRow("CcReturJualBarang") << Buat([] { return CcReturJualBarang::Load(); }) << QSize();
    QTest::newRow("CcReturJualTabel") << Buat([] { return CcReturJualTabel::Load(); }) << anak;
    QTest::newRow("BbReturBeli") << Buat([] { return BbReturBeli::Load(); }) << QSize();
    QTest::newRow("BbReturBeliBarang") << Buat([] { return BbReturBeliBarang::Load(); }) << QSize();
    QTest::newRow("BbReturBeliTabel") << Buat([] { return BbReturBeliTabel::Load(); }) << anak;
    QTest::newRow("FrmPassword") << Buat([] { return FrmPassword::Load(); }) << anak;
    QTest::newRow("FrmOperator") << Buat([] {
        FrmOperator *w = FrmOperator::Load();
        w->findChild<QWidget *>(QStringLiteral("CmdSimpanEdit"))->hide();
        return w;
    }) << QSize();
    QTest::newRow("FrmBarcode") << Buat([] { return FrmBarcode::Load(); }) << anak;
    QTest::newRow("FrmBarcode2") << Buat([] { return FrmBarcode2::Load(); }) << QSize();
    QTest::newRow("AaBarangBarcode") << Buat([] { return AaBarangBarcode::Load(); }) << QSize();
    QTest::newRow("FfImport1") << Buat([] { return FfImport1::Load(); }) << anak;
    QTest::newRow("AaMasterBarangImport") << Buat([] { return AaMasterBarangImport::Load(); }) << anak;
    QTest::newRow("CcJual") << Buat([] { return CcJual::Load(); }) << QSize();
    QTest::newRow("CcJualPending") << Buat([] { return CcJualPending::Load(); }) << QSize();
    QTest::newRow("CcJualBarang") << Buat([] { return CcJualBarang::Load(); }) << QSize();
    QTest::newRow("CcJualPelanggan") << Buat([] { return CcJualPelanggan::Load(); }) << QSize();
    QTest::newRow("CcJualPelangganUmumInput") << Buat([] { return CcJualPelangganUmumInput::Load(); }) << QSize();
    QTest::newRow("FrmKas") << Buat([] { return FrmKas::Load(); }) << anak;
    QTest::newRow("CdBiaya") << Buat([] { return CdBiaya::Load(); }) << anak;
    QTest::newRow("FrmKasInput") << Buat([] {
        FrmKasInput *w = FrmKasInput::Load();
        w->tampilkanBaru();
        return w;
    }) << QSize();
    QTest::newRow("CdBiayaInput") << Buat([] {
        CdBiayaInput *w = CdBiayaInput::Load();
        w->tampilkanBaru();
        return w;
    }) << QSize();
    QTest::newRow("FrmKasInputKategori") << Buat([] { return FrmKasInputKategori::Load(); }) << QSize();
    QTest::newRow("CdBiayaInputKategori") << Buat([] { return CdBiayaInputKategori::Load(); }) << QSize();
    QTest::newRow("DjStokOpname") << Buat([] { return DjStokOpname::Load(); }) << anak;
    QTest::newRow("DjStokOpnameInput") << Buat([] { return DjStokOpnameInput::Load(); }) << QSize();
    QTest::newRow("DjStokOpnameInputBarang") << Buat([] { return DjStokOpnameInputBarang::Load(); }) << QSize();
    QTest::newRow("DjStokOpnameHapus") << Buat([] { return DjStokOpnameHapus::Load(); }) << QSize();
    QTest::newRow("DdHutang") << Buat([] { return DdHutang::Load(); }) << anak;
    QTest::newRow("DdPiutang") << Buat([] { return DdPiutang::Load(); }) << anak;
    QTest::newRow("DdHutangBayar") << Buat([] { return DdHutangBayar::Load(); }) << QSize();
    QTest::newRow("DdPiutangBayar") << Buat([] { return DdPiutangBayar::Load(); }) << QSize();
    QTest::newRow("EeLaporanJualDetail") << Buat([] { return terisi(EeLaporanJualDetail::Load()); }) << anak;
    QTest::newRow("EeLaporanJualPelanggan") << Buat([] { return terisi(EeLaporanJualPelanggan::Load()); }) << anak;
    QTest::newRow("EeLaporanLabaRugi") << Buat([] { return terisi(EeLaporanLabaRugi::Load()); }) << anak;
    QTest::newRow("EeLaporanGrafik") << Buat([] { return terisi(EeLaporanGrafik::Load()); }) << anak;
    QTest::newRow("EeLaporanKas") << Buat([] { return terisi(EeLaporanKas::Load()); }) << anak;
    // The report windows no menu opens yet.
    QTest::newRow("EeLaporanKomisi") << Buat([] { return terisi(EeLaporanKomisi::Load()); }) << anak;
    QTest::newRow("EeLaporanJualPerPelanggan") << Buat([] { return terisi(EeLaporanJualPerPelanggan::Load()); }) << anak;
    QTest::newRow("EeLaporanJualJumlahTerjual") << Buat([] { return EeLaporanJualJumlahTerjual::Load(); }) << anak;
    QTest::newRow("EeLaporanBeliJumlahDibeli") << Buat([] { return EeLaporanBeliJumlahDibeli::Load(); }) << anak;
    QTest::newRow("EeLaporanJualPerBarang") << Buat([] { return terisi(EeLaporanJualPerBarang::Load()); }) << anak;
    QTest::newRow("EeLaporanBeliPerBarang") << Buat([] { return terisi(EeLaporanBeliPerBarang::Load()); }) << anak;
    QTest::newRow("EeLaporanLabaKotor") << Buat([] { return terisi(EeLaporanLabaKotor::Load()); }) << anak;
    QTest::newRow("EeLaporanStokPerSuplier") << Buat([] { return terisi(EeLaporanStokPerSuplier::Load()); }) << anak;
    QTest::newRow("EeLaporanBeliPerSuplier") << Buat([] { return terisi(EeLaporanBeliPerSuplier::Load()); }) << anak;
}

void TstJendela::teksLabelUtuh()
{
    QFETCH(Buat, buat);
    QFETCH(QSize, ukuran);
    testing::TestDatabase base;
    QWidget *w = buat();
    QVERIFY(w);
    if (ukuran.isValid()) {
        // A maximised window takes the whole screen, which here is not 1366 x 768.
        w->setWindowState(Qt::WindowNoState);
        w->resize(ukuran);
    }
    w->show();
    QCoreApplication::processEvents();
    const QStringList masalah = teksTerpotong(w);
    w->close();
    if (!w->testAttribute(Qt::WA_DeleteOnClose))
        delete w;
    shelltest::hapusTertunda();
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}

// A text the program puts into a box shows from its beginning, not cut at the left.
void TstJendela::kotakMenampilkanAwalTeks()
{
    testing::TestDatabase base;
    FrmPengaturan *w = FrmPengaturan::Load();
    w->resize(1366, 633);
    w->show();
    const auto combos = w->findChildren<QComboBox *>();
    for (QComboBox *c : combos)
        if (c->isEditable() && c->isVisible()) {
            c->setEditText(QStringLiteral("HARGA PENJUALAN TIDAK BISA DIRUBAH SAMPAI KAPAN PUN JUGA"));
            QCOMPARE(c->lineEdit()->cursorPosition(), 0);
        }
    // Typing goes on where the operator is.
    QLineEdit *kotak = w->findChild<QLineEdit *>(QStringLiteral("TxtHeader1"));
    kotak->setText(QStringLiteral("TOKO"));
    kotak->setCursorPosition(4);
    QTest::keyClicks(kotak, QStringLiteral(" MAJU"));
    QCOMPARE(kotak->text(), QStringLiteral("TOKO MAJU"));
    FrmPengaturan::Unload();
    shelltest::hapusTertunda();
}

namespace {

// The rows of ink a text has above (first) and below (second) its baseline in a font, as drawn.
std::pair<int, int> tinta(const QFont &font, const QString &teks)
{
    const QFontMetrics ukur(font);
    QImage gambar(ukur.horizontalAdvance(teks) + 8, 3 * ukur.height(), QImage::Format_RGB32);
    gambar.fill(Qt::white);
    const int garisDasar = ukur.height() + ukur.ascent();
    {
        QPainter p(&gambar);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(4, garisDasar, teks);
    }
    int atas = gambar.height(), bawah = -1;
    for (int y = 0; y < gambar.height(); ++y)
        for (int x = 0; x < gambar.width(); ++x)
            if (qGray(gambar.pixel(x, y)) < 240) {
                atas = qMin(atas, y);
                bawah = qMax(bawah, y);
            }
    return {garisDasar - atas, bawah - garisDasar + 1};
}


// The rows of ink a box draws for its text: the rows where the box holding `teks` differs from
// the box empty, which are as many as the text has unless the box cuts it.
int tintaDalamKotak(QLineEdit *k, const QString &teks)
{
    // A read-only box shows no cursor, which would differ between the two.
    const bool hanyaBaca = k->isReadOnly();
    k->setReadOnly(true);
    k->clear();
    const QImage kosong = k->grab().toImage();
    k->setText(teks);
    const QImage isi = k->grab().toImage();
    int atas = isi.height(), bawah = -1;
    for (int y = 0; y < isi.height(); ++y)
        for (int x = 0; x < isi.width(); ++x)
            if (qAbs(qGray(isi.pixel(x, y)) - qGray(kosong.pixel(x, y))) > 15) {
                atas = qMin(atas, y);
                bawah = qMax(bawah, y);
            }
    k->setReadOnly(hanyaBaca);
    return bawah - atas + 1;
}

} // namespace

// A password box shows "*" for each character, and the characters stand whole inside the box in
// its font (18 pt bold in a 375-twip box in the password window): the style's own dot is a
// glyph taller than that box.
void TstJendela::kotakSandiUtuh_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<QStringList>("kotak");
    QTest::newRow("FrmPassword") << Buat([] { return FrmPassword::Load(); })
                                 << QStringList{"TxtPasswordLama", "TxtPasswordBaru1", "TxtPasswordBaru2"};
    QTest::newRow("frmLogin") << Buat(loginDenganOperator) << QStringList{"TxtPassword"};
    QTest::newRow("FrmOperator") << Buat([] { return FrmOperator::Load(); })
                                 << QStringList{"TxtPassword1", "TxtPassword2"};
}

void TstJendela::kotakSandiUtuh()
{
    QFETCH(Buat, buat);
    QFETCH(QStringList, kotak);
    testing::TestDatabase base;
    QWidget *w = buat();
    w->show();
    QCoreApplication::processEvents();
    QStringList masalah;
    for (const QString &nama : std::as_const(kotak)) {
        auto *k = w->findChild<QLineEdit *>(nama);
        QVERIFY2(k, qPrintable(nama));
        QCOMPARE(k->echoMode(), QLineEdit::Password);
        const QChar tanda(k->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, k));
        QCOMPARE(tanda, QChar(u'*'));
        const auto [naik, turun] = tinta(k->font(), QString(7, tanda));
        const int tampak = tintaDalamKotak(k, QStringLiteral("rahasia"));
        if (tampak < naik + turun)
            masalah << QStringLiteral("%1: %2 rows of its characters inside the frame, of %3").arg(nama).arg(tampak).arg(naik + turun);
    }
    w->close();
    shelltest::hapusTertunda();
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}


// The settings window's header and footer boxes are 240 twips high, hardly higher than their
// Verdana 8.5 line with its frame: what they hold shows whole, descenders included.
void TstJendela::kotakMemuatHuruf()
{
    testing::TestDatabase base;
    FrmPengaturan *w = FrmPengaturan::Load();
    w->resize(1366, 633);
    w->show();
    QCoreApplication::processEvents();
    const QString teks = QStringLiteral("Apotek Sejahtera Jaya, Jl. Gajah Mada 17 (Yogya)");
    QStringList masalah;
    for (const char *awal : {"TxtHeader", "TxtFooter"})
        for (int n = 1; n <= 4; ++n) {
            const QString nama = QLatin1String(awal) + QString::number(n);
            auto *k = w->findChild<QLineEdit *>(nama);
            QVERIFY2(k, qPrintable(nama));
            const auto [naik, turun] = tinta(k->font(), teks);
            const int tampak = tintaDalamKotak(k, teks);
            if (tampak < naik + turun)
                masalah << QStringLiteral("%1: %2 rows of ink inside the frame, of %3").arg(nama).arg(tampak).arg(naik + turun);
        }
    FrmPengaturan::Unload();
    shelltest::hapusTertunda();
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}

// The cells of the lists, at their windows' column widths and in the font the program draws
// them in, with the texts they were made for. Where the original font could not hold a text in
// the column either (a sale number of 27 characters in 1800 twips), the column keeps its width
// and the text is cut at its end, as the original cut it, still showing the sale's date and the
// day's counter.
namespace {
enum class Sel { Utuh, Terpotong };
}
Q_DECLARE_METATYPE(Sel)

void TstJendela::selUtuh_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<QString>("kolom");  // the column's head
    QTest::addColumn<int>("lebar");      // its width in twips (which tells two heads alike apart)
    QTest::addColumn<QString>("teks");
    QTest::addColumn<Sel>("sel");
    QTest::addColumn<QString>("tampak"); // what a cut cell still shows
    const QString faktur = QStringLiteral("PJL20230824-0007-KAS-140533");
    const QString hariDanUrut = QStringLiteral("PJL20230824-0007");
    const Buat retur([] { return CcReturJualBarang::Load(); });
    const Buat jual([] { return terisi(EeLaporanJual::Load()); });
    const Buat keluarMasuk([] { return terisi(EeLaporanKeluarMasuk::Load()); });
    const Buat beli([] { return terisi(EeLaporanBeli::Load()); });
    const Buat labaRugi([] { return terisi(EeLaporanLabaRugi::Load()); });
    QTest::newRow("return picker, sale") << retur << "Faktur" << 2000 << faktur << Sel::Terpotong << hariDanUrut;
    QTest::newRow("return picker, customer") << retur << "PelangganNama" << 3000 << "Apotek Sehat Sentosa" << Sel::Utuh << "";
    QTest::newRow("return picker, terms") << retur << "T/K" << 2000 << "TUNAI" << Sel::Utuh << "";
    QTest::newRow("sales report, sale") << jual << "Faktur" << 1800 << faktur << Sel::Terpotong << hariDanUrut;
    QTest::newRow("sales report, date") << jual << "Tanggal" << 1500 << "24-08-2023" << Sel::Utuh << "";
    QTest::newRow("sales report, amount") << jual << "GrandTotal" << 1500 << "-12345678901" << Sel::Utuh << "";
    QTest::newRow("sales report, terms") << jual << "Tunai/Kredit" << 1500 << "1 Minggu" << Sel::Utuh << "";
    QTest::newRow("movements, document") << keluarMasuk << "Faktur" << 1800 << faktur << Sel::Terpotong << hariDanUrut;
    QTest::newRow("movements, stock count") << keluarMasuk << "Faktur" << 1800 << "20230824140533SO" << Sel::Utuh << "";
    QTest::newRow("movements, return") << keluarMasuk << "Faktur" << 1800 << "RTJ0000012" << Sel::Utuh << "";
    QTest::newRow("movements, item") << keluarMasuk << "Nama" << 3000 << "Sabun Lifebuoy 100g" << Sel::Utuh << "";
    QTest::newRow("movements, kind") << keluarMasuk << "Keterangan" << 2500 << "Retur Pembelian" << Sel::Utuh << "";
    QTest::newRow("purchase report, supplier") << beli << "Nama Suplier" << 1500 << "PT Enseval Putera" << Sel::Utuh << "";
    QTest::newRow("purchase report, supplier 2") << beli << "Nama Suplier" << 1500 << "CV Sumber Sehat" << Sel::Utuh << "";
    QTest::newRow("profit statement, line") << labaRugi << "Keterangan" << 7000
                                            << "  Pemasukan (Pendapatan selain penjualan)" << Sel::Utuh << "";
    QTest::newRow("profit statement, amount") << labaRugi << "Nominal" << 2200 << "-1,234,567,890" << Sel::Utuh << "";
}

void TstJendela::selUtuh()
{
    QFETCH(Buat, buat);
    QFETCH(QString, kolom);
    QFETCH(int, lebar);
    QFETCH(QString, teks);
    QFETCH(Sel, sel);
    QFETCH(QString, tampak);
    testing::TestDatabase base;
    QWidget *w = buat();
    // At most the main window's work area of a 1366 x 768 screen.
    w->setWindowState(Qt::WindowNoState);
    w->resize(qMin(w->width(), 1366), qMin(w->height(), 768 - 135));
    w->show();
    QCoreApplication::processEvents();
    auto *lv = w->findChild<platform::StripedList *>(QStringLiteral("LV1"));
    QVERIFY(lv);
    const QList<platform::ListColumn> &kolomKolom = lv->listModel()->columns();
    qsizetype n = -1;
    for (qsizetype i = 0; i < kolomKolom.size() && n < 0; ++i)
        if (kolomKolom.at(i).title == kolom && kolomKolom.at(i).widthTwips == lebar)
            n = i;
    QVERIFY2(n >= 0, qPrintable(kolom));
    // The column keeps its window's width, whatever the font.
    QCOMPARE(lv->header()->sectionSize(int(n)), platform::px(lebar));
    // The room a cell gives its text: the cell less the style's margin on each side.
    const int ruang = lv->header()->sectionSize(int(n))
        - 2 * (lv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lv) + 1);
    const QFontMetrics ukur(lv->font());
    const int perlu = ukur.horizontalAdvance(teks);
    const QString terlihat = ukur.elidedText(teks, Qt::ElideRight, ruang);
    w->close();
    shelltest::hapusTertunda();
    if (sel == Sel::Utuh) {
        QVERIFY2(perlu <= ruang, qPrintable(QStringLiteral("\"%1\" needs %2 px, the cell has %3 in %4 %5")
                                                .arg(teks)
                                                .arg(perlu)
                                                .arg(ruang)
                                                .arg(lv->font().family())
                                                .arg(lv->font().pointSizeF())));
    } else {
        QVERIFY(perlu > ruang);
        QVERIFY2(terlihat.startsWith(tampak), qPrintable(terlihat));
        QVERIFY(terlihat.endsWith(QChar(0x2026)));
    }
}

// The heads of those lists show whole where their columns hold them; the statement's zero-wide
// "No" shows nothing at all, not a cut "Nc".
void TstJendela::judulDaftarUtuh_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::newRow("CcReturJualBarang") << Buat([] { return CcReturJualBarang::Load(); });
    QTest::newRow("EeLaporanJual") << Buat([] { return terisi(EeLaporanJual::Load()); });
    QTest::newRow("EeLaporanKeluarMasuk") << Buat([] { return terisi(EeLaporanKeluarMasuk::Load()); });
    QTest::newRow("EeLaporanBeli") << Buat([] { return terisi(EeLaporanBeli::Load()); });
    QTest::newRow("EeLaporanLabaRugi") << Buat([] { return terisi(EeLaporanLabaRugi::Load()); });
}

void TstJendela::judulDaftarUtuh()
{
    QFETCH(Buat, buat);
    testing::TestDatabase base;
    QWidget *w = buat();
    w->setWindowState(Qt::WindowNoState);
    w->resize(qMin(w->width(), 1366), qMin(w->height(), 768 - 135));
    w->show();
    QCoreApplication::processEvents();
    auto *lv = w->findChild<platform::StripedList *>(QStringLiteral("LV1"));
    QVERIFY(lv);
    QHeaderView *kepala = lv->header();
    const int tepi = kepala->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kepala);
    const QFontMetrics ukur(kepala->font());
    QStringList masalah;
    const QList<platform::ListColumn> &kolom = lv->listModel()->columns();
    for (qsizetype i = 0; i < kolom.size(); ++i) {
        const int lebar = kepala->sectionSize(int(i));
        const QString &judul = kolom.at(i).title;
        if (kolom.at(i).widthTwips == 0) {
            if (lebar != 0)
                masalah << QStringLiteral("\"%1\" is %2 px wide, not hidden").arg(judul).arg(lebar);
            continue;
        }
        // The statement's empty 200-twip column is narrower than its head in any font.
        if (kolom.at(i).widthTwips <= 200)
            continue;
        if (ukur.horizontalAdvance(judul) + 2 * tepi > lebar)
            masalah << QStringLiteral("\"%1\" needs %2 px, its column has %3")
                           .arg(judul)
                           .arg(ukur.horizontalAdvance(judul) + 2 * tepi)
                           .arg(lebar);
    }
    w->close();
    shelltest::hapusTertunda();
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}

// A label's price and name line ("Rp.15,000", two blanks, the name), in the label's font, on
// the label of an item code of the usual form at the window's first size (1000 twips): the
// price and a short name show whole; a longer name is cut at the label's right edge, which
// does not move for it, as the original's narrow font cut it too (the line needs more than the
// 119 px the code's bars give in Tahoma and in MS Sans Serif alike).
void TstJendela::namaDiLabelUtuh()
{
    const auto label = [](const QString &nama) {
        auto kanvas = std::make_unique<KanvasLabel>();
        kanvas->setTinggi(1000);
        GambarBarcode::gambarLabel(QStringLiteral("BRG0001"), *kanvas, QStringLiteral("Rp.15,000"), nama);
        return kanvas;
    };
    const auto pendek = label(QStringLiteral("Sabun Mandi"));
    QVERIFY(pendek->lebarTeks(QStringLiteral("Rp.15,000  Sabun Mandi")) <= pendek->lebarPiksel());
    const auto panjang = label(QStringLiteral("Sabun Lifebuoy 100g"));
    QCOMPARE(panjang->lebarPiksel(), pendek->lebarPiksel());
    QVERIFY(panjang->lebarTeks(QStringLiteral("Rp.15,000  Sabun Lifebuoy 100g")) > panjang->lebarPiksel());
    QVERIFY2(panjang->lebarTeks(QStringLiteral("Rp.15,000  Sabun Lifeb")) <= panjang->lebarPiksel(),
             qPrintable(QString::number(panjang->lebarTeks(QStringLiteral("Rp.15,000  Sabun Lifeb")))));
}

// The lists that carry no bands stay plain, holding rows, whatever their window does at a fill
// and after the 50 ms in which the banded lists get their first paint.
using Tutup = std::function<void()>;
Q_DECLARE_METATYPE(Tutup)

void TstJendela::daftarTanpaPita_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<Tutup>("tutup");
    QTest::newRow("sales list") << Buat([] { return CcJualTabel::Load(); }) << Tutup([] { CcJualTabel::Unload(); });
    QTest::newRow("sale's lines") << Buat([] { return CcJualTabelDetail::Load(); })
                                  << Tutup([] { CcJualTabelDetail::Unload(); });
    QTest::newRow("sale to cancel") << Buat([] { return CcJualHapus::Load(); }) << Tutup([] { CcJualHapus::Unload(); });
    QTest::newRow("purchase's supplier picker")
        << Buat([] { return BbBeliSuplier::Load(); }) << Tutup([] { BbBeliSuplier::Unload(); });
    QTest::newRow("purchase's lines") << Buat([] { return BbBeliTabelDetail::Load(); })
                                      << Tutup([] { BbBeliTabelDetail::Unload(); });
    QTest::newRow("purchase to cancel") << Buat([] { return BbBeliHapus::Load(); })
                                        << Tutup([] { BbBeliHapus::Unload(); });
}

void TstJendela::daftarTanpaPita()
{
    QFETCH(Buat, buat);
    QFETCH(Tutup, tutup);
    testing::TestDatabase base;
    QWidget *w = buat();
    auto *lv = w->findChild<platform::StripedList *>(QStringLiteral("LV1"));
    QVERIFY(lv);
    lv->addRow({QStringLiteral("1"), QStringLiteral("X")});
    w->show();
    lv->fillDone();
    lv->paintBands();
    QTest::qWait(120);
    QVERIFY(!lv->isBanded());
    tutup();
    shelltest::hapusTertunda();
}

namespace {

// A window of the list as the tests above open it, shown at its size and active, so that its
// controls take the focus.
QWidget *tampilkan(const Buat &buat, const QSize &ukuran)
{
    QWidget *w = buat();
    if (ukuran.isValid()) {
        w->setWindowState(Qt::WindowNoState);
        w->resize(ukuran);
    }
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("%s did not become active", qPrintable(w->objectName()));
    QCoreApplication::processEvents();
    return w;
}

void tutup(QWidget *w)
{
    w->close();
    if (!w->testAttribute(Qt::WA_DeleteOnClose))
        delete w;
    shelltest::hapusTertunda();
}

// A pixel's grey as it shows on white (a label's grab leaves its background transparent).
int diAtasPutih(QRgb p)
{
    const int a = qAlpha(p);
    return (qGray(p) * a + 255 * (255 - a)) / 255;
}

// The runs of pixel rows in which `isi` differs from `kosong` (the same place without its text):
// one run for each line of text whose glyphs keep a pixel from the next line's.
int barisTinta(const QImage &kosong, const QImage &isi)
{
    int baris = 0;
    bool diTinta = false;
    for (int y = 0; y < isi.height(); ++y) {
        bool tinta = false;
        for (int x = 0; x < isi.width() && !tinta; ++x)
            tinta = diAtasPutih(isi.pixel(x, y)) != diAtasPutih(kosong.pixel(x, y));
        if (tinta && !diTinta)
            ++baris;
        diTinta = tinta;
    }
    return baris;
}

// The tallest glyphs of ordinary text, above the capitals and below the descenders.
const QString TeksTinggi = QStringLiteral("(Jgjpqy|)");

} // namespace

// Every button in view shows that it has the focus once the operator works with the keys: a
// button given the keys looks otherwise than the same button without them. (The kit's buttons
// show it before any key too: pertanyaanMenunjukkanTombolnya.)
void TstJendela::tombolMenunjukkanFokus()
{
    QFETCH(Buat, buat);
    QFETCH(QSize, ukuran);
    testing::TestDatabase base;
    QWidget *w = tampilkan(buat, ukuran);
    // What Qt marks a window with once Tab has moved its focus.
    w->setAttribute(Qt::WA_KeyboardFocusChange);
    QStringList masalah;
    const auto tombol = w->findChildren<QPushButton *>();
    for (QPushButton *b : tombol) {
        if (!b->isVisibleTo(w) || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus))
            continue;
        b->clearFocus();
        const QImage tanpa = b->grab().toImage();
        b->setFocus(Qt::TabFocusReason);
        if (!b->hasFocus())
            continue; // a window that is not the active one (it has an owner's place)
        const QImage dengan = b->grab().toImage();
        if (dengan == tanpa)
            masalah << QStringLiteral("%1.%2 \"%3\" shows no focus").arg(w->objectName(), b->objectName(), b->text());
    }
    tutup(w);
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}

// The exit question opens on "Ya": the keys are there before any key is pressed, and it shows,
// so Enter's answer is seen ("Ya" and "Tidak" looked the same).
void TstJendela::pertanyaanMenunjukkanTombolnya()
{
    testing::TestDatabase base;
    FrmUKeluar *w = FrmUKeluar::Load();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(QApplication::focusWidget(), w->CmdYa);
    const QImage yaBerfokus = w->CmdYa->grab().toImage();
    w->CmDTidak->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), w->CmDTidak);
    QVERIFY(w->CmdYa->grab().toImage() != yaBerfokus);
    FrmUKeluar::Unload();
    shelltest::hapusTertunda();
}

// Rows of a list and lines of a wrapped text keep at least one pixel between the glyphs of one
// and the next's, in the windows' own fonts: three rows of the tallest glyphs show as three
// separate runs of ink.
void TstJendela::barisBerjarak_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<QString>("nama"); // the list or label
    QTest::newRow("item list") << Buat([] { return AaBarang::Load(); }) << "LV1";
    QTest::newRow("till's item picker") << Buat([] { return CcJualBarang::Load(); }) << "LV1";
    QTest::newRow("sale's lines") << Buat([] { return CcJualTabelDetail::Load(); }) << "LV1";
    QTest::newRow("per-customer sales") << Buat([] { return terisi(EeLaporanJualPelanggan::Load()); }) << "LV1";
    QTest::newRow("item categories") << Buat([] { return AaBarangKategori::Load(); }) << "LV1";
    QTest::newRow("cash categories") << Buat([] { return FrmKasInputKategori::Load(); }) << "LV1";
    QTest::newRow("settings, wrapped text") << Buat([] { return FrmPengaturan::Load(); }) << "Label16";
}

void TstJendela::barisBerjarak()
{
    QFETCH(Buat, buat);
    QFETCH(QString, nama);
    testing::TestDatabase base;
    QWidget *w = tampilkan(buat, QSize());
    QImage kosong, isi;
    QString tentang;
    if (auto *lv = w->findChild<platform::StripedList *>(nama)) {
        lv->setBands(platform::StripedList::Bands::None);
        const int kolom = lv->columnCount() > 2 ? 2 : 1;
        QStringList sel(lv->columnCount(), QString());
        lv->setRows({sel, sel, sel});
        kosong = lv->viewport()->grab().toImage();
        sel[kolom] = TeksTinggi;
        lv->setRows({sel, sel, sel});
        isi = lv->viewport()->grab().toImage();
        tentang = lv->font().family() + QString::number(lv->font().pointSizeF());
        lv->setRows({}); // a window with lines would ask before it closes
    } else if (auto *tw = w->findChild<QTreeWidget *>(nama)) {
        tw->clear();
        for (int i = 0; i < 3; ++i)
            tw->addTopLevelItem(new QTreeWidgetItem(QStringList{QString(), QString()}));
        kosong = tw->viewport()->grab().toImage();
        for (int i = 0; i < 3; ++i)
            tw->topLevelItem(i)->setText(1, TeksTinggi);
        isi = tw->viewport()->grab().toImage();
        tentang = tw->font().family() + QString::number(tw->font().pointSizeF());
    } else {
        auto *l = w->findChild<QLabel *>(nama);
        QVERIFY2(l && l->wordWrap(), qPrintable(nama));
        l->setText(QString());
        kosong = l->grab().toImage();
        l->setText(QStringList(3, TeksTinggi).join(u'\n'));
        QVERIFY(l->heightForWidth(l->width()) <= l->height());
        isi = l->grab().toImage();
        tentang = l->font().family() + QString::number(l->font().pointSizeF());
    }
    tutup(w);
    QCOMPARE(isi.size(), kosong.size());
    QVERIFY2(barisTinta(kosong, isi) == 3,
             qPrintable(QStringLiteral("%1 runs of ink for 3 lines in %2").arg(barisTinta(kosong, isi)).arg(tentang)));
}

// A box the program fills shows the start of its text, however the window set it (with the
// box's signals blocked, as the barcode window fills its name; or set twice, as an edit fills the
// item's supplier name after the code's lookup found the same one).
void TstJendela::kotakTerisiMenampilkanAwal()
{
    testing::TestDatabase base;
    const QString panjang = QStringLiteral("PT Enseval Putera Megatrading Tbk Cabang Yogyakarta");
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("SUP1")},
                                                      {QStringLiteral("Nama"), panjang}});
    const QString kode = QStringLiteral("8991002101234");
    const QString nama = QStringLiteral("Sabun Lifebuoy Total 10 Batang 100 gram Kemasan Hemat Keluarga");
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Kode2"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(nama)},
                                                     {QStringLiteral("Nama2"), EnkripsiNamaBarang::Enkripsi(nama.toLower())},
                                                     {QStringLiteral("HargaJual"), QStringLiteral("4000")}});
    const auto periksa = [](QWidget *w, const QStringList &kotak) {
        QCoreApplication::processEvents();
        for (const QString &n : kotak) {
            auto *k = w->findChild<QLineEdit *>(n);
            QVERIFY2(k && !k->hasFocus() && QFontMetrics(k->font()).horizontalAdvance(k->text()) > k->width(),
                     qPrintable(n));
            const QImage tampak = k->grab().toImage();
            k->setCursorPosition(0);
            QVERIFY2(k->grab().toImage() == tampak, qPrintable(n + QStringLiteral(" does not show its start")));
        }
    };

    AaBarangBarcode *label = AaBarangBarcode::Load();
    label->show();
    label->findChild<QComboBox *>(QStringLiteral("TxtKode"))->setEditText(kode);
    periksa(label, {QStringLiteral("TxtNama")});
    AaBarangBarcode::Unload();

    AaBarangInput *input = AaBarangInput::Load();
    Barang b;
    b.kode = kode;
    b.nama = nama;
    b.suplierKode = QStringLiteral("SUP1");
    b.suplierNama = panjang;
    input->isiDari(b);
    input->tampilkanModeEdit(0, kode);
    input->show();
    periksa(input, {QStringLiteral("TxtNama"), QStringLiteral("TxtSuplierNama")});
    AaBarangInput::Unload();
    shelltest::hapusTertunda();
}

// The chart report's red lines run clear of the captions and boxes between them.
void TstJendela::garisGrafikBebasJudul()
{
    testing::TestDatabase base;
    QWidget *w = tampilkan(Buat([] { return terisi(EeLaporanGrafik::Load()); }), QSize(1366, 768 - 135));
    QStringList masalah;
    for (const char *garis : {"Line1", "Line2"}) {
        auto *g = w->findChild<QFrame *>(QLatin1String(garis));
        QVERIFY(g);
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c == g || !c->isVisibleTo(w) || c->parentWidget() != g->parentWidget()
                || !(qobject_cast<QLabel *>(c) || qobject_cast<QComboBox *>(c) || qobject_cast<QPushButton *>(c)))
                continue;
            if (g->geometry().intersects(c->geometry()))
                masalah << QStringLiteral("%1 crosses %2").arg(QLatin1String(garis), c->objectName());
        }
    }
    tutup(w);
    QVERIFY2(masalah.isEmpty(), qPrintable(masalah.join(u'\n')));
}

// The back office's import group is too short for its last two links: those are hidden whole, not
// a row of their letters left at the group's edge; every other link shows whole.
void TstJendela::tautanTersembunyiUtuh()
{
    testing::TestDatabase base;
    QWidget *w = tampilkan(Buat([] { return FrmBackOffice::Load(); }), QSize(1366, 768 - 135));
    auto *kantor = static_cast<FrmBackOffice *>(w);
    QStringList tampak;
    for (const QString &nama : FrmBackOffice::namaLink()) {
        QLabel *l = kantor->link(nama);
        const bool utuh = l->y() + QFontMetrics(l->font()).height() <= l->parentWidget()->height();
        QCOMPARE(l->isVisibleTo(w), utuh);
        if (utuh)
            tampak << nama;
    }
    tutup(w);
    QCOMPARE(tampak.size(), 13);
    QVERIFY(!tampak.contains(QStringLiteral("A4")) && !tampak.contains(QStringLiteral("A5")));
}

// Where a column cannot hold the document numbers (a day's sales in 1500 twips), the numbers of
// two documents still look different: the number is cut at its start, its counter and time in
// view, not at its end, where every one of them read "PJL20261227-00...".
void TstJendela::nomorDokumenTerbedakan_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<QStringList>("nomor");
    const QStringList jual{QStringLiteral("PJL20261227-0001-BUDI--071409"), QStringLiteral("PJL20261227-0002-BUDI--071409")};
    QTest::newRow("per-customer sales") << Buat([] { return terisi(EeLaporanJualPelanggan::Load()); }) << jual;
    QTest::newRow("receivables report") << Buat([] { return terisi(EeLaporanPiutang::Load()); }) << jual;
    QTest::newRow("receivables list") << Buat([] { return DdPiutang::Load(); }) << jual;
    QTest::newRow("purchase report") << Buat([] { return terisi(EeLaporanBeli::Load()); })
                                     << QStringList{QStringLiteral("INV/ENS/2026/12/004417"), QStringLiteral("INV/ENS/2026/12/004418")};
}

void TstJendela::nomorDokumenTerbedakan()
{
    QFETCH(Buat, buat);
    QFETCH(QStringList, nomor);
    testing::TestDatabase base;
    QWidget *w = tampilkan(buat, QSize(1366, 768 - 135));
    auto *lv = w->findChild<platform::StripedList *>(QStringLiteral("LV1"));
    QVERIFY(lv);
    lv->setBands(platform::StripedList::Bands::None);
    QList<QStringList> baris;
    for (const QString &n : std::as_const(nomor)) {
        QStringList sel(lv->columnCount(), QString());
        sel[1] = n;
        baris << sel;
    }
    lv->setRows(baris);
    QCoreApplication::processEvents();
    const QImage daftar = lv->viewport()->grab().toImage();
    const QRect a = lv->visualRect(lv->listModel()->index(0, 1));
    const QRect b = lv->visualRect(lv->listModel()->index(1, 1));
    const bool terpotong = QFontMetrics(lv->font()).horizontalAdvance(nomor.at(0)) > a.width();
    tutup(w);
    QVERIFY(terpotong); // the column cannot hold the number
    QVERIFY(daftar.copy(a) != daftar.copy(b));
}

QTEST_MAIN(TstJendela)
#include "tst_jendela.moc"
