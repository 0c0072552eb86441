/*
 * Lists stored purchases and opens the selected one for viewing, for its details or for
 * cancelling. The base window drives the work: it gets the layout from a static description, asks
 * bacaIsi or bacaCari for rows, and obtains the detail and cancel windows from the two loading
 * hooks. The date boxes and the operator box are the filter's only state and are read afresh at
 * each fill. Viewing replaces what the purchase entry holds, so it first asks about unsaved lines
 * and reads the purchase before touching that window.
 */
#include "BbBeliTabel.h"

#include "BbBeli.h"
#include "BbBeliBack.h"
#include "BbBeliHapus.h"
#include "BbBeliTabelDetail.h"
#include "DaftarPembelian.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "core/DataOperator.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using platform::Kind;

namespace {

const JenisTabelDokumen &jenis()
{
    // The control names are keys: the judul list refers to labels in the table by name, so a label
    // renamed in one place must be renamed in the other.
    static const JenisTabelDokumen j{
        .nama = "BbBeliTabel",
        .kontrol =
            {
                {"TxtJudul", Kind::Label, QStringLiteral("TABEL PEMBELIAN"), 4800, 120, 0, 0},
                {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
                {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"},
                {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"},
                {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"},
                {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"},
                {"Label3", Kind::Label, QStringLiteral("OPERATOR"), 4920, 840, 0, 0},
                {"TxtOperator", Kind::ComboBox, QStringLiteral("Semua"), 4920, 1080, 2415, 360},
                {"Label4", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 8280, 840, 0, 0},
                {"TxtTotalGrandTotal", Kind::Label, QString(), 8280, 1080, 0, 0},
                {"CmdLihat", Kind::Button, QStringLiteral("Tampilkan di Kasir"), 240, 8000, 1815, 375},
                {"CmdDetail", Kind::Button, QStringLiteral("Lihat Detail"), 2160, 8000, 1815, 375},
                {"CmdHapus", Kind::Button, QStringLiteral("Hapus"), 4080, 8000, 855, 375},
                {"TxtCari", Kind::TextBox, platform::JendelaDaftar::petunjukCari(), 6000, 8000, 4000, 360},
                {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
            },
        .judul = {"Label1", "Label2", "Label3", "Label4"},
        .kolom = DaftarPembelian::kolom(),
        // The bands are painted once, 50 ms after the list is made, when it holds a row by then
        // (the list's default rule), in the program's two colours.
        .pita = platform::StripedList::Bands::AfterLoad,
        .pesanBacaGagal = QStringLiteral("    Daftar pembelian tidak dapat dibaca.    "),
        .ikonGagal = platform::Icon::Critical,
        .diIsi = "purchase list fill",
        .diCari = "purchase list search",
    };
    return j;
}

QString pesanBelumDisimpan()
{
    return QStringLiteral("Pembelian yang sedang diisi belum disimpan. Tampilkan faktur ini ?");
}

QString pesanLihatGagal()
{
    return QStringLiteral("    Pembelian ini tidak dapat dibaca.    ");
}

} // namespace

BbBeliTabel::BbBeliTabel() : JendelaTabelDokumen(jenis())
{
    for (QPushButton *b : {CmdLihat, CmdDetail, CmdHapus, CmdKeluar})
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    pasangSaringan({TxtOperator});
}

void BbBeliTabel::FormLoad()
{
    muat();
    TampilkanUserName();
}

DaftarDokumen::HasilDaftar BbBeliTabel::bacaIsi()
{
    // The operator goes over as the text in the box, so "Semua" arrives as an ordinary string and
    // isiDaftar has to give it its meaning. Changing that word here alone would break the match.
    DaftarPembelian::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.operatorNama = TxtOperator->currentText();
    return DaftarPembelian::isiDaftar(f);
}

DaftarDokumen::HasilDaftar BbBeliTabel::bacaCari(const QString &teks)
{
    // Only the text is passed on; the dates and the operator chosen above do not narrow a search.
    return DaftarPembelian::cariDaftar(teks);
}

void BbBeliTabel::TampilkanUserName()
{
    // Clearing and refilling the box would emit change signals for steps the operator did not
    // take. The blocker silences them until the method returns, including the final setEditText.
    const QSignalBlocker blok(TxtOperator);
    TxtOperator->clear();
    TxtOperator->addItem(QStringLiteral("Semua"));
    // When the operators cannot be had, the box still offers "Semua" and the list stays usable.
    // With two operators it holds three entries.
    if (const auto operatorList = DataOperator::daftar())
        for (const DataOperator::Baris &b : *operatorList)
            TxtOperator->addItem(b.nama);
    TxtOperator->setEditText(QStringLiteral("Semua"));
}

bool BbBeliTabel::bolehBertindak() const
{
    // The base's condition comes first and ends the check by itself, so the refusal about the
    // right appears only when that condition is already met.
    if (!JendelaTabelDokumen::bolehBertindak())
        return false;
    if (!Hak::Dimiliki(Hak::PembelianB)) {
        platform::plain(window(), Hak::Ditolak(Hak::PembelianB).pesan());
        return false;
    }
    return true;
}

void BbBeliTabel::LIHAT()
{
    // The number is fixed before the question below is asked, so the purchase read later is the
    // one selected when viewing began.
    const QString faktur = fakturDipilih();
    if (BbBeli *beli = BbBeli::Get()) {
        const DataPembelian &p = beli->pembelian();
        // The view takes the entry over: lines not saved yet would be lost.
        if (!p.tersimpan && !p.baris.isEmpty()
            && platform::ask(this, pesanBelumDisimpan(), QString(), platform::Icon::Question, true) != platform::Answer::Yes)
            return;
    }
    DataPembelian p;
    // The whole purchase is read before the backdrop is loaded, so a failed read neither opens the
    // entry nor disturbs the one already open.
    try {
        p = DaftarPembelian::tersimpan(faktur, Tanggal::sekarang());
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "purchase view", pesanLihatGagal(), e);
        return;
    }
    // The backdrop loads the entry (a new purchase) when it is not open yet.
    BbBeliBack *latar = BbBeliBack::Load();
    // Get() is used without a test because the Load above has made sure the entry exists; the two
    // lines must keep this order. Filling before show lets the window appear with the purchase
    // already in it.
    BbBeli::Get()->tampilkan(p);
    latar->show();
    latar->raise();
    latar->activateWindow();
}

QWidget *BbBeliTabel::muatDetail()
{
    return BbBeliTabelDetail::Load();
}

JendelaHapusDokumen *BbBeliTabel::muatHapus()
{
    // Only the window is handed back; putting the selected number into its box is left to the
    // caller.
    return BbBeliHapus::Load();
}
