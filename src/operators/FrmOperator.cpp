/*
 * Lets an operator account be entered or changed: a name, a password typed twice, and check boxes
 * for the rights. The constructor makes the boxes by joining two tables, the positions from
 * letakKotak and the captions and kinds from Hak::semua(); loading and gathering then address them
 * by the index of the right. The opener calls tampilkanModeBaru or tampilkanModeEdit, which set
 * the save button and m_kunci, the key of the operator being edited. simpan hands the gathered
 * window to DataOperator and the outcome to lapor; only success emits tersimpan and unloads the
 * window.
 */
#include "FrmOperator.h"

#include "common/Catatan.h"
#include "common/modEncrypt.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using platform::Kind;
using DataOperator::Hasil;

namespace {

const QString PesanPertama = QStringLiteral(
    "Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda buat pertama kali adalah "
    "username utama yang berwenang penuh terhadap akses program ini.");
const QString PesanNamaAda =
    QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");
const QString PesanBerhasil = QStringLiteral("     Data operator berhasil disimpan        ");
const QString PesanGagalSimpan = QStringLiteral("Data operator gagal disimpan ke database, silakan ulangi.");
const QString PesanTidakAda = QStringLiteral("Data operator ini tidak ada lagi dalam daftar, tidak ada yang disimpan.");
const QString PesanPengaturanTerakhir =
    QStringLiteral("Operator terakhir dengan hak Pengaturan harus tetap memiliki hak Pengaturan   ");

// The look of a box: a heading (a window's box or a single right), a member under its heading,
// a report box, and the report heading.
enum class Ukuran { Judul, Anggota, Laporan, JudulLaporan };

struct LetakKotak
{
    QByteArray kotak;
    int left, top, width;
    Ukuran ukuran;
    const char *wadah; // "Frame1", or null for the window itself
};

int tinggi(Ukuran u)
{
    switch (u) {
    case Ukuran::Judul:
        return 375;
    case Ukuran::Anggota:
        return 255;
    case Ukuran::Laporan:
        return 180;
    case Ukuran::JudulLaporan:
        return 300;
    }
    return 255;
}

// Where each of the boxes stands (twips, in the frame "Wewenang" unless said).
std::vector<LetakKotak> letakKotak()
{
    std::vector<LetakKotak> l;
    auto tambah = [&l](const QByteArray &kotak, int left, int top, int width, Ukuran u,
                       const char *wadah = "Frame1") { l.push_back({kotak, left, top, width, u, wadah}); };
    // Adds one member per letter of `akhiran`, 240 apart. "Barang" with "ABC" and top 600 gives
    // BarangA at 600, BarangB at 840 and BarangC at 1080; at 255 high the last ends at 1335, above
    // the next heading at 1440.
    auto anggota = [&](const QByteArray &judul, const char *akhiran, int left, int top, int width,
                       const char *wadah = "Frame1") {
        for (int i = 0; akhiran[i]; ++i)
            tambah(judul + akhiran[i], left, top + 240 * i, width, Ukuran::Anggota, wadah);
    };

    // The numbers are the tops of the headings; the members begin 360 below. The last group, from
    // 5040, ends at 5400 + 480 + 255 = 6135, just inside the 6255 high frame.
    for (const auto &[judul, top] : {std::pair{"Barang", 240}, {"Pelanggan", 1440}, {"Suplier", 2640},
                                     {"Sales", 3840}, {"Kas", 5040}}) {
        tambah(judul, 120, top, 2520, Ukuran::Judul);
        anggota(judul, "ABC", 480, top + 360, 2145);
    }

    tambah("Pembelian", 2760, 240, 3000, Ukuran::Judul);
    anggota("Pembelian", "ABCD", 3120, 600, 2625);
    tambah("Penjualan", 2760, 1680, 3000, Ukuran::Judul);
    anggota("Penjualan", "AB", 3120, 2040, 2625);
    // These three stand between PenjualanB and PenjualanC, set in by another 240: B is at 2280,
    // these are at 2520, 2760 and 3000, and C follows at 3240. That is why the letters of the
    // group are laid out in two calls.
    for (int i = 1; i <= 3; ++i)
        tambah("PenjualanB" + QByteArray::number(i), 3360, 2520 + 240 * (i - 1), 2385, Ukuran::Anggota);
    anggota("Penjualan", "CD", 3120, 3240, 2625);
    tambah("StokOpname", 2880, 3840, 2520, Ukuran::Judul);
    anggota("StokOpname", "ABC", 3240, 4200, 2145);

    tambah("Laporan", 5880, 240, 5160, Ukuran::JudulLaporan);
    int top = 600;
    // Number 12 is left out of the run and put below it: the other 18 boxes take the tops 600 to
    // 4680, so `top` is 4920 when Laporan12 is added.
    for (int n = 1; n <= 19; ++n) {
        if (n == 12)
            continue;
        tambah("Laporan" + QByteArray::number(n), 6120, top, 2400, Ukuran::Laporan);
        top += 240;
    }
    tambah("Laporan12", 6120, top, 2400, Ukuran::Laporan);
    top = 600;
    for (int n = 20; n <= 39; ++n) {
        // A little wider than the first column, for "Grafik Jumlah Transaksi Jual".
        tambah("Laporan" + QByteArray::number(n), 8640, top, 2460, Ukuran::Laporan);
        top += 240;
    }

    tambah("Biaya", 11160, 240, 2520, Ukuran::Judul);
    anggota("Biaya", "ABC", 11520, 600, 2145);
    for (const auto &[kotak, t] : {std::pair{"Katalog", 1920}, {"Hutang", 2400}, {"Piutang", 2880},
                                   {"BackOffice", 3360}, {"Password", 3840}, {"Kalkulator", 4320},
                                   {"Pengaturan", 4800}, {"LainLain", 5400}})
        tambah(kotak, 11280, t, 2520, Ukuran::Judul);

    // Never shown: on the window itself, beside "Data Operator".
    tambah("Dokter", 4440, 0, 2520, Ukuran::Judul, nullptr);
    anggota("Dokter", "ABC", 4800, 360, 2145, nullptr);
    tambah("Etiket", 7080, 0, 2520, Ukuran::Judul, nullptr);
    anggota("Etiket", "ABC", 7440, 360, 2145, nullptr);
    return l;
}

} // namespace

