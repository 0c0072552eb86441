/*
 * Supplies the purchase side of the document cancel window. A static description of controls,
 * texts and required right goes to the base constructor, and the base's hooks are answered by
 * forwarding to HapusPembelian with the invoice number they receive. No hook keeps state here, so
 * reading the lines, checking and cancelling depend only on their arguments. A refusal arrives as
 * a code and is turned into a message, and an open purchase list is filled again through its
 * single instance.
 */
#include "BbBeliHapus.h"

#include "BbBeliTabel.h"
#include "HapusPembelian.h"
#include "platform/PolaJendela.h"

#include <QPlainTextEdit>

using platform::Kind;

namespace {

QString penjelasan()
{
    // The numbered effects tell the operator what HapusPembelian::batalkan does to stock, cash,
    // payable, header and lines, so a change there has to be carried over into this text.
    return QStringLiteral(
        "Anda akan menghapus data pembelian dari nomor faktur yang anda pilih.\r\n"
        "Hal ini sama dengan melakukan pembatalan (cancel) transaksi.\r\n"
        "Klik tombol hapus untuk menghapusnya.\r\n"
        "\r\n"
        "Pengaruh:\r\n"
        "1. Jumlah stok barang akan berkurang sebanyak jumlah yang dibeli.\r\n"
        "2. Data kas pembelian dengan faktur ini dibatalkan (nilainya menjadi 0).\r\n"
        "3. Data hutang dengan faktur ini dibatalkan; saldo hutang suplier berkurang sebesar sisa hutangnya.\r\n"
        "4. Hapus data Pembelian Global dengan faktur ini.\r\n"
        "5. Hapus data Pembelian Detail dengan faktur ini.\r\n"
        "6. Tidak menghapus data keluar masuk barang faktur ini, namun akan mengimbangkannya.\r\n"
        "Cicilan hutang yang sudah dibayar dan kasnya tidak berubah.");
}

const JenisHapusDokumen &jenis()
{
    // Returned by reference, so it must be static: it is built at the first call and shared by
    // later windows. Designated initialisers have to follow the order in which JenisHapusDokumen
    // declares its fields, so a new entry cannot be put just anywhere.
    static const JenisHapusDokumen j{
        .nama = "BbBeliHapus",
        .tinggi = 6040,
        .kontrol =
            {
                {"Text1", Kind::TextArea, penjelasan(), 120, 120, 7335, 2655},
                {"TxtFaktur", Kind::TextBox, QString(), 120, 3000, 4335, 375},
                {"CmdHapus", Kind::Button, QStringLiteral("HAPUS"), 4560, 3000, 1095, 375},
                {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6360, 3000, 1215, 375},
            },
        .tempatDaftar = QRect(120, 3600, 7575, 2295),
        .kolom = HapusPembelian::kolom(),
        .sembunyikanKolomKosong = true,
        .tengahSaatMuat = true,
        .hak = posting::DokumenPembelian.hak,
        .lihatSebelumHak = false,
        .pesanBacaGagal = QStringLiteral("    Detail pembelian tidak dapat dibaca.    "),
        .pesanGagal = QStringLiteral("    Pembelian gagal dibatalkan, tidak ada yang berubah. Silakan ulangi     "),
        .berhasil = {.kas = QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
                     .hutangPiutang = QStringLiteral("Hutang dengan nomor faktur yang dipilih berhasil dihapus  "),
                     .kepala = QStringLiteral("PembelianGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
                     .detail = QStringLiteral("PembelianDetail dengan nomor faktur yang dipilih berhasil dihapus  ")},
        .diBaca = "purchase cancel lines",
        .diBatal = "purchase cancel",
    };
    return j;
}

} // namespace

BbBeliHapus::BbBeliHapus() : JendelaHapusDokumen(jenis())
{
    // Without a focus policy neither Tab nor a click stops in the explanation. The colour goes to
    // the viewport because a scrolling text widget paints its background there, not on its outer
    // frame.
    Text1->setFocusPolicy(Qt::NoFocus);
    PolaJendela::warnaiKotak(Text1->viewport(), QColor(142, 176, 218));
}

QList<QStringList> BbBeliHapus::bacaBaris(const QString &faktur)
{
    return HapusPembelian::baris(faktur);
}

posting::PenolakanBatal BbBeliHapus::periksa(const QString &faktur)
{
    return HapusPembelian::periksa(faktur);
}

posting::HasilPembatalan BbBeliHapus::batalkan(const QString &faktur, const QString &namaOperator)
{
    return HapusPembelian::batalkan(faktur, namaOperator);
}

QString BbBeliHapus::pesanPenolakan(posting::PenolakanBatal p, bool) const
{
    // There is no default branch, so a compiler that checks enum switches can point out a newly
    // added refusal. Tidak and FakturKosong leave the switch and give an empty string. The unnamed
    // bool does not affect the wording.
    switch (p) {
    case posting::PenolakanBatal::TidakAda:
        return QStringLiteral("    Tidak ada pembelian dengan nomor faktur ini.    ");
    case posting::PenolakanBatal::Ganda:
        return QStringLiteral("    Nomor faktur ini dipakai oleh lebih dari satu pembelian, sehingga tidak dapat "
                              "dibatalkan dari jendela ini.    ");
    case posting::PenolakanBatal::Tidak:
    case posting::PenolakanBatal::FakturKosong:
        break;
    }
    return {};
}

void BbBeliHapus::segarkanDaftar()
{
    // Get() is used instead of Load() so that a cancel does not open the purchase list; without an
    // open list there is nothing to refresh.
    if (BbBeliTabel *daftar = BbBeliTabel::Get())
        daftar->IsiLV1();
}
