// Every box an operator types a number into, in every window that stores what is typed: each
// text the leading-number rule would read as 0 or as a number not meant ("1e309", "inf", "NaN",
// "0x10", Arabic-Indic and full-width digits) is refused with the box named, and nothing is
// stored, not even the open cart; then the same texts handed to each service behind the windows.
#include "purchasing/DataBeli.h"
#include "debts/DataHutang.h"
#include "labels/JendelaLabelUji.h"
#include "cash/CdBiaya.h"
#include "cash/CdBiayaInput.h"
#include "cash/FrmKas.h"
#include "cash/FrmKasInput.h"
#include "cash/BukuKas.h"
#include "cash/CetakKas.h"
#include "common/Angka.h"
#include "common/CahDrawer.h"
#include "common/Tanggal.h"
#include "core/PengaturanToko.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "debts/Angsuran.h"
#include "debts/CetakHutang.h"
#include "debts/DdHutang.h"
#include "debts/DdHutangBayar.h"
#include "debts/DdPiutang.h"
#include "debts/DdPiutangBayar.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode2.h"
#include "labels/PolaLabel.h"
#include "masters/items/AaBarangInput.h"
#include "masters/items/DataBarang.h"
#include "masters/items/FrmKodeOtomatis.h"
#include "masters/items/KodeOtomatisBatch.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeli0.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliHPP.h"
#include "purchasing/PembelianKasir.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/ReturBeli.h"
#include "returns/sales/CcReturJual.h"
#include "returns/sales/ReturJual.h"
#include "sales/CcJual0.h"
#include "shell/FrmPengaturan.h"
#include "shell/FrmUtama.h"
#include "stockcount/DjStokOpname.h"
#include "stockcount/DjStokOpnameInput.h"
#include "stockcount/StokOpname.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/EntriKode.h"
#include "till/Keranjang.h"
#include "till/PenjualanKasir.h"
#include "till/PenjualanTertunda.h"
#include "till/PihakKasir.h"
#include "till/receipts/DokumenJual.h"
#include "till/receipts/StrukKasir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// The texts the codec refuses, each of which the leading-number rule reads as 0.
const QStringList Jahat = {QStringLiteral("1e309"), QStringLiteral("inf"), QStringLiteral("NaN"), QStringLiteral("0x10"),
                           QString::fromUtf8("\u0661\u0662"), QString::fromUtf8("\uFF11\uFF12")};

// One record serves the stored customer, both sales of the fixture and the typed sales, so the
// code a window or service is given is one the database holds.
const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

// Every table of the file as stored, row by row.
QMap<QString, QList<QStringList>> potret()
{
    // The map is keyed by table name and read afresh from the schema on each call, so comparing
    // two of them also shows a table that was created or dropped in between, not just changed
    // rows.
    QMap<QString, QList<QStringList>> p;
    db::Query tabel(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    tabel.run();
    QStringList nama;
    while (tabel.next())
        nama << tabel.text(0);
    // The names are collected in full before the first table is read, so no statement on a table
    // runs while the schema list is still being stepped through.
    for (const QString &t : std::as_const(nama)) {
        db::Query info(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        info.bind(t).run();
        QStringList kolom;
        // The quotes make each name an identifier in the statement it goes into, so a column
        // called like an SQL keyword can still be read.
        while (info.next())
            kolom << u'"' + info.text(0) + u'"';
        p.insert(t, testing::barisTersimpan(t, kolom));
    }
    return p;
}

// Takes down whatever windows a case opened. A case opens only a few of them, yet the whole list
// is unloaded each time, so this needs no knowledge of which case ran. A window added to the cases
// belongs here too, or it stays alive into the next row with its database gone.
void tutupSemua()
{
    // The till is dealt with ahead of the unloading below, because its input has to be off by the
    // time its window closes.
    if (CcJual *till = CcJual::Get())
        till->DisableISIAN(); // nothing to hold: the cart stays as the test left it
    uji::tutupJendelaKasir();
    uji::tutupJendelaBeli();
    DjStokOpnameInput::Unload();
    DjStokOpname::Unload();
    DdHutangBayar::Unload();
    DdPiutangBayar::Unload();
    DdHutang::Unload();
    DdPiutang::Unload();
    FrmKasInput::Unload();
    CdBiayaInput::Unload();
    FrmKas::Unload();
    CdBiaya::Unload();
    CcReturJual::Unload();
    BbReturBeli::Unload();
    CcJual0::Unload();
    BbBeli0::Unload();
    AaBarangInput::Unload();
    FrmKodeOtomatis::Unload();
    FrmPengaturan::Unload();
    FrmBarcode2::Unload();
    AaBarangBarcode::Unload();
    // Objects given to deleteLater wait for an event loop, and none runs between here and the end
    // of the fixture. Sending the deferred deletes by hand destroys them now, before the main
    // window is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (FrmUtama *utama = FrmUtama::Get()) {
        // The counter is put back to 0 whatever the case left in it, then the window is deleted
        // directly. From the delete on, the pointer is stale, so Forget follows at once.
        ModVariableGlobal::nCegahTutup = 0;
        delete utama;
        FrmUtama::Forget();
    }
    // A second round, for objects whose deletion was only posted while the main window was being
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shop whose operator holds every right, with an item, a customer, a supplier,
// a cash and a credit sale, a cash and a credit purchase, and an open payable and receivable.
struct Toko
{
    // The order matters: the globals are reset before the operator's name is set, or the reset
    // could wipe it; the clock is pinned before anything is saved; the database is open before the
    // first row is written. The sales and purchases go through the real save services, so their
    // stored rows have the shape the windows expect.
    Toko()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
        db = std::make_unique<testing::TestDatabase>();
        QStringList hak;
        // The rights are taken from the program's own list, so a right added later is granted here
        // as well and no case is turned away for lack of one.
        for (const Hak::Kolom &k : Hak::semua())
            hak << k.kolom();
        uji::tambahOperator(ModVariableGlobal::strNamaUser, hak);
        uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
        uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level, QStringLiteral("0"));
        uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                           QStringLiteral("021-555"), 0);
        // The two sales take 3 and 4 pieces, together 7 of the 10 in stock. Their invoice numbers
        // are drawn by the save, so they are kept for the return cases, which must name an
        // existing invoice.
        jualTunai = PenjualanKasir::simpan(uji::jual({QStringLiteral("3*ABC")}, QStringLiteral("TUNAI"),
                                                     QStringLiteral("10000"), Budi))
                        .faktur;
        // The clock moves from 14:05:33 to 14:07, so the credit sale is not saved at the same
        // moment as the cash sale.
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 7)));
        jualKredit = PenjualanKasir::simpan(uji::jual({QStringLiteral("4*ABC")}, QStringLiteral("1 Minggu"), QString(),
                                                      Budi, QStringLiteral("7")))
                         .faktur;
        PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1000"))},
                                         QStringLiteral("INV-T"), QStringLiteral("TUNAI"), QStringLiteral("10000")),
                               ModVariableGlobal::strNamaUser);
        DataPembelian k = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral("1000"))},
                                    QStringLiteral("INV-K"), QStringLiteral("1 Minggu"));
        // The days and the supplier are filled in after uji::beli has built the purchase, so the
        // purchase passes through HitungBeli::AturHitungan with them in place before it is saved.
        k.hari = QStringLiteral("7");
        k.suplierKode = QStringLiteral("SUP1");
        k.suplier.nama = QStringLiteral("PT Sumber Rejeki");
        PembelianKasir::simpan(HitungBeli::AturHitungan(k), ModVariableGlobal::strNamaUser);
        // The first round adds the payable, the second the receivable. Both carry invoice F1 and
        // fell due on 23 August, one day before the pinned date; the instalment services below pay
        // against that F1 on either side.
        for (const bool piutang : {false, true}) {
            uji::Debt d;
            d.faktur = QStringLiteral("F1");
            d.tanggal = QDateTime(QDate(2023, 8, 14), QTime(0, 0));
            d.jatuhTempo = QDateTime(QDate(2023, 8, 23), QTime(0, 0));
            uji::tambahDebt(d, piutang);
        }
    }
    // Runs also when a check fails and the test returns early, since the fixture is a local. The
    // windows are closed in the body because the members are destroyed only after it: at that
    // point the database is still open and the message log still listens. The invalid date-time
    // then takes the place of the pinned one.
    ~Toko()
    {
        tutupSemua();
        Tanggal::aturSekarangUntukUji(QDateTime());
    }

    // Held by pointer so that the constructor can open it after the globals are reset; a plain
    // member would be opened before the constructor's body runs.
    std::unique_ptr<testing::TestDatabase> db;
    // Both logs exist before the constructor's body starts, so they may already hold entries from
    // the set-up or from opening a window. The window test therefore clears the messages and
    // counts the print jobs before it judges a text.
    testing::MessageLog pesan;
    testing::PrintLog cetak;
    // Numbers of the saved cash and credit sale. The purchases need no such fields, as their
    // numbers INV-T and INV-K are given by hand.
    QString jualTunai, jualKredit;
};

