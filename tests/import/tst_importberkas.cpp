// Workbook files through the import windows, from the file dialog to the stored rows: damaged
// workbooks refused with a message and nothing imported while the program goes on; a full sheet
// of the older format; the program's own .xlsx template filled and imported as it is; a workbook
// another program wrote.
#include "common/EnkripsiNamaBarang.h"
#include "db/Sql.h"
#include "import/AaMasterBarangImport.h"
#include "import/DefinisiImport.h"
#include "import/FfImport1.h"
#include "import/FfImportEtiket.h"
#include "import/FfImportSuplier.h"
#include "import/ImportXLS.h"
#include "platform/Spreadsheet.h"
#include "platform/StripedList.h"
#include "support/PaketXlsx.h"
#include "support/TestSupport.h"
#include "support/XlsWriter.h"

#include <QComboBox>
#include <QtTest>

using platform::Answer;

namespace {

template <class T>
void tutup()
{
    T::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 jumlah(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

// The file step with the dialog answering `path`, then the sheet at that position.
void pilih(JendelaImport *w, testing::FileDialogLog &dialog, const QString &path, int lembar)
{
    dialog.results << platform::FileDialogResult{true, path};
    w->CmdCari_Click();
    w->tungguBaca();
    if (lembar >= 0) {
        w->cmbSheets()->setCurrentIndex(lembar);
        w->ShowExcelFields();
        w->tungguBaca();
    }
}

void impor(JendelaImport *w, testing::MessageLog &pesan)
{
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
}

QString bukuSuplier(const QString &path)
{
    testing::XlsWriter x;
    const int s = x.addSheet(QStringLiteral("Suplier"));
    x.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama")});
    x.setRow(s, 1, {QStringLiteral("S01"), QStringLiteral("Sumber")});
    x.setRow(s, 2, {QStringLiteral("S02"), QStringLiteral("Makmur")});
    x.save(path);
    return path;
}

} // namespace

class TstImportBerkas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup()
    {
        tutup<FfImport1>();
        tutup<FfImportEtiket>();
        tutup<FfImportSuplier>();
        tutup<AaMasterBarangImport>();
    }

    void damagedWorkbooksImportNothing();
    void aFullSheetImports();
    void theXlsxTemplateFilledImports();
    void aWorkbookOfAnotherWriterImports();
    void smallWorkbooksThatUnpackToAGreatDeal_data();
    void smallWorkbooksThatUnpackToAGreatDeal();
    void numberCellsThatHoldNoNumberAreRefused();
    void aLongCellIsStoredAsItsColumnTakesIt_data();
    void aLongCellIsStoredAsItsColumnTakesIt();
};

void TstImportBerkas::damagedWorkbooksImportNothing()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    FfImportSuplier *w = FfImportSuplier::Load();
    const QString baik = bukuSuplier(base.file(QStringLiteral("baik.xls")));
    for (const char *nama : {"reader-crash.xls", "reader-huge-rows.xls", "reader-slow.xls"}) {
        // A good file previewed first: the damaged one must not leave its rows to be imported.
        pilih(w, dialog, baik, 0);
        QCOMPARE(w->LV1()->itemCount(), 2);
        pesan.clear();
        pilih(w, dialog, QStringLiteral(POS_DATA_IMPORT "/") + QLatin1StringView(nama), -1);
        QCOMPARE(pesan.texts(), QStringList{ImportXLS::pesanTidakTerbaca()});
        QCOMPARE(w->cmbSheets()->count(), 0);
        QCOMPARE(w->LV1()->itemCount(), 0);
        pesan.clear();
        impor(w, pesan);
        QCOMPARE(pesan.texts().last(), QStringLiteral("Imported  "));
        QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 0);
    }
    // The window, and the program, go on: the good file still imports.
    pilih(w, dialog, baik, 0);
    impor(w, pesan);
    QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 2);
}

void TstImportBerkas::aFullSheetImports()
{
    // 65,536 rows, the most the older format has: the field names and 65,535 label texts.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    testing::XlsWriter x;
    const int s = x.addSheet(QStringLiteral("Etiket"));
    x.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama")});
    for (int r = 1; r < 65536; ++r)
        x.setRow(s, r, {QStringLiteral("E%1").arg(r), QStringLiteral("Diminum %1 x sehari").arg(r % 4 + 1)});
    const QString path = base.file(QStringLiteral("etiket.xls"));
    QVERIFY(x.save(path));
    FfImportEtiket *w = FfImportEtiket::Load();
    pilih(w, dialog, path, 0);
    QCOMPARE(w->LV1()->itemCount(), 65535);
    impor(w, pesan);
    QCOMPARE(pesan.texts().last(), QStringLiteral("Imported  "));
    QCOMPARE(jumlah(QStringLiteral("MASTERETIKET")), 65535);
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nama FROM MASTERETIKET WHERE Kode = 'E65535'")).toString(),
             QStringLiteral("Diminum 4 x sehari"));
}

