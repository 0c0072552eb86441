/*
 * Shows the price changes of a period in a list, narrowed by direction, and prints or exports
 * them. The fill and the export each build their own filter from the date pickers and the
 * direction box, so an export queries the database again, while the printout takes the rows and
 * title already on screen. LaporanPerubahanHarga does the reading and the layout; the window
 * carries values between it and the controls and reports database failures.
 */
#include "EeLaporanPerubahanHarga.h"

#include "kit/PesanEkspor.h"
#include "LaporanPerubahanHarga.h"
#include "common/Catatan.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanPerubahanHarga::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PERUBAHAN HARGA");
    b.mundur = 30;
    b.saringan = {
        {.nama = "TxtNaikTurun", .label = "Label3", .judul = QStringLiteral("Naik/Turun"), .kiri = 4800, .atas = 1440,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TETAP"), QStringLiteral("NAIK"), QStringLiteral("TURUN")},
         .warna = QColor(142, 176, 218), .klikGanda = true},
    };
    b.salinanTampak = true;
    // A changed period refills the list too, so the list never stands under a period its rows
    // do not belong to (the printout prints the pickers' period).
    b.saatTanggal = Reaksi::Isi;
    return b;
}

EeLaporanPerubahanHarga::EeLaporanPerubahanHarga() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanPerubahanHarga"));
    TxtNaikTurun = saringan("TxtNaikTurun");
    ui().add({"CmdEksportFilter", Kind::Button, QStringLiteral("Eksport"), 6600, 1440, 735, 375});
    CmdEksportFilter = ui().get<QPushButton>("CmdEksportFilter");
    connect(CmdEksportFilter, &QPushButton::clicked, this, &EeLaporanPerubahanHarga::CmdEksportFilter_Click);
}

void EeLaporanPerubahanHarga::Header()
{
    QList<JudulKolom> k;
    // The heading type of the report rules and that of the base window are separate structs, so
    // the headings are copied field by field.
    for (const LaporanPerubahanHarga::JudulKolom &j : LaporanPerubahanHarga::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanPerubahanHarga::IsiLV1()
{
    const LaporanPerubahanHarga::Filter f{TxtTanggal1->date(), TxtTanggal2->date(), TxtNaikTurun->currentText()};
    QList<QStringList> baris;
    // The error is kept and reported last: the list is first shown empty and the title set for the
    // chosen direction, so the message does not appear over rows of an earlier filter.
    std::optional<db::DbError> gagal;
    try {
        baris = LaporanPerubahanHarga::isi(f);
    } catch (const db::DbError &e) {
        gagal = e;
    }
    tampilkan(baris);
    TxtHeader->setText(LaporanPerubahanHarga::judul(f.naikTurun));
    TxtHeader->adjustSize();
    if (gagal)
        bacaGagal("price change report fill", *gagal);
}

void EeLaporanPerubahanHarga::CetakLAPORAN()
{
    LaporanPerubahanHarga::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The callback holds c by reference, so it has to run before this method returns; it adds the
    // shop's head just before the layout is made.
    cetakDokumen(QStringLiteral("Laporan Perubahan Harga"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanPerubahanHarga::susunCetak(c);
    });
}

void EeLaporanPerubahanHarga::CmdEksportFilter_Click()
{
    const LaporanPerubahanHarga::Filter f{TxtTanggal1->date(), TxtTanggal2->date(), TxtNaikTurun->currentText()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult r;
    try {
        r = LaporanPerubahanHarga::ekspor(f);
    } catch (const db::DbError &e) {
        // Qt stacks override cursors, so the failure path and the normal path each pop the one
        // pushed above, and do so before a message appears.
        QApplication::restoreOverrideCursor();
        bacaGagal("price change export", e);
        return;
    }
    QApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, "price change export", r, QStringLiteral("    Lembar kerja gagal ditulis.    "));
}
