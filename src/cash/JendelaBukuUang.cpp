/*
 * Carries the common part of the money book windows: period and operator filters, list, search,
 * add, edit, delete and printing. The subclass supplies the rows through baris(), reacts in
 * setelahIsi() and opens the entry window in bukaEntri(). A filter change runs IsiLV1(), which
 * reads the rows and hands them to tampilkan(); a search brings its own rows to the same place.
 * The list and m_id run in parallel, and edit and delete find their record through that. IsiLV1()
 * does nothing until muat() has set m_dimuat.
 */
#include "JendelaBukuUang.h"

#include "common/Catatan.h"
#include "core/PengaturanToko.h"
#include "platform/DefaultPrinterSink.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "core/DataOperator.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using platform::Kind;

JendelaBukuUang::JendelaBukuUang(const Konfigurasi &k) : JendelaDaftar(Jenis::Daftar), m_ui(this), m_k(k)
{
    setWindowTitle(QString());
    m_ui.build({
        {"Frame1", Kind::Panel, QString(), 120, 120, 3375, 1095},
        {"Label1", Kind::Label, QStringLiteral("MULAI TGL"), 120, 120, 0, 0, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1200, 120, 2055, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TGL"), 120, 600, 0, 0, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1200, 600, 2055, 375, "Frame1"},
        // Over the pickers' date text, leaving their drop-down buttons uncovered.
        {"TxtTgl1", Kind::TextBox, QStringLiteral("Text1"), 1200, 120, 1695, 375, "Frame1"},
        {"TxtTgl2", Kind::TextBox, QStringLiteral("Text1"), 1200, 600, 1695, 375, "Frame1"},
        {"TxtHeader", Kind::Label, QString(), 3600, 0, 0, 0},
        {"LblOperator", Kind::Label, QStringLiteral("OPERATOR"), 5760, 480, 0, 0},
        {"TxtOperator", Kind::ComboBox, QStringLiteral("SEMUA"), 5760, 720, 2055, 360},
        {"CmdTambah", Kind::Button, QStringLiteral("&Tambah"), 240, 7000, 735, 375},
        {"CmdRubah", Kind::Button, QStringLiteral("&Edit"), 1080, 7000, 735, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("&Hapus"), 1920, 7000, 735, 375},
        {"TxtCari", Kind::TextBox, petunjukCari(), 5000, 7000, 3000, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 10000, 7000, 1095, 375},
    });
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtTgl1 = m_ui.get<QLineEdit>("TxtTgl1");
    TxtTgl2 = m_ui.get<QLineEdit>("TxtTgl2");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    TxtOperator = m_ui.get<QComboBox>("TxtOperator");
    TxtHeader = m_ui.get<QLabel>("TxtHeader");
    CmdTambah = m_ui.get<QPushButton>("CmdTambah");
    CmdRubah = m_ui.get<QPushButton>("CmdRubah");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    TxtHeader->setFont(platform::font(QStringLiteral("Arial Black"), 16));
    PolaJendela::warnaTeks(TxtHeader, QColor(0, 0, 192));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1320, 12000, 5000));

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &JendelaBukuUang::SalinTanggal);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    isiSaatBerubah(TxtOperator);
    connect(CmdTambah, &QPushButton::clicked, this, &JendelaBukuUang::CmdTambah_Click);
    connect(CmdRubah, &QPushButton::clicked, this, &JendelaBukuUang::CmdRubah_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &JendelaBukuUang::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaBukuUang::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void JendelaBukuUang::isiSaatBerubah(QComboBox *combo)
{
    // Typing refills at each keystroke, a pick from the list at once.
    connect(combo, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    // activated fires on each pick, even of the entry already shown, where the text does not
    // change; picking it again therefore rereads the list.
    connect(combo, &QComboBox::activated, this, [this] { IsiLV1(); });
}

// Opens the window in a fixed order: columns, starting values of the filters, the first fill, and
// then the stripes, which depend on whether that fill found rows.
void JendelaBukuUang::muat(const QList<QStringList> &kolom)
{
    QList<platform::ListColumn> k;
    for (const QStringList &c : kolom)
        k.append({c.at(0), c.at(1).toInt()});
    LV1->setColumns(k);
    for (QWidget *w : findChildren<QLabel *>())
        if (w != TxtHeader && w->objectName().startsWith(QLatin1String("L")))
            PolaJendela::warnaTeks(w, QColor(0, 0, 255));
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    PolaJendela::warnai(m_ui.widget("Frame1"), palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    {
        // Setting the dates and the operators refills nothing until the load's own fill.
        const QDate hari = Tanggal::sekarang().date();
        // Counted in days, not months: on 31 March the period opens as 1 March to 31 March.
        TxtTanggal1->setDate(hari.addDays(-30));
        TxtTanggal2->setDate(hari);
    }
    AturKetersediaanTombol();
    TampilkanUserName();
    // Set right before the first fill. Were it set earlier, the setDate() calls above could each
    // read the database on their own.
    m_dimuat = true;
    IsiLV1();
    // The stripes are set once, when the window opens: an empty list takes the placeholder
    // colours, a list with rows the two global colours.
    const QString warna1 = ModVariableGlobal::strWarnaLV1;
    const QString warna2 = ModVariableGlobal::strWarnaLV2;
    if (LV1->itemCount() == 0) {
        // An empty list is banded too: a blank row to measure the bands on, painted a moment
        // later in the placeholder colours and then taken out again.
        LV1->setStripes(m_k.kosong1, m_k.kosong2);
        LV1->addFillersWhenEmpty(1);
        // Passing this as context drops the call if the window is destroyed within the 10 ms. The
        // count is tested again inside, since a filter change may have brought real rows by then,
        // and these must not be cleared.
        QTimer::singleShot(10, this, [this] {
            LV1->paintBands();
            if (LV1->itemCount() == 0)
                LV1->clear();
        });
    } else if (!warna1.isEmpty() && !warna2.isEmpty())
        LV1->setStripes(platform::colorFromNumber(warna1.toLongLong()), platform::colorFromNumber(warna2.toLongLong()));
    SalinTanggal();
    Timer1->start();
}

void JendelaBukuUang::gagalBaca(const char *where, const std::exception &e)
{
    PesanGagal::tampilkan(this, where, QStringLiteral("Data gagal dibaca, silakan ulangi   "), e, platform::Icon::Warning);
}

// Replaces ids and cells together, so an index means the same record in both; changing one alone
// would make edit or delete hit another row.
void JendelaBukuUang::tampilkan(BukuKas::Daftar rows)
{
    // The rows as read: a cell's text is made when it is painted, printed or exported.
    m_id = std::move(rows.id);
    // Noted before the move, because the content of rows.sel cannot be relied on afterwards.
    const bool ada = !rows.sel.isEmpty();
    LV1->setStoredRows(std::move(rows.sel));
    // After a fill the first row counts as chosen.
    if (ada)
        LV1->setCurrentRow(0);
}

void JendelaBukuUang::IsiLV1()
{
    if (!m_dimuat)
        return;
    BukuKas::Daftar rows;
    try {
        rows = baris();
    } catch (const db::DbError &e) {
        // A failed read leaves the list and the totals empty; the title still follows the filter.
        gagalBaca("cash list fill", e);
    }
    tampilkan(std::move(rows));
    setelahIsi();
}

void JendelaBukuUang::LakukanPencarian()
{
    BukuKas::Daftar rows;
    try {
        // The search gets just the book and the typed text, so the period and operator filters are
        // not passed to it.
        rows = BukuKas::cariDaftar(m_k.buku, TxtCari->text());
    } catch (const db::DbError &e) {
        gagalBaca("cash list search", e);
    }
    tampilkan(std::move(rows));
}

// Hiding is not the only check: adding and editing test the right again on click, and a delete can
// still end in Hak::Ditolak.
void JendelaBukuUang::AturKetersediaanTombol()
{
    CmdTambah->setVisible(Hak::Dimiliki(m_k.hakTambah));
    CmdRubah->setVisible(Hak::Dimiliki(m_k.hakUbah));
    CmdHapus->setVisible(Hak::Dimiliki(m_k.hakHapus));
}

void JendelaBukuUang::TampilkanUserName()
{
    // Clearing, filling and setting the text can each signal a change and start a refill; the
    // blocker holds the signals back until the method ends.
    const QSignalBlocker diam(TxtOperator);
    TxtOperator->clear();
    TxtOperator->addItem(QStringLiteral("SEMUA"));
    // The names only; a list that cannot be read leaves "SEMUA" alone.
    if (const std::optional<QList<DataOperator::Baris>> op = DataOperator::daftar())
        for (const DataOperator::Baris &b : *op)
            TxtOperator->addItem(b.nama);
    TxtOperator->setEditText(QStringLiteral("SEMUA"));
}

// Writes both dates into the boxes that cover the pickers' text. cetakBuku() takes the printed
// period from these boxes, so the pattern here also decides how it looks on paper.
void JendelaBukuUang::SalinTanggal()
{
    const QString pola = QStringLiteral("dd MMMM yyyy");
    TxtTgl1->setText(Format::tanggal(TxtTanggal1->date(), pola));
    TxtTgl2->setText(Format::tanggal(TxtTanggal2->date(), pola));
}

// 0 stands for no record: no row chosen, or a row without an id. With three ids, row 2 gives the
// third and row 3 gives 0.
qint64 JendelaBukuUang::idTerpilih() const
{
    const int row = barisTerpilih();
    return row >= 0 && row < m_id.size() ? m_id.at(row) : 0;
}

QStringList JendelaBukuUang::selTerpilih() const
{
    const int row = barisTerpilih();
    return row >= 0 && row < LV1->itemCount() ? LV1->row(row) : QStringList();
}

QList<QStringList> JendelaBukuUang::barisDaftar() const
{
    return LV1->itemRows();
}

void JendelaBukuUang::pilih()
{
    // isHidden() asks about the button itself, unlike isVisible(), which is also false while the
    // window is not on screen.
    if (!CmdRubah->isHidden())
        CmdRubah_Click();
}

void JendelaBukuUang::CmdTambah_Click()
{
    if (!Hak::Dimiliki(m_k.hakTambah)) {
        platform::plain(this, Hak::Ditolak(m_k.hakTambah).pesan());
        return;
    }
    bukaEntri(std::nullopt);
}

void JendelaBukuUang::CmdRubah_Click()
{
    if (idTerpilih() == 0)
        return;
    if (!Hak::Dimiliki(m_k.hakUbah)) {
        platform::plain(this, Hak::Ditolak(m_k.hakUbah).pesan());
        return;
    }
    bukaEntri(idTerpilih());
}

void JendelaBukuUang::CmdHapus_Click()
{
    const qint64 id = idTerpilih();
    if (id == 0)
        return;
    // The cells are copied before the delete, since the closing message still names the row
    // afterwards.
    const QStringList sel = selTerpilih();
    if (!tanyaHapus(sel.mid(BukuKas::KolFaktur, 8)))
        return;
    // Three outcomes: an exception, reported and ended without a refill; true for a deleted row;
    // false for a row already gone. The last two go on to refill the list, so it matches the
    // ledger again.
    bool terhapus = false;
    try {
        terhapus = m_k.buku == posting::Buku::Kas ? BukuKas::hapusKas(id) : BukuKas::hapusBiaya(id);
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "cash list delete", QStringLiteral("Data gagal dihapus, silakan coba lagi   "),
                              e, platform::Icon::Warning);
        return;
    }
    const QString baris = sel.value(BukuKas::KolFaktur) + u' ' + sel.value(BukuKas::KolTanggal) + u' '
        + sel.value(BukuKas::KolJenis) + u' ' + sel.value(BukuKas::KolKategori);
    if (terhapus)
        platform::info(this, baris + QStringLiteral("\n\nTelah berhasil dihapus"));
    else
        // Another copy of the program deleted it meanwhile.
        platform::plain(this, baris + QStringLiteral("\n\nsudah tidak ada, tidak ada data yang dihapus   "));
    IsiLV1();
}

bool JendelaBukuUang::tanyaCetak()
{
    return platform::show(this, {CetakKas::tanyaCetak(), QStringLiteral("Konfirmasi"), platform::Buttons::YesNo,
                                 platform::Icon::Question, 1})
        == platform::Answer::Yes;
}

void JendelaBukuUang::cetakBuku(CetakKas::Laporan l)
{
    try {
        if (const std::optional<PengaturanToko::HeaderFooter> h = PengaturanToko::headerFooterTersimpan())
            l.header = std::array<QString, 3>{h->header[0], h->header[1], h->header[2]};
    } catch (const db::DbError &e) {
        // A book without the shop's header would look like a shop without one.
        PesanGagal::tampilkan(this, "cash book header", QStringLiteral("Laporan tidak dapat dicetak: header toko gagal dibaca   "),
                              e, platform::Icon::Warning);
        return;
    }
    l.judul = TxtHeader->text().toUpper();
    l.periode = TxtTgl1->text() + QStringLiteral(" - ") + TxtTgl2->text();
    l.saringanOperator = TxtOperator->currentText();
    l.baris = barisDaftar();
    l.namaOperator = ModVariableGlobal::strNamaUser;
    l.dicetak = Tanggal::sekarang();
    QString alasan;
    // The reason in alasan goes to Catatan::gagal(), while the user sees one general message.
    if (!platform::printOnDefaultPrinter(CetakKas::susunLaporan(l), QStringLiteral("Laporan ") + l.judul, &alasan)) {
        Catatan::gagal("cash book print", alasan);
        platform::show(this, {QStringLiteral("Laporan tidak dapat dicetak: printer tidak ada atau gagal mencetak   "), QString(),
                              platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void JendelaBukuUang::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

void JendelaBukuUang::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    // Twips of the window's size.
    const int tw = platform::px(1440);
    // Converts pixels to twips. If px(1440) is 96, a window of 1200 by 900 pixels is 18000 by
    // 13500 twips: the button row lies at 12500 and the list runs from 1320 to 12320, ending 180
    // above it. A px(1440) of 0 gives 0 instead of a division by zero.
    const int H = tw > 0 ? height() * 1440 / tw : 0;
    const int W = tw > 0 ? width() * 1440 / tw : 0;
    LV1->setGeometry(platform::twipsRect(120, 1320, qMax(0, W - 500), qMax(0, H - 2500)));
    const int atas = H - 1000;
    QList<QWidget *> bawah{CmdTambah, CmdRubah, CmdHapus, CmdKeluar};
    bawah += m_tombolBawah;
    // The buttons keep their x and change just their height on the window; CmdKeluar gets its
    // final x from the move after the loop, 1600 twips from the right edge.
    for (QWidget *w : std::as_const(bawah))
        w->move(w->x(), platform::px(atas));
    CmdKeluar->move(platform::px(W - 1600), platform::px(atas));
    // A third of the width less 1000, centred: 18000 twips give a box of 5000 starting at 6500. A
    // window of 3000 twips or less gives width 0 rather than a negative one.
    const int lebarCari = qMax(0, W / 3 - 1000);
    TxtCari->setGeometry(platform::twipsRect((W - lebarCari) / 2, atas, lebarCari, 375));
}
