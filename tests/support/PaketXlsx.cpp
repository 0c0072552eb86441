/*
 * Builds .xlsx packages in two stages. Sheet, shared string and style fragments are first wrapped
 * into a list of named parts, and that list is then zipped to disk. The generators at the end only
 * produce repetitive row XML and pass it through both stages, so the format's plumbing lives in
 * one place. Their cells mostly carry no reference, which makes a cell's position in its row
 * decide its column.
 */
#include "PaketXlsx.h"

#include <QFile>
#include <zip.h>

namespace testing {

bool tulisPaket(const QString &path, const QList<BagianPaket> &bagian, bool simpan)
{
    // ZIP_TRUNCATE alone would leave an earlier file in place until zip_close; removing it first
    // keeps a failed run from passing off the old package as the new one.
    QFile::remove(path);
    int galat = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &galat);
    if (!zip)
        return false;
    // libzip reads the buffers when it closes the archive: they stay alive until then.
    QList<QByteArray> isi;
    // These copies share their bytes with `bagian`, and constData() does not detach them, so large
    // parts are not duplicated.
    for (const BagianPaket &b : bagian)
        isi << b.second;
    for (qsizetype i = 0; i < bagian.size(); ++i) {
        zip_source_t *sumber = zip_source_buffer(zip, isi.at(i).constData(), zip_uint64_t(isi.at(i).size()), 0);
        const zip_int64_t indeks = sumber ? zip_file_add(zip, bagian.at(i).first.toUtf8().constData(), sumber, ZIP_FL_ENC_UTF_8) : -1;
        // -1 also stands for a source that could not be made, so this one test covers both
        // failures.
        if (indeks < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (sumber)
                zip_source_free(sumber);
            zip_discard(zip);
            return false;
        }
        zip_set_file_compression(zip, zip_uint64_t(indeks), simpan ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    return zip_close(zip) == 0;
}

// Sheet data, shared strings and styles go in as raw XML, so the caller must pass them well formed
// and escaped; only the sheet name is escaped here. The workbook and its relationships grow
// together in the loop and are appended last, once complete.
QList<BagianPaket> bagianBuku(const QList<LembarXml> &lembar, const QByteArray &sharedStrings,
                              const QByteArray &styles, bool mode1904)
{
    const QByteArray ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray nsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QList<BagianPaket> bagian;
    // Only the workbook has a type of its own. Sheets, shared strings and styles fall under the
    // plain xml default, so a reader has to recognise them by their relationships.
    QByteArray jenis = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                       "</Types>";
    bagian << BagianPaket{QStringLiteral("[Content_Types].xml"), jenis};
    bagian << BagianPaket{QStringLiteral("_rels/.rels"),
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"" + nsR + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                          "</Relationships>"};
    QByteArray buku = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" + nsR + "\">";
    // The schema wants workbookPr ahead of the sheets; date1904 makes serial dates count from
    // 1904.
    if (mode1904)
        buku += "<workbookPr date1904=\"1\"/>";
    buku += "<sheets>";
    QByteArray relasi = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (qsizetype i = 0; i < lembar.size(); ++i) {
        const QByteArray id = "rIdS" + QByteArray::number(i + 1);
        // With three sheets the first is rIdS1 in sheet3.xml and the last rIdS3 in sheet1.xml, so
        // only the relationship id leads to the right part.
        const QByteArray file = "sheet" + QByteArray::number(lembar.size() - i) + ".xml";
        buku += "<sheet name=\"" + lembar.at(i).nama.toHtmlEscaped().toUtf8() + "\" sheetId=\"" + QByteArray::number(i + 1)
                + "\" r:id=\"" + id + "\"/>";
        relasi += "<Relationship Id=\"" + id + "\" Type=\"" + nsR + "/worksheet\" Target=\"worksheets/" + file + "\"/>";
        bagian << BagianPaket{QStringLiteral("xl/worksheets/") + QString::fromUtf8(file),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + ns + "\">" + lembar.at(i).sebelumData
                                  + "<sheetData>" + lembar.at(i).sheetData + "</sheetData></worksheet>"};
    }
    buku += "</sheets></workbook>";
    if (!sharedStrings.isEmpty()) {
        relasi += "<Relationship Id=\"rIdSS\" Type=\"" + nsR + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        bagian << BagianPaket{QStringLiteral("xl/sharedStrings.xml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + ns + "\">" + sharedStrings + "</sst>"};
    }
    if (!styles.isEmpty()) {
        // The leading slash counts from the package root, while the other targets are relative to
        // the xl folder; both forms are valid and both get exercised.
        relasi += "<Relationship Id=\"rIdST\" Type=\"" + nsR + "/styles\" Target=\"/xl/styles.xml\"/>";
        bagian << BagianPaket{QStringLiteral("xl/styles.xml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + ns + "\">" + styles + "</styleSheet>"};
    }
    relasi += "</Relationships>";
    bagian << BagianPaket{QStringLiteral("xl/workbook.xml"), buku};
    bagian << BagianPaket{QStringLiteral("xl/_rels/workbook.xml.rels"), relasi};
    return bagian;
}

namespace {

const char *const NamaBarang[] = {"Kode",   "Nama",        "Kategori",    "Satuan",  "HargaBeli",
                                  "HargaJual", "Jumlah",   "SuplierKode", "SuplierNama", "StokMin",
                                  "Expired", "Lokasi",     "DiskonPersen", "Lain1",  "Lain2", "Lain3"};

// `jumlah` must not exceed the 16 names, as nothing checks it; 13 ends at column M, 16 at P.
QByteArray barisNama(int jumlah)
{
    QByteArray b = "<row r=\"1\">";
    for (int k = 0; k < jumlah; ++k)
        b += QByteArray("<c t=\"inlineStr\"><is><t>") + NamaBarang[k] + "</t></is></c>";
    return b + "</row>";
}

// Rows 2 on, `baris` of them, each the same cells.
QByteArray barisSel(int baris, const QByteArray &sel)
{
    QByteArray b;
    // 24 covers the row's markup of 16 bytes and a row number of up to seven digits, so appending
    // does not reallocate.
    b.reserve(qsizetype(baris) * (sel.size() + 24));
    for (int r = 2; r < baris + 2; ++r)
        b += "<row r=\"" + QByteArray::number(r) + "\">" + sel + "</row>";
    return b;
}

// ... each `sel` cells of shared string 0.
QByteArray barisBersama(int baris, int sel)
{
    return barisSel(baris, QByteArray("<c t=\"s\"><v>0</v></c>").repeated(sel));
}

} // namespace

bool tulisTeksBerulang(const QString &path, int panjang)
{
    const QByteArray teks(panjang, 'x');
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"), barisNama(16) + barisBersama(65535, 16)}},
                                       "<si><t>" + teks + "</t></si>"));
}

bool tulisTeksRaksasa(const QString &path)
{
    const QByteArray teks(1 << 20, 'x');
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"), barisNama(13) + barisBersama(129, 7)}},
                                       "<si><t>" + teks + "</t></si>"));
}

