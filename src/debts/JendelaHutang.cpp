/*
 * Builds the debt list window for either side and keeps its rows, totals and party labels in step
 * with the filters. The constructor lays out and connects the controls; muat() must follow it to
 * apply the look, open the connection, set the period and arm the first fill. A changed filter
 * restarts TimerLV1, whose timeout runs IsiLV1(). That method and LakukanPencarian() both pass
 * their result to tampilkan(), which replaces the rows and m_id together. The printout is put
 * together from what the window shows, without reading the debts again.
 */
#include "JendelaHutang.h"

#include "CetakHutang.h"

#include "common/Catatan.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "core/PengaturanToko.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using DaftarHutang::Sisi;
using platform::Kind;

namespace {

const QColor Biru(0, 0, 255);
const QColor BiruTua(0, 0, 192);

QString pesanBacaGagal()
{
    return QStringLiteral("Data gagal dibaca, silakan ulangi   ");
}

} // namespace

JendelaHutang::JendelaHutang(Sisi sisi) : JendelaDaftar(Jenis::Daftar), m_sisi(sisi), m_ui(this)
{
    const DaftarHutang::Parameter &p = DaftarHutang::parameter(sisi);
    const bool hutang = sisi == Sisi::Hutang;
    setWindowTitle(QString());
    // The party and total controls carry names that depend on the side, so each choice of name
    // here must match the one in the get() calls below. The height of 8000 for the bottom row is
    // only a start: ukuranDanTataLetak() puts CmdBayar and CmdDaftarBayar level with CmdKeluar on
    // each resize.
    m_ui.build({
        {"Frame1", Kind::Panel, QString(), 120, 120, 3375, 1095},
        {"Label1", Kind::Label, QStringLiteral("MULAI TGL"), 120, 120, 0, 0, "Frame1"},
        {"TxtTgl1", Kind::TextBox, QString(), 1200, 120, 1695, 375, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1200, 120, 2055, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TGL"), 120, 600, 0, 0, "Frame1"},
        {"TxtTgl2", Kind::TextBox, QString(), 1200, 600, 1695, 375, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1200, 600, 2055, 375, "Frame1"},
        {"Label7", Kind::Label, p.judul, 3600, 0, 0, 0},
        {"Label6", Kind::Label, p.labelPihak, 3600, 480, 0, 0},
        {hutang ? "TxtSuplierKode" : "TxtPelangganKode", Kind::ComboBox, QStringLiteral("SEMUA"), 3600, 720, 1575, 360},
        {hutang ? "TxtSuplierNama" : "TxtPelangganNama", Kind::Label, QString(), 5280, 360, 1530, 0},
        {hutang ? "TxtSuplierAlamat" : "TxtPelangganAlamat", Kind::Label, QString(), 5280, 600, 1530, 0},
        {hutang ? "TxtSuplierTelpon" : "TxtPelangganTelpon", Kind::Label, QString(), 5280, 840, 1530, 0},
        {"Label5", Kind::Label, p.labelAwal, 7080, 360, 0, 0},
        {"Label8", Kind::Label, QStringLiteral("Telah dibayar"), 7080, 600, 0, 0},
        {"Label9", Kind::Label, p.labelSisa, 7080, 840, 0, 0},
        {"Label10", Kind::Label, QStringLiteral(":"), 8160, 360, 0, 0},
        {"Label11", Kind::Label, QStringLiteral(":"), 8160, 600, 0, 0},
        {"Label12", Kind::Label, QStringLiteral(":"), 8160, 840, 0, 0},
        {hutang ? "TxtTotalHutangAwal" : "TxtTotalPiutangAwal", Kind::Label, QString(), 8400, 360, 0, 0},
        {hutang ? "TxtTotalHutangDibayar" : "TxtTotalPiutangDibayar", Kind::Label, QString(), 8400, 600, 0, 0},
        {hutang ? "TxtTotalHutang" : "TxtTotalPiutang", Kind::Label, QString(), 8400, 840, 0, 0},
        {"CmdRefresh", Kind::Button, QStringLiteral("Refresh"), 9960, 720, 1210, 370},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 11400, 720, 610, 370},
        {"Shape2", Kind::Panel, QString(), 9960, 165, 135, 135},
        {"Label3", Kind::Label, QStringLiteral("Belum jatuh tempo (belum lunas)"), 10200, 120, 0, 0},
        {"Shape1", Kind::Panel, QString(), 9960, 405, 135, 135},
        {"Label4", Kind::Label, QStringLiteral("Sudah jatuh tempo (belum lunas)"), 10200, 360, 0, 0},
        {"CmdBayar", Kind::Button, QStringLiteral("Bayar"), 120, 8000, 1455, 375},
        {"CmdDaftarBayar", Kind::Button, QStringLiteral("Daftar Angsuran"), 2000, 8000, 1575, 375},
        {"TxtCari", Kind::TextBox, QStringLiteral("Cari..."), 6000, 8000, 4000, 360},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
    });
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtTgl1 = m_ui.get<QLineEdit>("TxtTgl1");
    TxtTgl2 = m_ui.get<QLineEdit>("TxtTgl2");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    // From here on the members have one name for both sides, so the methods that fill these
    // controls need not ask which side they serve.
    TxtPihakKode = m_ui.get<QComboBox>(hutang ? "TxtSuplierKode" : "TxtPelangganKode");
    TxtPihakNama = m_ui.get<QLabel>(hutang ? "TxtSuplierNama" : "TxtPelangganNama");
    TxtPihakAlamat = m_ui.get<QLabel>(hutang ? "TxtSuplierAlamat" : "TxtPelangganAlamat");
    TxtPihakTelpon = m_ui.get<QLabel>(hutang ? "TxtSuplierTelpon" : "TxtPelangganTelpon");
    TxtTotalAwal = m_ui.get<QLabel>(hutang ? "TxtTotalHutangAwal" : "TxtTotalPiutangAwal");
    TxtTotalDibayar = m_ui.get<QLabel>(hutang ? "TxtTotalHutangDibayar" : "TxtTotalPiutangDibayar");
    TxtTotalSisa = m_ui.get<QLabel>(hutang ? "TxtTotalHutang" : "TxtTotalPiutang");
    CmdBayar = m_ui.get<QPushButton>("CmdBayar");
    CmdDaftarBayar = m_ui.get<QPushButton>("CmdDaftarBayar");
    CmdRefresh = m_ui.get<QPushButton>("CmdRefresh");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    QLabel *judul = m_ui.get<QLabel>("Label7");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(judul, BiruTua);
    // Measured after the font is set, because adjustSize() uses the current font; the other way
    // round the larger text would be cut off.
    judul->adjustSize();
    for (const char *n : {"Label1", "Label2", "Label6"}) {
        QLabel *l = m_ui.get<QLabel>(n);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(l, Biru);
        l->adjustSize();
    }
    for (const char *n : {"Label3", "Label4"}) {
        QLabel *l = m_ui.get<QLabel>(n);
        l->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
        PolaJendela::warnaTeks(l, Biru);
        l->adjustSize();
    }
    for (QLabel *l : {TxtPihakNama, TxtPihakAlamat, TxtPihakTelpon, m_ui.get<QLabel>("Label5"), m_ui.get<QLabel>("Label8"),
                      m_ui.get<QLabel>("Label9"), TxtTotalAwal, TxtTotalDibayar, TxtTotalSisa})
        PolaJendela::warnaTeks(l, BiruTua);
    for (const char *n : {"Label10", "Label11", "Label12"}) {
        QLabel *l = m_ui.get<QLabel>(n);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));
        PolaJendela::warnaTeks(l, BiruTua);
    }
    // The legend's numbers cross: Shape2 (black) stands beside Label3, not yet due, and Shape1
    // (red) beside Label4, already due. The red is the same 255, 0, 0 that tampilkan() gives the
    // due rows, so change both together.
    for (const auto &[nama, warna] : {std::pair{"Shape2", QColor(Qt::black)}, std::pair{"Shape1", QColor(Qt::red)}}) {
        QWidget *kotak = m_ui.widget(nama);
        kotak->setAutoFillBackground(true);
        PolaJendela::warnaiKotak(kotak, warna);
    }
    for (QPushButton *b : {CmdBayar, CmdDaftarBayar, CmdRefresh, CmdCetak, CmdKeluar})
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2})
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1320, 12000, 6000));
    QList<platform::ListColumn> kolom;
    // KolFaktur, used just below and in fakturTerpilih(), is an index into this column order.
    for (const auto &[judulKolom, lebar] : DaftarHutang::kolom(sisi))
        kolom << platform::ListColumn{judulKolom, lebar};
    LV1->setColumns(kolom);
    // A document number the column cannot hold keeps its distinguishing end in view.
    LV1->setColumnElide(DaftarHutang::KolFaktur, Qt::ElideLeft);

    // The list timer: armed, it fills once 200 ms later.
    TimerLV1 = new QTimer(this);
    // Starting a timer that already runs begins its 200 ms again, so a burst of changes costs one
    // query: changes at 0, 100 and 250 ms give a single fill at 450 ms.
    TimerLV1->setSingleShot(true);
    TimerLV1->setInterval(200);
    connect(TimerLV1, &QTimer::timeout, this, &JendelaHutang::IsiLV1);
    Timer1 = new QTimer(this);
    // Not single-shot: it repeats every 300 ms. The date copies follow the pickers through this
    // poll, since the dateChanged handler below only arms the fill.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &JendelaHutang::SalinTanggal);

    // The labels change at once while the list waits for the timer. One pick can raise both
    // signals below; the second merely restarts the timer, so there is still one fill. The
    // activated signal also covers picking the entry that is already shown, where the text does
    // not change.
    const auto pihakBerubah = [this] {
        TampilkanPihakNama();
        TimerLV1->start();
    };
    connect(TxtPihakKode, &QComboBox::editTextChanged, this, pihakBerubah);
    connect(TxtPihakKode, &QComboBox::activated, this, pihakBerubah);
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2})
        connect(d, &QDateEdit::dateChanged, this, [this] { TimerLV1->start(); });
    connect(CmdBayar, &QPushButton::clicked, this, &JendelaHutang::CmdBayar_Click);
    connect(CmdDaftarBayar, &QPushButton::clicked, this, &JendelaHutang::CmdDaftarBayar_Click);
    connect(CmdRefresh, &QPushButton::clicked, this, &JendelaHutang::CmdRefresh_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaHutang::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaHutang::CmdKeluar_Click);
    pasang(LV1, TxtCari);
    // The list first in the tab order: it has the focus when the window opens.
    setFocusProxy(LV1);
}