void TstImportBerkas::theXlsxTemplateFilledImports()
{
    // The template as the program writes it, filled and saved as .xlsx.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    const DefinisiImport::Definisi &d = DefinisiImport::definisi(DefinisiImport::Sasaran::Barang);
    platform::Workbook book;
    DefinisiImport::isiTemplate(book, d);
    book.setCell(1, 0, 8992761111111.0);
    book.setCell(1, 1, QStringLiteral("Sabun Mandi"));
    book.setCell(1, 5, 4500);
    book.setCell(1, 6, 24);
    book.setCell(1, 10, QDate(2027, 12, 31));
    book.setCell(2, 0, QStringLiteral("A-2"));
    book.setCell(2, 1, QStringLiteral("Kapas"));
    book.setCell(2, 5, 2500.5);
    const QString path = base.file(QStringLiteral("TemplateMASTERBARANG.xlsx"));
    QVERIFY(book.save(path));
    FfImport1 *w = FfImport1::Load();
    pilih(w, dialog, path, 0);
    QCOMPARE(w->cmbSheets()->itemText(0), QStringLiteral("Sheet1"));
    QCOMPARE(w->LV1()->itemCount(), 2);
    impor(w, pesan);
    QCOMPARE(pesan.texts().last(), QStringLiteral("Import sudah dilakukan    "));
    auto kolom = [](const QString &kode, const char *nama) {
        return db::scalar(QStringLiteral("SELECT ") + QLatin1String(nama) + QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?"),
                          {EnkripsiNamaBarang::Enkripsi(kode)})
            .toString();
    };
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 2);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(kolom(QStringLiteral("8992761111111"), "Nama")), QStringLiteral("Sabun Mandi"));
    QCOMPARE(kolom(QStringLiteral("8992761111111"), "HargaJual"), QStringLiteral("4500"));
    QCOMPARE(kolom(QStringLiteral("8992761111111"), "Jumlah"), QStringLiteral("24"));
    QVERIFY(kolom(QStringLiteral("8992761111111"), "Expired").startsWith(QStringLiteral("2027-12-31")));
    QCOMPARE(kolom(QStringLiteral("A-2"), "HargaJual"), QStringLiteral("2500.5"));
}

void TstImportBerkas::aWorkbookOfAnotherWriterImports()
{
    // Hand-made parts: the suppliers on the workbook's second sheet (whose part is sheet1.xml),
    // shared strings, a number and a logical value, a cell left out.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    const QByteArray bersama = "<si><t>kode</t></si><si><t>NAMA</t></si><si><t>Telpon</t></si>"
                               "<si><r><t>Sumber </t></r><r><t>Jaya</t></r></si>";
    const QByteArray data =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>S01</t></is></c>"
        "<c r=\"C2\"><v>628123456789</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Makmur</t></is></c><c r=\"B3\"><v>2</v></c></row>";
    const QString path = base.file(QStringLiteral("suplier lain.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("Catatan"), "<row r=\"1\"/>"},
                                                           {QStringLiteral("Suplier"), data}},
                                                          bersama)));
    FfImportSuplier *w = FfImportSuplier::Load();
    pilih(w, dialog, path, 1);
    QCOMPARE(w->cmbSheets()->itemText(1), QStringLiteral("Suplier"));
    QCOMPARE(w->LV1()->itemCount(), 2);
    impor(w, pesan);
    QCOMPARE(pesan.texts().last(), QStringLiteral("Imported  "));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERSUPLIER"), {"Kode", "Nama", "Telpon"}),
             (QList<QStringList>{{"S01", "Sumber Jaya", "628123456789"}, {"2", "Makmur", ""}}));
}

