// The stock-count windows inside the main window: the list's opening, filters and placeholder
// row, the buttons by right, a count typed, checked and saved through the entry window, a save
// that fails keeping the window, the item picker, the deletion window behind its entry point,
// and the printout from the list.
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "posting/PenulisBaris.h"
#include "shell/FrmUtama.h"
#include "stockcount/DaftarStokOpname.h"
#include "stockcount/DjStokOpname.h"
#include "stockcount/DjStokOpnameHapus.h"
#include "stockcount/DjStokOpnameInput.h"
#include "stockcount/DjStokOpnameInputBarang.h"
#include "support/TestSupport.h"
#include "till/DataUji.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QDateTime Saat(QDate(2023, 8, 24), QTime(14, 5, 33));

void tutupSemua()
{
    DjStokOpnameInputBarang::Unload();
    DjStokOpnameInput::Unload();
    DjStokOpnameHapus::Unload();
    DjStokOpname::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (FrmUtama *utama = FrmUtama::Get()) {
        ModVariableGlobal::nCegahTutup = 0;
        delete utama;
        FrmUtama::Forget();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window and the list focused in it, as the ribbon's button opens it.
DjStokOpname *bukaDaftar()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    DjStokOpname *w = FrmUtama::Fokus<DjStokOpname>();
    w->Activate();
    return w;
}

void barang()
{
    uji::tambahBarang(QStringLiteral("AB"), QStringLiteral("Sikat"), 1000, 1500, 4);
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1500, 2000, 10);
}

void hitunganKemarin()
{
    posting::tambah(QStringLiteral("StokOpname"), {{QStringLiteral("Id"), QStringLiteral("K1")},
                                                   {QStringLiteral("Kode"), QStringLiteral("AB")},
                                                   {QStringLiteral("TotalSelisih"), QStringLiteral("-1000")},
                                                   {QStringLiteral("Tanggal"), QDate(2023, 8, 23)},
                                                   {QStringLiteral("Operator"), QStringLiteral("budi")}});
}

// The entry window opened by "Tambah" and activated, as an operator's typing follows it.
DjStokOpnameInput *tambah(DjStokOpname *w)
{
    w->CmdTambah_Click();
    DjStokOpnameInput *input = DjStokOpnameInput::Get();
    if (input)
        QCoreApplication::processEvents();
    return input;
}

} // namespace

class TstDjStokOpname : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("gudang");
        Tanggal::aturSekarangUntukUji(Saat);
    }
    void cleanup()
    {
        tutupSemua();
        Tanggal::aturSekarangUntukUji(QDateTime());
    }

    void bukaHariIniDenganBarisKosong();
    void filterMengisiUlang();
    void tombolMenurutHak_data();
    void tombolMenurutHak();
    void hitunganLewatJendela();
    void simpanGagalJendelaTetap();
    void pemeriksaanSimpan();
    void jumlahDitolak();
    void bacaGagalDikatakan();
    void barangGagalDibacaDikatakan();
    void pemilihBarang();
    void hapusLewatJendela();
    void cetakDariDaftar();
};

void TstDjStokOpname::bukaHariIniDenganBarisKosong()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    hitunganKemarin();
    DjStokOpname *w = bukaDaftar();
    // Today only: yesterday's count is not listed; one blank row that is no item, total 0.
    QCOMPARE(w->TxtTanggal1->date(), Saat.date());
    QCOMPARE(w->TxtTanggal2->date(), Saat.date());
    QCOMPARE(w->TxtTgl1->text(), QStringLiteral("24 August 2023"));
    QCOMPARE(w->LV1->rowCount(), 1);
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
    QCOMPARE(w->TxtAlasan->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    for (const char *nama : {"SEMUA", "kasir", "budi", "gudang"})
        QVERIFY2(w->TxtOperator->findText(QLatin1String(nama)) >= 0, nama);
    // A double click on the blank row does nothing, as does the dormant delete on it.
    w->LV1->setCurrentRow(0);
    w->CmdHapus_Click();
    QVERIFY(!DjStokOpnameHapus::IsLoaded());
    // Keluar brings the home page back and unloads the list.
    w->CmdKeluar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DjStokOpname::IsLoaded());
}