void JendelaHutang::muat()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    // Read after the look is applied, so the frame takes the window colour then in force.
    PolaJendela::warnaiKotak(m_ui.widget("Frame1"), palette().color(QPalette::Window));
    const QString warna1 = ModVariableGlobal::strWarnaLV1;
    const QString warna2 = ModVariableGlobal::strWarnaLV2;
    // Both colours are needed; with either one empty the list keeps the stripes it already has. A
    // text that is not a number converts to 0.
    if (!warna1.isEmpty() && !warna2.isEmpty())
        LV1->setStripes(platform::colorFromNumber(warna1.toLongLong()), platform::colorFromNumber(warna2.toLongLong()));
    // Comes before TampilkanPihak(), the first database read of the load.
    ModKoneksi::BukaKoneksiJendela();
    {
        // Without the blockers each setDate() would arm the fill before the load is done; it is
        // armed once, further down. The braces end the blocking, so later changes by the operator
        // are heard.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        // The clock is read once for both ends, so midnight passing in between cannot stretch the
        // period. On 31 December of an ordinary year it starts on 5 January.
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni.addDays(-360));
        TxtTanggal2->setDate(hariIni);
    }
    // Called directly because the date signals were blocked and Timer1 has its first tick only 300
    // ms after it starts.
    SalinTanggal();
    TampilkanPihak();
    // The placeholder row the stripes are measured on; the first fill removes it.
    LV1->addFillersWhenEmpty(1);
    TimerLV1->start();
    Timer1->start();
    LV1->setFocus();
}

