/*
 * Shows two list windows over the reads of DaftarRetur: a picker that hands a chosen invoice
 * number to its caller, and a table of past returns with their totals for a range of dates. Both
 * are set up by a kind (m_jenis) and the party's column captions, and both give their list and
 * search box to the base class JendelaDaftar. The constructors only build and connect controls;
 * muat() must follow to apply the look, open the connection and set the columns. In both windows a
 * fill or a search passes its read as a function to tampilkan, which handles a database failure in
 * one place.
 */
#include "JendelaRetur.h"

#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QDateEdit>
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
    // Both stripe colours are white, so the rows show no banding.
    LV1->setStripes(Qt::white, Qt::white);
    // The calls form a chain and depend on their order: each puts its second widget after its
    // first, giving search box, choose, exit, list.
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &JendelaPemilihRetur::Pilih);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaPemilihRetur::CmdKeluar_Click);
    // Needs LV1 to exist already, so it stays below the list's creation.
    pasang(LV1, TxtCari);
    // This caption has no ampersand shortcut, unlike that of CmdPilih, so the K key is tied to the
    // button here.
    tombolKunci(Qt::Key_K, CmdKeluar);
}

// The columns are set before the rows arrive, and the connection is opened before IsiLV1 makes the
// first read.
void JendelaPemilihRetur::muat()
{
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

// The captions must stand in the order of the cells in the rows DaftarRetur gives. The hidden NO
// column still counts as column 0, so Faktur is column 1 when a cell is read by index.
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

// Runs the read inside the try, so a DbError thrown by it ends up here; other exceptions pass
// through. After a failure the list is emptied, so that no row of an earlier read can be chosen as
// if it were a result.
void JendelaPemilihRetur::tampilkan(const char *di, const std::function<QList<QStringList>()> &baca)
{
    try {
        LV1->setRows(baca());
    } catch (const db::DbError &e) {
        LV1->setRows({});
        PesanGagal::tampilkan(this, di, pesanDaftarGagal(), e, platform::Icon::Warning);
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
    // A row that is already current is kept. With no rows, after a search without hits or a failed
    // read, nothing is selected and Pilih would hand over an empty number.
    if (LV1->itemCount() > 0 && LV1->currentRow() < 0)
        LV1->setCurrentRow(0);
}

void JendelaPemilihRetur::Pilih()
{
    const int baris = barisTerpilih();
    const QString faktur = baris >= 0 ? LV1->text(baris, DaftarRetur::KolomFaktur) : QString();
    // The number and the callback are copied into locals before close(), and no member is read
    // after it, so the hand-over works even if closing ends the window's life.
    const auto serahkan = m_serahkan;
    close();
    // The return window empties its box first, so the document is looked up afresh even when it
    // is the one shown; an empty list leaves the box empty.
    if (serahkan)
        serahkan(faktur);
}

// Leaves without calling m_serahkan, so the return window keeps the document it has.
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
    // The name of the cut's total follows the kind: a potong of "Hutang" gives a label named
    // "TxtHutang". The byte array is held in a variable because its raw pointer is used in the
    // table below and again in the lookup by name.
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
    // The label is built with no size of its own, so it is fitted to its text, and only after the
    // font is set, since the font decides the size.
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
    // The palette is read after the look is applied, so the frame takes the window colour that
    // then holds.
    PolaJendela::warnaiKotak(m_ui.widget("Frame1"), palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    Header();
    {
        // The last 30 days; the first fill comes with the activation.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        // The blockers keep the two setDate calls from each starting a fill through dateChanged,
        // the first of them with only one date set. Today is read once so both ends rest on the
        // same day: on 31 March the range starts at 1 March. The signals work again when the block
        // ends.
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni.addDays(-30));
        TxtTanggal2->setDate(hariIni);
    }
    aturTampil();
}

void JendelaTabelRetur::Header()
{
    // Ten columns, which must match the cells of both DaftarRetur::retur and cariRetur, as fill
    // and search share them. The cut's column takes the same text as its caption beside the
    // totals.
    QList<platform::ListColumn> kolom{{QStringLiteral("No"), 800}};
    for (const QString &judul : {QStringLiteral("NoRetur"), QStringLiteral("Faktur"), QStringLiteral("Tanggal"), m_kolom.kode,
                                 m_kolom.nama, QStringLiteral("TotalNilaiRetur"), QStringLiteral("TotalDibayar"), m_potong,
                                 QStringLiteral("Operator")})
        kolom.append({judul, 2500});
    LV1->setColumns(kolom);
}

void JendelaTabelRetur::tampilkan(const char *di, const std::function<QList<QStringList>()> &baca)
{
    // The optional tells a failed read from one that found nothing: it stays unset when baca
    // throws, while an empty result is set and still goes through DaftarRetur::total.
    std::optional<QList<QStringList>> baris;
    try {
        baris = baca();
        // Good reads are reported as well as failed ones, so that a failure after a success counts
        // as a new one.
        m_bacaGagal.berhasil();
    } catch (const db::DbError &e) {
        m_bacaGagal.tampilkan(this, di, pesanDaftarGagal(), e);
    }
    // A failed read shows no totals at all rather than totals of 0.
    const DaftarRetur::Total t = baris ? DaftarRetur::total(*baris) : DaftarRetur::Total{};
    const std::pair<QLabel *, QString> total[] = {
        {TxtTotalNilaiRetur, t.nilai}, {TxtTotalDibayar, t.dibayar}, {TxtTotalPotong, t.potong}};
    for (const auto &[label, teks] : total) {
        label->setText(teks);
        // Refitted at each fill, because a longer figure would otherwise be cut off at the width
        // of the previous one.
        label->adjustSize();
    }
    // Comes last because the rows are moved out of baris; the totals above have to be taken first.
    LV1->setRows(baris ? std::move(*baris) : QList<QStringList>{});
}

void JendelaTabelRetur::IsiLV1()
{
    const QDate dari = TxtTanggal1->date(), sampai = TxtTanggal2->date();
    tampilkan("returns list fill", [&] { return DaftarRetur::retur(m_jenis, dari, sampai); });
}

// Only the kind and the text go into the search, so the two date boxes do not limit it, and the
// totals become those of the rows found.
void JendelaTabelRetur::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    tampilkan("returns list search", [&] { return DaftarRetur::cariRetur(m_jenis, teks); });
}

void JendelaTabelRetur::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

// Shared by muat and resizeEvent, so the layout at load and after a change of size follows one
// rule.
void JendelaTabelRetur::aturTampil()
{
    tataLetakBawah(CmdKeluar);
}

void JendelaTabelRetur::resizeEvent(QResizeEvent *event)
{
    // The base class handles the new size first, then the bottom controls are laid out.
    JendelaDaftar::resizeEvent(event);
    aturTampil();
}