// The key goes straight to the widget and is handled before the call returns, so the caller can
// look at the messages right after it.
void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// --- The windows. Each opens its window with good values everywhere but the box and returns
// what puts a text into the box and asks for what it is refused at (Enter, the save).
using Coba = std::function<void(const QString &teks)>;

// Leaves the code box ready for typing. Load is called here for each till case, and tutupSemua
// closes what it opened.
CcJual *kasir()
{
    CcJual *till = CcJual::Load();
    till->TxtKode->setFocus();
    return till;
}

// The till with a line in its cart, for the boxes the save reads.
CcJual *kasirDenganBaris()
{
    CcJual *till = kasir();
    till->TxtKode->setText(QStringLiteral("ABC"));
    enter(till->TxtKode);
    return till;
}

// Tries a box that is read when a line is entered. The box is chosen by a pointer to member, so
// one helper serves price and discount. With TxtDiskPersen and "inf", the code is "2*ABC", the
// discount "inf", and Enter goes to the price box all the same.
Coba kasirBaris(QLineEdit *CcJual::*kotak)
{
    CcJual *till = kasir();
    return [till, kotak](const QString &teks) {
        // A line edit reports a change only when its text differs, and the code may still be there
        // from the text before. Clearing it first makes the entry of the code count as a change
        // each time.
        till->TxtKode->clear();
        till->TxtKode->setText(QStringLiteral("2*ABC"));
        // Called directly rather than left to an event loop, so its work is done before the box is
        // filled. The bad text goes in last, where nothing set by the earlier steps can replace
        // it.
        till->TimerJumlah_Timer();
        (till->*kotak)->setText(teks);
        enter(till->TxtHargaJual);
    };
}

// Tries a box that is read by the save. The cart line is entered once, at the opening: a refused
// save must leave the cart as it is, so the same line serves each of the texts in turn.
Coba kasirSimpan(QLineEdit *CcJual::*kotak)
{
    CcJual *till = kasirDenganBaris();
    return [till, kotak](const QString &teks) {
        (till->*kotak)->setText(teks);
        till->KeyDown(Qt::Key_F8);
    };
}

// INV-9 is a number the fixture has not used, so the invoice number gives no reason of its own to
// refuse the purchase.
BbBeli *beli()
{
    BbBeliBack::Show();
    BbBeli *b = BbBeli::Get();
    b->TxtFaktur->setText(QStringLiteral("INV-9"));
    return b;
}

// A purchase with one accepted line. Enter in the price box brings up the BbBeliHPP window, and
// the line goes on only after its CmdLanjut is clicked. The cash of 99999 covers 2 x 1000 = 2000
// with room to spare, so too little cash cannot be the reason for a refusal.
BbBeli *beliDenganBaris()
{
    BbBeli *b = beli();
    b->TxtKode->setText(QStringLiteral("ABC"));
    b->TxtJumlah->setText(QStringLiteral("2"));
    b->TxtHargaBeli->setText(QStringLiteral("1000"));
    enter(b->TxtHargaBeli);
    QTest::mouseClick(BbBeliHPP::Get()->CmdLanjut, Qt::LeftButton);
    b->TxtTunai->setText(QStringLiteral("99999"));
    return b;
}

// Loads and shows the main window, for the openings that go on to reach a list window through
// FrmUtama::Fokus.
FrmUtama *utama()
{
    FrmUtama *u = FrmUtama::Load();
    u->show();
    return u;
}

// Opens a sales or purchase return the way an operator does, from the button on the list window,
// and fills in number, invoice and item. The two windows share the box names used here, so only
// the way in and the invoice differ, and the type decides both. The caller adds the quantity.
template <class Jendela>
Jendela *retur(bool kredit, const Toko &t)
{
    utama();
    if constexpr (std::is_same_v<Jendela, CcReturJual>)
        QTest::mouseClick(FrmUtama::Fokus<CcJual0>()->CmdReturJual, Qt::LeftButton);
    else
        QTest::mouseClick(FrmUtama::Fokus<BbBeli0>()->CmdReturBeli, Qt::LeftButton);
    Jendela *w = Jendela::Get();
    QTest::mouseClick(w->CmdNoReturAuto, Qt::LeftButton);
    // Sales invoices come from the fixture, which kept the drawn numbers; purchase invoices have
    // fixed ones. A credit invoice is asked for when the case is about cutting a debt, a cash
    // invoice otherwise.
    const QString faktur = std::is_same_v<Jendela, CcReturJual> ? (kredit ? t.jualKredit : t.jualTunai)
                                                                : QString(kredit ? "INV-K" : "INV-T");
    // The invoice is typed key by key, not set: a line edit emits textEdited for typed keys but
    // not for setText, so the window sees what it would see from an operator.
    w->TxtFaktur->setFocus();
    QTest::keyClicks(w->TxtFaktur, faktur);
    w->TxtKode->setText(QStringLiteral("ABC"));
    return w;
}

