#pragma once
// The one return entry window of both returns (CcReturJual, the sales return; BbReturBeli, the
// purchase return): the operator names a document by its number (typed, or chosen in the
// kind's invoice picker), enters each item coming back with its quantity, sees the value going
// back, splits it into cash and the cut of the party's debt, draws or types the return number,
// saves the return and prints its receipt. An owned entry window of the main window, which stays
// disabled until it closes; the picker is owned by it in turn.
//
// The return is a value of the kind (DataReturJual, DataReturBeli) that the window holds, shows
// and edits: an edit in a box goes to the value through the kind's rules and the value is
// written back into the boxes (their own change handling does not run for that). The lookups,
// the quantity rule, the figures, the split, the checks, the posting, the number drawing and the
// receipt are the kind's core (ReturJual, ReturBeli) and AturanRetur.
//
// A kind gives two things:
// - JenisEntriRetur, its table of values: names and caption, its control table, the boxes that
//   carry its names, its list columns, looks, messages and picker;
// - a small struct of hooks `K` (see KaitReturJual, KaitReturBeli): its value type, its core's
//   functions, and the labels and boxes whose fields have names of their own.
// KerangkaEntriRetur is what does not touch the value; JendelaEntriRetur<K> holds the value.
#include "returns/AturanRetur.h"
#include "returns/StrukRetur.h"

#include "common/Langkah.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "platform/FormBuilder.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "kit/PesanGagal.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QGroupBox;
class QMenu;

struct JenisEntriRetur
{
    QString nama, judul; // the object name ("CcReturJual") and the caption
    int tinggi = 0;      // the client area's height in twips (14570 wide)
    QList<platform::ControlSpec> kontrol = {};
    // The controls named after the kind: the return number box, the cut box and its caption.
    const char *noRetur = nullptr, *potong = nullptr, *labelPotong = nullptr;
    // The entry row's value boxes (all but the code and the quantity) in the tab order, Verdana
    // 10 bold, and the captions above the row, Verdana 8.5.
    QList<const char *> kotakEntri = {}, judulEntri = {};
    QList<const char *> tersembunyi = {}; // controls of the table never shown
    QString formatTanggal = {};           // the date picker's display format; empty: the default
    bool kotakEntriTanpaBingkai = false;
    // The tab order starts at the document's number box and ends at the return number; else it
    // starts at the return number.
    bool mulaiDiFaktur = false;
    // Looks at load beyond those both kinds have: more controls in the registration colour or in
    // light blue, and labels in blue text on white.
    QList<const char *> registrasi = {}, biruMuda = {}, labelBiruPutih = {};
    // The two lists' columns; a column of width 0 is hidden.
    QList<platform::ListColumn> kolomDokumen = {}, kolomRetur = {};
    QString pesanKeluar = {};        // Esc's question
    QString pesanBacaGagal = {};     // a read of the document that failed
    QString judulHapus = {};         // the line delete question's title
    const char *catatan = nullptr;   // the log's name of the window's failures ("sales return")
    QWidget *(*pemilih)() = nullptr; // loads the kind's invoice picker
};

class KerangkaEntriRetur : public QWidget
{
    Q_OBJECT
public:
    void Header();
    void EnableIsian();
    void DisableISIAN();
    void CmdNoFakturBrowse_Click();
    // What the invoice picker hands over: the number box emptied, then given the document's
    // number (two lookups, the first of which clears the document's display).
    void pilihFaktur(const QString &faktur);

    QDateEdit *TxtTanggal = nullptr;
    QLineEdit *TxtNoRetur = nullptr, *TxtFaktur = nullptr; // TxtFakturReturJual / TxtFakturReturBeli
    QPushButton *CmdNoReturAuto = nullptr, *CmdNoFakturBrowse = nullptr;
    QGroupBox *FramePelanggan = nullptr, *FrameTransaksi = nullptr, *FrameBack = nullptr, *Frame2 = nullptr;
    QLabel *TxtFaktur2 = nullptr, *TxtTanggalFaktur = nullptr, *TxtTunaiKredit = nullptr;
    platform::StripedList *LVa = nullptr, *LV1 = nullptr;
    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtJumlah = nullptr, *TxtSatuan = nullptr,
              *TxtHargaBersih = nullptr, *TxtTotal = nullptr;
    QLabel *TxtSubTotal = nullptr, *LblTunai = nullptr, *LblPotong = nullptr; // LblPiutang / LblHutang
    QLineEdit *TxtTunai = nullptr, *TxtPotong = nullptr;                       // TxtPiutang / TxtHutang
    QPushButton *CmdSimpan = nullptr, *CmdCetak = nullptr, *CmdBaru = nullptr;
    QComboBox *TxtStruk = nullptr;
    QMenu *mnuMenu = nullptr;
    QAction *mnuHapus = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    explicit KerangkaEntriRetur(const JenisEntriRetur &jenis);

