#include "JendelaRetur.h"

#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/FrmUtama.h"
#include "shell/Tampilan.h"
#include "shell/TombolCandy.h"

#include "common/Teks.h"
#include "core/PengaturanToko.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "db/Hak.h"
#include "shell/PesanGagal.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using platform::Kind;

// ---------------------------------------------------------------------------------------------
// The invoice picker

JendelaPemilihRetur::JendelaPemilihRetur(const QString &nama, const DaftarRetur::Jenis &jenis, const KolomPihak &kolom,
                                         std::function<void(const QString &)> serahkan)
    : JendelaDaftar(Jenis::Pemilih), m_ui(this), m_jenis(jenis), m_kolom(kolom), m_serahkan(std::move(serahkan))
{
    PolaPemilih::bingkai(this, nama, 11940, 5050);
    m_ui.build({
        {"Label2", Kind::Label, QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 4680, 3975, 255},
        {"TxtCari", Kind::TextBox, QString(), 4080, 4560, 3015, 420},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 7920, 4560, 2415, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 10560, 4560, 1215, 375},
    });
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    for (QPushButton *b : {CmdPilih, CmdKeluar})
        TombolCandy::terapkanBiru(b);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 120, 11655, 4335));
    LV1->setStripes(Qt::white, Qt::white);
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &JendelaPemilihRetur::Pilih);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaPemilihRetur::CmdKeluar_Click);
    pasang(LV1, TxtCari);
    tombolKunci(Qt::Key_K, CmdKeluar);
}

void JendelaPemilihRetur::muat()
{
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

void JendelaPemilihRetur::Header()
{
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Faktur"), 2000},
                     {QStringLiteral("Tanggal"), 2000},
                     {m_kolom.kode, 2000},
                     {m_kolom.nama, 3000},
                     {QStringLiteral("T/K"), 2000}});
    LV1->setColumnHidden(0, true);
}

namespace {

QString pesanDaftarGagal()
{
    return QStringLiteral("    Daftar tidak dapat dibaca. Silakan ulangi     ");
}

} // namespace

void JendelaPemilihRetur::tampilkan(const char *di, const std::function<QList<QStringList>()> &baca)
{
    try {
        LV1->setRows(baca());
    } catch (const db::DbError &e) {
        LV1->setRows({});
        PesanGagal::tampilkan(di, pesanDaftarGagal(), e, platform::Icon::Warning);
    }
}

void JendelaPemilihRetur::IsiLV1()
{
    tampilkan("return picker fill", [this] { return DaftarRetur::dokumen(m_jenis); });
}

void JendelaPemilihRetur::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    tampilkan("return picker search", [&] { return DaftarRetur::cariDokumen(m_jenis, teks); });
    // A second Enter chooses the selected row.
    LV1->setFocus();
    if (LV1->itemCount() > 0 && LV1->currentRow() < 0)
        LV1->setCurrentRow(0);
}

void JendelaPemilihRetur::Pilih()
{
    const int baris = barisTerpilih();
    const QString faktur = baris >= 0 ? LV1->text(baris, DaftarRetur::KolomFaktur) : QString();
    const auto serahkan = m_serahkan;
    close();
    // The return window empties its box first, so the document is looked up afresh even when it
    // is the one shown; an empty list leaves the box empty.
    if (serahkan)
        serahkan(faktur);
}

void JendelaPemilihRetur::CmdKeluar_Click()
{
    close();
}

// ---------------------------------------------------------------------------------------------
// The returns list