// With harga false the text is the quantity; with harga true the quantity is a good 1 and the text
// is the price. The price is set after the quantity, so that nothing the quantity's change fills
// in can overwrite it. Enter goes to the quantity box in both cases.
template <class Jendela>
Coba returEntri(bool harga, const Toko &t)
{
    Jendela *w = retur<Jendela>(false, t);
    return [w, harga](const QString &teks) {
        w->TxtJumlah->setText(harga ? QStringLiteral("1") : teks);
        if (harga)
            w->TxtHargaBersih->setText(teks);
        enter(w->TxtJumlah);
    };
}

// The return already holds one accepted line of quantity 1, so the save has something to store and
// only the money box can stop it. The flag picks two things together: the credit invoice with the
// TxtPotong box, or the cash invoice with the TxtTunai box.
template <class Jendela>
Coba returSimpan(bool potong, const Toko &t)
{
    Jendela *w = retur<Jendela>(potong, t);
    w->TxtJumlah->setText(QStringLiteral("1"));
    enter(w->TxtJumlah);
    return [w, potong](const QString &teks) {
        (potong ? w->TxtPotong : w->TxtTunai)->setText(teks);
        w->CmdSimpan_Click();
    };
}

// Goes through the list of debts to the payment window of its first row. The row must be current
// before CmdBayar is clicked, since that is how the list knows which debt is meant.
template <class Daftar, class Bayar>
Bayar *bayar()
{
    utama();
    Daftar *d = FrmUtama::Fokus<Daftar>();
    // The check waits for the list to fill. On failure its macro does a bare return, which does
    // not compile in a function returning a pointer, hence the lambda. It ends only the lambda, so
    // the opening goes on, and the window test asks for the failure afterwards.
    [&] { QTRY_VERIFY(d->LV1->itemCount() > 0); }();
    d->LV1->setCurrentRow(0);
    d->CmdBayar->click();
    return Bayar::Load();
}

// The debt stays selected in the open window across the texts. A refused instalment must not close
// it, because the closure keeps using the same window pointer.
template <class Daftar, class Bayar>
Coba angsuran()
{
    Bayar *b = bayar<Daftar, Bayar>();
    return [b](const QString &teks) {
        b->TxtTunai->setText(teks);
        b->CmdSimpan->click();
    };
}

// The print of a saved entry, its font-size box typed.
Coba cetakUkuran(QComboBox *ukuran, QPushButton *cetak)
{
    // The entry was saved before this is built, so the click can only print. setEditText puts in a
    // text that is not among the sizes the box offers.
    return [ukuran, cetak](const QString &teks) {
        ukuran->setEditText(teks);
        cetak->click();
    };
}

// Both entry windows derive from one type, so only the way to open them differs and the other
// boxes are filled alike. The amount is left to the caller, and for the cash window also the
// choice between income and spending.
JendelaEntriUang *uang(bool biaya)
{
    JendelaEntriUang *w = nullptr;
    if (biaya) {
        FrmUtama::Fokus<CdBiaya>()->CmdTambah->click();
        w = CdBiayaInput::Get();
    } else {
        FrmUtama::Fokus<FrmKas>()->CmdTambah->click();
        w = FrmKasInput::Get();
    }
    w->TxtFaktur->setText(QStringLiteral("F-1"));
    w->TxtKategori->setEditText(QStringLiteral("Listrik"));
    w->TxtKeterangan->setPlainText(QStringLiteral("bayar"));
    return w;
}

// The box is looked up by its object name, so a name that is not in the form shows only when the
// test runs. Code N1 is not the fixture's ABC, so the new item does not clash with a stored one.
Coba barang(const char *nama)
{
    AaBarangInput *w = AaBarangInput::Load();
    w->tampilkanModeBaru();
    w->show();
    // Good values for four boxes; the text under test then replaces one of them or fills a further
    // box. For "TxtHargaJual" and "inf", the 5000 gives way to "inf" while N1, Nanas and 4000
    // stay, so the price is the one thing left to refuse.
    const std::pair<const char *, const char *> sah[] = {
        {"TxtKode", "N1"}, {"TxtNama", "Nanas"}, {"TxtHargaBeli", "4000"}, {"TxtHargaJual", "5000"}};
    for (const auto &[k, v] : sah)
        w->ui().get<QLineEdit>(k)->setText(QLatin1String(v));
    QLineEdit *kotak = w->ui().get<QLineEdit>(nama);
    return [w, kotak](const QString &teks) {
        kotak->setText(teks);
        w->CmdSimpan_Click();
    };
}

// One helper for two label windows, which share the name of the size box and of its handler. The
// handler is called directly, so no list entry has to be picked.
template <class Jendela>
Coba label()
{
    Jendela *w = uji::bukaJendela<Jendela>();
    return [w](const QString &teks) {
        w->TxtUkuran->setEditText(teks);
        w->TxtUkuran_Click();
    };
}

// One row of the window test. Opening and trying are separate steps, buka and the Coba it returns,
// so that the test can take its picture of the database between them: what the opening stores is
// then not taken for a result of the bad text.
struct KotakJendela
{
    const char *nama;
    QString kotak; // the box's name as the message gives it; empty: the message is `pesan`
    std::function<Coba(Toko &)> buka;
    QString pesan = {};
};