    template <class T>
    T *kontrol(const char *nama) const
    {
        return m_ui.get<T>(nama);
    }
    // The load: the columns, the looks, the connection, `baru` (the new return), centred on the
    // screen, the timer running.
    void muat(const std::function<void()> &baru);
    // A figure shown in a box: Verdana 12 bold, right-aligned.
    static void kotakAngka(QLabel *label);
    // The window's keys, seen before the focused control: Esc asks (Yes/No, No the default) and
    // closes the window on Yes; F5, F8 and F9 press "Baru", "Simpan" and "Cetak" while each is
    // enabled; F1, F2, F6 and F7 do nothing. The clicks and keys without a signal of their own
    // go to the window's event filter.
    void pasangKunci();
    // The clicks and keys without a signal of their own: Delete in the return list deletes its
    // selected line, a right press on it while `adaBaris` selects the line under the pointer and
    // pops up the menu, a double click in the number box opens the picker while its button is
    // enabled. True when the event was one of these.
    bool saring(QObject *watched, QEvent *event, bool adaBaris, const std::function<void()> &hapus);
    // The return holds lines not saved yet (a close by the title bar or Alt+F4 asks first).
    virtual bool adaBarisBelumDisimpan() const = 0;
    // Closed by the window manager (its close box, Alt+F4) while lines are not saved: the Esc
    // question first, and No keeps the window with all it holds.
    void closeEvent(QCloseEvent *event) override;

    // The log's name of a failure here ("sales return lookup").
    QByteArray di(const char *apa) const;
    const JenisEntriRetur &jenis() const { return m_jenis; }

    // A list's rows written back from the value: replaced only when they differ, the selected
    // line kept where `jagaPilihan` asks and it still exists.
    static void tulisBaris(platform::StripedList *daftar, QList<QStringList> baris, bool jagaPilihan);
    // "Auto": the number `tarik` draws; none when the draw failed (told and logged).
    std::optional<QString> tarikNomor(const std::function<QString()> &tarik);
    // The line delete question: the line's name and 22 blanks under the kind's title, Yes and No
    // with Yes the default. True on Yes.
    bool tanyaHapus(const QString &nama) const;
    // The save command's posting: `posting` posts the return and gives its check. A right
    // refused shows its message, a return the document as it stands refuses (AturanRetur::Ditolak)
    // its message, a failed posting the save's failure message, a refused check its message and
    // focus (the number, the document, the lines, the cut box for its text, else the cash); the
    // window keeps what was entered. True only when the return was committed.
    bool simpan(const std::function<AturanRetur::Cek()> &posting);
    // The save committed: "Transaksi retur berhasil disimpan  " under "RETUR".
    void tersimpan();
    // A print the checks refuse: the message, then the number box, the code box for no lines,
    // else the document's number box.
    void tolakCetak(AturanRetur::Cek cek);
    // Enter in the quantity box refused (AturanRetur::periksaEntri): the message, then the focus
    // on the quantity box, or on the price box when its text was refused.
    void tolakEntri(const AturanRetur::PeriksaJumlah &p);
    // The shop's three header lines of a receipt as stored; none without the settings row, and
    // none when it cannot be read (logged).
    static std::optional<QStringList> kepalaStruk();
    // Prints the receipt on the default printer as the job "Struk <return number>", telling the
    // operator when the printer fails.
    void cetak(const StrukRetur &struk, const QString &noRetur);

private:
    QList<QWidget *> isian() const;
    void tolakSimpan(AturanRetur::Cek cek);
    void warnai();

    JenisEntriRetur m_jenis;
    platform::FormBuilder m_ui;
};

// A label the value fills from a field of its own: dashes (`garis` of them) until the first
// lookup, none for 0.
template <class Data>
struct LabelEntriRetur
{
    const char *nama;
    QString Data::*isi;
    int garis = 0;
};
// A box of the entry row beyond those both kinds have; `diketik` false: only shown.
template <class Entri>
struct KotakEntriRetur
{
    const char *nama;
    QString Entri::*isi;
    bool diketik = true;
};