void TstDjStokOpname::filterMengisiUlang()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    hitunganKemarin();
    DjStokOpname *w = bukaDaftar();
    // A date change refills: yesterday's count, its total grouped.
    w->TxtTanggal1->setDate(Saat.date().addDays(-1));
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtTgl1->text(), QStringLiteral("23 August 2023"));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-1,000"));
    // Each keystroke in the operator box refills with the text so far: a filter that finds
    // nothing leaves the list empty, without the blank row.
    w->TxtOperator->lineEdit()->selectAll();
    QTest::keyClicks(w->TxtOperator->lineEdit(), QStringLiteral("x"));
    QCOMPARE(w->LV1->rowCount(), 0);
    w->TxtOperator->setEditText(QStringLiteral(" BUDI "));
    QCOMPARE(w->LV1->itemCount(), 1);
    // Enter in the search box lists every count; the next activation goes back to the filters,
    // with the operator filter at SEMUA again.
    w->TxtTanggal1->setDate(Saat.date());
    QCOMPARE(w->LV1->rowCount(), 0);
    w->TxtCari->setText(QString());
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(w->LV1->itemCount(), 1);
    w->Activate();
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->LV1->itemCount(), 0);
}

void TstDjStokOpname::tombolMenurutHak_data()
{
    QTest::addColumn<QString>("namaOperator");
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<bool>("tambah");
    QTest::newRow("add") << "gudang" << QStringList{"StokOpnameA"} << true;
    QTest::newRow("window only") << "gudang" << QStringList{"StokOpname"} << false;
    // Edit and delete stay hidden whatever their rights hold.
    QTest::newRow("edit and delete") << "gudang" << QStringList{"StokOpnameB", "StokOpnameC"} << false;
    QTest::newRow("all") << "gudang" << QStringList{"StokOpnameA", "StokOpnameB", "StokOpnameC"} << true;
    QTest::newRow("operator row gone") << "hilang" << QStringList{"StokOpnameA"} << false;
    // The first run, without any operator: every right, and still no edit or delete.
    QTest::newRow("first run") << "" << QStringList{} << true;
}

void TstDjStokOpname::tombolMenurutHak()
{
    QFETCH(QString, namaOperator);
    QFETCH(QStringList, hak);
    QFETCH(bool, tambah);
    testing::TestDatabase db;
    testing::MessageLog pesan;
    if (!namaOperator.isEmpty())
        uji::tambahOperator(QStringLiteral("gudang"), hak);
    ModVariableGlobal::strNamaUser = namaOperator;
    DjStokOpname *w = bukaDaftar();
    QCOMPARE(!w->CmdTambah->isHidden(), tambah);
    QVERIFY(w->CmdRubah->isHidden());
    QVERIFY(w->CmdHapus->isHidden());
    QVERIFY(!w->CmdCetak->isHidden());
    QVERIFY(!w->CmdKeluar->isHidden());
    // Without the right the command itself refuses.
    w->CmdTambah_Click();
    QCOMPARE(DjStokOpnameInput::IsLoaded(), tambah);
    QCOMPARE(pesan.messages.size(), tambah ? 0 : 1);
}