// The list is built on the first call and not at program start, so the names it takes from other
// units do not depend on the order in which globals are initialised. It never changes afterwards,
// so an index from the data function means the same row in the test.
const QList<KotakJendela> &kotakJendela()
{
    static const QList<KotakJendela> k = {
        {"till: quantity before the code", EntriKode::NamaKotak,
         [](Toko &) -> Coba {
             // The text stands where the quantity belongs: "0x10" becomes "0x10*ABC", and the
             // refusal must name the code box, as there is no quantity box here.
             CcJual *till = kasir();
             return [till](const QString &teks) {
                 till->TxtKode->setText(teks + QStringLiteral("*ABC"));
                 enter(till->TxtKode);
             };
         }},
        {"till: sale price", QStringLiteral("Harga Jual"), [](Toko &) { return kasirBaris(&CcJual::TxtHargaJual); }},
        {"till: discount percent", QStringLiteral("Disc"), [](Toko &) { return kasirBaris(&CcJual::TxtDiskPersen); }},
        {"till: invoice discount", QStringLiteral("Diskon"), [](Toko &) { return kasirSimpan(&CcJual::TxtDiskonRp); }},
        {"till: cash", QStringLiteral("Tunai"), [](Toko &) { return kasirSimpan(&CcJual::TxtTunai); }},
        {"till: rounding", QStringLiteral("Pembulatan"), [](Toko &) { return kasirSimpan(&CcJual::TxtPembulatan); }},
        {"till: credit days", QString(),
         [](Toko &) -> Coba {
             // The days count for a credit sale only, so the case switches the till to credit and
             // names a stored customer first. The refusal is a sentence of its own and not the
             // usual one with a box name, hence the empty name in this row.
             CcJual *till = kasirDenganBaris();
             till->TxtTunaiKredit->setEditText(QStringLiteral("Kredit"));
             till->TxtPelangganKode->setText(Budi.kode);
             return [till](const QString &teks) {
                 till->TxtHari->setText(teks);
                 till->KeyDown(Qt::Key_F8);
             };
         },
         PihakKasir::pesanHari()},
        {"purchase: quantity", QStringLiteral("Jumlah"),
         [](Toko &) -> Coba {
             // The item code is set again for each text, so a try does not depend on what the
             // refusal before it left in the box. Enter in the quantity box is where this number
             // is judged.
             BbBeli *b = beli();
             return [b](const QString &teks) {
                 b->TxtKode->setText(QStringLiteral("ABC"));
                 b->TxtJumlah->setText(teks);
                 enter(b->TxtJumlah);
             };
         }},
        {"purchase: price", QStringLiteral("HargaBeli"),
         [](Toko &) -> Coba {
             // The quantity is a good 2, so Enter in the price box has only the price to refuse.
             BbBeli *b = beli();
             return [b](const QString &teks) {
                 b->TxtKode->setText(QStringLiteral("ABC"));
                 b->TxtJumlah->setText(QStringLiteral("2"));
                 b->TxtHargaBeli->setText(teks);
                 enter(b->TxtHargaBeli);
             };
         }},
        {"purchase: invoice discount", QStringLiteral("Diskon"),
         [](Toko &) -> Coba {
             BbBeli *b = beliDenganBaris();
             return [b](const QString &teks) {
                 b->TxtDiskonPersen->setText(teks);
                 b->CmdSimpan_Click();
             };
         }},
        {"purchase: cash", QStringLiteral("Tunai"),
         [](Toko &) -> Coba {
             // The text replaces the ample cash that beliDenganBaris put there; the purchase line
             // stays good.
             BbBeli *b = beliDenganBaris();
             return [b](const QString &teks) {
                 b->TxtTunai->setText(teks);
                 b->CmdSimpan_Click();
             };
         }},
        {"purchase: credit days", QString(),
         [](Toko &) -> Coba {
             // Credit needs a supplier as well as the days, so SUP1, which the fixture stores, is
             // filled in and only the days are left to refuse.
             BbBeli *b = beliDenganBaris();
             b->TxtTunaiKredit->setEditText(QStringLiteral("Kredit"));
             b->TxtSuplierKode->setText(QStringLiteral("SUP1"));
             return [b](const QString &teks) {
                 b->TxtHari->setText(teks);
                 b->CmdSimpan_Click();
             };
         },
         PihakKasir::pesanHari()},
        {"sales return: quantity", QStringLiteral("Jumlah"), [](Toko &t) { return returEntri<CcReturJual>(false, t); }},
        {"sales return: price", QStringLiteral("HargaBersih"), [](Toko &t) { return returEntri<CcReturJual>(true, t); }},
        {"sales return: cash", AturanRetur::kotakTunai(), [](Toko &t) { return returSimpan<CcReturJual>(false, t); }},
        {"sales return: receivable cut", QStringLiteral("Total Mengurangi Piutang"),
         [](Toko &t) { return returSimpan<CcReturJual>(true, t); }},
        {"purchase return: quantity", QStringLiteral("Jumlah"), [](Toko &t) { return returEntri<BbReturBeli>(false, t); }},
        {"purchase return: price", QStringLiteral("HargaBersih"), [](Toko &t) { return returEntri<BbReturBeli>(true, t); }},
        {"purchase return: cash", AturanRetur::kotakTunai(), [](Toko &t) { return returSimpan<BbReturBeli>(false, t); }},
        {"purchase return: payable cut", QStringLiteral("Total Mengurangi Hutang"),
         [](Toko &t) { return returSimpan<BbReturBeli>(true, t); }},
        {"stock count", QStringLiteral("Stok Nyata"),
         [](Toko &) -> Coba {
             utama();
             DjStokOpname *d = FrmUtama::Fokus<DjStokOpname>();
             d->Activate();
             d->CmdTambah_Click();
             DjStokOpnameInput *w = DjStokOpnameInput::Get();
             // What the opening posted is handled before the code is set, so that it cannot arrive
             // later and disturb the filled boxes.
             QCoreApplication::processEvents();
             w->TxtKode->setText(QStringLiteral("ABC"));
             return [w](const QString &teks) {
                 w->TxtStokNyata->setText(teks);
                 w->CmdSimpan_Click();
             };
         }},
        {"payable instalment", Angsuran::KotakTunai, [](Toko &) { return angsuran<DdHutang, DdHutangBayar>(); }},
        {"receivable instalment", Angsuran::KotakTunai, [](Toko &) { return angsuran<DdPiutang, DdPiutangBayar>(); }},
        {"instalment voucher: font size", QStringLiteral("Ukuran font"),
         [](Toko &) -> Coba {
             // A good instalment of 1000 is saved first, since it is the voucher of a saved
             // payment that gets printed. That payment is part of the opening, so the picture
             // taken afterwards already holds it.
             DdPiutangBayar *b = bayar<DdPiutang, DdPiutangBayar>();
             b->TxtTunai->setText(QStringLiteral("1000"));
             b->CmdSimpan->click();
             return cetakUkuran(b->TxtUkuranFont, b->CmdCetak);
         }},
        {"till receipt: font size", QStringLiteral("Ukuran font"),
         [](Toko &) -> Coba {
             // A real sale, 5000 paid for one ABC at 1500, is saved with F8 so that there is a
             // receipt to print. Each text then goes only to the print on F9, and neither a print
             // job nor a changed row may come of it.
             CcJual *till = kasirDenganBaris();
             till->TxtTunai->setText(QStringLiteral("5000"));
             till->KeyDown(Qt::Key_F8);
             return [till](const QString &teks) {
                 till->TxtFontSize->setEditText(teks);
                 till->KeyDown(Qt::Key_F9);
             };
         }},
        {"cash entry: income", QStringLiteral("Pemasukan Rp"),
         [](Toko &) -> Coba {
             // The kind of entry decides which amount box counts, so it is chosen before the text
             // is typed: income is read from TxtPemasukan, spending from TxtPengeluaran.
             JendelaEntriUang *w = uang(false);
             w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
             return [w](const QString &teks) {
                 w->TxtPemasukan->setText(teks);
                 w->CmdSimpan->click();
             };
         }},
        {"cash entry: spending", QStringLiteral("Pengeluaran Rp"),
         [](Toko &) -> Coba {
             JendelaEntriUang *w = uang(false);
             w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PENGELUARAN"));
             return [w](const QString &teks) {
                 w->TxtPengeluaran->setText(teks);
                 w->CmdSimpan->click();
             };
         }},
        {"expense entry", QStringLiteral("Total Biaya Rp"),
         [](Toko &) -> Coba {
             // The expense window uses the same TxtPengeluaran box as the cash window's spending
             // but gives it another name in its message, so it needs a row of its own.
             JendelaEntriUang *w = uang(true);
             return [w](const QString &teks) {
                 w->TxtPengeluaran->setText(teks);
                 w->CmdSimpan->click();
             };
         }},
        {"cash voucher: font size", QStringLiteral("Ukuran font"),
         [](Toko &) -> Coba {
             // An income of 5000 is saved while opening, so that the click on CmdCetak has an
             // entry to print and the font size alone is at issue.
             JendelaEntriUang *w = uang(false);
             w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
             w->TxtPemasukan->setText(QStringLiteral("5000"));
             w->CmdSimpan->click();
             return cetakUkuran(w->TxtUkuranFont, w->CmdCetak);
         }},
        {"item entry: cost", QStringLiteral("Harga Beli"), [](Toko &) { return barang("TxtHargaBeli"); }},
        {"item entry: price", QStringLiteral("Harga Jual"), [](Toko &) { return barang("TxtHargaJual"); }},
        {"item entry: stock", QStringLiteral("Stok (Jumlah)"), [](Toko &) { return barang("TxtJumlah"); }},
        {"item entry: minimum stock", QStringLiteral("Stok Min."), [](Toko &) { return barang("TxtStokMin"); }},
        {"item entry: discount", QStringLiteral("Diskon"), [](Toko &) { return barang("TxtDiskonPersen"); }},
        {"batch codes: count", QStringLiteral("Jumlah"),
         [](Toko &) -> Coba {
             FrmKodeOtomatis *w = FrmKodeOtomatis::Load();
             return [w](const QString &teks) {
                 w->ui().get<QLineEdit>("TxtBanyak")->setText(teks);
                 w->CmdEksport_Click();
             };
         }},
        {"settings: sale rounding", QStringLiteral("Pembulatan Penjualan"),
         [](Toko &) -> Coba {
             // Form_Activate is called by hand so that the settings are in their boxes before the
             // text goes in and cannot overwrite it later.
             FrmPengaturan *w = FrmPengaturan::Load();
             w->Form_Activate();
             return [w](const QString &teks) {
                 w->TxtPembulatanPenjualan->setText(teks);
                 w->CmdPembulatanpenjualan->click();
             };
         }},
        {"label sheet: size", QStringLiteral("Ukuran"), [](Toko &) { return label<FrmBarcode2>(); }},
        {"item label: size", QStringLiteral("Ukuran"), [](Toko &) { return label<AaBarangBarcode>(); }},
    };
    return k;
}