// Takes the result by value and moves its parts out, so callers must copy whatever they still need
// beforehand. A default Daftar, which is what a failed read leaves, empties both the list and
// m_id.
void JendelaHutang::tampilkan(DaftarHutang::Daftar daftar)
{
    QHash<int, QColor> merah;
    merah.reserve(daftar.jatuhTempo.size());
    for (const int baris : std::as_const(daftar.jatuhTempo))
        merah.insert(baris, QColor(255, 0, 0));
    // Entry n of m_id belongs to list row n. It is replaced before the rows, so anything that runs
    // while the list changes already finds the new ids.
    m_id = std::move(daftar.id);
    LV1->setStoredRows(std::move(daftar.baris), std::move(merah));
}

void JendelaHutang::IsiLV1()
{
    // This method is also called directly, for instance by isi(); a fill still armed at that
    // moment would only repeat the same query.
    TimerLV1->stop();
    DaftarHutang::Daftar isi;
    bool terbaca = true;
    try {
        isi = DaftarHutang::isiDaftar(m_sisi, TxtTanggal1->date(), TxtTanggal2->date(), TxtPihakKode->currentText(),
                                      Tanggal::sekarang().date());
        // The search shares m_daftarGagal, so a success in either one lets the next failure of
        // both be told again.
        m_daftarGagal.berhasil();
    } catch (const db::DbError &e) {
        // The exception leaves isi as it was constructed, so tampilkan() below clears the old rows
        // instead of leaving them under the new filters.
        terbaca = false;
        m_daftarGagal.tampilkan(this, "debt list", pesanBacaGagal(), e);
    }
    // Copied out first, because isi is moved from on the next line.
    const DaftarHutang::Total total = isi.total;
    tampilkan(std::move(isi));
    // Totals of a list that could not be read are not 0: they are not known.
    for (const auto &[label, teks] : {std::pair{TxtTotalAwal, total.teksAwal()},
                                      std::pair{TxtTotalDibayar, total.teksDibayar()},
                                      std::pair{TxtTotalSisa, total.teksSisa()}}) {
        label->setText(terbaca ? teks : QString());
        label->adjustSize();
    }
}