void TstDjStokOpname::hitunganLewatJendela()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    testing::MessageLog pesan;
    DjStokOpname *w = bukaDaftar();
    DjStokOpnameInput *input = tambah(w);
    QVERIFY(input);
    QVERIFY(!FrmUtama::Get()->isEnabled());
    QCOMPARE(input->TxtTanggal->date(), Saat.date());
    QVERIFY(input->CmdSimpanEdit->isHidden());

    // "AB" is an item, but "ABC" continues it: the item shows and the focus waits for the scan.
    QTest::keyClicks(input->TxtKode, QStringLiteral("AB"));
    QCOMPARE(input->TxtNama->text(), QStringLiteral("Sikat"));
    QCOMPARE(input->focusWidget(), input->TxtKode);
    QTest::keyClicks(input->TxtKode, QStringLiteral("C"));
    QCOMPARE(input->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(input->TxtSatuan->text(), QStringLiteral("PCS"));
    QCOMPARE(input->TxtHargaBeli->text(), QStringLiteral("1500"));
    QCOMPARE(input->TxtStokKomputer->text(), QStringLiteral("10"));
    QCOMPARE(input->focusWidget(), input->TxtStokNyata);

    // The difference follows the count; Enter moves on only for a count above 0.
    QTest::keyClicks(input->TxtStokNyata, QStringLiteral("7.5"));
    QCOMPARE(input->TxtSelisih->text(), QStringLiteral("-2.5"));
    QCOMPARE(input->TxtTotalSelisih->text(), QStringLiteral("-3750"));
    // A reason the window shows is typed over once Enter moves on to it: "Hilang", not
    // "HilangRusak".
    input->TxtAlasan->setEditText(QStringLiteral("Rusak"));
    QTest::keyClick(input->TxtStokNyata, Qt::Key_Return);
    QCOMPARE(input->focusWidget(), input->TxtAlasan);
    QCOMPARE(input->TxtAlasan->lineEdit()->selectedText(), QStringLiteral("Rusak"));
    QTest::keyClicks(input->TxtAlasan, QStringLiteral("Hilang"));
    QCOMPARE(input->TxtAlasan->currentText(), QStringLiteral("Hilang"));
    QTest::keyClick(input->TxtAlasan->lineEdit(), Qt::Key_Return);
    QCOMPARE(input->focusWidget(), input->CmdSimpan);

    QTest::keyClick(input->TxtAlasan, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(pesan.texts(), (QStringList{"Data stok (jumlah) barang di set menjadi = 7.5 PCS",
                                         "Data StokOpname berhasil disimpan  "}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DjStokOpnameInput::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("7.5"));
    // The list shows today's new count.
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->LV1->text(0, DaftarStokOpname::KolKode), QStringLiteral("ABC"));
    QCOMPARE(w->LV1->text(0, DaftarStokOpname::KolAlasan), QStringLiteral("Hilang"));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-3,750"));
}

void TstDjStokOpname::simpanGagalJendelaTetap()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    testing::MessageLog pesan;
    DjStokOpname *w = bukaDaftar();
    for (const char *jumlah : {"8", "5"}) {
        DjStokOpnameInput *input = DjStokOpnameInput::IsLoaded() ? DjStokOpnameInput::Get() : tambah(w);
        input->TxtKode->setText(QStringLiteral("ABC"));
        input->TxtStokNyata->setText(QLatin1String(jumlah));
        input->CmdSimpan_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The second count within the same second repeats the Id: refused, nothing written, and
    // the window stays with what was typed.
    QCOMPARE(pesan.texts().last(), QStringLiteral("Tidak bisa menyimpan data stok opname   "));
    QVERIFY(DjStokOpnameInput::IsLoaded());
    QCOMPARE(DjStokOpnameInput::Get()->TxtStokNyata->text(), QStringLiteral("5"));
    QVERIFY(!FrmUtama::Get()->isEnabled());
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1);
    // A second later the same window saves it.
    Tanggal::aturSekarangUntukUji(Saat.addSecs(1));
    DjStokOpnameInput::Get()->CmdSimpan_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DjStokOpnameInput::IsLoaded());
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("5"));
    QCOMPARE(w->LV1->itemCount(), 2);
}

void TstDjStokOpname::pemeriksaanSimpan()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    testing::MessageLog pesan;
    DjStokOpnameInput *input = tambah(bukaDaftar());
    input->CmdSimpan_Click();
    input->TxtKode->setText(QStringLiteral("ZZZ"));
    input->CmdSimpan_Click();
    QCOMPARE(pesan.texts(), (QStringList{"    Isikan barcode / kode barang   ", "    data belum terplih    "}));
    QCOMPARE(input->focusWidget(), input->TxtKode);
    QVERIFY(DjStokOpnameInput::IsLoaded());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 0);
    // Keluar closes without saving and gives the main window back.
    QTest::keyClick(input->TxtKode, Qt::Key_K, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DjStokOpnameInput::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
}

