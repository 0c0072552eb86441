#include "BbBeliHapus.h"

#include "BbBeliTabel.h"
#include "HapusPembelian.h"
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

QString penjelasan()
{
    return QStringLiteral(
        "Anda akan menghapus data pembelian dari nomor faktur yang anda pilih.\r\n"
        "Hal ini sama dengan melakukan pembatalan (cancel) transaksi.\r\n"
        "Klik tombol hapus untuk menghapusnya.\r\n"
        "\r\n"
        "Pengaruh:\r\n"
        "1. Jumlah stok barang akan berkurang sebanyak jumlah yang dibeli.\r\n"
        "2. Data kas pembelian dengan faktur ini dibatalkan (nilainya menjadi 0).\r\n"
        "3. Data hutang dengan faktur ini dibatalkan; saldo hutang suplier berkurang sebesar sisa hutangnya.\r\n"
        "4. Hapus data Pembelian Global dengan faktur ini.\r\n"
        "5. Hapus data Pembelian Detail dengan faktur ini.\r\n"
        "6. Tidak menghapus data keluar masuk barang faktur ini, namun akan mengimbangkannya.\r\n"
        "Cicilan hutang yang sudah dibayar dan kasnya tidak berubah.");
}

QString pesanTanya()
{
    return QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?");
}

QString pesanTidakAda()
{
    return QStringLiteral("    Tidak ada pembelian dengan nomor faktur ini.    ");
}

QString pesanGanda()
{
    return QStringLiteral("    Nomor faktur ini dipakai oleh lebih dari satu pembelian, sehingga tidak dapat "
                          "dibatalkan dari jendela ini.    ");
}

QString pesanGagal()
{
    return QStringLiteral("    Pembelian gagal dibatalkan, tidak ada yang berubah. Silakan ulangi     ");
}

QString pesanBacaGagal()
{
    return QStringLiteral("    Detail pembelian tidak dapat dibaca.    ");
}

// The refusal of a number that names no single purchase; an empty text for one that does.
QString pesanPenolakan(posting::PenolakanBatal p)
{
    switch (p) {
    case posting::PenolakanBatal::TidakAda:
        return pesanTidakAda();
    case posting::PenolakanBatal::Ganda:
        return pesanGanda();
    case posting::PenolakanBatal::Tidak:
    case posting::PenolakanBatal::FakturKosong:
        break;
    }
    return {};
}

} // namespace

BbBeliHapus::BbBeliHapus() : m_ui(this)
{
    setObjectName(QStringLiteral("BbBeliHapus"));
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 7860, 6040});
    m_ui.build({
        {"Text1", Kind::TextArea, QString(), 120, 120, 7335, 2655},
        {"TxtFaktur", Kind::TextBox, QString(), 120, 3000, 4335, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("HAPUS"), 4560, 3000, 1095, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6360, 3000, 1215, 375},
    });
    Text1 = m_ui.get<QPlainTextEdit>("Text1");
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    Text1->setPlainText(penjelasan());
    Text1->setReadOnly(true);
    // Tab leaves the notice for the next control, never types into it.
    Text1->setTabChangesFocus(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFocusPolicy(Qt::NoFocus);
    PolaJendela::warnaiKotak(Text1, QColor(142, 176, 218));
    PolaJendela::warnaiKotak(Text1->viewport(), QColor(142, 176, 218));
    PolaJendela::warnaTeks(Text1, QColor(0, 0, 255));
    TxtFaktur->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    PolaJendela::warnaiKotak(TxtFaktur, Qt::white);
    TombolCandy::terapkan(CmdHapus, platform::colorFromNumber(8421631), platform::colorFromNumber(8438015),
                          platform::colorFromNumber(12640511));
    TombolCandy::terapkanBiru(CmdKeluar);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 3600, 7575, 2295));
    LV1->setBands(platform::StripedList::Bands::None);

    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, &BbBeliHapus::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [] { BbBeliHapus::Unload(); });
}

void BbBeliHapus::FormLoad()
{
    ModKoneksi::BukaKoneksiJendela();
    Header();
    // Of the themed look only the input colour.
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    platform::centreOnScreen(this);
    LIHAT();
    PolaJendela::padaAktif(this, [this] { LIHAT(); });
}

void BbBeliHapus::Header()
{
    QList<platform::ListColumn> kolom;
    for (const DaftarPembelian::JudulKolom &k : HapusPembelian::kolom())
        kolom << platform::ListColumn{k.judul, k.lebar};
    LV1->setColumns(kolom);
    for (int i = 0; i < kolom.size(); ++i)
        LV1->setColumnHidden(i, kolom.at(i).widthTwips == 0);
}

void BbBeliHapus::tampilkanFaktur(const QString &faktur)
{
    TxtFaktur->setText(faktur);
}

void BbBeliHapus::LIHAT()
{
    // The number the cancel acts on: the box's text without its surrounding blanks.
    const QString faktur = Teks::trim(TxtFaktur->text());
    QList<QStringList> baris;
    if (!faktur.isEmpty()) {
        try {
            baris = HapusPembelian::baris(faktur);
            m_bacaGagal.berhasil();
        } catch (const db::DbError &e) {
            m_bacaGagal.tampilkan("purchase cancel lines", pesanBacaGagal(), e);
        }
    }
    LV1->setRows(baris);
}

void BbBeliHapus::CmdHapus_Click()
{
    const QString faktur = Teks::trim(TxtFaktur->text());
    if (faktur.isEmpty())
        return;
    if (!Hak::Dimiliki(posting::DokumenPembelian.hak)) {
        platform::plain(Hak::Ditolak(posting::DokumenPembelian.hak).pesan());
        return;
    }
    LIHAT();
    // Only a number that names exactly one purchase is asked about.
    try {
        if (const QString p = pesanPenolakan(HapusPembelian::periksa(faktur)); !p.isEmpty()) {
            platform::plain(p);
            return;
        }
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("purchase cancel", pesanGagal(), e);
        return;
    }
    if (platform::ask(pesanTanya(), QStringLiteral("Konfirmasi"), platform::Icon::Question, true) != platform::Answer::Yes)
        return;
    LIHAT();
    posting::HasilPembatalan h;
    try {
        h = HapusPembelian::batalkan(faktur, ModVariableGlobal::strNamaUser);
    } catch (const Hak::Ditolak &e) {
        platform::plain(e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("purchase cancel", pesanGagal(), e);
        return;
    }
    if (h.penolakan != posting::PenolakanBatal::Tidak) {
        // Another copy changed the purchases between the question and the cancel.
        if (const QString p = pesanPenolakan(h.penolakan); !p.isEmpty())
            platform::plain(p);
        LIHAT();
        return;
    }
    PesanPembatalan::tampilkan(
        h, {.kas = QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
            .hutangPiutang = QStringLiteral("Hutang dengan nomor faktur yang dipilih berhasil dihapus  "),
            .kepala = QStringLiteral("PembelianGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
            .detail = QStringLiteral("PembelianDetail dengan nomor faktur yang dipilih berhasil dihapus  ")});
    LIHAT();
    TxtFaktur->clear();
    // The list shows its range and operator again, without the cancelled purchase; a list the
    // operator closed stays closed.
    if (BbBeliTabel *daftar = BbBeliTabel::Get())
        daftar->IsiLV1();
}
