// Every table of the database and its columns, in the order the schema pass adds them.
// A column added later goes to the end of its table's list: existing databases get it appended.
#include "SkemaDefinisi.h"

#include "Hak.h"

namespace Skema {

namespace {

// The operator record: the name, address, telephone and password, then every right column in
// the order of the rights table (db/Hak.h), which is the one list of them.
const std::vector<Kolom> &kolomMASTERUSER()
{
    // The list is built once, by the lambda, on the first call, and C++ makes that first run safe
    // between threads. tabel() keeps a span into this vector, so it must never grow or be rebuilt
    // afterwards: the span would point at freed memory.
    static const std::vector<Kolom> kolom = [] {
        // Nama stays first because tabel() names it as the key of MASTERUSER, and a key is the
        // first column of its table. The rights follow these four, so a fifth fixed column put
        // here would shift the place of each right.
        std::vector<Kolom> k = {
            {"Nama", Bentuk::Teks250},
            {"Alamat", Bentuk::Teks250},
            {"Telepon", Bentuk::Teks250},
            {"Password", Bentuk::Teks250},
        };
        // Kolom holds a bare pointer, so the name itself is not copied: the rights table's texts
        // must live as long as this list. tepat keeps its default of false, so the rights columns
        // compare without regard to case.
        for (const Hak::Kolom &hak : Hak::semua())
            k.push_back({hak.nama, Bentuk::Teks250});
        return k;
    }();
    return kolom;
}
// Kode, Kode2, Nama and Nama2 are marked exact and get BINARY collation; the other columns get
// NOCASE. The triggers in pencatatUbahBarang() watch the same four, so a searched field added or
// renamed here has to be changed in their SQL too. Kode is the key and stays first. Urut, Kategori
// and Satuan are named by the indexes in indeks().
const Kolom kMASTERBARANG[] = {
    {"Kode", Bentuk::Teks250, true},
    {"Kode2", Bentuk::Teks250, true},
    {"Nama", Bentuk::Teks250, true},
    {"Nama2", Bentuk::Teks250, true},
    {"Urut", Bentuk::Teks10},
    {"Kategori", Bentuk::Teks250},
    {"Satuan", Bentuk::Teks250},
    {"HargaBeli", Bentuk::Teks250},
    {"HargaJual", Bentuk::Teks250},
    {"Jumlah", Bentuk::Teks250},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"StokMin", Bentuk::Teks250},
    {"Expired", Bentuk::TanggalWaktu},
    {"Lokasi", Bentuk::Teks250},
    {"DiskonPersen", Bentuk::Teks250},
    {"BarangJasa", Bentuk::Teks250},
};
// SaldoPiutang and PIUTANG are two separate columns. Names are looked up without regard to case,
// so a new column must differ from the existing ones by more than its letter case.
const Kolom kMASTERPELANGGAN[] = {
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Alamat", Bentuk::Teks250},
    {"Telpon", Bentuk::Teks250},
    {"SaldoPiutang", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
    {"RatingTransaksi", Bentuk::Teks250},
    {"RatingAkumulasi", Bentuk::Teks250},
    {"Jenis", Bentuk::Teks250},
    {"Level", Bentuk::Teks250},
    {"PIUTANG", Bentuk::Teks250},
};
// Four tables take this list: MASTERSUPLIER, MASTERSALES, MASTERDOKTER and MASTERETIKET. A column
// appended here is defined for all four, and one meant for suppliers alone would need a list of
// its own.
const Kolom kMASTERSUPLIER[] = {
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Alamat", Bentuk::Teks250},
    {"Telpon", Bentuk::Teks250},
    {"Email", Bentuk::Teks250},
    {"Kontak", Bentuk::Teks250},
    {"Rekening", Bentuk::Teks250},
    {"SaldoHutang", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
};
// Table and column share one name here. tabel() gives the table no key, so nothing in its entry
// stops the same category from standing in two rows.
const Kolom kKategori[] = {
    {"Kategori", Bentuk::Teks250},
};
const Kolom kSatuan[] = {
    {"Satuan", Bentuk::Teks250},
};
// KodeAuto, FakturPembelian, FakturReturBeli and FakturReturJual share this pair of columns.
// FakturPenjualan has its own list because it also carries a date.
const Kolom kKodeAuto[] = {
    {"Jenis", Bentuk::Teks250},
    {"Nilai", Bentuk::Teks250},
};
// Quantities are text, so SQL compares them as text: "10" sorts before "9". Sorting or comparing
// Masuk, Keluar or the two stock columns by size needs a conversion to a number first.
const Kolom kKeluarMasuk[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Masuk", Bentuk::Teks250},
    {"Keluar", Bentuk::Teks250},
    {"StokLama", Bentuk::Teks250},
    {"StokBaru", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
};
// Kas and Biaya both use this list, so the two ledgers keep the same columns. Their indexes
// differ: both have one on Tanggal, but only Kas has one on Faktur.
const Kolom kKas[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Kategori", Bentuk::Teks250},
    {"Pemasukan", Bentuk::Teks250},
    {"Pengeluaran", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
    {"Operator", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
    {"PemasukanPengeluaran", Bentuk::Teks250},
};
// The two category levels of Kas and the two of Biaya share this list. Nilai is the key in each of
// the four tables, so it has to remain the first column.
const Kolom kKasKategori1[] = {
    {"Nilai", Bentuk::Teks250},
};
// PenjualanGlobal and PendingPenjualanGlobal share this list, so a held sale has the same columns
// in the same order as a stored one. A column added for one appears in both. The indexes on
// Tanggal and Faktur belong to PenjualanGlobal alone.
const Kolom kPenjualanGlobal[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"TunaiKredit", Bentuk::Teks250},
    {"ResepNonResep", Bentuk::Teks250},
    {"nHari", Bentuk::Teks250},
    {"JatuhTempo", Bentuk::TanggalWaktu},
    {"PelangganKode", Bentuk::Teks250},
    {"PelangganNama", Bentuk::Teks250},
    {"PelangganAlamat", Bentuk::Teks250},
    {"PelangganTelpon", Bentuk::Teks250},
    {"SalesKode", Bentuk::Teks250},
    {"SalesNama", Bentuk::Teks250},
    {"SalesAlamat", Bentuk::Teks250},
    {"SalesTelpon", Bentuk::Teks250},
    {"DokterKode", Bentuk::Teks250},
    {"DokterNama", Bentuk::Teks250},
    {"DokterAlamat", Bentuk::Teks250},
    {"DokterTelpon", Bentuk::Teks250},
    {"HPP", Bentuk::Teks250},
    {"Laba", Bentuk::Teks250},
    {"SubTotal", Bentuk::Teks250},
    {"DiskonPersen", Bentuk::Teks250},
    {"DiskonRp", Bentuk::Teks250},
    {"PPNPersen", Bentuk::Teks250},
    {"PPNRp", Bentuk::Teks250},
    {"Pembulatan", Bentuk::Teks250},
    {"GrandTotal", Bentuk::Teks250},
    {"UangMuka", Bentuk::Teks250},
    {"Pelunasan", Bentuk::Teks250},
    {"Kekurangan", Bentuk::Teks250},
    {"Refund", Bentuk::Teks250},
    {"TotalPembayaran", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
    {"Retur", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
    {"ReturRp", Bentuk::Teks250},
    {"ReturLaba", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
    {"Tunai", Bentuk::Teks250},
    {"kembali", Bentuk::Teks250},
};
// Shared by PenjualanDetail and PendingPenjualanDetail. Each line has its own columns for the
// customer, doctor and sales person beside the item, repeating columns of the header list, so code
// that changes those on a stored sale has two tables to consider. Lines are found by Faktur, which
// has an index on PenjualanDetail.
const Kolom kPenjualanDetail[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Jumlah", Bentuk::Teks250},
    {"JumlahRetur", Bentuk::Teks250},
    {"Satuan", Bentuk::Teks250},
    {"HargaBeli", Bentuk::Teks250},
    {"HargaJual", Bentuk::Teks250},
    {"Diskon", Bentuk::Teks250},
    {"HargaBersih", Bentuk::Teks250},
    {"Total", Bentuk::Teks250},
    {"Laba", Bentuk::Teks250},
    {"LabaPerUnit", Bentuk::Teks250},
    {"Level", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
    {"TunaiKredit", Bentuk::Teks250},
    {"PelangganKode", Bentuk::Teks250},
    {"PelangganNama", Bentuk::Teks250},
    {"PelangganAlamat", Bentuk::Teks250},
    {"PelangganTelpon", Bentuk::Teks250},
    {"DokterKode", Bentuk::Teks250},
    {"DokterNama", Bentuk::Teks250},
    {"DokterAlamat", Bentuk::Teks250},
    {"DokterTelpon", Bentuk::Teks250},
    {"SalesKode", Bentuk::Teks250},
    {"SalesNama", Bentuk::Teks250},
    {"SalesAlamat", Bentuk::Teks250},
    {"SalesTelpon", Bentuk::Teks250},
};
// tabel() gives this table no key, so its entry does not make Faktur unique. The index on Faktur
// serves the lookup with which a save refuses a number already stored.
const Kolom kPembelianGlobal[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"TunaiKredit", Bentuk::Teks250},
    {"nHari", Bentuk::Teks250},
    {"JatuhTempo", Bentuk::TanggalWaktu},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"DiskonFakturPersen", Bentuk::Teks250},
    {"DiskonFaktur", Bentuk::Teks250},
    {"GrandTotal", Bentuk::Teks250},
    {"Tunai", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
    {"ReturRp", Bentuk::Teks250},
};
// Selling prices and quantities form two parallel runs of nine: one without a number, then 1 to 8.
// The numbering differs from kPerubahanHarga, where the numbered prices start at 2, so a suffix
// cannot be carried over unchanged between the two tables.
const Kolom kPembelianDetail[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Jumlah", Bentuk::Teks250},
    {"JumlahRetur", Bentuk::Teks250},
    {"ReturRp", Bentuk::Teks250},
    {"Satuan", Bentuk::Teks250},
    {"HargaBeli", Bentuk::Teks250},
    {"HargaJual", Bentuk::Teks250},
    {"HargaJual1", Bentuk::Teks250},
    {"HargaJual2", Bentuk::Teks250},
    {"HargaJual3", Bentuk::Teks250},
    {"HargaJual4", Bentuk::Teks250},
    {"HargaJual5", Bentuk::Teks250},
    {"HargaJual6", Bentuk::Teks250},
    {"HargaJual7", Bentuk::Teks250},
    {"HargaJual8", Bentuk::Teks250},
    {"QTY", Bentuk::Teks250},
    {"QTY1", Bentuk::Teks250},
    {"QTY2", Bentuk::Teks250},
    {"QTY3", Bentuk::Teks250},
    {"QTY4", Bentuk::Teks250},
    {"QTY5", Bentuk::Teks250},
    {"QTY6", Bentuk::Teks250},
    {"QTY7", Bentuk::Teks250},
    {"QTY8", Bentuk::Teks250},
    {"Diskon", Bentuk::Teks250},
    {"HargaBersih", Bentuk::Teks250},
    {"Total", Bentuk::Teks250},
    {"Laba", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// A return has two numbers, NoRetur and Faktur, so a query must be clear about which one it means.
// The index for this table is on Tanggal; neither number has one.
const Kolom kReturJualGlobal[] = {
    {"NoRetur", Bentuk::Teks250},
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"PelangganKode", Bentuk::Teks250},
    {"PelangganNama", Bentuk::Teks250},
    {"TotalNilaiRetur", Bentuk::Teks250},
    {"TotalDibayar", Bentuk::Teks250},
    {"TotalMengurangiPiutang", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Unlike the header list, this one has no NoRetur, so Faktur is the only document number a line
// carries. It has Tanggal but no Waktu.
const Kolom kReturJualDetail[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Jumlah", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Mirrors kReturJualGlobal with the supplier in place of the customer and the payable in place of
// the receivable. Its detail table, ReturBeliDetail, has an empty column list in tabel().
const Kolom kReturBeliGlobal[] = {
    {"NoRetur", Bentuk::Teks250},
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"TotalNilaiRetur", Bentuk::Teks250},
    {"TotalDibayar", Bentuk::Teks250},
    {"TotalMengurangiHutang", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Tempo is plain text while JatuhTempo is a date. The original debt, the amount paid and the
// balance are three stored columns; nothing in the schema derives one from another, so code that
// writes one has to keep the others in step.
const Kolom kHutang[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Tempo", Bentuk::Teks250},
    {"JatuhTempo", Bentuk::TanggalWaktu},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"HutangAwal", Bentuk::Teks250},
    {"HutangDibayar", Bentuk::Teks250},
    {"Hutang", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
    {"Operator", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
};
// The same shape as kHutang, column for column, with the customer in place of the supplier. A
// change to one usually needs its counterpart in the other.
const Kolom kPiutang[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Tempo", Bentuk::Teks250},
    {"JatuhTempo", Bentuk::TanggalWaktu},
    {"PelangganKode", Bentuk::Teks250},
    {"PelangganNama", Bentuk::Teks250},
    {"PiutangAwal", Bentuk::Teks250},
    {"PiutangDibayar", Bentuk::Teks250},
    {"Piutang", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
    {"Operator", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
};
// Faktur and FakturHutang are separate numbers in one row. FakturHutang and Hutang.Faktur are both
// NOCASE text, so a comparison of the two ignores the case of ASCII letters.
const Kolom kBayarHutang[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"FakturHutang", Bentuk::Teks250},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"Tunai", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Parallel to kBayarHutang, with FakturPiutang in the place of FakturHutang.
const Kolom kBayarPiutang[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"FakturPiutang", Bentuk::Teks250},
    {"PelangganKode", Bentuk::Teks250},
    {"PelangganNama", Bentuk::Teks250},
    {"Tunai", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Twenty general slots per Jenis. The numbers have two digits, so adaKolom() finds "Nilai01" but
// not "Nilai1". Kode stands after the slots and must stay there: moving it up would break the rule
// that lists grow only at the end.
const Kolom kPengaturan[] = {
    {"Jenis", Bentuk::Teks250},
    {"Nilai01", Bentuk::Teks250},
    {"Nilai02", Bentuk::Teks250},
    {"Nilai03", Bentuk::Teks250},
    {"Nilai04", Bentuk::Teks250},
    {"Nilai05", Bentuk::Teks250},
    {"Nilai06", Bentuk::Teks250},
    {"Nilai07", Bentuk::Teks250},
    {"Nilai08", Bentuk::Teks250},
    {"Nilai09", Bentuk::Teks250},
    {"Nilai10", Bentuk::Teks250},
    {"Nilai11", Bentuk::Teks250},
    {"Nilai12", Bentuk::Teks250},
    {"Nilai13", Bentuk::Teks250},
    {"Nilai14", Bentuk::Teks250},
    {"Nilai15", Bentuk::Teks250},
    {"Nilai16", Bentuk::Teks250},
    {"Nilai17", Bentuk::Teks250},
    {"Nilai18", Bentuk::Teks250},
    {"Nilai19", Bentuk::Teks250},
    {"Nilai20", Bentuk::Teks250},
    {"Kode", Bentuk::Teks250},
};
// The counter pair of kKodeAuto plus a date. Tanggal is indexed because each save of a sale looks
// up the row of its day.
const Kolom kFakturPenjualan[] = {
    {"Jenis", Bentuk::Teks250},
    {"Nilai", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
};
// Used by RatingBarang and RatingBeliBarang, the sale side and the purchase side.
const Kolom kRatingBarang[] = {
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Rating1", Bentuk::Teks250},
    {"Rating2", Bentuk::Teks250},
    {"StokAkhir", Bentuk::Teks250},
};
// The three extra columns stand in the middle, not at the end: Rating1 is the seventh column here
// and the fourth in kRatingBarang. Rows copied between the two shapes therefore need their columns
// named, not taken by position.
const Kolom kRatingBarang_Temp[] = {
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Kategori", Bentuk::Teks250},
    {"SuplierKode", Bentuk::Teks250},
    {"SuplierNama", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Rating1", Bentuk::Teks250},
    {"Rating2", Bentuk::Teks250},
    {"StokAkhir", Bentuk::Teks250},
};
const Kolom kKodeOtomatis[] = {
    {"Kode", Bentuk::Teks250},
};
// Id is the key but is declared as text, so it is not an alias of SQLite's rowid and gets no
// number by itself: an insert has to supply it.
const Kolom kStokOpname[] = {
    {"Id", Bentuk::Teks250},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"Satuan", Bentuk::Teks250},
    {"HargaBeli", Bentuk::Teks250},
    {"StokKomputer", Bentuk::Teks250},
    {"StokNyata", Bentuk::Teks250},
    {"Selisih", Bentuk::Teks250},
    {"TotalSelisih", Bentuk::Teks250},
    {"Alasan", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Operator", Bentuk::Teks250},
};
// Ten pairs of old and new selling prices: the first has no number, the rest run from 2 to 10.
// There is no HargaJualLama1, so a loop that builds the names must treat the first pair apart.
const Kolom kPerubahanHarga[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Kode", Bentuk::Teks250},
    {"Nama", Bentuk::Teks250},
    {"NaikTurun", Bentuk::Teks250},
    {"HargaBeliLama", Bentuk::Teks250},
    {"HargaBeliBaru", Bentuk::Teks250},
    {"HargaJualLama", Bentuk::Teks250},
    {"HargaJualBaru", Bentuk::Teks250},
    {"HargaJualLama2", Bentuk::Teks250},
    {"HargaJualBaru2", Bentuk::Teks250},
    {"HargaJualLama3", Bentuk::Teks250},
    {"HargaJualBaru3", Bentuk::Teks250},
    {"HargaJualLama4", Bentuk::Teks250},
    {"HargaJualBaru4", Bentuk::Teks250},
    {"HargaJualLama5", Bentuk::Teks250},
    {"HargaJualBaru5", Bentuk::Teks250},
    {"HargaJualLama6", Bentuk::Teks250},
    {"HargaJualBaru6", Bentuk::Teks250},
    {"HargaJualLama7", Bentuk::Teks250},
    {"HargaJualBaru7", Bentuk::Teks250},
    {"HargaJualLama8", Bentuk::Teks250},
    {"HargaJualBaru8", Bentuk::Teks250},
    {"HargaJualLama9", Bentuk::Teks250},
    {"HargaJualBaru9", Bentuk::Teks250},
    {"HargaJualLama10", Bentuk::Teks250},
    {"HargaJualBaru10", Bentuk::Teks250},
    {"Operator", Bentuk::Teks250},
};
// Waktu and Operator are the two columns of idx_TempKasir_Operator, which finds one operator's
// rows and gives them in order of Waktu. The fourteen before them are known only by their letters,
// so their order and names must not change.
const Kolom kTempKasir[] = {
    {"a", Bentuk::Teks250},
    {"b", Bentuk::Teks250},
    {"c", Bentuk::Teks250},
    {"d", Bentuk::Teks250},
    {"e", Bentuk::Teks250},
    {"f", Bentuk::Teks250},
    {"g", Bentuk::Teks250},
    {"h", Bentuk::Teks250},
    {"i", Bentuk::Teks250},
    {"j", Bentuk::Teks250},
    {"k", Bentuk::Teks250},
    {"l", Bentuk::Teks250},
    {"m", Bentuk::Teks250},
    {"n", Bentuk::Teks250},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Operator", Bentuk::Teks250},
};
// This table has block 44, the highest in use.
const Kolom kSetoranKasir[] = {
    {"Faktur", Bentuk::Teks250},
    {"Tanggal", Bentuk::TanggalWaktu},
    {"Waktu", Bentuk::TanggalWaktu},
    {"Operator", Bentuk::Teks250},
    {"Kasir", Bentuk::Teks250},
    {"Jenis", Bentuk::Teks250},
    {"KasMasuk", Bentuk::Teks250},
    {"KasKeluar", Bentuk::Teks250},
    {"Status", Bentuk::Teks250},
    {"Pihak", Bentuk::Teks250},
    {"Keterangan", Bentuk::Memo},
};
} // namespace

// Tables of one shape share one column list (the four partner masters, the counters, the held
// sale and the sale, the purchase-side ratings and the sale-side ones, ...).
const std::vector<Tabel> &tabel()
{
    // Two orders live in this list. The position of an entry is the create order; the number is
    // its place in the column pass. Kategori, for example, is created eighth but has block 3. The
    // numbers 1 to 44 each occur once, and ReturBeliDetail has 0 with no columns, so a new table
    // with columns takes 45. The spans refer to the arrays above without copying them.
    static const std::vector<Tabel> semua = {
        {"MASTERUSER", "Nama", 1, kolomMASTERUSER()},
        {"MASTERBARANG", "Kode", 2, kMASTERBARANG},
        {"MASTERPELANGGAN", "Kode", 9, kMASTERPELANGGAN},
        {"MASTERSUPLIER", "Kode", 5, kMASTERSUPLIER},
        {"MASTERSALES", "Kode", 6, kMASTERSUPLIER},
        {"MASTERDOKTER", "Kode", 7, kMASTERSUPLIER},
        {"MASTERETIKET", "Kode", 8, kMASTERSUPLIER},
        {"Kategori", nullptr, 3, kKategori},
        {"Satuan", nullptr, 4, kSatuan},
        {"KodeAuto", nullptr, 10, kKodeAuto},
        {"KeluarMasuk", nullptr, 11, kKeluarMasuk},
        {"Kas", nullptr, 12, kKas},
        {"KasKategori1", "Nilai", 13, kKasKategori1},
        {"KasKategori2", "Nilai", 14, kKasKategori1},
        {"Biaya", nullptr, 15, kKas},
        {"BiayaKategori1", "Nilai", 16, kKasKategori1},
        {"BiayaKategori2", "Nilai", 17, kKasKategori1},
        {"PenjualanGlobal", nullptr, 22, kPenjualanGlobal},
        {"PenjualanDetail", nullptr, 23, kPenjualanDetail},
        {"PendingPenjualanGlobal", nullptr, 24, kPenjualanGlobal},
        {"PendingPenjualanDetail", nullptr, 25, kPenjualanDetail},
        {"PembelianGlobal", nullptr, 18, kPembelianGlobal},
        {"PembelianDetail", nullptr, 19, kPembelianDetail},
        {"ReturJualGlobal", nullptr, 26, kReturJualGlobal},
        {"ReturJualDetail", nullptr, 43, kReturJualDetail},
        {"ReturBeliGlobal", nullptr, 27, kReturBeliGlobal},
        {"ReturBeliDetail", nullptr, 0, {}},
        {"Hutang", nullptr, 20, kHutang},
        {"Piutang", nullptr, 21, kPiutang},
        {"BayarHutang", nullptr, 28, kBayarHutang},
        {"BayarPiutang", nullptr, 29, kBayarPiutang},
        {"Pengaturan", nullptr, 30, kPengaturan},
        {"FakturPembelian", nullptr, 31, kKodeAuto},
        {"FakturReturBeli", nullptr, 32, kKodeAuto},
        {"FakturPenjualan", nullptr, 33, kFakturPenjualan},
        {"FakturReturJual", nullptr, 34, kKodeAuto},
        {"RatingBarang", nullptr, 35, kRatingBarang},
        {"RatingBarang_Temp", nullptr, 36, kRatingBarang_Temp},
        {"RatingBeliBarang", nullptr, 37, kRatingBarang},
        {"RatingBeliBarang_Temp", nullptr, 38, kRatingBarang_Temp},
        {"KodeOtomatis", nullptr, 39, kKodeOtomatis},
        {"StokOpname", "Id", 41, kStokOpname},
        {"PerubahanHarga", nullptr, 42, kPerubahanHarga},
        {"TempKasir", nullptr, 40, kTempKasir},
        {"SetoranKasir", nullptr, 44, kSetoranKasir},
    };
    return semua;
}

} // namespace Skema

namespace Skema {

// A plain scan over the fixed list. The pointer leads into the static vector of tabel(), so it
// stays valid for the life of the program and must not be freed. An unknown or empty name gives
// null, which the caller has to check.
const Tabel *cari(const QString &nama)
{
    // Whole names are compared, so "ratingbarang" finds RatingBarang and not RatingBarang_Temp.
    for (const Tabel &t : tabel())
        if (nama.compare(QLatin1String(t.nama), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const std::vector<Indeks> &indeks()
{
    // The order inside a column list matters. "Kategori, Urut" lets SQLite go to one category and
    // read its items already sorted by Urut; reversed, it could not go straight to the category.
    // No collation is given, so an index takes that of its columns, and a comparison under another
    // collation cannot use it for the search.
    static const std::vector<Indeks> semua = {
        // The till reads its operator's open cart after every entry, in the order of entry.
        {"idx_TempKasir_Operator", "TempKasir", "Operator, Waktu"},
        // The sale counter finds the row of the day at every save.
        {"idx_FakturPenjualan_Tanggal", "FakturPenjualan", "Tanggal"},
        // The item list shows its first rows in Urut order, with or without a category or unit
        // filter; its category and unit choices are the values these indexes hold.
        {"idx_MASTERBARANG_Urut", "MASTERBARANG", "Urut"},
        {"idx_MASTERBARANG_Kategori", "MASTERBARANG", "Kategori, Urut"},
        {"idx_MASTERBARANG_Satuan", "MASTERBARANG", "Satuan, Urut"},
        // The sales list fills the sales of a date range.
        {"idx_PenjualanGlobal_Tanggal", "PenjualanGlobal", "Tanggal"},
        // A stored sale is read and cancelled by its number: its header, its lines, its cash
        // row and its receivable.
        {"idx_PenjualanGlobal_Faktur", "PenjualanGlobal", "Faktur"},
        {"idx_PenjualanDetail_Faktur", "PenjualanDetail", "Faktur"},
        {"idx_Kas_Faktur", "Kas", "Faktur"},
        {"idx_Piutang_Faktur", "Piutang", "Faktur"},
        // A purchase's save refuses a number that is stored already.
        {"idx_PembelianGlobal_Faktur", "PembelianGlobal", "Faktur"},
        // The purchase list fills the purchases of a date range; its view, detail and cancel read
        // a purchase's lines and its payable by the number.
        {"idx_PembelianGlobal_Tanggal", "PembelianGlobal", "Tanggal"},
        {"idx_PembelianDetail_Faktur", "PembelianDetail", "Faktur"},
        {"idx_Hutang_Faktur", "Hutang", "Faktur"},
        // The cash book and the expense book fill the rows of a date range; a cancel, an
        // expense's edit and the instalments find a ledger row by its number.
        {"idx_Kas_Tanggal", "Kas", "Tanggal"},
        {"idx_Kas_Faktur", "Kas", "Faktur"},
        {"idx_Biaya_Tanggal", "Biaya", "Tanggal"},
        // The count list fills the counts of a date range.
        {"idx_StokOpname_Tanggal", "StokOpname", "Tanggal"},
        // The payables and receivables lists fill the debts of a date range; an instalment
        // finds its debt by its number.
        {"idx_Hutang_Tanggal", "Hutang", "Tanggal"},
        {"idx_Piutang_Tanggal", "Piutang", "Tanggal"},
        {"idx_Hutang_Faktur", "Hutang", "Faktur"},
        // The sales returns list fills the returns of a date range.
        {"idx_ReturJualGlobal_Tanggal", "ReturJualGlobal", "Tanggal"},
        // The purchase returns list fills the returns of a date range.
        {"idx_ReturBeliGlobal_Tanggal", "ReturBeliGlobal", "Tanggal"},
        // The movement and price-change reports fill the rows of a date range.
        {"idx_KeluarMasuk_Tanggal", "KeluarMasuk", "Tanggal"},
        {"idx_PerubahanHarga_Tanggal", "PerubahanHarga", "Tanggal"},
    };
    return semua;
}

// Two mechanisms hang on MASTERBARANG. One set of triggers appends the rowid of a changed item to
// UbahBarang, the other deletes the stored search block that holds it. Each table stands before
// the triggers attached to it, because SQLite cannot attach a trigger to a missing table. Trimming
// runs at each thousandth number: the insert of 3000 deletes up to 2000 and leaves 2001 to 3000. A
// reader whose last number is older than the oldest entry minus one has missed changes and cannot
// catch up from the record.
const std::vector<ObjekPencatat> &pencatatUbahBarang()
{
    // Nomor counts the changes: a reader that saw number n reads the rows of the entries after
    // n. The last entry is never dropped, so the numbers only grow.
    static const std::vector<ObjekPencatat> semua = {
        {"table", "UbahBarang", "CREATE TABLE UbahBarang (Nomor INTEGER PRIMARY KEY, Baris INTEGER NOT NULL)"},
        {"trigger", "UbahBarang_tambah",
         "CREATE TRIGGER UbahBarang_tambah AFTER INSERT ON MASTERBARANG BEGIN "
         "INSERT INTO UbahBarang (Baris) VALUES (new.rowid); END"},
        {"trigger", "UbahBarang_ubah",
         "CREATE TRIGGER UbahBarang_ubah AFTER UPDATE ON MASTERBARANG WHEN old.rowid IS NOT new.rowid "
         "OR old.Kode IS NOT new.Kode COLLATE BINARY OR old.Nama IS NOT new.Nama COLLATE BINARY "
         "OR old.Kode2 IS NOT new.Kode2 COLLATE BINARY OR old.Nama2 IS NOT new.Nama2 COLLATE BINARY BEGIN "
         "INSERT INTO UbahBarang (Baris) VALUES (old.rowid); "
         "INSERT INTO UbahBarang (Baris) SELECT new.rowid WHERE new.rowid IS NOT old.rowid; END"},
        {"trigger", "UbahBarang_hapus",
         "CREATE TRIGGER UbahBarang_hapus AFTER DELETE ON MASTERBARANG BEGIN "
         "INSERT INTO UbahBarang (Baris) VALUES (old.rowid); END"},
        {"trigger", "UbahBarang_pangkas",
         "CREATE TRIGGER UbahBarang_pangkas AFTER INSERT ON UbahBarang WHEN new.Nomor % 1000 = 0 BEGIN "
         "DELETE FROM UbahBarang WHERE Nomor <= new.Nomor - 1000; END"},
        {"table", "BlokCariBarang",
         "CREATE TABLE BlokCariBarang (Blok INTEGER PRIMARY KEY, Skema INTEGER NOT NULL, Jumlah INTEGER NOT NULL, "
         "Isi BLOB NOT NULL)"},
        {"trigger", "BlokCariBarang_tambah",
         "CREATE TRIGGER BlokCariBarang_tambah AFTER INSERT ON MASTERBARANG BEGIN "
         "DELETE FROM BlokCariBarang WHERE Blok = new.rowid >> 10; END"},
        {"trigger", "BlokCariBarang_ubah",
         "CREATE TRIGGER BlokCariBarang_ubah AFTER UPDATE ON MASTERBARANG WHEN old.rowid IS NOT new.rowid "
         "OR old.Kode IS NOT new.Kode COLLATE BINARY OR old.Nama IS NOT new.Nama COLLATE BINARY "
         "OR old.Kode2 IS NOT new.Kode2 COLLATE BINARY OR old.Nama2 IS NOT new.Nama2 COLLATE BINARY BEGIN "
         "DELETE FROM BlokCariBarang WHERE Blok IN (old.rowid >> 10, new.rowid >> 10); END"},
        {"trigger", "BlokCariBarang_hapus",
         "CREATE TRIGGER BlokCariBarang_hapus AFTER DELETE ON MASTERBARANG BEGIN "
         "DELETE FROM BlokCariBarang WHERE Blok = old.rowid >> 10; END"},
    };
    // IS NOT also notices a change from or to NULL, which a plain <> would miss, and COLLATE
    // BINARY notices "abc" becoming "ABC". An update of a price alone touches neither table. A
    // changed rowid counts for both places: moving an item from 1023 to 1024 logs both rowids and
    // deletes blocks 0 and 1. The shift of 10 is written out in the SQL and has to equal
    // GeserBlokCariBarang, or triggers and readers would mean different blocks.
    return semua;
}

// Answers from the schema list, not from the open database: a file that has not had the schema
// pass may still lack a column reported here.
bool adaKolom(const QString &namaTabel, const QString &kolom)
{
    const Tabel *t = cari(namaTabel);
    // An unknown table gives the same false as an unknown column, so a caller that must tell them
    // apart calls cari() first.
    if (!t)
        return false;
    // For ReturBeliDetail the list is empty, so the loop does not run and the answer is false for
    // whatever column is asked.
    for (const Kolom &k : t->kolom)
        if (kolom.compare(QLatin1String(k.nama), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The lengths in the declared types are not enforced: SQLite stores a text of 300 characters in a
// text(250) column whole. Code that needs the limit has to check it before writing.
QString tipeDeklarasi(Bentuk bentuk)
{
    // SQLite gives a declared type text affinity when it contains "TEXT"; "DateTime" or "MEMO"
    // alone would give numeric affinity and turn "0007" into 7.
    switch (bentuk) {
    case Bentuk::Teks250:
        return QStringLiteral("text(250)");
    case Bentuk::Teks10:
        return QStringLiteral("text(10)");
    // The second word is what gives text affinity here and in the MEMO type below; dropping it
    // would change how new values are stored.
    case Bentuk::TanggalWaktu:
        return QStringLiteral("DateTime text");
    case Bentuk::Memo:
        return QStringLiteral("MEMO text");
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can point out a new form left without a type; until it gets one, it
    // would still be stored as text.
    return QStringLiteral("text(250)");
}

// Kode of MASTERBARANG becomes "Kode text(250) COLLATE BINARY" and its Urut becomes "Urut text(10)
// COLLATE NOCASE". The name goes in unquoted, so it has to be a plain identifier that SQL does not
// reserve. The key is not part of the text: it stands in Tabel::kunci.
QString definisiKolom(const Kolom &kolom)
{
    // The brackets around the choice are needed: + binds tighter than ?:, so without them the
    // whole joined text would become the condition. NOCASE folds only the 26 ASCII letters, so
    // accented letters still differ by case.
    return QLatin1String(kolom.nama) + u' ' + tipeDeklarasi(kolom.bentuk)
        + (kolom.tepat ? QStringLiteral(" COLLATE BINARY") : QStringLiteral(" COLLATE NOCASE"));
}

} // namespace Skema