void TstDjStokOpname::jumlahDitolak()
{
    // A count the codec refuses would zero the stock: it is refused with the box's name, the
    // focus back in the count box, the window open with what was typed and nothing written.
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    testing::MessageLog pesan;
    DjStokOpnameInput *input = tambah(bukaDaftar());
    input->TxtKode->setText(QStringLiteral("ABC"));
    for (const QString &diketik : {QStringLiteral("1e309"), QStringLiteral("nan"), QStringLiteral("0x10"),
                                   QString::fromUtf8("\u0661\u0662")}) {
        pesan.clear();
        input->TxtStokNyata->setText(diketik);
        input->TxtKode->setFocus();
        input->CmdSimpan_Click();
        QCOMPARE(pesan.texts(), QStringList{QStringLiteral("    Angka di kotak Stok Nyata tidak bisa dibaca: terlalu besar "
                                                          "atau bukan angka     ")});
        QCOMPARE(input->focusWidget(), input->TxtStokNyata);
        QVERIFY(DjStokOpnameInput::IsLoaded());
        QCOMPARE(input->TxtStokNyata->text(), diketik);
    }
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 0);
}

void TstDjStokOpname::bacaGagalDikatakan()
{
    // A list that cannot be read is no empty list: the operator is told, once while the reads
    // keep failing, and no total stands as if there were no counts.
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    hitunganKemarin();
    testing::MessageLog pesan;
    DjStokOpname *w = bukaDaftar();
    QVERIFY(pesan.messages.isEmpty());
    db::execute(QStringLiteral("ALTER TABLE StokOpname RENAME TO StokOpnameLama"));
    w->TxtTanggal1->setDate(Saat.date().addDays(-1));
    QCOMPARE(pesan.texts().size(), 1);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Data stok opname gagal dibaca, silakan ulangi")));
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
    w->TxtAlasan->setEditText(QStringLiteral("Rusak"));
    w->TxtCari->setText(QStringLiteral("AB"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(pesan.texts().size(), 1);
    // Readable again: the list and its total come back, and the next failure is told again.
    db::execute(QStringLiteral("ALTER TABLE StokOpnameLama RENAME TO StokOpname"));
    w->TxtAlasan->setEditText(QStringLiteral("SEMUA"));
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-1,000"));
    db::execute(QStringLiteral("ALTER TABLE StokOpname RENAME TO StokOpnameLama"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(pesan.texts().size(), 2);
    QCOMPARE(w->LV1->itemCount(), 0);
}

void TstDjStokOpname::barangGagalDibacaDikatakan()
{
    // An item lookup that cannot read the items says so, once while the reads keep failing; it
    // is not "no such item".
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    testing::MessageLog pesan;
    DjStokOpnameInput *input = tambah(bukaDaftar());
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO BarangLama"));
    QTest::keyClicks(input->TxtKode, QStringLiteral("ABC"));
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("    Data barang gagal dibaca. Silakan ulangi     ")});
    QVERIFY(input->TxtNama->text().isEmpty());
    db::execute(QStringLiteral("ALTER TABLE BarangLama RENAME TO MASTERBARANG"));
    input->TxtKode->clear();
    QTest::keyClicks(input->TxtKode, QStringLiteral("ABC"));
    QCOMPARE(input->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(pesan.texts().size(), 1);
}

void TstDjStokOpname::pemilihBarang()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    barang();
    DjStokOpnameInput *input = tambah(bukaDaftar());
    input->CmdKodeBarang_Click();
    DjStokOpnameInputBarang *p = DjStokOpnameInputBarang::Get();
    QVERIFY(p);
    QVERIFY(!input->isEnabled());
    QCOMPARE(p->TxtView->currentText(), QStringLiteral("100"));
    QCOMPARE(p->LV1->rowCount(), 0);
    // The term in lower case, its "." dropped, finds both items by the start of their code.
    p->TxtCari->setText(QStringLiteral("a.b"));
    QTest::keyClick(p->TxtCari, Qt::Key_Return);
    QCOMPARE(p->LV1->rowCount(), 2);
    // Keluar hides it and keeps its list.
    p->CmdKeluar_Click();
    QVERIFY(input->isEnabled());
    input->CmdKodeBarang_Click();
    QCOMPARE(DjStokOpnameInputBarang::Get(), p);
    QCOMPARE(p->LV1->rowCount(), 2);
    // A pick hands the code over: the item shows and the count comes next.
    p->LV1->setCurrentRow(1);
    QTest::keyClick(p->LV1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DjStokOpnameInputBarang::IsLoaded());
    QVERIFY(input->isEnabled());
    QCOMPARE(input->TxtKode->text(), QStringLiteral("ABC"));
    QCOMPARE(input->TxtNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(input->focusWidget(), input->TxtStokNyata);
    // Opened afresh after the pick: an empty list and a page of 100.
    input->CmdKodeBarang_Click();
    QCOMPARE(DjStokOpnameInputBarang::Get()->LV1->rowCount(), 0);
}

void TstDjStokOpname::hapusLewatJendela()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA"), QStringLiteral("StokOpnameC")});
    barang();
    testing::MessageLog pesan;
    DjStokOpname *w = bukaDaftar();
    DjStokOpnameInput *input = tambah(w);
    input->TxtKode->setText(QStringLiteral("ABC"));
    input->TxtStokNyata->setText(QStringLiteral("7"));
    input->CmdSimpan_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pesan.clear();

    // The delete button is never shown; its entry point opens the window on the selected count.
    w->LV1->setCurrentRow(0);
    w->CmdHapus_Click();
    DjStokOpnameHapus *h = DjStokOpnameHapus::Get();
    QVERIFY(h);
    QVERIFY(!FrmUtama::Get()->isEnabled());
    QCOMPARE(h->windowTitle(), QStringLiteral("Konfirmasi"));
    QCOMPARE(h->TxtId->text(), QStringLiteral("24082023140533ABC"));
    QCOMPARE(h->TxtKode->text(), QStringLiteral("ABC"));
    QCOMPARE(h->TxtStokKomputer->text(), QStringLiteral("10"));
    QCOMPARE(h->TxtStokNyata->text(), QStringLiteral("7"));
    QVERIFY(h->TxtNama->isReadOnly());
    // BATAL changes nothing.
    h->CmdBatal_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(FrmUtama::Get()->isEnabled());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("StokOpname")), 1);

    w->CmdHapus_Click();
    DjStokOpnameHapus::Get()->CmdHapus_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(pesan.texts(), (QStringList{"Data stok (jumlah) barang berhasil di dikembalikan menjadi = 10 PCS",
                                         "Data StokOpname berhasil dihapus  "}));
    QVERIFY(!DjStokOpnameHapus::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 2);
    QCOMPARE(w->LV1->itemCount(), 0);
}