// Searches within the two dates, but the party selector is not passed on, so a chosen party does
// not narrow the search. The result's own total is dropped, and the labels keep the figures of the
// last fill.
void JendelaHutang::LakukanPencarian()
{
    DaftarHutang::Daftar baris;
    try {
        baris = DaftarHutang::cariDaftar(m_sisi, TxtTanggal1->date(), TxtTanggal2->date(), TxtCari->text(),
                                         Tanggal::sekarang().date());
        m_daftarGagal.berhasil();
    } catch (const db::DbError &e) {
        m_daftarGagal.tampilkan(this, "debt search", pesanBacaGagal(), e);
    }
    tampilkan(std::move(baris));
}

void JendelaHutang::TampilkanPihak()
{
    // The fallback when the parties cannot be read: the selector still offers "SEMUA", so the list
    // can be filled without them.
    QStringList pilihan{QStringLiteral("SEMUA")};
    try {
        pilihan = DaftarHutang::pilihanPihak(m_sisi);
        m_pihakGagal.berhasil();
    } catch (const db::DbError &e) {
        m_pihakGagal.tampilkan(this, "debt list parties", pesanBacaGagal(), e);
    }
    // Clearing, filling and setting the text would each raise editTextChanged, with a party read
    // and an armed fill every time. As the handler stays silent, the labels are refreshed by the
    // call at the end.
    const QSignalBlocker blok(TxtPihakKode);
    TxtPihakKode->clear();
    TxtPihakKode->addItems(pilihan);
    TxtPihakKode->setEditText(QStringLiteral("SEMUA"));
    TampilkanPihakNama();
}

void JendelaHutang::TampilkanPihakNama()
{
    // Stays empty both when no party has the typed code and when the read fails; either way the
    // three labels go blank, so they never show the previous party beside a new code.
    std::optional<DaftarHutang::Pihak> p;
    try {
        p = DaftarHutang::bacaPihak(m_sisi, TxtPihakKode->currentText());
        m_pihakGagal.berhasil();
    } catch (const db::DbError &e) {
        m_pihakGagal.tampilkan(this, "debt list party", pesanBacaGagal(), e);
    }
    TxtPihakNama->setText(p ? p->nama : QString());
    TxtPihakAlamat->setText(p ? p->alamat : QString());
    TxtPihakTelpon->setText(p ? p->telpon : QString());
}

