/*
 * Fills the shared document cancel window with what is particular to a sale: a static description
 * of its controls, texts and required right, and overrides that pass the work on to
 * HapusPenjualan. A sale number goes through bacaBaris for its lines, periksa for whether it names
 * exactly one sale, and batalkan for the cancel itself. The last two translate their outcome into
 * the posting terms the base window works with. A refusal becomes operator text in pesanPenolakan,
 * and segarkanDaftar refills the sales list.
 */
#include "CcJualHapus.h"

#include "CcJualTabel.h"
#include "HapusPenjualan.h"

using platform::Kind;

namespace {

// The lines are joined with line feeds, so the empty QString in the middle becomes the blank line
// above "Pengaruh:".
QString pemberitahuan()
{
    return QStringList{
        QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda pilih."),
        QStringLiteral("Hal ini sama dengan melakukan pembatalan (cancel) transaksi."),
        QStringLiteral("Klik tombol hapus untuk menghapusnya."),
        QString(),
        QStringLiteral("Pengaruh:"),
        QStringLiteral("1. Jumlah stok barang akan bertambah."),
        QStringLiteral("2. Hapus data kas yang sesuai dengan faktur yang dihapus."),
        QStringLiteral("3. Hapus data piutang yang susuai dengan faktur yang dihapus."),
        QStringLiteral("4. Hapus data Penjualan Global yang susuai dengan faktur yang dihapus."),
        QStringLiteral("5. Hapus data Penjualan Detail yang susuai dengan faktur yang dihapus."),
        QStringLiteral("6. Tidak menghapus data keluar masuk barang yang sesuai dengan faktur yang dihapus, namun "
                       "akan mengimbangkan keluar masuk barang."),
    }
        .join(u'\n');
}

// Built once, on the first call, and kept until the program ends, so the reference given to the
// base constructor does not dangle.
const JenisHapusDokumen &jenis()
{
    static const JenisHapusDokumen j{
        .nama = "CcJualHapus",
        .tinggi = 5950,
        .kontrol =
            {
                {"Text1", Kind::TextArea, pemberitahuan(), 120, 120, 7335, 2415},
                {"TxtFaktur", Kind::TextBox, QString(), 120, 2880, 4335, 375},
                {"CmdHapus", Kind::Button, QStringLiteral("HAPUS"), 4560, 2880, 1095, 375},
                {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6360, 2880, 1215, 375},
            },
        .tempatDaftar = QRect(120, 3480, 7575, 2295),
        .kolom = HapusPenjualan::kolom(),
        .sembunyikanKolomKosong = false,
        .tengahSaatMuat = false,
        .hak = Hak::PenjualanB3,
        .lihatSebelumHak = true,
        .pesanBacaGagal = QStringLiteral("    Barang penjualan ini tidak dapat dibaca.    "),
        .pesanGagal = QStringLiteral("    Transaksi penjualan gagal dihapus: tidak ada data yang berubah.    "),
        .berhasil = {.kas = QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
                     .hutangPiutang = QStringLiteral("Piutang dengan nomor faktur yang dipilih berhasil dihapus  "),
                     .kepala = QStringLiteral("PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
                     .detail = QStringLiteral("PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  ")},
        .diBaca = "sale cancel lines",
        .diBatal = "sale cancel",
    };
    return j;
}

// Only Satu maps to Tidak, the value that means no refusal. TidakAda leaves the switch for the
// last return, as would a value outside the enumeration, so an unexpected state refuses the cancel
// instead of letting it through.
posting::PenolakanBatal penolakan(HapusPenjualan::Penjualan p)
{
    switch (p) {
    case HapusPenjualan::Penjualan::Satu:
        return posting::PenolakanBatal::Tidak;
    case HapusPenjualan::Penjualan::Ganda:
        return posting::PenolakanBatal::Ganda;
    case HapusPenjualan::Penjualan::TidakAda:
        break;
    }
    return posting::PenolakanBatal::TidakAda;
}

} // namespace

CcJualHapus::CcJualHapus() : JendelaHapusDokumen(jenis())
{
}

QList<QStringList> CcJualHapus::bacaBaris(const QString &faktur)
{
    return HapusPenjualan::baris(faktur);
}

posting::PenolakanBatal CcJualHapus::periksa(const QString &faktur)
{
    return penolakan(HapusPenjualan::periksa(faktur));
}

posting::HasilPembatalan CcJualHapus::batalkan(const QString &faktur, const QString &namaOperator)
{
    // The refusal is taken from the result of the cancel itself, not from an earlier periksa, so a
    // sale that went away in between is still reported as refused.
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(faktur, namaOperator);
    return {.penolakan = penolakan(h.penjualan),
            .stok = h.barisStok,
            .kas = h.kas,
            .hutangPiutang = h.piutang,
            .kepala = h.kepala,
            .detail = h.detail};
}

// With lagi false, Ganda gets its own text; with lagi true the same Ganda falls through to the "no
// sale" text at the end. Tidak gives an empty string, as there is nothing to tell.
QString CcJualHapus::pesanPenolakan(posting::PenolakanBatal p, bool lagi) const
{
    // After the question any refusal means another copy cancelled the sale meanwhile.
    if (p == posting::PenolakanBatal::Ganda && !lagi)
        return QStringLiteral("    Nomor faktur ini dipakai lebih dari satu transaksi penjualan; "
                              "tidak ada yang dihapus.    ");
    if (p == posting::PenolakanBatal::Tidak)
        return {};
    return QStringLiteral("    Tidak ada transaksi penjualan dengan nomor faktur ini.    ");
}

// Get, unlike Load, is tested for null: with no sales list there is nothing to refill, and the
// cancel does not open one.
void CcJualHapus::segarkanDaftar()
{
    if (CcJualTabel *daftar = CcJualTabel::Get())
        daftar->IsiLV1();
}