void TstDjStokOpname::cetakDariDaftar()
{
    uji::DatabaseKasir db;
    uji::tambahOperator(QStringLiteral("gudang"), {QStringLiteral("StokOpnameA")});
    hitunganKemarin();
    testing::PrintLog printer;
    testing::MessageLog pesan;
    DjStokOpname *w = bukaDaftar();
    // The blank row of an empty range prints as a line numbered 1.
    w->CmdCetak_Click();
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(printer.jobs.last()->documentName, QStringLiteral("Laporan Stok Opname"));
    const QStringList leer = printer.lastLines();
    QVERIFY(std::any_of(leer.begin(), leer.end(), [](const QString &b) { return b.startsWith(QLatin1String("2: 1 ")); }));
    // A list emptied by a filter prints nothing.
    w->TxtAlasan->setEditText(QStringLiteral("Hilang"));
    w->CmdCetak_Click();
    QCOMPARE(printer.jobs.size(), 1);
    // The window's period, total and filters print under the lines.
    w->TxtAlasan->setEditText(QStringLiteral("SEMUA"));
    w->TxtTanggal1->setDate(Saat.date().addDays(-1));
    w->CmdCetak_Click();
    const QString cetakan = printer.lastLines().join(u'\n');
    for (const char *t : {"25:23 August 2023", "25:24 August 2023", "25:-1,000", "25:SEMUA",
                          "2:Cetak: 24-08-2023 14:05  Oleh: gudang"})
        QVERIFY2(cetakan.contains(QLatin1String(t)), t);
    QVERIFY(pesan.messages.isEmpty());
    // A printer that fails is told.
    printer.failure = QStringLiteral("no printer");
    w->CmdCetak_Click();
    QCOMPARE(pesan.messages.size(), 1);
}

QTEST_MAIN(TstDjStokOpname)
#include "tst_djstokopname.moc"
