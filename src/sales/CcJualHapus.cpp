#include "CcJualHapus.h"

#include "CcJualTabel.h"
#include "DaftarPenjualan.h"
#include "HapusPenjualan.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/PesanGagal.h"
#include "shell/PesanPembatalan.h"
#include "shell/Tampilan.h"
#include "shell/TombolCandy.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using platform::Kind;

namespace {

QString pemberitahuan()
{
    return QStringList{
        QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda pilih."),
        QStringLiteral("Hal ini sama dengan melakukan pembatalan (cancel) transaksi."),
        QStringLiteral("Klik tombol hapus untuk menghapusnya."),
        QString(),
        QStringLiteral("Pengaruh:"),
        QStringLiteral("1. Jumlah stok barang akan bertambah."),
        QStringLiteral("2. Hapus data kas yang sesuai dengan faktur yang dihapus."),
        QStringLiteral("3. Hapus data piutang yang susuai dengan faktur yang dihapus."),
        QStringLiteral("4. Hapus data Penjualan Global yang susuai dengan faktur yang dihapus."),
        QStringLiteral("5. Hapus data Penjualan Detail yang susuai dengan faktur yang dihapus."),
        QStringLiteral("6. Tidak menghapus data keluar masuk barang yang sesuai dengan faktur yang dihapus, namun "
                       "akan mengimbangkan keluar masuk barang."),
    }
        .join(u'\n');
}

QString pesanGagal()
{
    return QStringLiteral("    Transaksi penjualan gagal dihapus: tidak ada data yang berubah.    ");
}

} // namespace

CcJualHapus::CcJualHapus() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJualHapus"));
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 7860, 5950});
    m_ui.build({
        {"Text1", Kind::TextArea, pemberitahuan(), 120, 120, 7335, 2415},
        {"TxtFaktur", Kind::TextBox, QString(), 120, 2880, 4335, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("HAPUS"), 4560, 2880, 1095, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6360, 2880, 1215, 375},
    });
    Text1 = m_ui.get<QPlainTextEdit>("Text1");
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    Text1->setReadOnly(true);
    // Tab leaves the notice for the next control, never types into it.
    Text1->setTabChangesFocus(true);
    Text1->setFrameShape(QFrame::NoFrame);
    PolaJendela::warnaiKotak(Text1, QColor(142, 176, 218));
    PolaJendela::warnaTeks(Text1, QColor(0, 0, 255));
    TxtFaktur->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    PolaJendela::warnaiKotak(TxtFaktur, Qt::white);
    TombolCandy::terapkan(CmdHapus, platform::colorFromNumber(8421631), platform::colorFromNumber(8438015),
                          platform::colorFromNumber(12640511));
    TombolCandy::terapkanBiru(CmdKeluar);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 3480, 7575, 2295));
    LV1->setBands(platform::StripedList::Bands::None);

    connect(TxtFaktur, &QLineEdit::textChanged, this, &CcJualHapus::LIHAT);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualHapus::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualHapus::CmdKeluar_Click);
}

void CcJualHapus::FormLoad()
{
    ModKoneksi::BukaKoneksiJendela();
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    LIHAT();
    PolaJendela::padaAktif(this, [this] { LIHAT(); });
}

void CcJualHapus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // It opens centred on the screen; where the operator moves it, it stays.
    if (!m_ditengahkan) {
        m_ditengahkan = true;
        platform::centreOnScreen(this);
    }
}

void CcJualHapus::tampilkanFaktur(const QString &faktur)
{
    TxtFaktur->setText(faktur);
}

void CcJualHapus::Header()
{
    CcJualTabel::pasangKolom(LV1, HapusPenjualan::kolom());
}

void CcJualHapus::LIHAT()
{
    try {
        LV1->setRows(HapusPenjualan::baris(TxtFaktur->text()));
        m_bacaGagal.berhasil();
    } catch (const db::DbError &e) {
        LV1->setRows({});
        m_bacaGagal.tampilkan("sale cancel lines", QStringLiteral("    Barang penjualan ini tidak dapat dibaca.    "), e);
    }
}

void CcJualHapus::CmdHapus_Click()
{
    const QString faktur = Teks::trim(TxtFaktur->text());
    if (faktur.isEmpty())
        return;
    LIHAT();
    // The right is read when the button is pressed, whenever the window was opened.
    if (!Hak::Dimiliki(Hak::PenjualanB3)) {
        platform::plain(Hak::Ditolak(Hak::PenjualanB3).pesan());
        return;
    }
    HapusPenjualan::Penjualan penjualan;
    try {
        penjualan = HapusPenjualan::periksa(faktur);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("sale cancel", pesanGagal(), e);
        return;
    }
    if (penjualan == HapusPenjualan::Penjualan::TidakAda) {
        platform::plain(QStringLiteral("    Tidak ada transaksi penjualan dengan nomor faktur ini.    "));
        return;
    }
    if (penjualan == HapusPenjualan::Penjualan::Ganda) {
        platform::plain(QStringLiteral("    Nomor faktur ini dipakai lebih dari satu transaksi penjualan; "
                                       "tidak ada yang dihapus.    "));
        return;
    }
    if (platform::ask(QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"),
                      QStringLiteral("Konfirmasi"), platform::Icon::Question, true)
        != platform::Answer::Yes)
        return;
    LIHAT();
    HapusPenjualan::Hasil hasil;
    try {
        hasil = HapusPenjualan::batalkan(faktur, ModVariableGlobal::strNamaUser);
    } catch (const Hak::Ditolak &e) {
        platform::plain(e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("sale cancel", pesanGagal(), e);
        return;
    }
    if (hasil.penjualan != HapusPenjualan::Penjualan::Satu) {
        // Another copy cancelled it between the question and the cancel.
        platform::plain(QStringLiteral("    Tidak ada transaksi penjualan dengan nomor faktur ini.    "));
        LIHAT();
        return;
    }
    PesanPembatalan::tampilkan(
        {.kas = hasil.kas, .hutangPiutang = hasil.piutang, .kepala = hasil.kepala, .detail = hasil.detail},
        {.kas = QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
         .hutangPiutang = QStringLiteral("Piutang dengan nomor faktur yang dipilih berhasil dihapus  "),
         .kepala = QStringLiteral("PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
         .detail = QStringLiteral("PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  ")});
    LIHAT();
    TxtFaktur->clear();
    if (CcJualTabel *daftar = CcJualTabel::Get())
        daftar->IsiLV1();
}

void CcJualHapus::CmdKeluar_Click()
{
    Unload();
}