// CmdCetak_Click() prints these texts, not the pickers' dates.
void JendelaHutang::SalinTanggal()
{
    TxtTgl1->setText(Format::tanggal(TxtTanggal1->date(), QStringLiteral("dd MMMM yyyy")));
    TxtTgl2->setText(Format::tanggal(TxtTanggal2->date(), QStringLiteral("dd MMMM yyyy")));
}

int JendelaHutang::barisBayar() const
{
    // After a fill the first row counts as chosen until the operator picks another.
    const int b = barisTerpilih();
    return b >= 0 ? b : (LV1->itemCount() > 0 ? 0 : -1);
}

QString JendelaHutang::fakturTerpilih() const
{
    const int b = barisBayar();
    // The -1 of an empty list is caught here and never reaches the list as a row.
    return b < 0 ? QString() : LV1->text(b, DaftarHutang::KolFaktur);
}

// Also reached through pilih(). An empty list gives the side's own message and opens nothing.
void JendelaHutang::CmdBayar_Click()
{
    if (LV1->itemCount() == 0) {
        platform::plain(this, DaftarHutang::parameter(m_sisi).pesanKosong);
        return;
    }
    bukaBayar();
}

// Needs no row, so unlike "Bayar" it goes ahead with an empty list.
void JendelaHutang::CmdDaftarBayar_Click()
{
    bukaRiwayat();
}

void JendelaHutang::CmdRefresh_Click()
{
    // The payables refill through the 200 ms timer, so quick repeated clicks end in one query; the
    // receivables refill before the click returns, one query a click.
    if (m_sisi == Sisi::Hutang)
        TimerLV1->start();
    else
        IsiLV1();
}

// Collects the report from the controls, so the paper matches the screen: after a search it holds
// the found rows with the totals of the last fill, and after a failed fill the totals are blank.
void JendelaHutang::CmdCetak_Click()
{
    CetakHutang::Laporan l;
    l.sisi = m_sisi;
    try {
        // With no stored lines l.header keeps its initial state, the same as after a failed read.
        if (const auto kk = PengaturanToko::headerFooterTersimpan())
            l.header = std::array<QString, 3>{kk->header[0], kk->header[1], kk->header[2]};
    } catch (const db::DbError &e) {
        // The list prints without the shop's lines.
        Catatan::gagal("debt list printout header", e);
    }
    l.tanggal1 = TxtTgl1->text();
    l.tanggal2 = TxtTgl2->text();
    l.pihak = TxtPihakKode->currentText();
    l.nama = TxtPihakNama->text();
    l.alamat = TxtPihakAlamat->text();
    l.telpon = TxtPihakTelpon->text();
    l.baris = LV1->itemRows();
    l.totalAwal = TxtTotalAwal->text();
    l.totalDibayar = TxtTotalDibayar->text();
    l.totalSisa = TxtTotalSisa->text();
    l.namaOperator = ModVariableGlobal::strNamaUser;
    l.dicetak = Tanggal::sekarang();
    const NaskahCetak naskah = CetakHutang::susunLaporan(l);
    // An empty layout ends here without a message and without a print job.
    if (naskah.kosong())
        return;
    QString alasan;
    // The reason filled in by the printer call goes to the log only; the operator gets a fixed
    // text on what to check.
    if (!platform::printOnDefaultPrinter(naskah, m_sisi == Sisi::Hutang ? QStringLiteral("Laporan Hutang")
                                                                        : QStringLiteral("Laporan Piutang"),
                                         &alasan)) {
        Catatan::gagal("debt list printout", alasan);
        platform::show(this, {QStringLiteral("Laporan tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                                             "Periksa printer lalu klik Cetak lagi.   "),
                              QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void JendelaHutang::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

void JendelaHutang::ukuranDanTataLetak()
{
    using platform::px;
    // Must come first: it places CmdKeluar, whose height the other two buttons then copy. Their
    // 120 and 2000 repeat the left edges in the constructor's table, so a change there belongs
    // here too.
    tataLetakBawah(CmdKeluar, {}, 1320, 2500);
    const int bawah = CmdKeluar->y();
    CmdBayar->move(px(120), bawah);
    CmdDaftarBayar->move(px(2000), bawah);
}

void JendelaHutang::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    ukuranDanTataLetak();
}
