/*
 * Adapts the shared document detail window to sales: it describes the controls and messages, sets
 * colours and font, and links the window to the sales list. The selected row comes from the list
 * through barisDaftar, and the lines of its sale come from DetailPenjualan by number. Printing
 * passes on the header and lines it is given, while the export passes only the sale number. The
 * window keeps no selection of its own, so the list decides which sale it shows.
 */
#include "CcJualTabelDetail.h"

#include "CcJualTabel.h"
#include "DaftarPenjualan.h"
#include "DetailPenjualan.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "kit/TombolCandy.h"

#include <QPushButton>

using platform::Kind;

namespace {

QColor warna(qint64 angka)
{
    return platform::colorFromNumber(angka);
}

// The six labels start as "--" and keep that until header values of a sale replace them.
const JenisDetailDokumen &jenis()
{
    static const JenisDetailDokumen j{
        .nama = "CcJualTabelDetail",
        .kontrol =
            {
                {"Label1", Kind::Label, QStringLiteral("--"), 120, 2640, 0, 0},
                {"Label2", Kind::Label, QStringLiteral("--"), 120, 2880, 0, 0},
                {"Label3", Kind::Label, QStringLiteral("--"), 120, 3120, 0, 0},
                {"Label4", Kind::Label, QStringLiteral("--"), 2040, 2640, 0, 0},
                {"Label5", Kind::Label, QStringLiteral("--"), 2040, 2880, 0, 0},
                {"Label6", Kind::Label, QStringLiteral("--"), 2040, 3120, 0, 0},
                {"CmdOk", Kind::Button, QStringLiteral("OK"), 6360, 2640, 1815, 495},
                {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 12000, 2880, 975, 255},
                {"CmdEksport", Kind::Button, QStringLiteral("Eksport"), 13080, 2880, 975, 255},
            },
        .kolom = DetailPenjualan::kolom(),
        .label = JenisDetailDokumen::Label::SetelahBaca,
        .namaCetak = QStringLiteral("Detail Penjualan "),
        .pesanBacaGagal = QStringLiteral("    Detail penjualan tidak dapat dibaca.    "),
        .pesanCetakGagal =
            QStringLiteral("    Detail penjualan tidak dapat dicetak: printer tidak ada atau gagal mencetak.    "),
        .pesanEksporBacaGagal = QStringLiteral("    Detail penjualan tidak dapat dibaca.    "),
        .pesanEksporGagal = QStringLiteral("    Eksport detail penjualan ke Excel gagal dilaksanakan.    "),
        .diBaca = "sales detail",
        .diCetak = "sales detail print",
        .diEkspor = "sales detail export",
    };
    return j;
}

} // namespace

// The base constructor has already built the controls from jenis(), so the buttons and LV1 can be
// styled here.
CcJualTabelDetail::CcJualTabelDetail() : JendelaDetailDokumen(jenis())
{
    TombolCandy::terapkan(CmdOk, warna(15309136), warna(16760976), warna(15309136));
    for (QPushButton *b : {CmdCetak, CmdEksport})
        TombolCandy::terapkan(b, warna(12648447), warna(16760976), warna(15309136), warna(12582912));
    LV1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
}

// Uses Get and not Load, so that asking for the row never opens the sales list. Without a list the
// answer is an empty row, the same as with nothing selected.
QStringList CcJualTabelDetail::barisDaftar() const
{
    const CcJualTabel *daftar = CcJualTabel::Get();
    return daftar ? daftar->barisDipilih() : QStringList();
}

QList<QStringList> CcJualTabelDetail::bacaBaris(const QString &faktur)
{
    return DetailPenjualan::baris(faktur);
}

NaskahCetak CcJualTabelDetail::susun(const QStringList &kepala, const QList<QStringList> &baris)
{
    return DetailPenjualan::susun(kepala, baris);
}

platform::SpreadsheetResult CcJualTabelDetail::ekspor(const QStringList &baris)
{
    // value() gives an empty string when the row is too short, where at() would go out of range.
    return DetailPenjualan::ekspor(baris.value(DaftarPenjualan::KolFaktur));
}