FrmOperator::FrmOperator() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmOperator"));
    // A fixed tool window: its title bar holds the close box only and no title text; off the task
    // bar.
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 14200, .height = 8520});
    // The default font of the boxes that name none.
    setFont(platform::font(QStringLiteral("MS Sans Serif"), 8));

    // Frame1 has to exist before the loop further down adds the check boxes that name it as their
    // container. The two save buttons share one place, since a mode shows just one of them.
    m_ui.build({
        {"Frame2", Kind::Frame, QStringLiteral("Data Operator"), 120, 0, 4215, 1455},
        {"Label1", Kind::Label, QStringLiteral("Nama"), 120, 240, 0, 0, "Frame2"},
        {"Label2", Kind::Label, QStringLiteral("Password"), 120, 720, 0, 0, "Frame2"},
        {"Label3", Kind::Label, QStringLiteral("Password"), 120, 1080, 0, 0, "Frame2"},
        {"TxtNama", Kind::TextBox, QString(), 1200, 240, 2805, 345, "Frame2"},
        {"TxtPassword1", Kind::TextBox, QString(), 1200, 720, 2805, 255, "Frame2"},
        {"TxtPassword2", Kind::TextBox, QString(), 1200, 1080, 2805, 255, "Frame2"},
        {"Frame1", Kind::Frame, QStringLiteral("Wewenang"), 120, 1440, 13935, 6255},
        {"Line1", Kind::Line, QString(), 120, 7800, 13920, 0},
        {"Line2", Kind::Line, QString(), 120, 8400, 13920, 0},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan"), 120, 7920, 1095, 375},
        {"CmdSimpanEdit", Kind::Button, QStringLiteral("Simpan"), 120, 7920, 1095, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12960, 7920, 1095, 375},
    });

    const QFont label = platform::font(QStringLiteral("MS Sans Serif"), 12);
    for (const char *n : {"Label1", "Label2", "Label3"}) {
        QWidget *l = m_ui.widget(n);
        l->setFont(label);
        // The labels were built with a size of 0, so they take the size of their text here, after
        // the font that decides it is set.
        l->adjustSize();
    }
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtNama->setFont(label);
    TxtPassword1 = m_ui.get<QLineEdit>("TxtPassword1");
    TxtPassword2 = m_ui.get<QLineEdit>("TxtPassword2");
    for (QLineEdit *p : {TxtPassword1, TxtPassword2})
        platform::setPasswordBox(p);

    // The table gives the lines a height of 0, so they get their thickness here; the red goes into
    // WindowText, the palette role a plain QFrame draws its line with.
    for (const char *n : {"Line1", "Line2"}) {
        auto *garis = m_ui.get<QFrame>(n);
        garis->setLineWidth(2);
        garis->setFixedHeight(2);
        QPalette p = garis->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        garis->setPalette(p);
    }

    // The check boxes: caption and kind from the rights table, place from the layout above.
    const QColor latarKotak(230, 245, 250);
    for (const LetakKotak &l : letakKotak()) {
        // Index of the right whose box has this name, or -1. Rights without a box have a null name
        // and are passed over before the comparison.
        const int hak = [&] {
            const auto semua = Hak::semua();
            for (std::size_t i = 0; i < semua.size(); ++i)
                if (semua[i].kotak && l.kotak == semua[i].kotak)
                    return int(i);
            return -1;
        }();
        // With asserts on, a name that matches no right stops the program here; without them the
        // box is skipped and the rest are still made.
        Q_ASSERT_X(hak >= 0, "FrmOperator", "every laid-out box is a right's box");
        if (hak < 0)
            continue;
        const Hak::Kolom &b = Hak::semua()[hak];
        auto *box = static_cast<QCheckBox *>(m_ui.add({l.kotak.constData(), Kind::CheckBox,
                                                       QString::fromLatin1(b.caption), l.left, l.top, l.width,
                                                       tinggi(l.ukuran), l.wadah}));
        switch (l.ukuran) {
        case Ukuran::Judul:
            box->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
            break;
        case Ukuran::JudulLaporan:
            box->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
            break;
        case Ukuran::Anggota:
        case Ukuran::Laporan:
            break;
        }
        Tampilan::warnai(box, latarKotak);
        // Boxes of another kind are created but hidden, so code that loads or gathers the rights
        // needs no special case for them.
        box->setVisible(b.jenis == Hak::Kotak::Tampak);
    }
    // Runs after the loop, because the box has to exist. The bold is set on a copy of its present
    // font, so the 10 points of a heading stay.
    QCheckBox *pengaturan = kotak("Pengaturan");
    QFont tebal = pengaturan->font();
    tebal.setBold(true);
    pengaturan->setFont(tebal);
    QPalette merah = pengaturan->palette();
    merah.setColor(QPalette::WindowText, QColor(192, 0, 0));
    pengaturan->setPalette(merah);

    CmdSimpan = m_ui.get<QPushButton>("CmdSimpan");
    CmdSimpanEdit = m_ui.get<QPushButton>("CmdSimpanEdit");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    for (QPushButton *b : {CmdSimpan, CmdSimpanEdit, CmdKeluar}) {
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
        b->setAutoDefault(true); // Enter presses the focused button; no key saves or closes otherwise
    }
    connect(CmdSimpan, &QPushButton::clicked, this, &FrmOperator::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &FrmOperator::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmOperator::CmdKeluar_Click);
}

