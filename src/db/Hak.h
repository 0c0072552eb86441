#pragma once
// Rights: the 105 right columns of MASTERUSER as named constants, in the order the schema
// creates them, and the one rule every window and every core service tests them by.
//
// A right is granted only when the current operator's MASTERUSER row holds the granted text in
// the right's column. A missing row, a missing column, an empty or other value and a failed
// query all refuse. Only while the operator table is genuinely empty (the first run, no
// operator at all) is every right granted.
//
// Windows show, hide or enable their controls with Dimiliki(); a core service that changes data
// calls wajib() first, which throws Ditolak, and the window turns that into its message:
//
//   Hak::wajib(Hak::PenjualanA);              // inside PenjualanKasir::simpan
//   ...
//   } catch (const Hak::Ditolak &e) {         // in the till
//       platform::plain(e.pesan());
//
// Each constant is one line, so the operator window can give every right its box and caption
// here, beside its column.
#include <QString>
#include <QVariant>
#include <span>
#include <stdexcept>

namespace Hak {

// One right: its column of MASTERUSER.
struct Kolom
{
    const char *nama;
    QString kolom() const { return QLatin1String(nama); }
    friend bool operator==(const Kolom &a, const Kolom &b);
};

inline constexpr Kolom Barang{"Barang"};
inline constexpr Kolom BarangA{"BarangA"};
inline constexpr Kolom BarangB{"BarangB"};
inline constexpr Kolom BarangC{"BarangC"};
inline constexpr Kolom Suplier{"suplier"};
inline constexpr Kolom SuplierA{"suplierA"};
inline constexpr Kolom SuplierB{"suplierB"};
inline constexpr Kolom SuplierC{"suplierC"};
inline constexpr Kolom Pelanggan{"pelanggan"};
inline constexpr Kolom PelangganA{"pelangganA"};
inline constexpr Kolom PelangganB{"pelangganB"};
inline constexpr Kolom PelangganC{"pelangganC"};
inline constexpr Kolom Dokter{"dokter"};
inline constexpr Kolom DokterA{"dokterA"};
inline constexpr Kolom DokterB{"dokterB"};
inline constexpr Kolom DokterC{"dokterC"};
inline constexpr Kolom Etiket{"etiket"};
inline constexpr Kolom EtiketA{"etiketA"};
inline constexpr Kolom EtiketB{"etiketB"};
inline constexpr Kolom EtiketC{"etiketC"};
inline constexpr Kolom Sales{"sales"};
inline constexpr Kolom SalesA{"salesA"};
inline constexpr Kolom SalesB{"salesB"};
inline constexpr Kolom SalesC{"salesC"};
inline constexpr Kolom Pembelian{"pembelian"};
inline constexpr Kolom PembelianA{"pembelianA"};
inline constexpr Kolom PembelianB{"pembelianB"};
inline constexpr Kolom PembelianC{"pembelianC"};
inline constexpr Kolom PembelianD{"pembelianD"};
inline constexpr Kolom PembelianE{"pembelianE"};
inline constexpr Kolom Penjualan{"penjualan"};
inline constexpr Kolom PenjualanA{"penjualanA"};
inline constexpr Kolom PenjualanB{"penjualanB"};
inline constexpr Kolom PenjualanB1{"penjualanB1"};
inline constexpr Kolom PenjualanB2{"penjualanB2"};
inline constexpr Kolom PenjualanB3{"penjualanB3"};
inline constexpr Kolom PenjualanC{"penjualanC"};
inline constexpr Kolom PenjualanD{"penjualanD"};
inline constexpr Kolom PenjualanE{"penjualanE"};
inline constexpr Kolom Hutang{"hutang"};
inline constexpr Kolom HutangA{"hutangA"};
inline constexpr Kolom HutangB{"hutangB"};
inline constexpr Kolom HutangC{"hutangC"};
inline constexpr Kolom Piutang{"piutang"};
inline constexpr Kolom PiutangA{"piutangA"};
inline constexpr Kolom PiutangB{"piutangB"};
inline constexpr Kolom PiutangC{"piutangC"};
inline constexpr Kolom Kas{"kas"};
inline constexpr Kolom KasA{"kasA"};
inline constexpr Kolom KasB{"kasB"};
inline constexpr Kolom KasC{"kasC"};
inline constexpr Kolom Biaya{"Biaya"};
inline constexpr Kolom BiayaA{"BiayaA"};
inline constexpr Kolom BiayaB{"BiayaB"};
inline constexpr Kolom BiayaC{"BiayaC"};
inline constexpr Kolom StokOpname{"StokOpname"};
inline constexpr Kolom StokOpnameA{"StokOpnameA"};
inline constexpr Kolom StokOpnameB{"StokOpnameB"};
inline constexpr Kolom StokOpnameC{"StokOpnameC"};
inline constexpr Kolom Laporan{"laporan"};
inline constexpr Kolom Laporan1{"laporan1"};
inline constexpr Kolom Laporan2{"laporan2"};
inline constexpr Kolom Laporan3{"laporan3"};
inline constexpr Kolom Laporan4{"laporan4"};
inline constexpr Kolom Laporan5{"laporan5"};
inline constexpr Kolom Laporan6{"laporan6"};
inline constexpr Kolom Laporan7{"laporan7"};
inline constexpr Kolom Laporan8{"laporan8"};
inline constexpr Kolom Laporan9{"laporan9"};
inline constexpr Kolom Laporan10{"laporan10"};
inline constexpr Kolom Laporan11{"laporan11"};
inline constexpr Kolom Laporan12{"laporan12"};
inline constexpr Kolom Laporan13{"laporan13"};
inline constexpr Kolom Laporan14{"laporan14"};
inline constexpr Kolom Laporan15{"laporan15"};
inline constexpr Kolom Laporan16{"laporan16"};
inline constexpr Kolom Laporan17{"laporan17"};
inline constexpr Kolom Laporan18{"laporan18"};
inline constexpr Kolom Laporan19{"laporan19"};
inline constexpr Kolom Laporan20{"laporan20"};
inline constexpr Kolom Laporan21{"laporan21"};
inline constexpr Kolom Laporan22{"laporan22"};
inline constexpr Kolom Laporan23{"laporan23"};
inline constexpr Kolom Laporan24{"laporan24"};
inline constexpr Kolom Laporan25{"laporan25"};
inline constexpr Kolom Laporan26{"laporan26"};
inline constexpr Kolom Laporan27{"laporan27"};
inline constexpr Kolom Laporan28{"laporan28"};
inline constexpr Kolom Laporan29{"laporan29"};
inline constexpr Kolom Laporan30{"laporan30"};
inline constexpr Kolom Laporan31{"laporan31"};
inline constexpr Kolom Laporan32{"laporan32"};
inline constexpr Kolom Laporan33{"laporan33"};
inline constexpr Kolom Laporan34{"laporan34"};
inline constexpr Kolom Laporan35{"laporan35"};
inline constexpr Kolom Laporan36{"laporan36"};
inline constexpr Kolom Laporan37{"laporan37"};
inline constexpr Kolom Laporan38{"laporan38"};
inline constexpr Kolom Laporan39{"laporan39"};
inline constexpr Kolom LainLain{"LainLain"};
inline constexpr Kolom Katalog{"Katalog"};
inline constexpr Kolom Backoffice{"backoffice"};
inline constexpr Kolom Kalkulator{"kalkulator"};
inline constexpr Kolom Psw{"psw"};
inline constexpr Kolom Pengaturan{"pengaturan"};

// Every right column, in the order the schema creates them (after Nama, Alamat, Telepon and
// Password).
std::span<const Kolom> semua();

// The texts every writer stores in a right column.
QString teksDiberikan(); // "True"
QString teksDitolak();   // "False"
// A stored value grants its right: it is exactly the granted text. The one comparison of every
// reader, the operator window's load included.
bool diberikan(const QVariant &nilai);

// The current operator (strNamaUser) holds the right.
bool Dimiliki(Kolom hak);
// The same for a named operator.
bool DimilikiOleh(const QString &namaOperator, Kolom hak);

// The stock-count list's edit and delete buttons (StokOpnameB, StokOpnameC) answer their right
// the other way round: a granted right hides the button, any other outcome leaves it as it is
// (`tampak`). Both start hidden and nothing shows them, so neither is ever seen.
bool TampakTerbalik(Kolom hak, bool tampak);

// The operator table exists, was read and holds no row.
bool TabelOperatorKosong();

// A refusal: the current operator does not hold the right the service needs (or it could not
// be read). pesan() is the message the window shows.
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(Kolom hak);
    Kolom hak() const { return m_hak; }
    QString pesan() const;

private:
    Kolom m_hak;
};

// Throws Ditolak unless the current operator holds the right.
void wajib(Kolom hak);

} // namespace Hak