void TstImportBerkas::smallWorkbooksThatUnpackToAGreatDeal_data()
{
    QTest::addColumn<int>("jenis");
    QTest::addColumn<bool>("dibuka");  // its sheets are listed
    QTest::addColumn<int>("pratinjau"); // the preview's rows; -1: the sheet is refused
    QTest::newRow("65,535 x 16 cells of one 900-byte text") << 0 << false << 0;
    QTest::newRow("903 cells of one 1 MiB text") << 1 << false << 0;
    QTest::newRow("one cell at P1048576, right of the names") << 2 << true << 0;
    QTest::newRow("262,144 cells of 1e308") << 3 << true << -1;
    // A record a million rows down, and the blank records before it (no code: passed over).
    QTest::newRow("one cell at P1048576 under a name") << 4 << true << 1048575;
}

void TstImportBerkas::smallWorkbooksThatUnpackToAGreatDeal()
{
    // Refused with the bound named, or previewed and imported within it; nothing of a refused
    // file is left to import.
    QFETCH(int, jenis);
    QFETCH(bool, dibuka);
    QFETCH(int, pratinjau);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    const QString path = base.file(QStringLiteral("besar.xlsx"));
    switch (jenis) {
    case 0: QVERIFY(testing::tulisTeksBerulang(path)); break;
    case 1: QVERIFY(testing::tulisTeksRaksasa(path)); break;
    case 2: QVERIFY(testing::tulisSelJauh(path)); break;
    case 3: QVERIFY(testing::tulisAngkaPanjang(path)); break;
    default: QVERIFY(testing::tulisSelJauh(path, true)); break;
    }
    FfImport1 *w = FfImport1::Load();
    w->show();
    // A good file previewed first.
    pilih(w, dialog, bukuSuplier(base.file(QStringLiteral("baik.xls"))), 0);
    QCOMPARE(w->LV1()->itemCount(), 2);
    pilih(w, dialog, path, dibuka ? 0 : -1);
    QCOMPARE(w->cmbSheets()->count(), dibuka ? 1 : 0);
    QCOMPARE(w->LV1()->itemCount(), std::max(pratinjau, 0));
    const QString terlaluBesar = QStringLiteral("File Excel ini terlalu besar untuk diimport: isinya lebih dari 64 MB.");
    QCOMPARE(ImportXLS::pesanTerlaluBesar(), terlaluBesar);
    QCOMPARE(pesan.texts(), (dibuka && pratinjau >= 0) ? QStringList() : QStringList{terlaluBesar});
    if (!pesan.messages.isEmpty())
        QCOMPARE(pesan.last().parent.data(), w->window());
    pesan.clear();
    impor(w, pesan);
    QCOMPARE(pesan.texts().last(), pratinjau > 0 ? QStringLiteral("Import sudah dilakukan    \nDisimpan 0, diubah 0, dilewati "
                                                                 "1048575, ditolak 0")
                                                 : QStringLiteral("Import sudah dilakukan    "));
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 0);
}

