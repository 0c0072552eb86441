/*
 * Runs a ranking into its work table, lists that table, prints the list and exports the table. The
 * differences between rankings sit in a Ragam built by ragamBarang or ragamJumlah; the constructor
 * keeps a copy, and the methods call its functions without knowing which ranking they serve. A run
 * goes from CmdProses_Click through ProsesLihat to m_ragam.proses, and then shows either the rows
 * handed back or those IsiLV1 reads. The list and the export thus reflect the last run that
 * succeeded, whatever the date boxes say since.
 */
#include "JendelaRating.h"

#include "kit/PesanEkspor.h"
#include "common/Catatan.h"
#include "common/Teks.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

namespace {

// What the rankings' frames share: the last 30 days, nothing filled by activation or a date,
// the category box, the print button under the period.
JendelaLaporan::Bingkai bingkaiRating(const QString &judul)
{
    using Reaksi = JendelaLaporan::Reaksi;
    JendelaLaporan::Bingkai b;
    b.judul = judul;
    b.mundur = 30;
    // The empty activation and the Tidak reactions belong together. A refill through IsiLV1 reads
    // the work table without rebuilding it, so it would put the rows of the last run under a newly
    // chosen period.
    b.aktivasi = {};
    b.saatTanggal = Reaksi::Tidak;
    b.saringan = {
        {.nama = "TxtKategori", .label = "LblKeluarMasuk", .judul = QStringLiteral("KATEGORI"), .kiri = 4920,
         .atas = 1440, .lebar = 2055, .tabel = "Kategori", .kolom = "Kategori", .saatKetik = Reaksi::Tidak,
         .saatPilih = Reaksi::Tidak, .pilihKeKeluar = true},
    };
    b.teksCetak = QStringLiteral("Cetak rating barang");
    b.kiriCetak = 120;
    b.atasCetak = 2400;
    b.lebarCetak = 2055;
    return b;
}

} // namespace

JendelaRating::Ragam JendelaRating::ragamBarang()
{
    Ragam r;
    r.bingkai = bingkaiRating(QStringLiteral("LAPORAN RATING BARANG"));
    r.bingkai.warnaAwal = QColor(160, 190, 230);
    // The category box ends at 4920 + 2055 = 6975, so the run button can start at 7200.
    // ragamJumlah moves it to 9240 to make room for the supplier box, which ends at 9135.
    r.kiriProses = 7200;
    r.konfirmasi = QStringLiteral("Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. "
                                  "Selama proses anda tidak boleh melakukan klik pada program, karena bisa membuat Not "
                                  "Responding. Apakah anda ingin melanjutkan ?");
    r.judulKonfirmasi = QStringLiteral("Konfirmasi");
    r.tombolAwal = 2;
    r.catatanProses = "item rating run";
    r.catatanDaftar = "item rating list";
    r.catatanEkspor = "item rating export";
    r.kolom = RatingBarang::kolom();
    r.judulDaftar = QStringLiteral("LAPORAN RATING BARANG");
    r.namaCetak = QStringLiteral("Laporan Rating Barang");
    // The run covers the whole period whatever the category; the category only decides how the
    // list is obtained. Without a category filter the rows come back with the run and spare a
    // second read. With one, nullopt sends ProsesLihat to IsiLV1, which reads that category from
    // the rebuilt table. The link's right is not used here.
    r.proses = [](const QDate &mulai, const QDate &sampai, std::optional<Hak::Kolom>, const QString &kategori,
                  const QString &) -> std::optional<platform::ListRows> {
        // Every category's list comes from the rows the run wrote; one category's is read.
        if (Teks::tanpaFilter(kategori))
            return RatingBarang::prosesDanDaftarSemua(mulai, sampai);
        RatingBarang::proses(mulai, sampai);
        return std::nullopt;
    };
    r.daftar = [](const QString &kategori, const QString &) { return RatingBarang::daftarBaris(kategori); };
    r.susunCetak = [](const RatingBarang::Cetak &c) { return RatingBarang::susunCetak(c); };
    // Neither the right nor a filter is passed on: the export takes the table as the last run left
    // it, even when the list shows one category.
    r.ekspor = [](std::optional<Hak::Kolom>) { return RatingBarang::ekspor(); };
    return r;
}