// The body over a kind's value. `K` gives: `Data` (the open return); `HasilKode` and `kodeLanjut`,
// the code lookup's result that moves the focus on to the quantity; `potong`, the cut box's
// field; `jenis()`, its table; `label()` (the party's and the document's labels), `angka()` (the
// figures beside the value) and `entri()` (the entry boxes beyond those both kinds have);
// `dokumen(r)`, `selDokumen(b, n)` and `selRetur(b)`, the lists' rows and cells; and its core's
// `baru`, `aturFaktur`, `aturKode`, `aturJumlah`, `periksaJumlah`, `tambahBaris`, `hapusBaris`,
// `hitung`, `aturTunai`, `aturPotong`, `simpan`, `periksaCetak`, `struk`, `tarikNomor` and
// `simpanUkuran`.
template <class K>
class JendelaEntriRetur : public KerangkaEntriRetur
{
public:
    using Data = typename K::Data;
    using Entri = decltype(Data::entri);

    void FormLoad()
    {
        muat([this] { AturTransaksiBaru(); });
    }
    // The return the window holds, as it stands.
    const Data &retur() const { return m_r; }

    void AturTransaksiBaru();
    void AturFaktur();
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void TxtStruk_Click();
    void mnuHapus_Click();
    void TampilkanDataBarangENTER();
    void CekBarangCukup();

protected:
    JendelaEntriRetur();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool adaBarisBelumDisimpan() const override { return !m_r.baris.isEmpty() && !m_r.tersimpan; }

private:
    struct Label
    {
        QLabel *w;
        QString Data::*isi;
        int garis;
    };
    struct Kotak
    {
        QLineEdit *w;
        QString Entri::*isi;
        bool diketik;
    };
    void sambungkan();
    void tulisKontrol();
    void aturFaktur(const QString &teks);
    void kodeGagal(const QString &teks, const std::exception &e);
    template <class Fn>
    void saatDiubah(Fn &&ubah);

    QList<Label> m_label, m_angka;
    QList<Kotak> m_entri;
    Data m_r;
    bool m_menulis = false;
    bool m_dicari = false;          // a lookup of the document ran: the labels show what it found
    PesanGagal::Sekali m_kodeGagal; // the code box's lookup
};

// ---------------------------------------------------------------------------------------------
// The value and the controls

template <class K>
JendelaEntriRetur<K>::JendelaEntriRetur() : KerangkaEntriRetur(K::jenis())
{
    for (const LabelEntriRetur<Data> &l : K::label())
        m_label.append({kontrol<QLabel>(l.nama), l.isi, l.garis});
    for (const LabelEntriRetur<Data> &l : K::angka()) {
        m_angka.append({kontrol<QLabel>(l.nama), l.isi, 0});
        kotakAngka(m_angka.last().w);
    }
    for (const KotakEntriRetur<Entri> &k : K::entri())
        m_entri.append({kontrol<QLineEdit>(k.nama), k.isi, k.diketik});
    sambungkan();
}

template <class K>
template <class Fn>
void JendelaEntriRetur<K>::saatDiubah(Fn &&ubah)
{
    if (m_menulis)
        return;
    ubah();
    tulisKontrol();
}