void FrmOperator::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
    // The frames are coloured after Tampilan::terapkan, so a colour it gives them does not replace
    // this one.
    for (const char *n : {"Frame1", "Frame2"})
        Tampilan::warnai(m_ui.widget(n), registrasi);
    // Centred on the screen when it opens.
    if (const QScreen *layar = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(layar->availableGeometry().center());
        move(r.topLeft());
    }
}

// Null for an index past the table and for a right that has no box; the loops over the rights test
// for it.
QCheckBox *FrmOperator::kotak(std::size_t hak) const
{
    const auto semua = Hak::semua();
    if (hak >= semua.size() || !semua[hak].kotak)
        return nullptr;
    return m_ui.get<QCheckBox>(semua[hak].kotak);
}

QCheckBox *FrmOperator::kotak(const char *nama) const
{
    return m_ui.get<QCheckBox>(nama);
}

// Sets only the key and the buttons. Text and ticks are left alone, so a new operator starts from
// whatever the boxes hold.
void FrmOperator::tampilkanModeBaru()
{
    m_kunci.clear();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
}

void FrmOperator::tampilkanModeEdit(const QString &kunci, const DataOperator::Termuat &termuat)
{
    // Kept apart from TxtNama, whose text the operator may change; simpanEdit gets this key beside
    // the typed name.
    m_kunci = kunci;
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    TxtNama->setText(termuat.nama);
    // The stored password is a hash and cannot be shown: both boxes stay empty, and a save with
    // both still empty keeps it.
    TxtPassword1->clear();
    TxtPassword2->clear();
    // The hidden boxes are loaded like the others, so a save writes them back as they were.
    for (std::size_t i = 0; i < Hak::Jumlah; ++i)
        if (QCheckBox *box = kotak(i))
            box->setChecked(termuat.hak[i]);
}