JendelaRating::Ragam JendelaRating::ragamJumlah(RatingJumlah::Jenis jenis)
{
    using Reaksi = JendelaLaporan::Reaksi;
    Ragam r;
    r.bingkai = bingkaiRating(jenis == RatingJumlah::Jenis::Terjual ? QStringLiteral("LAPORAN JUMLAH TERJUAL")
                                                                   : QStringLiteral("LAPORAN JUMLAH DIBELI"));
    // The constructor finds the supplier box by the name TxtSuplier. Renaming it here alone would
    // leave the pointer null, and the listing would then get an empty supplier text.
    r.bingkai.saringan << KotakSaringan{.nama = "TxtSuplier", .label = "LblOperator", .judul = QStringLiteral("SUPLIER"),
                                        .kiri = 7080, .atas = 1440, .lebar = 2055, .tabel = "MASTERSUPLIER",
                                        .kolom = "Kode", .saatKetik = Reaksi::Tidak, .saatPilih = Reaksi::Tidak,
                                        .pilihKeKeluar = true};
    r.kiriProses = 9240;
    r.konfirmasi = QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan waktu yang agak panjang. "
                                  "Apakah anda ingin melanjutkan?        ");
    r.tombolAwal = 1;
    r.catatanProses = "quantity ranking run";
    r.catatanDaftar = "quantity ranking list";
    r.catatanEkspor = "quantity ranking export";
    r.kolom = RatingJumlah::kolom(jenis);
    r.judulDaftar = RatingJumlah::judul(jenis);
    r.namaCetak = RatingJumlah::judul(jenis);
    // The kind is captured by value because the functions outlive this call inside the Ragam.
    // Category and supplier are ignored by the run and applied by `daftar`, so the result is
    // always nullopt and the list is read afterwards.
    r.proses = [jenis](const QDate &mulai, const QDate &sampai, std::optional<Hak::Kolom> hak, const QString &,
                       const QString &) -> std::optional<platform::ListRows> {
        RatingJumlah::proses(jenis, mulai, sampai, hak);
        return std::nullopt;
    };
    r.daftar = [jenis](const QString &kategori, const QString &suplier) {
        return RatingJumlah::daftarBaris(jenis, kategori, suplier);
    };
    r.susunCetak = [jenis](const RatingBarang::Cetak &c) { return RatingJumlah::susunCetak(jenis, c); };
    r.ekspor = [jenis](std::optional<Hak::Kolom> hak) { return RatingJumlah::ekspor(jenis, hak); };
    return r;
}

JendelaRating::JendelaRating(const Ragam &ragam) : JendelaLaporan(ragam.bingkai), m_ragam(ragam)
{
    TxtKategori = saringan("TxtKategori");
    // TxtSuplier stays null when the frame has no such box, so its readers test it first. The
    // names are C strings, hence the comparison by content and not by pointer.
    for (const KotakSaringan &s : ragam.bingkai.saringan)
        if (qstrcmp(s.nama, "TxtSuplier") == 0)
            TxtSuplier = saringan(s.nama);
    ui().build({
        {"CmdProses", Kind::Button, QStringLiteral("PROSES LIHAT"), ragam.kiriProses, 1200, 3255, 615},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport ke Excel"), 2280, 2400, 2055, 375},
    });
    CmdProses = ui().get<QPushButton>("CmdProses");
    CmdEksport = ui().get<QPushButton>("CmdEksport");
    tetapDiBawah(CmdEksport);
    connect(CmdProses, &QPushButton::clicked, this, &JendelaRating::CmdProses_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &JendelaRating::CmdEksport_Click);
}

