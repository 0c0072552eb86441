/*
 * Runs the dialog in which one item is entered or edited. FormLoad fills the choice boxes and
 * starts two 10 ms timers, which keep the margin, the purchase price display and the expiry
 * display in step with the input boxes by polling. The caller then picks a mode:
 * tampilkanModeBaru, or isiDari together with tampilkanModeEdit, and the visible save button
 * stands for that mode. Both saves follow one path: kumpulkan takes the boxes' values,
 * lolosPeriksa checks them, DataBarang writes them, laporGagal reports a failure, and after a
 * success the item list is updated and the dialog closes.
 */
#include "AaBarangInput.h"

#include "common/Catatan.h"

#include "AaBarang.h"
#include "AaBarangKategori.h"
#include "AaBarangSatuan.h"
#include "KodeBarangOtomatis.h"
#include "PilihanBarang.h"
#include "platform/PolaJendela.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "core/CariPihak.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::Kind;

namespace {

// The answer to a save that ends in KodeSudahAda; laporGagal then puts the cursor back into the
// code box.
const QString PesanKodeSama = QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");

} // namespace

// Builds the dialog in a fixed frame and connects it, but leaves the timers stopped and both save
// buttons in place; FormLoad and the two mode methods do the rest. Start values are set before
// their signals are connected where a handler would change them.
AaBarangInput::AaBarangInput() : m_ui(this)
{
    setObjectName(QStringLiteral("AaBarangInput"));
    setWindowTitle(QStringLiteral("Input Data Barang"));
    // A fixed dialog border with its close box, off the task bar.
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 9520, .height = 5070});

    m_ui.build({
        {"Frame1", Kind::Frame, QString(), 120, 240, 6015, 3615},
        {"LblKode", Kind::Label, QStringLiteral("Kode"), 120, 300, 0, 0, "Frame1"},
        {"TxtKode", Kind::TextBox, QString(), 1500, 240, 3000, 375, "Frame1"},
        {"CmdKodeAuto", Kind::Button, QStringLiteral("Auto"), 4560, 240, 900, 375, "Frame1"},
        {"LblNama", Kind::Label, QStringLiteral("Nama"), 120, 780, 0, 0, "Frame1"},
        {"TxtNama", Kind::TextBox, QString(), 1500, 720, 4335, 375, "Frame1"},
        {"LblKategori", Kind::Label, QStringLiteral("Kategori"), 120, 1260, 0, 0, "Frame1"},
        {"TxtKategori", Kind::ComboBox, QString(), 1500, 1200, 3000, 345, "Frame1"},
        {"CmdKategori", Kind::Button, QString(), 4560, 1200, 345, 345, "Frame1"},
        {"LblSatuan", Kind::Label, QStringLiteral("Satuan"), 120, 1740, 0, 0, "Frame1"},
        {"TxtSatuan", Kind::ComboBox, QString(), 1500, 1680, 3000, 345, "Frame1"},
        {"CmdSatuan", Kind::Button, QString(), 4560, 1680, 345, 345, "Frame1"},
        {"LblHargaBeli", Kind::Label, QStringLiteral("Harga Beli"), 120, 2220, 0, 0, "Frame1"},
        {"TxtHargaBeli", Kind::TextBox, QString(), 1500, 2160, 2000, 375, "Frame1"},
        {"ucapHargaBeli", Kind::Label, QString(), 3600, 2160, 2300, 375, "Frame1"},
        {"LblHargaJual", Kind::Label, QStringLiteral("Harga Jual"), 120, 2700, 0, 0, "Frame1"},
        {"TxtHargaJual", Kind::TextBox, QString(), 1500, 2640, 2000, 375, "Frame1"},
        {"LblLaba", Kind::Label, QStringLiteral("Laba               %"), 3600, 2700, 0, 0, "Frame1"},
        {"TxtLaba", Kind::TextBox, QString(), 4080, 2640, 1200, 375, "Frame1"},
        {"LblJumlah", Kind::Label, QStringLiteral("Stok (Jumlah)"), 120, 3180, 0, 0, "Frame1"},
        {"TxtJumlah", Kind::TextBox, QString(), 1500, 3120, 2000, 375, "Frame1"},

        {"Frame2", Kind::Frame, QString(), 6240, 240, 3135, 2655},
        {"LblSuplier", Kind::Label, QStringLiteral("Suplier"), 60, 300, 0, 0, "Frame2"},
        {"TxtSuplierKode", Kind::ComboBox, QString(), 900, 240, 2115, 345, "Frame2"},
        {"TxtSuplierNama", Kind::TextBox, QString(), 900, 720, 2115, 345, "Frame2"},
        {"LblStokMin", Kind::Label, QStringLiteral("Stok Min."), 60, 1260, 0, 0, "Frame2"},
        {"TxtStokMin", Kind::TextBox, QString(), 900, 1200, 2115, 345, "Frame2"},
        {"LblTglExpired", Kind::Label, QStringLiteral("Expired"), 60, 1740, 0, 0, "Frame2"},
        {"TxtExpired", Kind::DatePicker, QString(), 900, 1680, 1815, 345, "Frame2"},
        {"LblExpired", Kind::TextBox, QString(), 900, 1680, 1455, 345, "Frame2"},
        {"Cexpired", Kind::CheckBox, QString(), 2760, 1710, 300, 285, "Frame2"},
        {"LblLokasi", Kind::Label, QStringLiteral("Lokasi"), 60, 2220, 0, 0, "Frame2"},
        {"TxtLokasi", Kind::TextBox, QString(), 900, 2160, 2115, 345, "Frame2"},

        {"Frame4", Kind::Frame, QString(), 6240, 2880, 3135, 975},
        {"LblDiskon", Kind::Label, QStringLiteral("Diskon                       %"), 120, 420, 0, 0, "Frame4"},
        {"TxtDiskonPersen", Kind::TextBox, QString(), 900, 360, 1500, 345, "Frame4"},

        {"TxtBarangJasa", Kind::ComboBox, QStringLiteral("BARANG"), 120, 4320, 1200, 345},
        {"CmdSimpan", Kind::Button, QStringLiteral("&Simpan"), 1560, 4320, 1215, 375},
        {"CmdSimpanEdit", Kind::Button, QStringLiteral("&Simpan"), 1560, 4320, 1215, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("&Keluar"), 7200, 4320, 1215, 375},
    });

    for (const char *n : {"TxtKode", "TxtNama", "TxtHargaBeli", "TxtHargaJual", "TxtJumlah"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Arial"), 12));
    for (const char *n : {"TxtKategori", "TxtSatuan"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Arial"), 10));
    for (const char *n : {"TxtSuplierKode", "TxtSuplierNama", "TxtStokMin", "TxtExpired", "LblExpired", "TxtLokasi",
                          "TxtDiskonPersen", "TxtLaba", "LblKode", "LblNama", "LblKategori", "LblSatuan",
                          "LblHargaBeli", "LblHargaJual", "LblLaba", "LblJumlah", "LblSuplier", "LblStokMin",
                          "LblTglExpired", "LblLokasi", "LblDiskon"}) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        // The labels are created with no width and height, so they get their size here, after
        // their final font is set.
        if (auto *l = qobject_cast<QLabel *>(m_ui.widget(n)))
            l->adjustSize();
    }
    for (const char *n : {"CmdKodeAuto", "CmdKategori", "CmdSatuan", "CmdSimpan", "CmdSimpanEdit", "CmdKeluar"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    // The margin and discount boxes stand between their label's word and its "%".
    m_ui.setIntoLabel("TxtLaba", "LblLaba");
    m_ui.setIntoLabel("TxtDiskonPersen", "LblDiskon");
    auto *ucap = m_ui.get<QLabel>("ucapHargaBeli");
    ucap->setFont(platform::font(QStringLiteral("Arial"), 16));
    ucap->setAlignment(Qt::AlignCenter);
    PolaJendela::warnaTeks(ucap, QColor(0, 0, 192));
    PolaJendela::warnaTeks(m_ui.widget("LblLaba"), QColor(128, 128, 128));
    // The margin is worked out by Timer1_Timer from the two prices; anything typed here would be
    // overwritten at the next tick.
    m_ui.get<QLineEdit>("TxtLaba")->setReadOnly(true);
    // The expiry's display box lies over the picker's text and shows its date; the picker keeps
    // the keys and the clicks. While the operator types in the picker, the picker's own text shows
    // (day, month and year in digits), with the part the keys change marked.
    auto *lblExpired = m_ui.get<QLineEdit>("LblExpired");
    lblExpired->setReadOnly(true);
    lblExpired->setFocusPolicy(Qt::NoFocus);
    lblExpired->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblExpired->raise();

    auto *expired = m_ui.get<QDateEdit>("TxtExpired");
    expired->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    expired->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    expired->setDate(DataBarang::expiredAwal());
    expired->installEventFilter(this);
    // Notes for each date change whether it happened while a key was held down in the picker. A
    // date set by code, such as in isiDari or Cexpired_Click, normally arrives with no key down
    // and so clears the mark. TimerExpired_Timer uses it to tell a typed date from one that was
    // set.
    connect(expired, &QDateEdit::dateChanged, this, [this] { m_expiredDiketik = m_kunciExpired; });
    // Ticked before toggled is connected further down, so Cexpired_Click does not run and the
    // starting date stays.
    m_ui.get<QCheckBox>("Cexpired")->setChecked(true);

    auto *jasa = m_ui.get<QComboBox>("TxtBarangJasa");
    jasa->addItems({QStringLiteral("BARANG"), QStringLiteral("JASA")});
    jasa->setEditText(QStringLiteral("BARANG"));
    // Hidden, but still in use: isiDari stores the item's kind in it and kumpulkan reads it back,
    // so an edit keeps the kind. A new item gets "BARANG".
    jasa->hide();

    // Tab order: the item's boxes, the visible save button, then the rest.
    const char *urutan[] = {"TxtKode",   "TxtNama",         "TxtKategori", "TxtSatuan",     "TxtHargaBeli",
                            "TxtJumlah", "TxtSuplierKode",  "TxtStokMin",  "TxtExpired",    "TxtLokasi",
                            "TxtDiskonPersen", "CmdSimpan", "CmdSimpanEdit", "CmdKeluar",   "CmdKategori",
                            "CmdSatuan", "CmdKodeAuto",     "Cexpired",    "TxtSuplierNama", "LblExpired",
                            "TxtLaba",   "TxtHargaJual"};
    // setTabOrder links one pair at a time, so the pairs must be given in sequence, each starting
    // with the widget that ended the one before. The 22 names make 21 links.
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(m_ui.widget(urutan[i - 1]), m_ui.widget(urutan[i]));

    m_timer1 = new QTimer(this);
    // Only set up here. FormLoad starts both timers and closeEvent stops them.
    m_timer1->setInterval(10);
    connect(m_timer1, &QTimer::timeout, this, &AaBarangInput::Timer1_Timer);
    m_timerExpired = new QTimer(this);
    m_timerExpired->setInterval(10);
    connect(m_timerExpired, &QTimer::timeout, this, &AaBarangInput::TimerExpired_Timer);

    connect(m_ui.get<QPushButton>("CmdKodeAuto"), &QPushButton::clicked, this, &AaBarangInput::CmdKodeAuto_Click);
    connect(m_ui.get<QPushButton>("CmdKategori"), &QPushButton::clicked, this, &AaBarangInput::CmdKategori_Click);
    connect(m_ui.get<QPushButton>("CmdSatuan"), &QPushButton::clicked, this, &AaBarangInput::CmdSatuan_Click);
    connect(m_ui.get<QPushButton>("CmdSimpan"), &QPushButton::clicked, this, &AaBarangInput::CmdSimpan_Click);
    connect(m_ui.get<QPushButton>("CmdSimpanEdit"), &QPushButton::clicked, this,
            &AaBarangInput::CmdSimpanEdit_Click);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &AaBarangInput::CmdKeluar_Click);
    connect(m_ui.get<QCheckBox>("Cexpired"), &QCheckBox::toggled, this, &AaBarangInput::Cexpired_Click);
    auto *kode = m_ui.get<QLineEdit>("TxtKode");
    // Return moves on to the name only when there is a code; in an empty box the cursor stays.
    connect(kode, &QLineEdit::returnPressed, this, [this, kode] {
        if (!kode->text().isEmpty())
            m_ui.widget("TxtNama")->setFocus();
    });
    auto *suplier = m_ui.get<QComboBox>("TxtSuplierKode");
    // Both signals are needed: typing changes the text, while picking the code that is already
    // shown changes no text and is reported by activated alone. That second case brings back the
    // supplier's name after it was overwritten.
    connect(suplier, &QComboBox::editTextChanged, this, &AaBarangInput::cariNamaSuplier);
    connect(suplier, &QComboBox::activated, this, &AaBarangInput::cariNamaSuplier);

    auto *keys = new PolaJendela::Pintasan(this);
    keys->tambah(Qt::Key_K, {}, [this] { CmdKeluar_Click(); });
    // The same key is registered twice, each time with a condition on its save button. The mode
    // methods show one button and hide the other, so one of the two actions applies.
    keys->tambah(Qt::Key_S, [this] { return !m_ui.widget("CmdSimpan")->isHidden(); }, [this] { CmdSimpan_Click(); });
    keys->tambah(Qt::Key_S, [this] { return !m_ui.widget("CmdSimpanEdit")->isHidden(); },
                 [this] { CmdSimpanEdit_Click(); });
    PolaJendela::padaAktif(this, [this] { Activate(); });
}

// The connection is opened before the three choice lists are read. The timers start after the
// lists are filled, and the cursor goes to the code box last.
void AaBarangInput::FormLoad()
{
    const QColor warna = AaaaTheme::palette().PictureInput;
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    for (const char *n : {"Frame1", "Frame2", "Frame4"})
        Tampilan::warnai(m_ui.widget(n), warna);
    PolaJendela::warnaiKotak(m_ui.widget("TxtSuplierNama"), warna);
    PolaJendela::warnaiKotak(m_ui.widget("TxtLaba"), warna);
    ModKoneksi::BukaKoneksiJendela();
    IsiKategori();
    IsiSatuan();
    IsiSuplier();
    m_timer1->start();
    m_timerExpired->start();
    m_ui.widget("TxtKode")->setFocus();
}

// The visible button selects both the save method and what the S shortcut does, so the two buttons
// are switched together. The row and the old code are not set, as CmdSimpan_Click does not use
// them.
void AaBarangInput::tampilkanModeBaru()
{
    m_ui.widget("CmdSimpan")->show();
    m_ui.widget("CmdSimpanEdit")->hide();
}

// Keeps the code under which the item is stored. If the operator changes "A1" to "A2", simpanEdit
// still gets "A1" to find the item and "A2" as the new value. The row index is where the list is
// rewritten after the save.
void AaBarangInput::tampilkanModeEdit(int barisDaftar, const QString &kodeLama)
{
    m_barisDaftar = barisDaftar;
    m_kodeLama = kodeLama;
    m_ui.widget("CmdSimpan")->hide();
    m_ui.widget("CmdSimpanEdit")->show();
}

// Copies the stored texts into the boxes without reformatting them. An invalid expiry date leaves
// the picker on the date it has. The margin is not set here, because Timer1_Timer works it out
// from the two prices at its next tick.
void AaBarangInput::isiDari(const Barang &b)
{
    m_ui.get<QLineEdit>("TxtKode")->setText(b.kode);
    m_ui.get<QLineEdit>("TxtNama")->setText(b.nama);
    m_ui.get<QComboBox>("TxtKategori")->setEditText(b.kategori);
    m_ui.get<QComboBox>("TxtSatuan")->setEditText(b.satuan);
    m_ui.get<QLineEdit>("TxtHargaBeli")->setText(b.hargaBeli);
    m_ui.get<QLineEdit>("TxtHargaJual")->setText(b.hargaJual);
    m_ui.get<QLineEdit>("TxtJumlah")->setText(b.jumlah);
    // The code first: its lookup finds the supplier's current name, which the name stored on
    // the item then replaces.
    m_ui.get<QComboBox>("TxtSuplierKode")->setEditText(b.suplierKode);
    m_ui.get<QLineEdit>("TxtSuplierNama")->setText(b.suplierNama);
    m_ui.get<QLineEdit>("TxtStokMin")->setText(b.stokMin);
    // Set while the expiry box is still ticked: the first tick of the expiry timer then keeps a
    // real date and turns every date from 31-12-8888 on into "no expiry".
    if (b.expired.isValid())
        m_ui.get<QDateEdit>("TxtExpired")->setDate(b.expired);
    m_ui.get<QLineEdit>("TxtLokasi")->setText(b.lokasi);
    m_ui.get<QLineEdit>("TxtDiskonPersen")->setText(b.diskonPersen);
    m_ui.get<QComboBox>("TxtBarangJasa")->setEditText(b.barangJasa);
}

// Replaces the choices but keeps what is in the box, even when it is not among the new choices.
// With "MINUMAN" typed and the new list "ATK", "MAKANAN", the refill alone would leave "ATK" in
// the box, since the first entry added to an empty combo box becomes current; the saved text then
// puts "MINUMAN" back.
void AaBarangInput::isiDaftar(const char *kotak, const QStringList &isi)
{
    auto *combo = m_ui.get<QComboBox>(kotak);
    const QString teks = combo->currentText();
    {
        // The block ends with the inner braces, so listeners do not see the empty text and the
        // first entry that pass through the box, while the restored text is set with signals on
        // again.
        const QSignalBlocker diam(combo);
        combo->clear();
        combo->addItems(isi);
    }
    combo->setEditText(teks);
}

void AaBarangInput::IsiKategori()
{
    isiDaftar("TxtKategori", PilihanBarang::daftar(PilihanBarang::Jenis::Kategori));
}

void AaBarangInput::IsiSatuan()
{
    isiDaftar("TxtSatuan", PilihanBarang::daftar(PilihanBarang::Jenis::Satuan));
}

// Unlike isiDaftar, this empties the box instead of keeping its text, so it belongs before
// isiDari, which sets the item's supplier.
void AaBarangInput::IsiSuplier()
{
    auto *combo = m_ui.get<QComboBox>("TxtSuplierKode");
    {
        // Without the block, clearing and filling would raise editTextChanged and run
        // cariNamaSuplier for the first code in the list, putting a supplier's name into the
        // dialog that nobody chose.
        const QSignalBlocker diam(combo);
        combo->clear();
        combo->addItems(DataBarang::daftarKodeSuplier());
    }
    combo->setEditText(QString());
}

// Fills in the supplier's name for the code in the box. While a code is being typed, a part of it
// usually matches nothing and the name stays; as soon as the text matches a supplier with a name,
// that name replaces whatever was in the name box.
void AaBarangInput::cariNamaSuplier()
{
    std::optional<CariPihak::Data> suplier;
    try {
        suplier = CariPihak::cari(CariPihak::Tabel::Suplier, m_ui.get<QComboBox>("TxtSuplierKode")->currentText());
    } catch (const db::DbError &e) {
        // The lookup runs at every keystroke, so its failure is only logged; the name stays.
        Catatan::gagal("item entry supplier lookup", e);
        return;
    }
    // No such supplier, or one without a name: the name box keeps its text.
    if (suplier && !suplier->nama.isEmpty())
        m_ui.get<QLineEdit>("TxtSuplierNama")->setText(suplier->nama);
}

// Takes the values once, as text and without trimming or converting. The save methods use this one
// copy for the check, the write and the list row, so what was checked is also what is stored and
// shown. The expiry comes from the picker, not from the display box over it; an item without
// expiry carries the special date of DataBarang::tanpaExpired.
Barang AaBarangInput::kumpulkan() const
{
    Barang b;
    b.kode = m_ui.get<QLineEdit>("TxtKode")->text();
    b.nama = m_ui.get<QLineEdit>("TxtNama")->text();
    b.kategori = m_ui.get<QComboBox>("TxtKategori")->currentText();
    b.satuan = m_ui.get<QComboBox>("TxtSatuan")->currentText();
    b.hargaBeli = m_ui.get<QLineEdit>("TxtHargaBeli")->text();
    b.hargaJual = m_ui.get<QLineEdit>("TxtHargaJual")->text();
    b.jumlah = m_ui.get<QLineEdit>("TxtJumlah")->text();
    b.suplierKode = m_ui.get<QComboBox>("TxtSuplierKode")->currentText();
    b.suplierNama = m_ui.get<QLineEdit>("TxtSuplierNama")->text();
    b.stokMin = m_ui.get<QLineEdit>("TxtStokMin")->text();
    b.expired = m_ui.get<QDateEdit>("TxtExpired")->date();
    b.lokasi = m_ui.get<QLineEdit>("TxtLokasi")->text();
    b.diskonPersen = m_ui.get<QLineEdit>("TxtDiskonPersen")->text();
    b.barangJasa = m_ui.get<QComboBox>("TxtBarangJasa")->currentText();
    return b;
}

// Replaces the code in the box after a confirmation; an answer other than Yes changes nothing.
void AaBarangInput::CmdKodeAuto_Click()
{
    if (platform::show(this, {QStringLiteral("Lanjutkan membuat kode automatis ?  "), QStringLiteral("Kode Auto"),
                              platform::Buttons::YesNo, platform::Icon::Question, 1})
        != platform::Answer::Yes)
        return;
    try {
        ModKoneksi::BukaKoneksi();
        // ambil() runs before setText, so when it throws, the code already in the box is kept. The
        // handler takes std::exception and so also catches failures other than database errors.
        m_ui.get<QLineEdit>("TxtKode")->setText(KodeBarangOtomatis::ambil());
    } catch (const std::exception &e) {
        // A code that could not be recorded is not handed out: it would be handed out again.
        PesanGagal::tampilkan(this, "AaBarangInput", QStringLiteral("Kode otomatis tidak dapat dibuat, silakan coba lagi   "), e,
                              platform::Icon::None);
    }
}

// The pick window is owned by this dialog, and closeEvent unloads it along with the dialog.
void AaBarangInput::CmdKategori_Click()
{
    platform::showOwned(AaBarangKategori::Load(), this);
}

void AaBarangInput::CmdSatuan_Click()
{
    platform::showOwned(AaBarangSatuan::Load(), this);
}

// Returns true when nothing is wrong. Otherwise the operator has already been told and the cursor
// set, so the caller just stops.
bool AaBarangInput::lolosPeriksa(const Barang &barang)
{
    const std::optional<DataBarang::Kekurangan> k = DataBarang::periksa(barang);
    if (!k)
        return true;
    tunjukkan(*k);
    return false;
}

// Shows the message first and then moves the cursor, so it stands in the box concerned once the
// message is closed.
void AaBarangInput::tunjukkan(const DataBarang::Kekurangan &k)
{
    platform::plain(this, k.pesan);
    // The position in this array is the number that DataBarang puts in isian: 0 is the code, 2 the
    // purchase price, 6 the discount. The order must match that numbering, and a value outside 0
    // to 6 would read beyond the array.
    const char *kotak[] = {"TxtKode", "TxtNama", "TxtHargaBeli", "TxtHargaJual", "TxtJumlah", "TxtStokMin",
                           "TxtDiskonPersen"};
    m_ui.widget(kotak[k.isian])->setFocus();
}

// Returns true when the save failed and has been reported, so the callers can stop on it; a
// success returns false and shows nothing. The optional parts of the result are read only in their
// own cases, so DataBarang must supply kekurangan with AngkaDitolak and galat with Gagal.
bool AaBarangInput::laporGagal(const DataBarang::HasilSimpan &hasil)
{
    using DataBarang::Hasil;
    switch (hasil.hasil) {
    case Hasil::Berhasil:
        return false;
    case Hasil::KodeSudahAda:
        platform::plain(this, PesanKodeSama);
        m_ui.widget("TxtKode")->setFocus();
        break;
    case Hasil::TidakDitemukan:
        platform::plain(this, QStringLiteral("Barang yang diedit sudah tidak ada dalam daftar, data tidak disimpan   "));
        break;
    case Hasil::TidakBerhak:
        platform::plain(this, QStringLiteral("Anda tidak memiliki hak untuk menyimpan data barang   "));
        break;
    case Hasil::AngkaDitolak:
        tunjukkan(*hasil.kekurangan);
        break;
    case Hasil::Gagal:
        PesanGagal::tampilkan(this, "item write", QStringLiteral("Data barang gagal disimpan, silakan coba lagi   "),
                              *hasil.galat, platform::Icon::None);
        break;
    }
    return true;
}

// Saves a new item. The condition is evaluated from left to right, so nothing is written when the
// check fails, and after either failure the dialog stays open with its input.
void AaBarangInput::CmdSimpan_Click()
{
    const Barang b = kumpulkan();
    if (!lolosPeriksa(b) || laporGagal(DataBarang::simpanBaru(b)))
        return;
    // The list window may not be open; the save stands all the same. The label is shown before the
    // refill, because IsiLV1 lets the window paint before its query. A new item needs the full
    // refill, since its place in the list depends on the filters and the order of the read.
    if (AaBarang *daftar = AaBarang::Get()) {
        daftar->tampilkanInformasi(QStringLiteral("Data barang berhasil disimpan  "));
        daftar->IsiLV1();
    }
    close();
}

// Saves an edit under the old code. Instead of reading the whole list again, it rewrites the one
// row from the values just saved and then recomputes the totals from the rows.
void AaBarangInput::CmdSimpanEdit_Click()
{
    const Barang b = kumpulkan();
    if (!lolosPeriksa(b) || laporGagal(DataBarang::simpanEdit(m_kodeLama, b)))
        return;
    if (AaBarang *daftar = AaBarang::Get()) {
        daftar->tampilkanInformasi(QStringLiteral("Edit data barang berhasil disimpan  "));
        const double jumlah = Angka::baca(b.jumlah);
        // The ten values must stand in the order of the list's columns from "Kode" to "TotalHJ".
        // The last two are computed here: a stock of 12 with prices 2500 and 3000 gives 30000 and
        // 36000. Code and name of the supplier share one cell, separated by two blanks.
        daftar->tulisBaris(m_barisDaftar,
                           {b.kode, b.nama, b.kategori, Angka::tulis(jumlah), b.satuan,
                            Angka::polos(b.hargaBeli), Angka::polos(b.hargaJual),
                            b.suplierKode + QStringLiteral("  ") + b.suplierNama,
                            Angka::tulis(jumlah * Angka::baca(b.hargaBeli)),
                            Angka::tulis(jumlah * Angka::baca(b.hargaJual))});
        daftar->KalkulasiTotal();
    }
    close();
}

void AaBarangInput::CmdKeluar_Click()
{
    close();
}

// Runs on each change of the tick, by the operator or by TimerExpired_Timer, and replaces the
// date: ticked gives a new expiry counted from today, unticked the special date that stands for no
// expiry. The display box follows at the timer's next tick.
void AaBarangInput::Cexpired_Click(bool tercentang)
{
    auto *expired = m_ui.get<QDateEdit>("TxtExpired");
    expired->setDate(tercentang ? DataBarang::expiredBaru(Tanggal::sekarang().date()) : DataBarang::tanpaExpired());
}

// Recomputes the margin and the price display from the two price boxes at each tick, so it makes
// no difference whether a price was typed or set by isiDari.
void AaBarangInput::Timer1_Timer()
{
    const DataBarang::Laba laba =
        DataBarang::hitungLaba(m_ui.get<QLineEdit>("TxtHargaBeli")->text(), m_ui.get<QLineEdit>("TxtHargaJual")->text());
    auto *txtLaba = m_ui.get<QLineEdit>("TxtLaba");
    // At 10 ms this runs up to 100 times a second, so a text is written only when it differs; the
    // same holds for the colour below.
    if (txtLaba->text() != laba.teks)
        txtLaba->setText(laba.teks);
    txtLaba->setVisible(laba.tampil);
    m_ui.widget("LblLaba")->setVisible(laba.tampil);
    auto *ucap = m_ui.get<QLabel>("ucapHargaBeli");
    if (ucap->text() != laba.hargaBeliTampil)
        ucap->setText(laba.hargaBeliTampil);
    // Red and blue are used as hitungLaba asks; in the remaining case the box takes the window's
    // colour and looks like part of the background.
    const QColor warna = laba.warna == DataBarang::Laba::Merah ? QColor(255, 0, 0)
        : laba.warna == DataBarang::Laba::Biru                ? QColor(0, 0, 255)
                                                               : palette().color(QPalette::Window);
    if (txtLaba->palette().color(QPalette::Base) != warna)
        PolaJendela::warnaiKotak(txtLaba, warna);
}

// Keeps the display box and the tick in line with the picker's date. A date that counts as no
// expiry while the box is ticked, such as 01-01-9000, unticks it, and Cexpired_Click then sets the
// standard no-expiry date. A real date with the box unticked ticks it, in one of two ways
// depending on whether the date was typed.
void AaBarangInput::TimerExpired_Timer()
{
    const QDate tanggal = m_ui.get<QDateEdit>("TxtExpired")->date();
    auto *label = m_ui.get<QLineEdit>("LblExpired");
    const QString teks = DataBarang::teksExpired(tanggal);
    if (label->text() != teks)
        label->setText(teks);
    // Setting the state it already has is no change and runs nothing.
    auto *box = m_ui.get<QCheckBox>("Cexpired");
    const bool ada = DataBarang::adaExpired(tanggal);
    if (box->isChecked() == ada)
        return;
    if (ada && m_expiredDiketik) {
        // A date typed while there was no expiry is the operator's: the box ticks for it, and the
        // expiry action, which would put a year from today in its place, does not run.
        const QSignalBlocker diam(box);
        box->setChecked(true);
        return;
    }
    // Here the signal is wanted: it runs Cexpired_Click, which sets the date belonging to the new
    // state. At the next tick date and box agree, and the method returns early.
    box->setChecked(ada);
}

// Watches the expiry picker without consuming its events. A filter sees an event before the widget
// does, so the key mark is already set when the key press changes the date and dateChanged reads
// it.
bool AaBarangInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.widget("TxtExpired")) {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_kunciExpired = true;
            break;
        case QEvent::KeyRelease:
            m_kunciExpired = false;
            break;
        case QEvent::FocusIn:
            // Uncovers the picker's own text for typing; the display box returns when the focus
            // leaves.
            m_ui.widget("LblExpired")->hide();
            break;
        case QEvent::FocusOut:
            // A key still held when the focus moves on is released in another widget, so its
            // release is not seen here. Without this reset a later date set by code would count as
            // typed.
            m_kunciExpired = false;
            m_ui.widget("LblExpired")->show();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Takes the success label of an earlier save off the list when the operator turns to this dialog,
// without waiting for its 2 seconds to end. With no list window open there is nothing to do.
void AaBarangInput::Activate()
{
    if (AaBarang *daftar = AaBarang::Get())
        daftar->sembunyikanInformasi();
}

void AaBarangInput::closeEvent(QCloseEvent *event)
{
    // Stopped here so that neither timer goes on polling the boxes of a closed dialog.
    m_timer1->stop();
    m_timerExpired->stop();
    // The pick windows it owns go with it.
    AaBarangKategori::Unload();
    AaBarangSatuan::Unload();
    event->accept();
}
