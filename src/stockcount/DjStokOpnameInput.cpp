/*
 * Takes one stock count from the operator, new or corrected, and hands it to the StokOpname
 * postings. A change of the code box runs the item lookup, which fills the item boxes; changes in
 * those and in the count box recompute the two difference boxes, so most of the flow runs through
 * textChanged signals and the order of setText calls matters. Both save buttons end in simpan,
 * which reads the boxes once, checks them, posts, and closes the window only on success. The id in
 * m_id tells a correction from a new count.
 */
#include "DjStokOpnameInput.h"

#include "DjStokOpname.h"
#include "DjStokOpnameInputBarang.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using platform::Kind;

namespace {

const QString PesanGagalSimpan = QStringLiteral("Tidak bisa menyimpan data stok opname   ");
const QString PesanBarangTidakAda =
    QStringLiteral("    Barang dengan kode ini sudah tidak ada, data stok opname tidak disimpan    ");
const QString PesanKoreksiTidakAda =
    QStringLiteral("    Data stok opname ini sudah tidak ada, tidak ada yang disimpan    ");

// The boxes only the program fills: locked, light blue.
const QColor WarnaTampil(200, 226, 255);

} // namespace

DjStokOpnameInput::DjStokOpnameInput() : m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("DjStokOpnameInput"), 6735, 6540);
    setWindowTitle(QString());
    // CmdSimpan and CmdSimpanEdit share one rectangle, so only one of them may be shown at a time;
    // the two tampilkanMode methods do the swap. Rows are 480 apart, starting with the code box at
    // 840, which puts the tenth, the date, at 5160.
    m_ui.build({
        {"LblJudul", Kind::Label, QStringLiteral("STOK OPNAME / KOREKSI STOK"), 240, 120, 0, 0},
        {"Label1", Kind::Label, QStringLiteral("Kode :"), 120, 900, 2040, 300},
        {"TxtKode", Kind::TextBox, QString(), 2280, 840, 2775, 360},
        {"CmdKodeBarang", Kind::Button, QString(), 5100, 840, 360, 360},
        {"Label2", Kind::Label, QStringLiteral("Nama :"), 120, 1380, 2040, 300},
        {"TxtNama", Kind::TextBox, QString(), 2280, 1320, 4215, 360},
        {"Label3", Kind::Label, QStringLiteral("Satuan :"), 120, 1860, 2040, 300},
        {"TxtSatuan", Kind::TextBox, QString(), 2280, 1800, 1815, 360},
        {"Label4", Kind::Label, QStringLiteral("Harga Beli :"), 120, 2340, 2040, 300},
        {"TxtHargaBeli", Kind::TextBox, QString(), 2280, 2280, 1815, 360},
        {"Label5", Kind::Label, QStringLiteral("Stok Komputer :"), 120, 2820, 2040, 300},
        {"TxtStokKomputer", Kind::TextBox, QString(), 2280, 2760, 1815, 360},
        {"Label6", Kind::Label, QStringLiteral("Stok Nyata :"), 120, 3300, 2040, 300},
        {"TxtStokNyata", Kind::TextBox, QString(), 2280, 3240, 1815, 360},
        {"Label7", Kind::Label, QStringLiteral("Selisih :"), 120, 3780, 2040, 300},
        {"TxtSelisih", Kind::TextBox, QString(), 2280, 3720, 1815, 360},
        {"Label8", Kind::Label, QStringLiteral("Total Selisih Rp :"), 120, 4260, 2040, 300},
        {"TxtTotalSelisih", Kind::TextBox, QString(), 2280, 4200, 1815, 360},
        {"Label9", Kind::Label, QStringLiteral("Alasan :"), 120, 4740, 2040, 300},
        {"TxtAlasan", Kind::ComboBox, QString(), 2280, 4680, 2775, 360},
        {"Label10", Kind::Label, QStringLiteral("Tanggal :"), 120, 5220, 2040, 300},
        {"TxtTanggal", Kind::DatePicker, QString(), 2280, 5160, 1815, 360},
        {"CmdSimpan", Kind::Button, QStringLiteral("&Simpan"), 2280, 5820, 1215, 420},
        {"CmdSimpanEdit", Kind::Button, QStringLiteral("&Simpan"), 2280, 5820, 1215, 420},
        {"CmdKeluar", Kind::Button, QStringLiteral("&Keluar"), 3600, 5820, 1215, 420},
    });
    TxtKode = m_ui.get<QLineEdit>("TxtKode");
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtSatuan = m_ui.get<QLineEdit>("TxtSatuan");
    TxtHargaBeli = m_ui.get<QLineEdit>("TxtHargaBeli");
    TxtStokKomputer = m_ui.get<QLineEdit>("TxtStokKomputer");
    TxtStokNyata = m_ui.get<QLineEdit>("TxtStokNyata");
    TxtSelisih = m_ui.get<QLineEdit>("TxtSelisih");
    TxtTotalSelisih = m_ui.get<QLineEdit>("TxtTotalSelisih");
    TxtAlasan = m_ui.get<QComboBox>("TxtAlasan");
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    CmdKodeBarang = m_ui.get<QPushButton>("CmdKodeBarang");
    CmdSimpan = m_ui.get<QPushButton>("CmdSimpan");
    CmdSimpanEdit = m_ui.get<QPushButton>("CmdSimpanEdit");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    QWidget *judul = m_ui.widget("LblJudul");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 14, true));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    // The title is built with a size of 0 by 0 and gets its real size here, so this has to follow
    // the font.
    judul->adjustSize();
    for (int i = 1; i <= 10; ++i) {
        auto *l = m_ui.get<QLabel>(QByteArray("Label" + QByteArray::number(i)).constData());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    }
    for (QLineEdit *t : {TxtKode, TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtStokNyata, TxtSelisih,
                         TxtTotalSelisih})
        t->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtAlasan->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtTanggal->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    // ClickFocus takes these boxes out of the Tab order while a mouse click can still select their
    // text for copying.
    for (QLineEdit *t : {TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtSelisih, TxtTotalSelisih}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::ClickFocus);
        PolaJendela::warnaiKotak(t, WarnaTampil);
    }
    for (QLineEdit *t : {TxtKode, TxtStokNyata})
        PolaJendela::warnaiKotak(t, Qt::white);
    // A count or a reason shown again for a correction is typed over.
    for (QLineEdit *t : {TxtStokNyata, TxtAlasan->lineEdit()})
        platform::setSelectOnFocus(t);
    TxtAlasan->addItems({QStringLiteral("Hilang"), QStringLiteral("Rusak"), QStringLiteral("Dipakai sendiri")});
    // Filling an empty combo box selects its first entry. Without this line a new count would
    // start with the reason "Hilang", and hitungan() would pass it on though nobody chose it.
    TxtAlasan->setEditText(QString());
    CmdSimpanEdit->hide();
    // Clicking the picker button leaves the keyboard focus where it was.
    CmdKodeBarang->setFocusPolicy(Qt::NoFocus);
    platform::beginTabOrder({TxtKode, TxtStokNyata, CmdSimpanEdit, TxtAlasan, CmdSimpan, CmdKeluar});

    // textChanged also fires when the program sets the text, so a setText on the code box looks
    // the item up unless its signals are blocked. tampilkanModeKoreksi and pilihBarang both allow
    // for this.
    connect(TxtKode, &QLineEdit::textChanged, this, &DjStokOpnameInput::TampilkanDataBarang);
    // These are the boxes hitungSelisih reads. The unit is left out because it plays no part in
    // the difference.
    for (QLineEdit *t : {TxtNama, TxtHargaBeli, TxtStokKomputer, TxtStokNyata})
        connect(t, &QLineEdit::textChanged, this, &DjStokOpnameInput::hitungSelisih);
    // A code another code continues keeps the focus (a scan may not be done yet): Enter moves on
    // to the count once the item shows.
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        if (!TxtNama->text().isEmpty())
            TxtStokNyata->setFocus();
    });
    connect(TxtStokNyata, &QLineEdit::returnPressed, this, [this] {
        // Enter moves on only for a count that reads above 0; with a typed 0 the focus stays, and
        // Tab or the mouse leads on.
        if (Angka::bacaKetikan(TxtStokNyata->text(), nullptr) > 0)
            TxtAlasan->setFocus();
    });
    connect(TxtAlasan->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (PolaJendela::tersedia(CmdSimpan))
            CmdSimpan->setFocus();
    });
    connect(CmdKodeBarang, &QPushButton::clicked, this, &DjStokOpnameInput::CmdKodeBarang_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &DjStokOpnameInput::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &DjStokOpnameInput::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &DjStokOpnameInput::CmdKeluar_Click);
    auto *keys = new PolaJendela::Pintasan(this);
    keys->tambah(Qt::Key_K, {}, [this] { CmdKeluar_Click(); });
    keys->tambah(Qt::Key_S, [this] { return PolaJendela::tersedia(CmdSimpan); }, [this] { CmdSimpan_Click(); });
}

