/*
 * Works in two stages: a confirmed run rebuilds the stored ratings for the period, and the list
 * then reads them back for one category. The dates therefore count for the run and the category
 * for the list. CmdProses_Click guards and labels the run, ProsesLihat locks the program around it
 * and calls IsiLV1 only on success. Printing uses the listed rows, while the export asks
 * RatingBarang for its own data.
 */
#include "EeLaporanRatingBarang.h"

#include "RatingBarang.h"
#include "common/Catatan.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "shell/FrmUtama.h"
#include "shell/PesanGagal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

namespace {

// The text promises that earlier ratings are unchanged, so RatingBarang::proses must leave them as
// they were whenever it throws a database error.
QString pesanProsesGagal()
{
    return QStringLiteral("    Rating barang gagal diproses; data rating sebelumnya tetap seperti semula.    ");
}

QString pesanEksporGagal()
{
    return QStringLiteral("    Eksport rating barang ke Excel gagal dilaksanakan.    ");
}

} // namespace

JendelaLaporan::Bingkai EeLaporanRatingBarang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN RATING BARANG");
    b.mundur = 30;
    b.warnaAwal = QColor(160, 190, 230);
    // Only the run fills the list: neither opening, activation nor a change of a date or the
    // category does.
    b.aktivasi = {};
    b.saatTanggal = Reaksi::Tidak;
    // Typing or picking a category does not refill; the text is first used when IsiLV1 next runs.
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

EeLaporanRatingBarang::EeLaporanRatingBarang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanRatingBarang"));
    TxtKategori = saringan("TxtKategori");
    ui().build({
        {"CmdProses", Kind::Button, QStringLiteral("PROSES LIHAT"), 7200, 1200, 3255, 615},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport ke Excel"), 2280, 2400, 2055, 375},
    });
    CmdProses = ui().get<QPushButton>("CmdProses");
    CmdEksport = ui().get<QPushButton>("CmdEksport");
    tetapDiBawah(CmdEksport);
    connect(CmdProses, &QPushButton::clicked, this, &EeLaporanRatingBarang::CmdProses_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &EeLaporanRatingBarang::CmdEksport_Click);
}

void EeLaporanRatingBarang::Header()
{
    QList<JudulKolom> k;
    for (const RatingBarang::JudulKolom &j : RatingBarang::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

QString EeLaporanRatingBarang::teksKonfirmasi()
{
    return QStringLiteral("Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. Selama "
                          "proses anda tidak boleh melakukan klik pada program, karena bisa membuat Not Responding. "
                          "Apakah anda ingin melanjutkan ?");
}

void EeLaporanRatingBarang::CmdProses_Click()
{
    if (platform::show({teksKonfirmasi(), QStringLiteral("Konfirmasi"), platform::Buttons::YesNo,
                        platform::Icon::Question, 2})
        != platform::Answer::Yes)
        return;
    // Changed before the call, so that processEvents in ProsesLihat can paint the waiting text
    // before the run blocks the window.
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    CmdProses->setEnabled(false);
    ProsesLihat();
    CmdProses->setText(QStringLiteral("PROSES LIHAT"));
    CmdProses->setEnabled(true);
}

void EeLaporanRatingBarang::ProsesLihat()
{
    // The main window, and with it every window of the program, is locked while the table is
    // rebuilt.
    FrmUtama *utama = FrmUtama::Get();
    // Get() may give null; the run then goes ahead with nothing to lock.
    if (utama)
        utama->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Follows the lock on purpose: pending repaints get through, while clicks already queued meet
    // disabled windows.
    QCoreApplication::processEvents();
    QString pesan;
    try {
        // Failures are only collected in pesan here, because a message box must wait until the
        // window is unlocked and the cursor restored. A refusal brings its own text; a database
        // error is also logged and has its reason added.
        RatingBarang::proses(TxtTanggal1->date(), TxtTanggal2->date());
    } catch (const Hak::Ditolak &e) {
        pesan = e.pesan();
    } catch (const db::DbError &e) {
        Catatan::gagal("item rating run", e);
        pesan = db::denganAlasan(pesanProsesGagal(), e);
    }
    // Unlocks on success and failure alike, and before IsiLV1, which may itself have to report a
    // failed read.
    if (utama)
        utama->setEnabled(true);
    // An empty pesan stands for success. After a failure the list keeps the rows it had.
    if (pesan.isEmpty())
        IsiLV1();
    QGuiApplication::restoreOverrideCursor();
    if (!pesan.isEmpty())
        platform::show({pesan, QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

void EeLaporanRatingBarang::IsiLV1()
{
    try {
        tampilkan(RatingBarang::daftar(TxtKategori->currentText()));
    } catch (const db::DbError &e) {
        tampilkan({});
        bacaGagal("item rating list", e);
    }
    // Runs after a failed read too, so the title is the same in both cases.
    TxtHeader->setText(QStringLiteral("LAPORAN RATING BARANG"));
}

void EeLaporanRatingBarang::CetakLAPORAN()
{
    RatingBarang::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(QStringLiteral("Laporan Rating Barang"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return RatingBarang::susunCetak(c);
    });
}

void EeLaporanRatingBarang::CmdEksport_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        // Takes neither the category nor the dates, so the boxes in the window do not narrow the
        // exported data.
        hasil = RatingBarang::ekspor();
    } catch (const Hak::Ditolak &e) {
        QGuiApplication::restoreOverrideCursor();
        platform::warning(e.pesan());
        return;
    } catch (const db::DbError &e) {
        // A table that cannot be read is not exported as an empty one.
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan("item rating export", pesanEksporGagal(), e, platform::Icon::Warning);
        return;
    }
    // Qt stacks override cursors, so each way out of this method restores exactly once, and does
    // so before a message appears.
    QGuiApplication::restoreOverrideCursor();
    // Here the data was read but the spreadsheet was not made. That comes back as a result, not an
    // exception; the detail goes to the log and the user sees the general message.
    if (!hasil.ok) {
        Catatan::gagal("item rating export", hasil.error);
        platform::warning(pesanEksporGagal());
    }
}
