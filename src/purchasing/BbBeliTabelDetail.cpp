#include "BbBeliTabelDetail.h"

#include "BbBeliTabel.h"
#include "DaftarPembelian.h"
#include "StrukBeli.h"

using platform::Kind;

namespace {

const JenisDetailDokumen &jenis()
{
    const QString tanpaIsi = QStringLiteral("--");
    static const JenisDetailDokumen j{
        .nama = "BbBeliTabelDetail",
        .kontrol =
            {
                {"Label1", Kind::Label, tanpaIsi, 120, 2640, 2775, 210},
                {"Label2", Kind::Label, tanpaIsi, 120, 2850, 2775, 210},
                {"Label3", Kind::Label, tanpaIsi, 120, 3060, 2775, 210},
                {"Label4", Kind::Label, tanpaIsi, 3000, 2640, 2775, 210},
                {"Label5", Kind::Label, tanpaIsi, 3000, 2850, 2775, 210},
                {"Label6", Kind::Label, tanpaIsi, 3000, 3060, 2775, 210},
                {"CmdOk", Kind::Button, QStringLiteral("OK"), 6600, 2700, 1095, 375},
                {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 12360, 2940, 855, 315},
                {"CmdEksport", Kind::Button, QStringLiteral("Eksport"), 13320, 2940, 855, 315},
            },
        .kolom = DaftarPembelian::kolomDetail(),
        .label = JenisDetailDokumen::Label::SelaluDitulis,
        .namaCetak = QStringLiteral("Detail Pembelian "),
        .pesanBacaGagal = QStringLiteral("    Detail pembelian tidak dapat dibaca.    "),
        .pesanCetakGagal =
            QStringLiteral("    Detail pembelian tidak dapat dicetak: printer tidak ada atau gagal mencetak.    "),
        .pesanEksporBacaGagal = QStringLiteral("    Eksport detail pembelian ke Excel gagal dilaksanakan.    "),
        .pesanEksporGagal = QStringLiteral("    Eksport detail pembelian ke Excel gagal dilaksanakan.    "),
        .diBaca = "purchase detail",
        .diCetak = "purchase detail print",
        .diEkspor = "purchase detail export",
    };
    return j;
}

} // namespace

BbBeliTabelDetail::BbBeliTabelDetail() : JendelaDetailDokumen(jenis())
{
}

QStringList BbBeliTabelDetail::barisDaftar() const
{
    const BbBeliTabel *daftar = BbBeliTabel::Get();
    return daftar ? daftar->barisDipilih() : QStringList();
}

QList<QStringList> BbBeliTabelDetail::bacaBaris(const QString &faktur)
{
    return DaftarPembelian::detail(faktur);
}

NaskahCetak BbBeliTabelDetail::susun(const QStringList &kepala, const QList<QStringList> &baris)
{
    return StrukBeli::susunDetail(kepala, baris);
}

platform::SpreadsheetResult BbBeliTabelDetail::ekspor(const QStringList &baris)
{
    // Without a listed purchase: an empty workbook, as a purchase without lines gives.
    return baris.isEmpty() ? platform::handOver(platform::Workbook(), QStringLiteral("PembelianDetail"))
                           : DaftarPembelian::eksporDetail(baris.value(DaftarPembelian::KolFaktur));
}