JendelaTabelRetur::JendelaTabelRetur(const QString &nama, const QString &judulTeks, const DaftarRetur::Jenis &jenis,
                                     const KolomPihak &kolom, const QString &potong)
    : JendelaDaftar(Jenis::Daftar), m_ui(this), m_jenis(jenis), m_kolom(kolom), m_potong(potong)
{
    setObjectName(nama);
    setWindowTitle(QString());
    const QByteArray labelPotong = ("Txt" + potong).toLatin1();
    m_ui.build({
        {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
        {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"},
        {"TxtJudul", Kind::Label, judulTeks, 4800, 120, 0, 0},
        {"Label3", Kind::Label, QStringLiteral("TotalNilaiRetur"), 4800, 720, 0, 0},
        {"Label4", Kind::Label, QStringLiteral("TotalDibayar"), 4800, 960, 0, 0},
        {"Label5", Kind::Label, potong, 4800, 1200, 0, 0},
        {"TxtTotalNilaiRetur", Kind::Label, QStringLiteral("TxtTotalNilaiRetur"), 7080, 720, 0, 0},
        {"TxtTotalDibayar", Kind::Label, QStringLiteral("TxtTotalDibayar"), 7080, 960, 0, 0},
        {labelPotong.constData(), Kind::Label, QString::fromLatin1(labelPotong), 7080, 1200, 0, 0},
        {"TxtCari", Kind::TextBox, QStringLiteral("Cari..."), 6000, 8000, 4000, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
    });
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    TxtTotalNilaiRetur = m_ui.get<QLabel>("TxtTotalNilaiRetur");
    TxtTotalDibayar = m_ui.get<QLabel>("TxtTotalDibayar");
    TxtTotalPotong = m_ui.get<QLabel>(labelPotong.constData());
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    QLabel *judul = m_ui.get<QLabel>("TxtJudul");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    judul->adjustSize();
    for (const char *n : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(0, 0, 255));
    }
    for (QLabel *l : {TxtTotalNilaiRetur, TxtTotalDibayar, TxtTotalPotong}) {
        l->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
        l->adjustSize();
    }
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1560, 12000, 6000));
    // A change or a pick of either date refills the list; a search shown gives way to it.
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2})
        connect(d, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaTabelRetur::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void JendelaTabelRetur::muat()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    PolaJendela::warnaiKotak(m_ui.widget("Frame1"), palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    Header();
    {
        // The last 30 days; the first fill comes with the activation.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni.addDays(-30));
        TxtTanggal2->setDate(hariIni);
    }
    aturTampil();
}

void JendelaTabelRetur::Header()
{
    QList<platform::ListColumn> kolom{{QStringLiteral("No"), 800}};
    for (const QString &judul : {QStringLiteral("NoRetur"), QStringLiteral("Faktur"), QStringLiteral("Tanggal"), m_kolom.kode,
                                 m_kolom.nama, QStringLiteral("TotalNilaiRetur"), QStringLiteral("TotalDibayar"), m_potong,
                                 QStringLiteral("Operator")})
        kolom.append({judul, 2500});
    LV1->setColumns(kolom);
}

void JendelaTabelRetur::tampilkan(const char *di, const std::function<QList<QStringList>()> &baca)
{
    std::optional<QList<QStringList>> baris;
    try {
        baris = baca();
        m_bacaGagal.berhasil();
    } catch (const db::DbError &e) {
        m_bacaGagal.tampilkan(di, pesanDaftarGagal(), e);
    }
    // A failed read shows no totals at all rather than totals of 0.
    const DaftarRetur::Total t = baris ? DaftarRetur::total(*baris) : DaftarRetur::Total{};
    const std::pair<QLabel *, QString> total[] = {
        {TxtTotalNilaiRetur, t.nilai}, {TxtTotalDibayar, t.dibayar}, {TxtTotalPotong, t.potong}};
    for (const auto &[label, teks] : total) {
        label->setText(teks);
        label->adjustSize();
    }
    LV1->setRows(baris ? std::move(*baris) : QList<QStringList>{});
}

void JendelaTabelRetur::IsiLV1()
{
    const QDate dari = TxtTanggal1->date(), sampai = TxtTanggal2->date();
    tampilkan("returns list fill", [&] { return DaftarRetur::retur(m_jenis, dari, sampai); });
}

void JendelaTabelRetur::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    tampilkan("returns list search", [&] { return DaftarRetur::cariRetur(m_jenis, teks); });
}

void JendelaTabelRetur::CmdKeluar_Click()
{
    FrmUtama::FokusBeranda();
    close();
}

void JendelaTabelRetur::aturTampil()
{
    tataLetakBawah(CmdKeluar);
}