void DjStokOpnameInput::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // This has to come before tampilkanModeKoreksi, which replaces today's date with the stored
    // one; the other way round, a correction would show today.
    TxtTanggal->setDate(Tanggal::sekarang().date());
    ModKoneksi::BukaKoneksiJendela();
}

// Sets only the mode, the buttons and the focus. The boxes are not cleared here; they are empty
// because the window is newly built. The empty m_id is what modeKoreksi() tests.
void DjStokOpnameInput::tampilkanModeBaru()
{
    m_id.clear();
    CmdSimpanEdit->hide();
    CmdSimpan->show();
    TxtKode->setFocus();
}

void DjStokOpnameInput::tampilkanModeKoreksi(const StokOpname::Baris &b)
{
    m_id = b.id;
    // The code goes first because setting it runs TampilkanDataBarang, which fills the item boxes
    // with the item's present data and clears the count. The stored values then overwrite that. If
    // a count recorded a stock of 10 and the item now has 7, the box shows 7 for a moment and ends
    // at 10; with the code set last it would stay at 7 and the count would be blank.
    TxtKode->setText(b.kode);
    TxtNama->setText(b.nama);
    TxtSatuan->setText(b.satuan);
    TxtHargaBeli->setText(b.hargaBeli);
    // The system stock the count recorded, not the item's stock now.
    TxtStokKomputer->setText(b.stokKomputer);
    TxtStokNyata->setText(b.stokNyata);
    TxtAlasan->setEditText(b.alasan);
    // A count without a valid date leaves the date box as it is.
    if (b.tanggal.isValid())
        TxtTanggal->setDate(b.tanggal.date());
    CmdSimpan->hide();
    CmdSimpanEdit->show();
}

