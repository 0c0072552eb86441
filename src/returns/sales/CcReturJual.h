#pragma once
// The sales return window: the return entry window (JendelaEntriRetur) over a sale, its lines and
// its customer, the value split into cash paid back and the receivable cut, with the profit
// going back beside the value. Opened from the sales menu; its picker is CcReturJualBarang.
#include "ReturJual.h"
#include "platform/Forms.h"
#include "returns/JendelaEntriRetur.h"

// The sales kind: the value, the rules of ReturJual, the fields of its own names.
struct KaitReturJual
{
    using Data = DataReturJual;
    using HasilKode = ReturJual::HasilKode;
    // The typing stops at the first code found among the sale's lines (A1 before A12).
    static constexpr HasilKode kodeLanjut = HasilKode::Ada;
    static constexpr QString DataReturJual::*potong = &DataReturJual::piutang;

    static const JenisEntriRetur &jenis();
    static QList<LabelEntriRetur<Data>> label();
    static QList<LabelEntriRetur<Data>> angka();
    static QList<KotakEntriRetur<EntriRetur>> entri();
    static const QList<BarisPenjualanRetur> &dokumen(const Data &r) { return r.penjualan; }
    static QStringList selDokumen(const BarisPenjualanRetur &b, int nomor);
    static QStringList selRetur(const BarisRetur &b);

    static Data baru(const QDate &hari) { return ReturJual::baru(hari); }
    static bool aturFaktur(Data &r, const QString &t) { return ReturJual::aturFaktur(r, t); }
    static HasilKode aturKode(Data &r, const QString &t) { return ReturJual::aturKode(r, t); }
    static void aturJumlah(Data &r, const QString &t) { ReturJual::aturJumlah(r, t); }
    static AturanRetur::PeriksaJumlah periksaJumlah(const Data &r) { return ReturJual::periksaJumlah(r); }
    static void tambahBaris(Data &r) { ReturJual::tambahBaris(r); }
    static void hapusBaris(Data &r, int i) { ReturJual::hapusBaris(r, i); }
    static void hitung(Data &r) { ReturJual::hitung(r); }
    static void aturTunai(Data &r, const QString &t) { ReturJual::aturTunai(r, t); }
    static void aturPotong(Data &r, const QString &t) { ReturJual::aturPiutang(r, t); }
    static AturanRetur::Cek simpan(const Data &r, const QString &op) { return ReturJual::simpan(r, op).cek; }
    static AturanRetur::Cek periksaCetak(const Data &r) { return ReturJual::periksaCetak(r); }
    static StrukRetur struk(const Data &r, const std::optional<QStringList> &k) { return ReturJual::struk(r, k); }
    static QString tarikNomor() { return ReturJual::tarikNomor(); }
    // The size is the till's: chosen here, it is the till's receipt size too.
    static void simpanUkuran(const QString &ukuran);
};

extern template class JendelaEntriRetur<KaitReturJual>;

class CcReturJual : public JendelaEntriRetur<KaitReturJual>, public platform::SingleForm<CcReturJual>
{
    Q_OBJECT
public:
    CcReturJual();

    // The controls named after the kind.
    QLineEdit *TxtFakturReturJual = nullptr, *TxtPiutang = nullptr, *TxtLabaPerunit = nullptr;
    QLabel *TxtPelangganKode = nullptr, *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr,
           *TxtPelangganTelpon = nullptr, *TxtReturLaba = nullptr, *LblPiutang = nullptr;
};