bool tulisSelJauh(const QString &path, bool namaDiP)
{
    // The cell needs its explicit reference: alone in its row, it would otherwise count as column
    // A.
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"), barisNama(namaDiP ? 16 : 13)
                                                                      + "<row r=\"1048576\"><c r=\"P1048576\"><v>1</v></c></row>"}}));
}

bool tulisAngkaPanjang(const QString &path)
{
    // 1e308 written out has 309 digits, so 16,384 x 16 cells come to about 81 million characters.
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"),
                                         barisNama(16) + barisSel(16384, QByteArray("<c><v>1e308</v></c>").repeated(16))}}));
}

bool tulisSelPanjang(const QString &path, int mib)
{
    // Widened before the shift, so that 2048 MiB or more does not overflow an int.
    const QByteArray teks(qsizetype(mib) << 20, 'x');
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"), barisNama(13)
                                                                      + barisSel(1, "<c t=\"inlineStr\"><is><t>K1</t></is></c>"
                                                                                    "<c t=\"s\"><v>0</v></c>")}},
                                       "<si><t>" + teks + "</t></si>"));
}

bool tulisTanggalBanyak(const QString &path)
{
    // A cell's s="1" is an index into cellXfs, counted from 0, and so picks the second entry with
    // the date format.
    const QByteArray gaya = "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy hh:mm:ss\"/></numFmts>"
                            "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>";
    QByteArray baris;
    // A cell takes 27 bytes and the row's own markup at most 22, 373 in all, within the 13 x 32 =
    // 416 reserved.
    baris.reserve(qsizetype(299999) * 13 * 32);
    for (int r = 2; r < 300001; ++r) {
        baris += "<row r=\"" + QByteArray::number(r) + "\">";
        // Row 2 starts at 40002.5, the half being noon. Values stay between 40000.5 and 45011.5
        // and repeat every 5000 rows.
        for (int c = 0; c < 13; ++c)
            baris += "<c s=\"1\"><v>" + QByteArray::number(40000 + r % 5000 + c) + ".5</v></c>";
        baris += "</row>";
    }
    return tulisPaket(path, bagianBuku({{QStringLiteral("Sheet1"), barisNama(13) + baris}}, {}, gaya));
}

} // namespace testing