void TstImportBerkas::numberCellsThatHoldNoNumberAreRefused()
{
    // Number cells of an .xlsx that hold no number a cell can: previewed as they are, and each
    // row refused, not stored with a price of 0.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    const QStringList nilai = {"1e309", "NaN", "inf", "-inf", "1e400", "nan", "Infinity", "-1e309"};
    QByteArray data = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Kode</t></is></c><c t=\"inlineStr\"><is><t>Nama</t></is></c>"
                      "<c t=\"inlineStr\"><is><t>HargaBeli</t></is></c></row>";
    for (int i = 0; i < nilai.size(); ++i)
        data += "<row r=\"" + QByteArray::number(i + 2) + "\"><c t=\"inlineStr\"><is><t>K" + QByteArray::number(i)
                + "</t></is></c><c t=\"inlineStr\"><is><t>Barang</t></is></c><c><v>" + nilai.at(i).toLatin1() + "</v></c></row>";
    data += "<row r=\"10\"><c t=\"inlineStr\"><is><t>K8</t></is></c><c t=\"inlineStr\"><is><t>Barang</t></is></c>"
            "<c><v>1500</v></c></row>";
    const QString path = base.file(QStringLiteral("harga.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("Barang"), data}})));
    FfImport1 *w = FfImport1::Load();
    pilih(w, dialog, path, 0);
    QCOMPARE(w->LV1()->itemCount(), 9);
    for (int i = 0; i < nilai.size(); ++i)
        QCOMPARE(w->LV1()->text(i, 5), nilai.at(i));
    impor(w, pesan);
    QVERIFY2(pesan.texts().last().startsWith(QStringLiteral("Import sudah dilakukan    \nDisimpan 1, diubah 0, dilewati 0, ditolak 8\n"
                                                            "Baris 1 ditolak: Angka di kotak HargaBeli tidak bisa dibaca")),
             qPrintable(pesan.texts().last()));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERBARANG"), {"HargaBeli"}), (QList<QStringList>{{"1500"}}));
}

void TstImportBerkas::aLongCellIsStoredAsItsColumnTakesIt_data()
{
    QTest::addColumn<int>("jenis"); // 0 the item wizard, 1 the supplier wizard, 2 the item list's import
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("panjang");
    QTest::addColumn<bool>("ditolak");
    const int paling = int(ImportXLS::PanjangSel);
    // Cut by the import: stored as the whole text gives them.
    QTest::newRow("item name, a megabyte") << 0 << "Nama" << (1 << 20) << false;
    QTest::newRow("item category") << 0 << "Kategori" << 40000 << false;
    QTest::newRow("item list's name") << 2 << "Nama" << 40000 << false;
    // Stored or read whole: a cell that long is refused, one a cell holds is stored whole.
    QTest::newRow("item price") << 0 << "HargaBeli" << 40000 << true;
    QTest::newRow("supplier name") << 1 << "Nama" << (1 << 20) << true;
    QTest::newRow("supplier remark, as long as a cell holds") << 1 << "Keterangan" << paling << false;
    QTest::newRow("supplier remark, a character more") << 1 << "Keterangan" << paling + 1 << true;
    QTest::newRow("item list's supplier code") << 2 << "SuplierKode" << 40000 << true;
}

void TstImportBerkas::aLongCellIsStoredAsItsColumnTakesIt()
{
    // A cell longer than a cell holds is previewed cut; the import stores what it stores of the
    // whole text where it cuts the value, and refuses the row, naming the column, where it would
    // store or read the value whole.
    QFETCH(int, jenis);
    QFETCH(QString, field);
    QFETCH(int, panjang);
    QFETCH(bool, ditolak);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    // A price that reads as 5 by the leading-number rule.
    const QString teks = (field == QLatin1String("HargaBeli") ? QStringLiteral("5 rupiah ") : QStringLiteral("sabun MANDI "))
                             .leftJustified(panjang, u'x');
    const QString kode = jenis == 2 ? QStringLiteral("123456789") : QStringLiteral("K1");
    auto sel = [](const QString &t) -> QByteArray { return "<c t=\"inlineStr\"><is><t>" + t.toUtf8() + "</t></is></c>"; };
    const QString path = base.file(QStringLiteral("panjang.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"),
                                                            "<row r=\"1\">" + sel(QStringLiteral("Kode")) + sel(field) + "</row>"
                                                                "<row r=\"2\">" + sel(kode) + sel(teks) + "</row>"}})));
    JendelaImport *w = jenis == 0 ? static_cast<JendelaImport *>(FfImport1::Load())
                       : jenis == 1 ? static_cast<JendelaImport *>(FfImportSuplier::Load())
                                    : static_cast<JendelaImport *>(AaMasterBarangImport::Load());
    pilih(w, dialog, path, 0);
    QCOMPARE(w->LV1()->itemCount(), 1);
    int kolom = 0;
    while (kolom < w->definisi().kolom.size() && w->definisi().kolom.at(kolom).field.compare(field, Qt::CaseInsensitive) != 0)
        ++kolom;
    QCOMPARE(w->LV1()->text(0, kolom + 1), teks.left(ImportXLS::PanjangSel + 1));
    impor(w, pesan);
    const QString tabel = w->definisi().tabel;
    if (ditolak) {
        QVERIFY2(pesan.texts().last().endsWith(QStringLiteral("Disimpan 0, diubah 0, dilewati 0, ditolak 1\nBaris 1 ditolak: Isi kolom %1 "
                                                              "lebih dari 32767 karakter.")
                                                   .arg(w->definisi().kolom.at(kolom).judul)),
                 qPrintable(pesan.texts().last()));
        QCOMPARE(jumlah(tabel), 0);
        return;
    }
    QCOMPARE(jumlah(tabel), 1);
    const QVariant tersimpan = db::scalar(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + tabel);
    if (field == QLatin1String("Nama"))
        // The stored form holds the first 199 characters: the item list's import in proper case.
        QCOMPARE(EnkripsiNamaBarang::Dekripsi(tersimpan),
                 jenis == 2 ? QStringLiteral("Sabun Mandi X") + QString(186, u'x') : teks.left(199));
    else if (field == QLatin1String("Kategori"))
        QCOMPARE(tersimpan.toString(), teks.left(50));
    else
        QCOMPARE(tersimpan.toString(), teks);
}

QTEST_MAIN(TstImportBerkas)
#include "tst_importberkas.moc"