template <class K>
void JendelaEntriRetur<K>::sambungkan()
{
    connect(Timer1, &QTimer::timeout, this, [this] {
        K::hitung(m_r);
        tulisKontrol();
    });
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this](const QDate &d) { saatDiubah([&] { m_r.tanggal = d; }); });
    connect(TxtNoRetur, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.noRetur = t; }); });
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { aturFaktur(t); }); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            try {
                const auto h = K::aturKode(m_r, t);
                m_kodeGagal.berhasil();
                if (h == K::kodeLanjut)
                    TxtJumlah->setFocus();
            } catch (const db::DbError &e) {
                kodeGagal(t, e);
            }
        });
    });
    connect(TxtKode, &QLineEdit::returnPressed, this, &JendelaEntriRetur::TampilkanDataBarangENTER);
    connect(TxtJumlah, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { K::aturJumlah(m_r, t); }); });
    // A quantity of 0 or less asks nothing (the rule says so); one the codec refuses is told.
    connect(TxtJumlah, &QLineEdit::returnPressed, this, &JendelaEntriRetur::CekBarangCukup);
    // The entry row's other boxes are ordinary boxes: what they hold when a line is added is
    // what the line takes.
    connect(TxtNama, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.nama = t; }); });
    connect(TxtSatuan, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.satuan = t; }); });
    for (const auto &k : std::as_const(m_entri))
        if (k.diketik)
            connect(k.w, &QLineEdit::textChanged, this,
                    [this, isi = k.isi](const QString &t) { saatDiubah([&] { m_r.entri.*isi = t; }); });
    connect(TxtHargaBersih, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.hargaBersih = t; }); });
    connect(TxtTotal, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.total = t; }); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { K::aturTunai(m_r, t); }); });
    connect(TxtPotong, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { K::aturPotong(m_r, t); }); });
    connect(TxtStruk, &QComboBox::editTextChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.ukuranStruk = t; }); });
    PolaPemilih::saatDipilih(TxtStruk, [this] { TxtStruk_Click(); });

    // A line of the document's list clicked or double-clicked puts its code into the code box,
    // which looks it up.
    const auto pilih = [this](const QModelIndex &i) {
        if (i.isValid() && i.row() < LVa->itemCount())
            TxtKode->setText(LVa->text(i.row(), 1));
    };
    connect(LVa, &QAbstractItemView::clicked, TxtKode, pilih);
    connect(LVa, &QAbstractItemView::doubleClicked, TxtKode, pilih);

    connect(CmdNoReturAuto, &QPushButton::clicked, this, &JendelaEntriRetur::AturFaktur);
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, &JendelaEntriRetur::CmdNoFakturBrowse_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &JendelaEntriRetur::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaEntriRetur::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &JendelaEntriRetur::CmdBaru_Click);
    connect(mnuHapus, &QAction::triggered, this, &JendelaEntriRetur::mnuHapus_Click);
    pasangKunci();
}

template <class K>
void JendelaEntriRetur<K>::tulisKontrol()
{
    using PolaJendela::aturTeks;
    const bool lama = m_menulis;
    m_menulis = true;
    if (TxtTanggal->date() != m_r.tanggal && m_r.tanggal.isValid())
        TxtTanggal->setDate(m_r.tanggal);
    aturTeks(TxtNoRetur, m_r.noRetur);
    aturTeks(TxtFaktur, m_r.faktur);
    // A kind whose labels show dashes shows them until the first lookup.
    for (const auto &l : std::as_const(m_label))
        aturTeks(l.w, m_dicari || l.garis == 0 ? m_r.*l.isi : QString(l.garis, u'-'));
    QList<QStringList> dokumen;
    for (const auto &b : std::as_const(K::dokumen(m_r)))
        dokumen << K::selDokumen(b, int(dokumen.size()) + 1);
    tulisBaris(LVa, std::move(dokumen), false);
    const Entri &e = m_r.entri;
    aturTeks(TxtKode, e.kode);
    aturTeks(TxtNama, e.nama);
    aturTeks(TxtJumlah, e.jumlah);
    aturTeks(TxtSatuan, e.satuan);
    for (const auto &k : std::as_const(m_entri))
        aturTeks(k.w, e.*k.isi);
    aturTeks(TxtHargaBersih, e.hargaBersih);
    aturTeks(TxtTotal, e.total);
    QList<QStringList> retur;
    for (const auto &b : std::as_const(m_r.baris))
        retur << K::selRetur(b);
    tulisBaris(LV1, std::move(retur), true);
    aturTeks(TxtSubTotal, m_r.subTotal);
    for (const auto &l : std::as_const(m_angka))
        aturTeks(l.w, m_r.*l.isi);
    aturTeks(TxtTunai, m_r.tunai);
    aturTeks(TxtPotong, m_r.*K::potong);
    // A cash document hides the cut box; any other terms, none included, show it.
    const bool kredit = !posting::termTunai(m_r.tunaiKredit, posting::SpasiTepi::Diabaikan);
    TxtPotong->setVisible(kredit);
    LblPotong->setVisible(kredit);
    if (TxtStruk->currentText() != m_r.ukuranStruk)
        TxtStruk->setEditText(m_r.ukuranStruk);
    m_menulis = lama;
}

template <class K>
void JendelaEntriRetur<K>::aturFaktur(const QString &teks)
{
    m_dicari = true;
    try {
        if (K::aturFaktur(m_r, teks))
            TxtKode->setFocus();
    } catch (const db::DbError &e) {
        // The document's display stays as it was; the box keeps what was typed.
        m_r.faktur = teks;
        PesanGagal::tampilkan(this, di("lookup").constData(), jenis().pesanBacaGagal, e);
    }
}

// ---------------------------------------------------------------------------------------------
// New return and its number