// --- The services, handed the text as a window hands it over.
using Layanan = std::function<QString(Toko &, const QString &teks)>; // the refusal's message

// Turns a refusal by exception into its message, so that services that throw and services that
// return a result can be compared alike. The refusal types are caught one by one; a service with a
// refusal type of its own needs a catch here, or its exception leaves the test. Without a refusal
// the answer is "<taken>", which equals no expected message and so fails the comparison readably.
template <class Fn>
QString pesanDitolak(Fn &&fn)
{
    try {
        fn();
    } catch (const PenjualanKasir::Ditolak &e) {
        return e.pesan();
    } catch (const PembelianKasir::Ditolak &e) {
        return e.pesan();
    } catch (const PengaturanToko::Ditolak &e) {
        return e.pesan();
    } catch (const BukuKas::AngkaDitolak &e) {
        return e.pesan();
    } catch (const AturanRetur::Ditolak &e) {
        return e.pesan();
    }
    return QStringLiteral("<taken>");
}

// A line that should pass in every field: price 1500 less cost 1000 gives the profit of 500, and
// the discounts are 0. A case spoils a single field of it.
MasukanKeranjang masukan()
{
    MasukanKeranjang m;
    m.entri = QStringLiteral("2*ABC");
    m.nama = QStringLiteral("Sabun Mandi");
    m.hargaBeli = QStringLiteral("1000");
    m.hargaJual = m.hargaBersih = QStringLiteral("1500");
    m.diskonPersen = m.diskonRp = QStringLiteral("0");
    m.laba = QStringLiteral("500");
    return m;
}

// The field is chosen by a pointer to member; awalan puts the text before "*ABC" for the quantity
// case. Two answers must agree: the check that names the box, and the write that refuses. With
// hargaJual as "inf", the check has to name a box and tulis has to return AngkaDitolak; if just
// one of them does, the answer is "<taken>".
Layanan keranjang(QString MasukanKeranjang::*isian, bool awalan = false)
{
    return [isian, awalan](Toko &, const QString &teks) {
        MasukanKeranjang m = masukan();
        m.*isian = awalan ? teks + QStringLiteral("*ABC") : teks;
        const std::optional<Keranjang::Kotak> k = Keranjang::angkaDitolak(m);
        if (Keranjang(ModVariableGlobal::strNamaUser).tulis(m) != Keranjang::Hasil::AngkaDitolak || !k)
            return QStringLiteral("<taken>");
        return Angka::pesanKetikan(Keranjang::namaKotak(*k));
    };
}

// A sale of one line of ABC as the till hands it over, its number typed: refused by the save and
// by the hold alike.
DataPenjualan jualan(bool kredit)
{
    // The amounts agree with each other, so only a spoiled field can be refused: one piece at 1500
    // with cost 1000 gives profit 500, and 5000 paid leaves 3500 change. A credit sale has 7 days
    // and empty cash and change instead.
    DataPenjualan d;
    d.tanggal = QDate(2023, 8, 24);
    d.tunaiKredit = kredit ? QStringLiteral("Kredit") : QStringLiteral("TUNAI");
    d.hari = kredit ? QStringLiteral("7") : QStringLiteral("0");
    d.pelangganKode = Budi.kode;
    d.pelangganNama = Budi.nama;
    d.baris << BarisKeranjang{QStringLiteral("ABC"),  QStringLiteral("Sabun Mandi"), QStringLiteral("1"),
                              QStringLiteral("PCS"),  QStringLiteral("1000"),        QStringLiteral("1500"),
                              QStringLiteral("0"),    QStringLiteral("1500"),        QStringLiteral("1500"),
                              QStringLiteral("500"),  QStringLiteral("GOLD"),        QStringLiteral("500")};
    d.subTotal = d.grandTotal = QStringLiteral("1500");
    d.pembulatan = QStringLiteral("0");
    d.totalHargaBeli = QStringLiteral("1000");
    d.totalLaba = QStringLiteral("500");
    d.tunai = kredit ? QString() : QStringLiteral("5000");
    d.kembali = kredit ? QString() : QStringLiteral("3500");
    d.namaOperator = ModVariableGlobal::strNamaUser;
    return d;
}