// Runs on each change of the code box, so it sees half-typed codes as well. With the stored codes
// 899 and 8991, typing 899 shows that item but keeps the focus in the code box, while 8991, which
// no other code continues, moves it on to the count.
void DjStokOpnameInput::TampilkanDataBarang()
{
    const QString kode = Teks::trim(TxtKode->text());
    std::optional<Barang> b;
    bool lebihPanjang = false;
    try {
        b = DataBarang::baca(kode);
        if (b)
            lebihPanjang = DataBarang::adaKodeLebihPanjang(kode);
        // A lookup that worked ends the run of failures, so a later failure is reported again.
        m_gagalBaca.berhasil();
    } catch (const db::DbError &e) {
        // An item that cannot be read is not shown, and the save then refuses the count; the
        // operator is told it was not read, not that there is no such item (once while the
        // reads keep failing: each keystroke looks up again).
        m_gagalBaca.tampilkan(this, "stock count item lookup",
                              QStringLiteral("    Data barang gagal dibaca. Silakan ulangi     "), e);
        b.reset();
    }
    if (!b) {
        // Clearing the name also blanks both difference boxes, through hitungSelisih. The count
        // goes too, so a number typed for one item cannot end up under another code.
        for (QLineEdit *t : {TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtStokNyata})
            t->clear();
        return;
    }
    TxtNama->setText(b->nama);
    TxtSatuan->setText(b->satuan);
    TxtHargaBeli->setText(b->hargaBeli);
    TxtStokKomputer->setText(b->jumlah);
    // A count typed for the previous item must not carry over to this one.
    TxtStokNyata->clear();
    // A code that another item's code continues may be a scan still coming in.
    if (!lebihPanjang)
        TxtStokNyata->setFocus();
}

void DjStokOpnameInput::pilihBarang(const QString &kode)
{
    {
        // One lookup, of the picked code.
        const QSignalBlocker blok(TxtKode);
        TxtKode->setText(kode);
    }
    // Called directly, so the lookup also runs when the picked code is already in the box, a case
    // in which setText would signal nothing.
    TampilkanDataBarang();
    // The operator chose this item: the count comes next.
    if (!TxtNama->text().isEmpty())
        TxtStokNyata->setFocus();
}