template <class K>
void JendelaEntriRetur<K>::AturTransaksiBaru()
{
    m_r = K::baru(Tanggal::sekarang().date());
    EnableIsian();
    CmdSimpan->setEnabled(true);
    tulisKontrol();
}

template <class K>
void JendelaEntriRetur<K>::CmdBaru_Click()
{
    AturTransaksiBaru();
    TxtNoRetur->setFocus();
}

template <class K>
void JendelaEntriRetur<K>::AturFaktur()
{
    ModKoneksi::BukaKoneksiJendela();
    if (const auto no = tarikNomor([] { return K::tarikNomor(); })) {
        m_r.noRetur = *no;
        tulisKontrol();
    }
}

// ---------------------------------------------------------------------------------------------
// The entry row and the lines

template <class K>
void JendelaEntriRetur<K>::TampilkanDataBarangENTER()
{
    try {
        const auto h = K::aturKode(m_r, TxtKode->text());
        m_kodeGagal.berhasil();
        if (h != K::HasilKode::TidakAda) {
            tulisKontrol();
            TxtJumlah->setFocus();
            return;
        }
    } catch (const db::DbError &e) {
        kodeGagal(TxtKode->text(), e);
    }
    tulisKontrol();
}

template <class K>
void JendelaEntriRetur<K>::kodeGagal(const QString &teks, const std::exception &e)
{
    // The box keeps what was typed; nothing of an earlier code stays in the row to be added
    // under this one. Told once while the reads keep failing (the lookup runs at each keystroke).
    m_r.entri = Entri();
    m_r.entri.kode = teks;
    m_kodeGagal.tampilkan(this, di("item").constData(), jenis().pesanBacaGagal, e);
}

template <class K>
void JendelaEntriRetur<K>::CekBarangCukup()
{
    using Alasan = AturanRetur::PeriksaJumlah::Alasan;
    AturanRetur::PeriksaJumlah p;
    try {
        p = K::periksaJumlah(m_r);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, di("quantity").constData(), jenis().pesanBacaGagal, e);
        return;
    }
    if (p.alasan == Alasan::TidakDiminta)
        return;
    if (!p.diterima) {
        tolakEntri(p);
        // A quantity above what is held empties the box; a text the codec refused stays.
        if (p.alasan == Alasan::Melebihi) {
            K::aturJumlah(m_r, QString());
            tulisKontrol();
        }
        return;
    }
    K::tambahBaris(m_r);
    tulisKontrol();
    TxtKode->setFocus();
}

template <class K>
void JendelaEntriRetur<K>::mnuHapus_Click()
{
    // A saved return keeps its lines: it is what the receipt prints.
    if (m_r.tersimpan)
        return;
    const int baris = LV1->currentItem();
    if (baris < 0 || baris >= m_r.baris.size())
        return;
    if (tanyaHapus(m_r.baris.at(baris).nama)) {
        K::hapusBaris(m_r, baris);
        tulisKontrol();
    }
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Saving and printing

template <class K>
void JendelaEntriRetur<K>::CmdSimpan_Click()
{
    if (!CmdSimpan->isEnabled() || m_r.tersimpan)
        return;
    K::hitung(m_r);
    if (!simpan([this] { return K::simpan(m_r, ModVariableGlobal::strNamaUser); }))
        return;
    m_r.tersimpan = true;
    DisableISIAN();
    CmdSimpan->setEnabled(false);
    tersimpan();
    CmdCetak->setFocus();
}

template <class K>
void JendelaEntriRetur<K>::TxtStruk_Click()
{
    m_r.ukuranStruk = TxtStruk->currentText();
    // A size that cannot be stored still applies to this window's next print.
    K::simpanUkuran(m_r.ukuranStruk);
    CmdCetak->setFocus();
}

template <class K>
void JendelaEntriRetur<K>::CmdCetak_Click()
{
    const AturanRetur::Cek cek = K::periksaCetak(m_r);
    if (cek != AturanRetur::Cek::Lengkap) {
        tolakCetak(cek);
        return;
    }
    cetak(K::struk(m_r, kepalaStruk()), m_r.noRetur);
}

template <class K>
bool JendelaEntriRetur<K>::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's one command deletes a line: a saved return has none to delete.
    if (saring(watched, event, !m_r.baris.isEmpty() && !m_r.tersimpan, [this] { mnuHapus_Click(); }))
        return true;
    return KerangkaEntriRetur::eventFilter(watched, event);
}
