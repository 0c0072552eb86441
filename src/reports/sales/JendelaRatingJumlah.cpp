/*
 * Ranks items by quantity sold or bought: a confirmed run rebuilds the work table through
 * RatingJumlah, and the list, printout and export follow from it. m_jenis goes with each of those
 * calls and selects the sales or the purchase side. The run depends on the period and the link's
 * right, while category and supplier only narrow the listing that IsiLV1 reads afterwards. The
 * printout takes the listed rows; the export takes neither the dates nor the filters.
 */
#include "JendelaRatingJumlah.h"

#include "common/Catatan.h"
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


// Takes the kind as a parameter because the constructor needs the frame for the base class before
// m_jenis is set.
JendelaLaporan::Bingkai JendelaRatingJumlah::bingkai(RatingJumlah::Jenis jenis)
{
    Bingkai b;
    b.judul = jenis == RatingJumlah::Jenis::Terjual ? QStringLiteral("LAPORAN JUMLAH TERJUAL") : QStringLiteral("LAPORAN JUMLAH DIBELI");
    b.mundur = 30;
    b.aktivasi = {};
    b.saatTanggal = Reaksi::Tidak;
    // The controls keep a gap of 105: the category box ends at 4920 + 2055 = 6975 and the supplier
    // box starts at 7080, ends at 9135 and is followed by the run button at 9240. Widening one
    // means moving those to its right.
    b.saringan = {
        {.nama = "TxtKategori", .label = "LblKeluarMasuk", .judul = QStringLiteral("KATEGORI"), .kiri = 4920,
         .atas = 1440, .lebar = 2055, .tabel = "Kategori", .kolom = "Kategori", .saatKetik = Reaksi::Tidak,
         .saatPilih = Reaksi::Tidak, .pilihKeKeluar = true},
        {.nama = "TxtSuplier", .label = "LblOperator", .judul = QStringLiteral("SUPLIER"), .kiri = 7080, .atas = 1440,
         .lebar = 2055, .tabel = "MASTERSUPLIER", .kolom = "Kode", .saatKetik = Reaksi::Tidak,
         .saatPilih = Reaksi::Tidak, .pilihKeKeluar = true},
    };
    b.teksCetak = QStringLiteral("Cetak rating barang");
    b.kiriCetak = 120;
    b.atasCetak = 2400;
    b.lebarCetak = 2055;
    return b;
}

JendelaRatingJumlah::JendelaRatingJumlah(RatingJumlah::Jenis jenis) : JendelaLaporan(bingkai(jenis)), m_jenis(jenis)
{
    // Both boxes come from the frame, so the names here must match those in bingkai. IsiLV1 reads
    // the two pointers without a null test.
    TxtKategori = saringan("TxtKategori");
    TxtSuplier = saringan("TxtSuplier");
    ui().build({
        {"CmdProses", Kind::Button, QStringLiteral("PROSES LIHAT"), 9240, 1200, 3255, 615},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport ke Excel"), 2280, 2400, 2055, 375},
    });
    CmdProses = ui().get<QPushButton>("CmdProses");
    CmdEksport = ui().get<QPushButton>("CmdEksport");
    tetapDiBawah(CmdEksport);
    connect(CmdProses, &QPushButton::clicked, this, &JendelaRatingJumlah::CmdProses_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &JendelaRatingJumlah::CmdEksport_Click);
}

void JendelaRatingJumlah::Header()
{
    QList<JudulKolom> k;
    for (const RatingJumlah::JudulKolom &j : RatingJumlah::kolom(m_jenis))
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

QString JendelaRatingJumlah::teksKonfirmasi()
{
    return QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan waktu yang agak panjang. Apakah "
                          "anda ingin melanjutkan?        ");
}

// Nothing changes unless the answer is Yes. Disabling the button keeps a second click from
// starting another run while ProsesLihat processes waiting events.
void JendelaRatingJumlah::CmdProses_Click()
{
    if (platform::show({teksKonfirmasi(), QString(), platform::Buttons::YesNo, platform::Icon::Question, 1})
        != platform::Answer::Yes)
        return;
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    CmdProses->setEnabled(false);
    ProsesLihat();
    CmdProses->setText(QStringLiteral("PROSES LIHAT"));
    CmdProses->setEnabled(true);
}

void JendelaRatingJumlah::ProsesLihat()
{
    // The main window, and with it every window of the program, is locked while the table is
    // rebuilt.
    FrmUtama *utama = FrmUtama::Get();
    if (utama)
        utama->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the caption and the lock a chance to appear, since the run then holds the thread until
    // it ends.
    QCoreApplication::processEvents();
    QString pesan;
    try {
        RatingJumlah::proses(m_jenis, TxtTanggal1->date(), TxtTanggal2->date(), hakTautan);
    } catch (const Hak::Ditolak &e) {
        pesan = e.pesan();
    } catch (const db::DbError &e) {
        Catatan::gagal("quantity ranking run", e);
        pesan = db::denganAlasan(QStringLiteral("    Rating barang gagal diproses; data rating sebelumnya tetap seperti "
                                                "semula.    "),
                                 e);
    }
    if (utama)
        utama->setEnabled(true);
    // An empty message stands for success. After a refusal or a database failure the listing is
    // skipped, so the rows already on screen remain.
    if (pesan.isEmpty())
        IsiLV1();
    QGuiApplication::restoreOverrideCursor();
    if (!pesan.isEmpty())
        platform::show({pesan, QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

// Filters the table of the last run by the two box texts. A failed read empties the list before
// reporting, so old rows do not pass for the result of the new filter.
void JendelaRatingJumlah::IsiLV1()
{
    try {
        tampilkan(RatingJumlah::daftar(m_jenis, TxtKategori->currentText(), TxtSuplier->currentText()));
    } catch (const db::DbError &e) {
        tampilkan({});
        bacaGagal("quantity ranking list", e);
    }
    TxtHeader->setText(RatingJumlah::judul(m_jenis));
}

void JendelaRatingJumlah::CetakLAPORAN()
{
    RatingJumlah::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The shop's heading arrives only inside this callback, and c is then complete. Because c is
    // held by reference, the callback must not be kept beyond this method.
    cetakDokumen(RatingJumlah::judul(m_jenis), [this, &c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return RatingJumlah::susunCetak(m_jenis, c);
    });
}

void JendelaRatingJumlah::CmdEksport_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        // The right goes with the export as it does with the run, and a refusal surfaces as
        // Hak::Ditolak. Each way out restores the cursor once before a message is shown.
        hasil = RatingJumlah::ekspor(m_jenis, hakTautan);
    } catch (const Hak::Ditolak &e) {
        QGuiApplication::restoreOverrideCursor();
        platform::warning(e.pesan());
        return;
    } catch (const db::DbError &e) {
        // A table that cannot be read is not exported as an empty one.
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan("quantity ranking export", QStringLiteral("    Eksport rating barang ke Excel gagal dilaksanakan.    "), e, platform::Icon::Warning);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    // An export can also fail without an exception, through the result. The detail goes to the log
    // and the operator sees a general warning; a successful export shows no message here.
    if (!hasil.ok) {
        Catatan::gagal("quantity ranking export", hasil.error);
        platform::warning(QStringLiteral("    Eksport rating barang ke Excel gagal dilaksanakan.    "));
    }
}