void JendelaRating::Header()
{
    QList<JudulKolom> k;
    for (const RatingBarang::JudulKolom &j : m_ragam.kolom)
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

// An answer other than Yes leaves the table, the list and the button untouched. The button stays
// disabled until ProsesLihat returns, which on a failure is after its message has been closed.
void JendelaRating::CmdProses_Click()
{
    if (platform::show(this, {m_ragam.konfirmasi, m_ragam.judulKonfirmasi, platform::Buttons::YesNo, platform::Icon::Question,
                              m_ragam.tombolAwal})
        != platform::Answer::Yes)
        return;
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    CmdProses->setEnabled(false);
    ProsesLihat();
    CmdProses->setText(QStringLiteral("PROSES LIHAT"));
    CmdProses->setEnabled(true);
}

void JendelaRating::ProsesLihat()
{
    // The main window, and with it every window of the program, is locked while the table is
    // rebuilt.
    QWidget *utama = Utama::jendela();
    if (utama)
        utama->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the waiting caption and the locked state be painted before the run occupies the thread.
    // Clicks already queued are delivered here too, which is why the window and the button are
    // disabled beforehand.
    QCoreApplication::processEvents();
    QString pesan;
    std::optional<platform::ListRows> dibuat;
    try {
        dibuat = m_ragam.proses(TxtTanggal1->date(), TxtTanggal2->date(), hakTautan, TxtKategori->currentText(),
                                TxtSuplier ? TxtSuplier->currentText() : QString());
    } catch (const Hak::Ditolak &e) {
        // A refused right is told to the operator but not logged; a database failure is both. An
        // empty `pesan` later counts as success, so a caught failure has to leave a text in it.
        pesan = e.pesan();
    } catch (const db::DbError &e) {
        Catatan::gagal(m_ragam.catatanProses, e);
        pesan = db::denganAlasan(
            QStringLiteral("    Rating barang gagal diproses; data rating sebelumnya tetap seperti semula.    "), e);
    }
    if (utama)
        utama->setEnabled(true);
    // Three outcomes: rows handed back are moved into the list, and the title is set here because
    // IsiLV1 is skipped; no rows and no message means the list is read from the table; a message
    // means the earlier list stays.
    if (dibuat) {
        tampilkanBaris(std::move(*dibuat));
        TxtHeader->setText(m_ragam.judulDaftar);
    } else if (pesan.isEmpty()) {
        IsiLV1();
    }
    // The hourglass also covers the listing and ends before the message waits for an answer.
    QGuiApplication::restoreOverrideCursor();
    if (!pesan.isEmpty())
        platform::show(this, {pesan, QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

// Only reads the work table, with the filter texts of this moment; it never recalculates. If the
// read fails the list is emptied and the failure reported, and the title is set either way.
void JendelaRating::IsiLV1()
{
    try {
        tampilkanBaris(m_ragam.daftar(TxtKategori->currentText(), TxtSuplier ? TxtSuplier->currentText() : QString()));
    } catch (const db::DbError &e) {
        tampilkan({});
        bacaGagal(m_ragam.catatanDaftar, e);
    }
    TxtHeader->setText(m_ragam.judulDaftar);
}

void JendelaRating::CetakLAPORAN()
{
    // Both kinds of ranking fill the same Cetak, and the Ragam's susunCetak turns it into the
    // document. The rows are those on screen, so a category filter shows in the print though not
    // in the export. The lambda borrows c, which lives only until this method returns.
    RatingBarang::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(m_ragam.namaCetak, [this, &c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return m_ragam.susunCetak(c);
    });
}

void JendelaRating::CmdEksport_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        // No date or filter goes along. A refusal and a database failure end here, each after
        // restoring the cursor; other outcomes are carried in the result and told by PesanEkspor.
        hasil = m_ragam.ekspor(hakTautan);
    } catch (const Hak::Ditolak &e) {
        QGuiApplication::restoreOverrideCursor();
        platform::warning(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // A table that cannot be read is not exported as an empty one.
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan(this, m_ragam.catatanEkspor,
                              QStringLiteral("    Eksport rating barang ke Excel gagal dilaksanakan.    "), e,
                              platform::Icon::Warning);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, m_ragam.catatanEkspor, hasil,
                           QStringLiteral("    Eksport rating barang ke Excel gagal dilaksanakan.    "));
}