// An empty name box stands for "no item", and then no difference is shown. With 8 counted, 10 in
// the system and a unit cost of 5000, the boxes show a difference of -2 and a value of -10000,
// apart from number formatting.
void DjStokOpnameInput::hitungSelisih()
{
    if (Teks::trim(TxtNama->text()).isEmpty()) {
        TxtSelisih->clear();
        TxtTotalSelisih->clear();
        return;
    }
    TxtSelisih->setText(StokOpname::selisih(TxtStokNyata->text(), TxtStokKomputer->text()));
    // Reads the difference back from its box, so it has to follow the line above.
    TxtTotalSelisih->setText(StokOpname::totalSelisih(TxtSelisih->text(), TxtHargaBeli->text()));
}

// Numbers are passed on as the text in the boxes. The two difference boxes are left out: they are
// for display and are not handed to the posting.
StokOpname::Hitungan DjStokOpnameInput::hitungan() const
{
    StokOpname::Hitungan h;
    h.kode = TxtKode->text();
    h.nama = TxtNama->text();
    h.satuan = TxtSatuan->text();
    h.hargaBeli = TxtHargaBeli->text();
    h.stokKomputer = TxtStokKomputer->text();
    h.stokNyata = TxtStokNyata->text();
    h.alasan = TxtAlasan->currentText();
    h.tanggal = TxtTanggal->date();
    return h;
}

// The picked code comes back through pilihBarang, which the picker calls after closing itself, not
// as a result of this call.
void DjStokOpnameInput::CmdKodeBarang_Click()
{
    DjStokOpnameInputBarang *picker = DjStokOpnameInputBarang::Load();
    platform::showOwned(picker, this);
}

void DjStokOpnameInput::CmdSimpan_Click()
{
    simpan(false);
}

void DjStokOpnameInput::CmdSimpanEdit_Click()
{
    simpan(true);
}

// Every exit before the success messages leaves the window open with its boxes untouched, so the
// operator can correct the entry and save again. Only the choice of posting differs between the
// two modes; the checks and the handling of results are shared.
void DjStokOpnameInput::simpan(bool koreksi)
{
    // Read once, so the check and the posting work on the same values.
    const StokOpname::Hitungan h = hitungan();
    if (const std::optional<QString> kurang = StokOpname::periksa(h)) {
        platform::plain(this, *kurang);
        // A count the codec refuses is typed again where it was typed.
        (*kurang == StokOpname::pesanJumlah() ? TxtStokNyata : TxtKode)->setFocus();
        return;
    }
    StokOpname::HasilPosting hasil;
    try {
        hasil = koreksi ? StokOpname::simpanKoreksi(m_id, h) : StokOpname::simpan(h);
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: the window keeps what was typed.
        PesanGagal::tampilkan(this, "stock count save", PesanGagalSimpan, e, platform::Icon::None);
        TxtKode->setFocus();
        return;
    }
    // Both results concern the typed number, so the focus goes to the count box.
    if (hasil.hasil == StokOpname::Hasil::JumlahDitolak || hasil.hasil == StokOpname::Hasil::Meluap) {
        platform::plain(this, hasil.hasil == StokOpname::Hasil::Meluap ? StokOpname::pesanMeluap() : StokOpname::pesanJumlah());
        TxtStokNyata->setFocus();
        return;
    }
    // Any result still left that is not a success means a record is gone: the item has its own
    // message, and everything else is reported as the corrected count no longer existing.
    if (hasil.hasil != StokOpname::Hasil::Berhasil) {
        platform::plain(this, hasil.hasil == StokOpname::Hasil::BarangTidakAda ? PesanBarangTidakAda : PesanKoreksiTidakAda);
        TxtKode->setFocus();
        return;
    }
    // Shown before Unload because the text still reads the unit from its box and the messages use
    // this window as parent. A new stock of 8 with the unit PCS ends the message in "= 8 PCS".
    platform::info(this, QStringLiteral("Data stok (jumlah) barang di set menjadi = ") + Angka::tulis(hasil.stokBaru) + u' '
                   + TxtSatuan->text());
    platform::info(this, QStringLiteral("Data StokOpname berhasil disimpan  "));
    // From here on no member is touched: the list is found through the static Get(), and the
    // refill is skipped when no list window is open.
    Unload();
    if (DjStokOpname *daftar = DjStokOpname::Get())
        daftar->IsiLV1();
}

// Closes without asking; what was typed is dropped and nothing is posted.
void DjStokOpnameInput::CmdKeluar_Click()
{
    Unload();
}
