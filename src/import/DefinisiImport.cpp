/*
 * Builds one fixed list of import definitions and serves the lookup, the sheet preview and the
 * template from it. definisi() fills the list on its first call, with kolomSama(), judulKolom()
 * and mitra() as helpers, and hands out references into it. pratinjau() looks up a definition's
 * fields in a sheet and copies the rows in column order. The writers in ImportData address those
 * cells by index, so moving or inserting a column here means changing the indexes there too.
 */
#include "DefinisiImport.h"

namespace DefinisiImport {

namespace {

// For columns whose caption is also the sheet field to look for. A caller that needs another field
// name changes that entry afterwards.
QList<Kolom> kolomSama(const QStringList &nama, int lebar)
{
    QList<Kolom> kolom;
    for (const QString &n : nama)
        kolom << Kolom{n, n, lebar};
    return kolom;
}

// Template headings come from the captions, so a filled template is read back only while caption
// and field differ in nothing but letter case.
QStringList judulKolom(const QList<Kolom> &kolom)
{
    QStringList nama;
    for (const Kolom &k : kolom)
        nama << k.judul;
    return nama;
}

// The partner wizards read the remark from a field spelled in lower case; names match without
// regard to letter case, so the template's "Keterangan" is found.
QList<Kolom> kolomMitra()
{
    QList<Kolom> kolom = kolomSama({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                    QStringLiteral("Telpon"), QStringLiteral("Email"), QStringLiteral("Kontak"),
                                    QStringLiteral("Rekening"), QStringLiteral("Keterangan")},
                                   1500);
    // last() has to be the Keterangan entry: a column appended after it would take this field name
    // instead.
    kolom.last().field = QStringLiteral("keterangan");
    return kolom;
}

// Suppliers, doctors and sales staff share one column set and end message, so a change here
// reaches all three.
Definisi mitra(Sasaran sasaran, const QString &judul, const QString &objek, const QString &tabel)
{
    const QList<Kolom> kolom = kolomMitra();
    return {sasaran, judul, objek, judulKolom(kolom), kolom, QStringLiteral("Imported  "), tabel};
}

} // namespace

const Definisi &definisi(Sasaran sasaran)
{
    // Built once, on first use, and C++ makes that initialisation thread-safe. The list is const
    // and lives until the program ends, so the returned references stay valid.
    static const QList<Definisi> semua = [] {
        QList<Definisi> d;
        {
            const QList<Kolom> kolom = kolomSama(
                {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"), QStringLiteral("Satuan"),
                 QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Jumlah"),
                 QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("StokMin"),
                 QStringLiteral("Expired"), QStringLiteral("Lokasi"), QStringLiteral("DiskonPersen")},
                1500);
            d << Definisi{Sasaran::Barang,         QStringLiteral("IMPORT DATA BARANG"),
                          QStringLiteral("barang"), judulKolom(kolom),
                          kolom,                   QStringLiteral("Import sudah dilakukan    "),
                          QStringLiteral("MASTERBARANG")};
        }
        {
            QList<Kolom> kolom = kolomSama(
                {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"), QStringLiteral("Satuan"),
                 QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Jumlah"),
                 QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("StokMin"),
                 QStringLiteral("Expired"), QStringLiteral("Lokasi"), QStringLiteral("DiskonPersen"),
                 QStringLiteral("BarangJasa")},
                0);
            // Index 3 is Satuan. The caption keeps its capital, and with it the template heading.
            kolom[3].field = QStringLiteral("satuan");
            d << Definisi{Sasaran::MasterBarang,   QStringLiteral("IMPORT MASTERBARANG"),
                          QStringLiteral("barang"), judulKolom(kolom),
                          kolom,                   QStringLiteral("Import sudah dilakukan    "),
                          QStringLiteral("MASTERBARANG")};
        }
        {
            const QList<Kolom> kolom = kolomSama(
                {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon"),
                 QStringLiteral("Keterangan"), QStringLiteral("RatingTransaksi"), QStringLiteral("RatingAkumulasi")},
                1500);
            d << Definisi{Sasaran::Pelanggan,         QStringLiteral("IMPORT DATA PELANGGAN"),
                          QStringLiteral("pelanggan"), judulKolom(kolom),
                          kolom,                      QStringLiteral("Imported     "),
                          QStringLiteral("MASTERPELANGGAN")};
        }
        d << mitra(Sasaran::Suplier, QStringLiteral("IMPORT DATA SUPLIER"), QStringLiteral("suplier"),
                   QStringLiteral("MASTERSUPLIER"));
        d << mitra(Sasaran::Dokter, QStringLiteral("IMPORT DATA DOKTER"), QStringLiteral("dokter"),
                   QStringLiteral("MASTERDOKTER"));
        d << mitra(Sasaran::Sales, QStringLiteral("IMPORT DATA SALES"), QStringLiteral("sales"),
                   QStringLiteral("MASTERSALES"));
        {
            const QList<Kolom> kolom = {{QStringLiteral("Kode"), QStringLiteral("Kode"), 1500},
                                        {QStringLiteral("Nama atau isi etiket"), QStringLiteral("Nama"), 7500}};
            // The template names are spelled out because judulKolom() would give "Nama atau isi
            // etiket", a heading the field "Nama" would not match.
            d << Definisi{Sasaran::Etiket,
                          QStringLiteral("IMPORT DATA ETIKET"),
                          QStringLiteral("etiket"),
                          {QStringLiteral("Kode"), QStringLiteral("Nama")},
                          kolom,
                          QStringLiteral("Imported  "),
                          QStringLiteral("MASTERETIKET")};
        }
        return d;
    }();
    for (const Definisi &d : semua)
        if (d.sasaran == sasaran)
            return d;
    // Each Sasaran has its entry above; a value outside the enum gets the Barang definition, since
    // a reference must be returned.
    return semua.first();
}

std::optional<platform::ListRows> pratinjau(const ImportXLS::Lembar &lembar, const Definisi &definisi,
                                            const std::atomic<bool> *batal)
{
    // Column positions are looked up once, not per row. A field the sheet lacks keeps its place
    // here, so the columns after it do not shift.
    QList<int> posisi;
    for (const Kolom &k : definisi.kolom)
        posisi << lembar.kolom(k.field);
    platform::ListRows baris;
    baris.reserve(lembar.jumlahBaris());
    for (int b = 0; b < lembar.jumlahBaris(); ++b) {
        // The size is tested before each row, the cancel flag at rows 0, 1024, 2048 and so on.
        // Relaxed order is enough because the flag guards no other data.
        if (baris.bytes() > ImportXLS::BatasBuku || (b % 1024 == 0 && batal && batal->load(std::memory_order_relaxed)))
            return std::nullopt;
        // The row number becomes cell 0, so field k stands in cell k + 1.
        baris.addNumber(b + 1);
        // One past the last field with a value. With "A1", "", "Box" and nothing after, akhir is
        // 3: three cells are written, the empty middle one included. A blank record gives 0 and
        // keeps only its number.
        qsizetype akhir = 0;
        for (qsizetype k = 0; k < posisi.size(); ++k)
            if (!lembar.baris.utf8(b, posisi.at(k)).isEmpty())
                akhir = k + 1;
        for (qsizetype k = 0; k < akhir; ++k)
            baris.addUtf8(lembar.baris.utf8(b, posisi.at(k)));
        baris.endRow();
    }
    // The test in the loop runs before a row is added, so the last row's bytes are checked only
    // here.
    if (baris.bytes() > ImportXLS::BatasBuku)
        return std::nullopt;
    baris.squeeze();
    return baris;
}

void isiTemplate(platform::Workbook &book, const Definisi &definisi)
{
    // Rows and columns count from 0: MasterBarang's 14 names fill columns 0 to 13, A to N.
    for (int c = 0; c < definisi.template_.size(); ++c)
        book.setCell(0, c, definisi.template_.at(c));
    // Colour index 5 of the default palette is pure blue.
    book.setRowStyle(0, 0, 25, platform::CellStyle{true, QColor(0, 0, 255)});
}

} // namespace DefinisiImport
