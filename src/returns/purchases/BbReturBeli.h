#pragma once
// The purchase return window: the return entry window (JendelaEntriRetur) over a purchase, its
// lines (with their contents per unit) and its supplier, the value split into cash received back
// and the payable cut. Opened from the purchase menu; its picker is BbReturBeliBarang.
#include "ReturBeli.h"
#include "platform/Forms.h"
#include "returns/JendelaEntriRetur.h"

// The purchase kind: the value, the rules of ReturBeli, the fields of its own names.
struct KaitReturBeli
{
    using Data = DataReturBeli;
    using HasilKode = ReturBeli::HasilKode;
    // The focus waits while another line's code continues the typed one (12 before 123).
    static constexpr HasilKode kodeLanjut = HasilKode::AdaLanjut;
    static constexpr QString DataReturBeli::*potong = &DataReturBeli::hutang;

    static const JenisEntriRetur &jenis();
    static QList<LabelEntriRetur<Data>> label();
    static QList<LabelEntriRetur<Data>> angka() { return {}; }
    static QList<KotakEntriRetur<EntriReturBeli>> entri();
    static const QList<BarisPembelianRetur> &dokumen(const Data &r) { return r.pembelian; }
    static QStringList selDokumen(const BarisPembelianRetur &b, int nomor) { return ReturBeli::selPembelian(b, nomor); }
    static QStringList selRetur(const BarisReturBeli &b) { return b.sel(); }

    // The size the return keeps of its own, read at every new return.
    static Data baru(const QDate &hari) { return ReturBeli::baru(hari, ReturBeli::bacaUkuran()); }
    static bool aturFaktur(Data &r, const QString &t) { return ReturBeli::aturFaktur(r, t); }
    static HasilKode aturKode(Data &r, const QString &t) { return ReturBeli::aturKode(r, t); }
    static void aturJumlah(Data &r, const QString &t) { ReturBeli::aturJumlah(r, t); }
    static AturanRetur::PeriksaJumlah periksaJumlah(const Data &r) { return ReturBeli::periksaJumlah(r); }
    static void tambahBaris(Data &r) { ReturBeli::tambahBaris(r); }
    static void hapusBaris(Data &r, int i) { ReturBeli::hapusBaris(r, i); }
    static void hitung(Data &r) { ReturBeli::hitung(r); }
    static void aturTunai(Data &r, const QString &t) { ReturBeli::aturTunai(r, t); }
    static void aturPotong(Data &r, const QString &t) { ReturBeli::aturHutang(r, t); }
    static AturanRetur::Cek simpan(const Data &r, const QString &op) { return ReturBeli::simpan(r, op).cek; }
    static AturanRetur::Cek periksaCetak(const Data &r) { return ReturBeli::periksaCetak(r); }
    static StrukRetur struk(const Data &r, const std::optional<QStringList> &k) { return ReturBeli::struk(r, k); }
    static QString tarikNomor() { return ReturBeli::tarikNomor(); }
    static void simpanUkuran(const QString &ukuran) { ReturBeli::simpanUkuran(ukuran); }
};

extern template class JendelaEntriRetur<KaitReturBeli>;

class BbReturBeli : public JendelaEntriRetur<KaitReturBeli>, public platform::SingleForm<BbReturBeli>
{
    Q_OBJECT
public:
    BbReturBeli();

    // The controls named after the kind.
    QLineEdit *TxtFakturReturBeli = nullptr, *TxtHutang = nullptr, *TxtIsi = nullptr, *TxtTotalIsi = nullptr;
    QLabel *TxtSuplierKode = nullptr, *TxtSuplierNama = nullptr, *TxtSuplierAlamat = nullptr,
           *TxtSuplierTelpon = nullptr, *LblHutang = nullptr;
};