void JendelaTabelRetur::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    aturTampil();
}

// ---------------------------------------------------------------------------------------------
// The return windows alike

namespace PolaEntriRetur {

void pasangKunci(QWidget *jendela, const QString &pesanKeluar, QPushButton *baru, QPushButton *simpan,
                 QPushButton *cetak)
{
    auto *kunci = new PolaJendela::Pintasan(jendela);
    kunci->tambahTanpaPengubah(Qt::Key_Escape, {}, [jendela, pesanKeluar] {
        if (platform::ask(pesanKeluar, QString(), platform::Icon::Question, true) == platform::Answer::Yes)
            jendela->close();
    });
    for (const auto &[k, b] : {std::pair{Qt::Key_F5, baru}, std::pair{Qt::Key_F8, simpan}, std::pair{Qt::Key_F9, cetak}})
        kunci->tambahTanpaPengubah(
            k, [jendela, b = b] { return b->isEnabledTo(jendela); }, [b = b] { b->click(); });
}

std::optional<QStringList> kepalaStruk()
{
    try {
        if (const auto hf = PengaturanToko::headerFooterTersimpan())
            return QStringList{hf->header[0], hf->header[1], hf->header[2]};
    } catch (const db::DbError &e) {
        Catatan::gagal("return receipt header", e);
    }
    return std::nullopt;
}

void cetak(const StrukRetur &struk, const QString &noRetur)
{
    if (!platform::printOnDefaultPrinter(StrukReturCetak::susun(struk), QStringLiteral("Struk ") + Teks::trim(noRetur)))
        // Printed before or after the save: the message says nothing of the return's state.
        platform::show({QStringLiteral("Struk tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                                       "Periksa printer lalu tekan Cetak [F9] lagi.   "),
                        QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

bool saring(const Klik &k, QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == k.daftar && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            k.hapus();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == k.kotakFaktur && k.cari->isEnabledTo(k.cari->window())) {
            k.cari->click();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == k.daftar->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
            && k.adaBaris()) {
            const auto *m = static_cast<QMouseEvent *>(event);
            const QModelIndex i = k.daftar->indexAt(m->position().toPoint());
            if (i.isValid() && !k.daftar->isFiller(i.row()))
                k.daftar->setCurrentRow(i.row());
            k.menu->popup(m->globalPosition().toPoint());
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

Daftar bangunDaftar(QWidget *frameBack, QWidget *jendela)
{
    Daftar d{};
    d.dokumen = new platform::StripedList(frameBack);
    d.dokumen->setObjectName(QStringLiteral("LVa"));
    d.dokumen->setGeometry(platform::twipsRect(0, 0, 14295, 1575));
    d.retur = new platform::StripedList(frameBack);
    d.retur->setObjectName(QStringLiteral("LV1"));
    d.retur->setGeometry(platform::twipsRect(0, 2520, 14295, 1815));
    d.retur->setContextMenuPolicy(Qt::NoContextMenu);
    for (platform::StripedList *l : {d.dokumen, d.retur}) {
        l->setBands(platform::StripedList::Bands::None);
        l->setStripes(Qt::white, Qt::white);
    }
    d.menu = new QMenu(jendela);
    d.menu->setObjectName(QStringLiteral("mnuMenu"));
    d.hapus = d.menu->addAction(QStringLiteral("Hapus"));
    d.hapus->setObjectName(QStringLiteral("mnuHapus"));
    return d;
}

void isiUkuran(QComboBox *ukuran)
{
    ukuran->addItems({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")});
    ukuran->setEditText(QStringLiteral("KECIL"));
}

void tulisBaris(platform::StripedList *daftar, QList<QStringList> baris, bool jagaPilihan)
{
    if (daftar->rows() == baris)
        return;
    const int dipilih = daftar->currentRow();
    daftar->setRows(std::move(baris));
    if (jagaPilihan && dipilih >= 0 && dipilih < daftar->itemCount())
        daftar->setCurrentRow(dipilih);
}

std::optional<QString> tarikNomor(const char *where, const std::function<QString()> &tarik)
{
    try {
        return tarik();
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(where, QStringLiteral("    Nomor retur gagal diambil. Silakan ulangi     "), e);
        return std::nullopt;
    }
}

bool tanyaHapus(const QString &nama, const QString &judul)
{
    const platform::Message m{nama + QString(22, u' '), judul, platform::Buttons::YesNo, platform::Icon::Question, 1};
    return platform::show(m) == platform::Answer::Yes;
}

void tolakSimpan(AturanRetur::Cek cek, const KotakCek &k)
{
    platform::show({AturanRetur::pesanCek(cek, k.judulPotong), QString(), platform::Buttons::Ok, platform::Icon::None});
    switch (cek) {
    case AturanRetur::Cek::PotongTakTerbaca:
        k.potong->setFocus();
        break;
    case AturanRetur::Cek::NoReturKosong:
        k.noRetur->setFocus();
        break;
    case AturanRetur::Cek::FakturKosong:
    case AturanRetur::Cek::DokumenTidakAda:
        k.faktur->setFocus();
        break;
    case AturanRetur::Cek::BarisKosong:
        k.kode->setFocus();
        break;
    default:
        k.tunai->setFocus();
        break;
    }
}

void tolakCetak(AturanRetur::Cek cek, const KotakCek &k)
{
    platform::show({AturanRetur::pesanCek(cek, k.judulPotong), QString(), platform::Buttons::Ok, platform::Icon::None});
    if (cek == AturanRetur::Cek::NoReturKosong)
        k.noRetur->setFocus();
    else if (cek == AturanRetur::Cek::BarisKosong)
        k.kode->setFocus();
    else
        k.faktur->setFocus();
}

void tersimpan()
{
    platform::show({QStringLiteral("Transaksi retur berhasil disimpan  "), QStringLiteral("RETUR"), platform::Buttons::Ok,
                    platform::Icon::Information});
}

bool simpan(const char *where, const std::function<AturanRetur::Cek()> &posting, const KotakCek &kotak)
{
    AturanRetur::Cek cek = AturanRetur::Cek::Lengkap;
    try {
        cek = posting();
    } catch (const Hak::Ditolak &e) {
        platform::plain(e.pesan());
        return false;
    } catch (const AturanRetur::Ditolak &e) {
        // The document as it stands now refuses the return; nothing was written.
        platform::show({e.pesan(), QString(), platform::Buttons::Ok, platform::Icon::Information});
        return false;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(where, QStringLiteral("    Retur gagal disimpan, tidak ada yang berubah. Silakan ulangi     "),
                              e);
        return false;
    }
    if (cek != AturanRetur::Cek::Lengkap) {
        tolakSimpan(cek, kotak);
        return false;
    }
    return true;
}

void tolakEntri(const AturanRetur::PeriksaJumlah &p, QWidget *jumlah, QWidget *harga)
{
    platform::show({p.pesan, QString(), platform::Buttons::Ok, platform::Icon::Information});
    (p.alasan == AturanRetur::PeriksaJumlah::Alasan::HargaTakTerbaca ? harga : jumlah)->setFocus();
}

void pilihDariDokumen(platform::StripedList *dokumen, QLineEdit *kode)
{
    const auto pilih = [dokumen, kode](const QModelIndex &i) {
        if (i.isValid() && i.row() < dokumen->itemCount())
            kode->setText(dokumen->text(i.row(), 1));
    };
    QObject::connect(dokumen, &QAbstractItemView::clicked, kode, pilih);
    QObject::connect(dokumen, &QAbstractItemView::doubleClicked, kode, pilih);
}

void warnai(QWidget *jendela, std::initializer_list<QWidget *> bingkai)
{
    Tampilan::terapkan(jendela, Tampilan::Jenis::Isian);
    if (FrmUtama *utama = FrmUtama::Get())
        PolaJendela::warnaiKotak(jendela, utama->warnaSkin());
    const QColor warna = jendela->palette().color(QPalette::Window);
    for (QWidget *w : bingkai)
        PolaJendela::warnaiKotak(w, warna);
}

} // namespace PolaEntriRetur