// Reads the window without judging it: an empty name or two different passwords are passed on, and
// lapor has a message for the outcome.
DataOperator::Isian FrmOperator::kumpulkan() const
{
    DataOperator::Isian isian;
    isian.nama = TxtNama->text();
    isian.password1 = TxtPassword1->text();
    isian.password2 = TxtPassword2->text();
    // The index is the one tampilkanModeEdit uses to set the ticks, so a tick goes back to the
    // right it came from. A right without a box is gathered as not held.
    for (std::size_t i = 0; i < Hak::Jumlah; ++i) {
        const QCheckBox *box = kotak(i);
        isian.hak[i] = box && box->isChecked();
    }
    return isian;
}

void FrmOperator::CmdSimpan_Click()
{
    simpan(true);
}

void FrmOperator::CmdSimpanEdit_Click()
{
    simpan(false);
}

// Only the Berhasil outcome gets past lapor; the handlers and the other outcomes return with the
// window open. `hasil` starts without a value, so a handler that did not return would let an unset
// one be read.
void FrmOperator::simpan(bool baru)
{
    const DataOperator::Isian isian = kumpulkan();
    Hasil hasil;
    // A failure stores nothing; the window stays open with everything typed and ticked.
    try {
        hasil = baru ? DataOperator::simpanBaru(isian) : DataOperator::simpanEdit(m_kunci, isian);
    } catch (const Hak::Ditolak &e) {
        // The exception brings its own text for the operator, while the two handlers below show
        // the general message of a failed save.
        Catatan::gagal("operator save", e);
        platform::warning(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "operator save", PesanGagalSimpan, e);
        return;
    } catch (const modEncrypt::HashGagal &e) {
        PesanGagal::tampilkan(this, "operator save", PesanGagalSimpan, e);
        return;
    }
    if (!lapor(hasil, baru))
        return;
    platform::info(this, PesanBerhasil);
    // Emitted before the window unloads, so directly connected receivers run while it still
    // exists.
    Q_EMIT tersimpan();
    Unload();
}

// Returns true for Berhasil without a message, since simpan shows that one. Any other outcome is
// explained here and gives false.
bool FrmOperator::lapor(Hasil hasil, bool baru)
{
    switch (hasil) {
    case Hasil::Berhasil:
        return true;
    case Hasil::PerluPengaturan:
        // No title of its own: the program's title shows.
        platform::plain(this, PesanPertama, ModVariableGlobal::strJudulSoftware);
        // Ticks the box for the operator but does not save: the result is still false, and the
        // next press of the save button sends the ticked right.
        kotak("Pengaturan")->setChecked(true);
        break;
    case Hasil::NamaKosong:
        platform::plain(this, baru ? QStringLiteral("        Isikan nama operator      ")
                                   : QStringLiteral("    Isikan nama operator   "));
        TxtNama->setFocus();
        break;
    case Hasil::PasswordBeda:
        platform::plain(this, baru ? QStringLiteral("    Password harus diketik 2 kali yang sama      ")
                                   : QStringLiteral("   Password harus diketik 2 kali yang sama      "));
        break;
    case Hasil::NamaSudahAda:
        platform::critical(this, PesanNamaAda);
        break;
    case Hasil::TidakDitemukan:
        platform::warning(this, PesanTidakAda);
        break;
    case Hasil::PengaturanTerakhir:
        platform::warning(this, PesanPengaturanTerakhir);
        break;
    case Hasil::PasswordLamaSalah:
    case Hasil::NamaTerlaluPanjang: // a write the column would refuse, told as any failed write
        platform::critical(this, PesanGagalSimpan);
        break;
    }
    // Reached by each case that showed a message. The text boxes keep what was typed, so the
    // operator can correct it and press again.
    return false;
}

void FrmOperator::CmdKeluar_Click()
{
    // At once, without a question: what was typed or ticked is dropped.
    Unload();
}