Layanan penjualan(QString DataPenjualan::*isian, bool kredit = false)
{
    return [isian, kredit](Toko &, const QString &teks) {
        // Built anew for each text, so a text left in a field by an earlier call cannot be the one
        // refused.
        DataPenjualan d = jualan(kredit);
        d.*isian = teks;
        const QString simpan = pesanDitolak([&] { PenjualanKasir::simpan(d); });
        if (kredit)
            return simpan; // a hold keeps the days as typed: the save alone refuses them
        const QString tahan = pesanDitolak([&] { PenjualanTertunda::tahan(d); });
        // Save and hold must refuse in the same words. If they differ, both messages are joined
        // into a text that matches no expected one, and the failure shows what each of them said.
        return simpan == tahan ? simpan : simpan + QStringLiteral(" / hold: ") + tahan;
    };
}

// The case passes a function that spoils the purchase, since some texts go into the first line and
// others into the head. It is applied last and the purchase is not calculated again here, so the
// save receives the text as typed. The rest is good: 2 x 1000 against cash of 99999, under an
// unused invoice number.
Layanan pembelian(const std::function<void(DataPembelian &, const QString &)> &isi)
{
    return [isi](Toko &, const QString &teks) {
        DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("2"), QStringLiteral("1000"))},
                                    QStringLiteral("INV-9"), QStringLiteral("TUNAI"), QStringLiteral("99999"));
        isi(p, teks);
        return pesanDitolak([&] { PembelianKasir::simpan(p, ModVariableGlobal::strNamaUser); });
    };
}

// The entry's quantity or price box (entri), or the save's cash or cut box.
Layanan returJual(bool entri, bool kedua)
{
    // The second flag reads as the price for an entry and as the cut for a save. So (true, false)
    // tries the quantity, (true, true) the price, (false, false) the cash and (false, true) the
    // cut. Only the cut takes the credit invoice, as a cash sale leaves no receivable to reduce.
    return [entri, harga = kedua](Toko &t, const QString &teks) {
        DataReturJual r = ReturJual::baru(QDate(2023, 8, 24));
        r.noRetur = QStringLiteral("RTJ0000009");
        ReturJual::aturFaktur(r, harga && !entri ? t.jualKredit : t.jualTunai);
        ReturJual::aturKode(r, QStringLiteral("ABC"));
        // The quantity is set before the price, so that a price filled in along with it does not
        // replace the text.
        ReturJual::aturJumlah(r, entri && !harga ? teks : QStringLiteral("1"));
        if (entri && harga)
            r.entri.hargaBersih = teks;
        // An entry is judged before it becomes a line, so these two cases end at the check and
        // never reach the save.
        if (entri)
            return ReturJual::periksaJumlah(r).pesan;
        // The text is put into the money field only after the line is added and the totals are
        // worked out; set earlier, it could be replaced by the calculated amount before the save
        // sees it.
        ReturJual::tambahBaris(r);
        ReturJual::hitung(r);
        (harga ? r.piutang : r.tunai) = teks;
        return ReturJual::pesan(ReturJual::simpan(r, ModVariableGlobal::strNamaUser).cek);
    };
}

// The same four cases as for the sales return, against the fixture's purchases: INV-K for the cut
// of the payable, INV-T for the rest. The invoice numbers are fixed, so the fixture is not needed.
Layanan returBeli(bool entri, bool kedua)
{
    return [entri, harga = kedua](Toko &, const QString &teks) {
        DataReturBeli r = ReturBeli::baru(QDate(2023, 8, 24), QStringLiteral("KECIL"));
        r.noRetur = QStringLiteral("RTB0000009");
        ReturBeli::aturFaktur(r, harga && !entri ? QStringLiteral("INV-K") : QStringLiteral("INV-T"));
        ReturBeli::aturKode(r, QStringLiteral("ABC"));
        ReturBeli::aturJumlah(r, entri && !harga ? teks : QStringLiteral("1"));
        if (entri && harga)
            r.entri.hargaBersih = teks;
        if (entri)
            return ReturBeli::periksaJumlah(r).pesan;
        // Same order as in the sales return: line, totals, then the text, so that it stands in the
        // field when the return is saved.
        ReturBeli::tambahBaris(r);
        ReturBeli::hitung(r);
        (harga ? r.hutang : r.tunai) = teks;
        return ReturBeli::pesan(ReturBeli::simpan(r, ModVariableGlobal::strNamaUser).cek);
    };
}

// The new item and the edit of ABC are two ways to the same record, and a number must be refused
// on both. The message is read from the first result, which has to carry one whenever it answers
// AngkaDitolak.
Layanan barangLayanan(QString Barang::*isian)
{
    return [isian](Toko &, const QString &teks) {
        Barang b;
        b.kode = QStringLiteral("N1");
        b.nama = QStringLiteral("Nanas");
        b.hargaBeli = QStringLiteral("4000");
        b.hargaJual = QStringLiteral("5000");
        b.*isian = teks;
        const DataBarang::HasilSimpan baru = DataBarang::simpanBaru(b);
        const DataBarang::HasilSimpan edit = DataBarang::simpanEdit(QStringLiteral("ABC"), b);
        if (baru.hasil != DataBarang::Hasil::AngkaDitolak || edit.hasil != DataBarang::Hasil::AngkaDitolak)
            return QStringLiteral("<taken>");
        return baru.kekurangan->pesan;
    };
}

// The text goes into the amount that belongs to the kind, and the other amount stays empty, as in
// the window. With masuk true and "inf", the income is "inf" and the spending is empty.
Layanan uangLayanan(bool biaya, bool masuk)
{
    return [biaya, masuk](Toko &, const QString &teks) {
        const BukuKas::Entri e{QDate(2023, 8, 24), QStringLiteral("F-1"),
                               QLatin1String(masuk ? "PEMASUKAN" : "PENGELUARAN"), QStringLiteral("Listrik"),
                               QStringLiteral("bayar"), masuk ? teks : QString(), masuk ? QString() : teks};
        return pesanDitolak([&] { biaya ? BukuKas::simpanBiayaBaru(e) : BukuKas::simpanKasBaru(e); });
    };
}

// The side picks the debt and the wording of the answer alike, so both calls must get the same
// one. F1 exists as a payable and as a receivable, so the invoice is found on either side and the
// amount is what is left to refuse.
Layanan angsuranLayanan(DaftarHutang::Sisi sisi)
{
    return [sisi](Toko &, const QString &teks) {
        const Angsuran::Angsuran a{QStringLiteral("BX-1"),         QDate(2023, 8, 24), QStringLiteral("F1"),
                                   QStringLiteral("S1"),           QStringLiteral("Sumber Jaya"), teks,
                                   ModVariableGlobal::strNamaUser};
        return Angsuran::pesan(sisi, Angsuran::simpan(sisi, a));
    };
}

// A voucher laid out at its own size, then with the typed font size: the refusal's message when
// nothing is laid out for it.
template <class Voucher>
QString voucher(Voucher v, const QString &teks, NaskahCetak (*susun)(const Voucher &),
                std::optional<QString> (*ditolak)(const Voucher &))
{
    // The voucher is first laid out with its size untouched. Without that, a voucher that is empty
    // for some other reason would pass as a refused font size.
    if (susun(v).kosong())
        return QStringLiteral("<nothing at a good size>");
    v.ukuranFont = teks;
    // Two things must hold for a bad size: nothing is laid out, and the refusal has a message.
    // They come from two functions, so each is asked. The voucher is a copy, and the caller's own
    // keeps its size.
    if (!susun(v).kosong())
        return QStringLiteral("<printed>");
    return ditolak(v).value_or(QStringLiteral("<taken>"));
}

// One row of the service test. There is no opening step as for the windows: coba builds its input,
// calls the service and returns the message, or a bracketed word when the text got through.
struct KotakLayanan
{
    const char *nama;
    QString kotak; // empty: the message is `pesan`
    Layanan coba;
    QString pesan = {};
};

// Built on the first call and then left unchanged, like the list of windows, so the index handed
// out by the data function stays valid.
const QList<KotakLayanan> &kotakLayanan()
{
    static const QList<KotakLayanan> k = {
        {"cart: quantity before the code", EntriKode::NamaKotak, keranjang(&MasukanKeranjang::entri, true)},
        {"cart: sale price", QStringLiteral("Harga Jual"), keranjang(&MasukanKeranjang::hargaJual)},
        {"cart: discount percent", QStringLiteral("Disc"), keranjang(&MasukanKeranjang::diskonPersen)},
        {"sale and hold: invoice discount", QStringLiteral("Diskon"), penjualan(&DataPenjualan::diskonRp)},
        {"sale and hold: cash", QStringLiteral("Tunai"), penjualan(&DataPenjualan::tunai)},
        {"sale and hold: rounding", QStringLiteral("Pembulatan"), penjualan(&DataPenjualan::pembulatan)},
        {"sale: credit days", QString(), penjualan(&DataPenjualan::hari, true), PihakKasir::pesanHari()},
        {"purchase: quantity", QStringLiteral("Jumlah"),
         pembelian([](DataPembelian &p, const QString &t) { p.baris[0].jumlah = t; })},
        {"purchase: price", QStringLiteral("HargaBeli"),
         pembelian([](DataPembelian &p, const QString &t) { p.baris[0].hargaBeli = t; })},
        {"purchase: new sale price", QStringLiteral("Harga Jual Baru"),
         pembelian([](DataPembelian &p, const QString &t) { p.baris[0].hargaJual = t; })},
        {"purchase: invoice discount", QStringLiteral("Diskon"),
         pembelian([](DataPembelian &p, const QString &t) { p.diskonPersen = t; })},
        {"purchase: cash", QStringLiteral("Tunai"), pembelian([](DataPembelian &p, const QString &t) { p.tunai = t; })},
        {"purchase: credit days", QString(),
         pembelian([](DataPembelian &p, const QString &t) {
             // The purchase that pembelian builds is a cash one, for which the days do not count,
             // so it is turned into a credit purchase from a stored supplier before the text goes
             // in.
             p.tunaiKredit = QStringLiteral("Kredit");
             p.suplierKode = QStringLiteral("SUP1");
             p.suplier.nama = QStringLiteral("PT Sumber Rejeki");
             p.hari = t;
         }),
         PihakKasir::pesanHari()},
        {"sales return: quantity", QStringLiteral("Jumlah"), returJual(true, false)},
        {"sales return: price", QStringLiteral("HargaBersih"), returJual(true, true)},
        {"sales return: cash", AturanRetur::kotakTunai(), returJual(false, false)},
        {"sales return: receivable cut", QStringLiteral("Total Mengurangi Piutang"), returJual(false, true)},
        {"purchase return: quantity", QStringLiteral("Jumlah"), returBeli(true, false)},
        {"purchase return: price", QStringLiteral("HargaBersih"), returBeli(true, true)},
        {"purchase return: cash", AturanRetur::kotakTunai(), returBeli(false, false)},
        {"purchase return: payable cut", QStringLiteral("Total Mengurangi Hutang"), returBeli(false, true)},
        {"stock count and correction", QStringLiteral("Stok Nyata"),
         [](Toko &, const QString &teks) {
             // A new count and the correction of an existing one are separate saves, and both must
             // refuse the number. The fixture itself adds no count called X, so the correction is
             // expected to answer for the number all the same.
             StokOpname::Hitungan h;
             h.kode = QStringLiteral("ABC");
             h.nama = QStringLiteral("Sabun Mandi");
             h.stokNyata = teks;
             const bool baru = StokOpname::simpan(h).hasil == StokOpname::Hasil::JumlahDitolak;
             const bool koreksi = StokOpname::simpanKoreksi(QStringLiteral("X"), h).hasil == StokOpname::Hasil::JumlahDitolak;
             return baru && koreksi ? StokOpname::pesanJumlah() : QStringLiteral("<taken>");
         }},
        {"payable instalment", Angsuran::KotakTunai, angsuranLayanan(DaftarHutang::Sisi::Hutang)},
        {"receivable instalment", Angsuran::KotakTunai, angsuranLayanan(DaftarHutang::Sisi::Piutang)},
        {"cash book: income", QStringLiteral("Pemasukan Rp"), uangLayanan(false, true)},
        {"cash book: spending", QStringLiteral("Pengeluaran Rp"), uangLayanan(false, false)},
        {"expense book", QStringLiteral("Total Biaya Rp"), uangLayanan(true, false)},
        {"item: cost", QStringLiteral("Harga Beli"), barangLayanan(&Barang::hargaBeli)},
        {"item: price", QStringLiteral("Harga Jual"), barangLayanan(&Barang::hargaJual)},
        {"item: stock", QStringLiteral("Stok (Jumlah)"), barangLayanan(&Barang::jumlah)},
        {"item: minimum stock", QStringLiteral("Stok Min."), barangLayanan(&Barang::stokMin)},
        {"item: discount", QStringLiteral("Diskon"), barangLayanan(&Barang::diskonPersen)},
        {"batch codes: count", QStringLiteral("Jumlah"),
         [](Toko &, const QString &teks) { return KodeOtomatisBatch::alasanTolak(teks).value_or(QStringLiteral("<taken>")); }},
        {"till receipts and documents: font size", QStringLiteral("Ukuran font"),
         [](Toko &, const QString &teks) -> QString {
             StrukPenjualan s;
             s.jual = jualan(false);
             s.faktur = QStringLiteral("PJL-1");
             s.ukuranHuruf = QStringLiteral("7");
             // Size 7 must give a receipt; only then does an empty layout for the text prove that
             // the size was refused.
             if (StrukKasir::susun(StrukKasir::Rutin::KECIL, s).kosong())
                 return QStringLiteral("<nothing at a good size>");
             s.ukuranHuruf = teks;
             // The size is tried on each layout routine, as receipt and as document, and one that
             // is not empty fails the case. The loop counts from 0 to FAKTUR2, so a routine added
             // after FAKTUR2 is not tried until this bound moves.
             for (int r = 0; r <= int(StrukKasir::Rutin::FAKTUR2); ++r)
                 if (!StrukKasir::susun(StrukKasir::Rutin(r), s).kosong() || !DokumenJual::susun(StrukKasir::Rutin(r), s).kosong())
                     return QStringLiteral("<printed>");
             return StrukKasir::ukuranDitolak(teks).value_or(QStringLiteral("<taken>"));
         }},
        {"cash voucher: font size", QStringLiteral("Ukuran font"),
         [](Toko &, const QString &teks) {
             // Only the amount is filled in; the font size stays as the voucher has it, which
             // voucher() needs for its first layout.
             CetakKas::Voucher v;
             v.pemasukan = QStringLiteral("5000");
             return voucher(v, teks, CetakKas::susunVoucher, CetakKas::ditolak);
         }},
        {"instalment voucher: font size", QStringLiteral("Ukuran font"),
         [](Toko &, const QString &teks) {
             CetakHutang::Nota v;
             v.tunai = QStringLiteral("1000");
             return voucher(v, teks, CetakHutang::susunNota, CetakHutang::ditolak);
         }},
        {"sale rounding setting", QStringLiteral("Pembulatan Penjualan"),
         [](Toko &, const QString &teks) { return pesanDitolak([&] { PengaturanToko::simpanPembulatanPenjualan(teks); }); }},
        {"label size", QStringLiteral("Ukuran"),
         [](Toko &, const QString &teks) {
             // The size function only says whether it accepts the text, so the usual message is
             // put together here. What this row proves is the refusal, not the wording.
             return PolaLabel::ukuran(teks) ? QStringLiteral("<taken>") : Angka::pesanKetikan(QStringLiteral("Ukuran"));
         }},
        {"drawer kick code", QString(),
         [](Toko &, const QString &teks) {
             // The text is one part of a longer code, as in "27,inf": a single bad part has to
             // make the whole code yield no bytes. There is no message to compare, so the same
             // fixed words stand for the refusal on both sides.
             return CahDrawer::BytesKode(QStringLiteral("27,") + teks) ? QStringLiteral("<taken>")
                                                                        : QStringLiteral("nothing sent");
         },
         QStringLiteral("nothing sent")},
    };
    return k;
}

} // namespace

// Both tests work alike: their data function hands out an index into a list, and the test looks
// the row up. An index is used because the rows hold functions, which a data column would take
// only as a registered type.
class TstKotakAngka : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the data function by its name, the test's own with _data added, so the two
    // have to be renamed together.
    void jendela_data();
    void jendela();
    void layanan_data();
    void layanan();
};

// Each row carries the box's name, so a failure says which box in which window took the text.
void TstKotakAngka::jendela_data()
{
    QTest::addColumn<int>("kasus");
    for (int i = 0; i < kotakJendela().size(); ++i)
        QTest::newRow(kotakJendela().at(i).nama) << i;
}

// Opens the window once and puts the bad texts into it one after another. The later texts count
// only because the earlier ones left nothing behind, which the checks in the loop make sure of
// before going on.
void TstKotakAngka::jendela()
{
    QFETCH(int, kasus);
    const KotakJendela &k = kotakJendela().at(kasus);
    const QString pesan = k.kotak.isEmpty() ? k.pesan : Angka::pesanKetikan(k.kotak);
    // Declared before the closure that holds raw pointers to windows, so the closure is gone by
    // the time the fixture's destructor closes them.
    Toko t;
    const Coba coba = k.buka(t);
    // A failed wait inside an opening helper ends only that helper. Asking here stops the row, so
    // that no text is typed into a window that was not properly reached.
    QVERIFY(!QTest::currentTestFailed());
    // Whatever the opening wrote (a cart line, a return number drawn) is there before the box.
    const auto sebelum = potret();
    // Counted after the opening, because a case that saves a sale or an entry first may print
    // while doing so.
    const qsizetype dicetak = t.cetak.jobs.size();
    for (const QString &teks : Jahat) {
        // Drops the messages of the opening and of the text before, so that the count below
        // belongs to this text alone.
        t.pesan.clear();
        coba(teks);
        // Exactly one message: none would mean the text was taken in silence, two that the
        // operator is told twice or that a further step went on after the refusal.
        QVERIFY2(t.pesan.messages.size() == 1, qPrintable(teks + u' ' + t.pesan.texts().join(QStringLiteral(" | "))));
        QCOMPARE(t.pesan.last().text, pesan);
        // Compared after each text and not once at the end, so the failure names the text that got
        // through.
        QVERIFY2(potret() == sebelum, qPrintable(teks));
        QVERIFY2(t.cetak.jobs.size() == dicetak, qPrintable(teks)); // nothing printed
    }
}

// Same pattern as for the windows, over the list of services.
void TstKotakAngka::layanan_data()
{
    QTest::addColumn<int>("kasus");
    for (int i = 0; i < kotakLayanan().size(); ++i)
        QTest::newRow(kotakLayanan().at(i).nama) << i;
}

// The services are tried without a window in front of them, so a refusal here comes from the
// service itself.
void TstKotakAngka::layanan()
{
    QFETCH(int, kasus);
    const KotakLayanan &k = kotakLayanan().at(kasus);
    const QString pesan = k.kotak.isEmpty() ? k.pesan : Angka::pesanKetikan(k.kotak);
    Toko t;
    // Taken straight after the fixture, since there is no opening. Whatever a case does on its way
    // to the refusal, such as building up a return, must therefore leave the tables alone too.
    const auto sebelum = potret();
    for (const QString &teks : Jahat) {
        // The answer is compared before the tables: a text that got through shows up as "<taken>"
        // or a similar word next to the message that was expected.
        QCOMPARE(k.coba(t, teks), pesan);
        QVERIFY2(potret() == sebelum, qPrintable(teks));
    }
}

// Widgets need an application object, which this main function creates before the tests run. The
// .moc file is included at the end because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TstKotakAngka)
#include "tst_kotakangka.moc"
