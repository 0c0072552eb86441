#pragma once
// The report window: the one base of every report window (the sales, cash, purchase, debt and
// stock reports, the item rating, the chart and the dormant report windows). A report window is
// a child window of the main window with a title, a period of two date pickers with their
// printable copies, a row of filter boxes whose entry "SEMUA" means no filter, a list of one row
// per record, totals of its own, a print button and "Keluar". The base carries the frame; a
// window gives its parameters (Bingkai) and its hooks: the list's columns (Header), the fill
// (IsiLV1), the printout (CetakLAPORAN), and its own controls built after the base's.
//
//   class EeLaporanBeli : public JendelaLaporan, public platform::SingleForm<EeLaporanBeli>
//   {
//   public:
//       EeLaporanBeli() : JendelaLaporan(bingkai()) { ui().build({...the totals...}); }
//       static Bingkai bingkai()
//       {
//           Bingkai b;
//           b.judul = QStringLiteral("LAPORAN PEMBELIAN");
//           b.mundur = 0;                                  // both pickers today
//           b.saringan = {
//               {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = "TUNAI/KREDIT",
//                .kiri = 4800, .atas = 1440, .daftar = {"SEMUA", "TUNAI", "KREDIT"},
//                .pilihKeKeluar = true},
//               {.nama = "TxtOperator", .label = "LblOperator", .judul = "OPERATOR", .kiri = 6480,
//                .atas = 1440, .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
//           };
//           b.aktivasi = {LangkahAktif::Isi};
//           return b;
//       }
//       void Header() override { aturKolom({{"No", 600}, {"Faktur", 1800}, ...}); }
//       void IsiLV1() override { ...LaporanBeli::isi(...) ...; tampilkan(baris); }
//       void CetakLAPORAN() override { cetakDokumen(namaDokumen, [&](const auto &toko) { ... }); }
//   };
//
// What the frame does, with the parameters that vary between the windows:
// - Load (once per opening): Header(); the themed look (warnaAwal, then the skin's picture and
//   colour); the shared connection opened again; the pickers at today minus `mundur` days and
//   today; the filter lists filled from their tables ("SEMUA" first, the text `teksAwal`); the
//   party cards of the filters; the date copy timer started (and the fill timer when
//   `tundaDariMuat`). The window's own setting of the boxes at load is no change the operator
//   made: it fills nothing.
// - Activation (each time it becomes the active child window, its first showing included): the
//   steps of `aktivasi` in their order: rebuild the filter lists (which looks up the party cards
//   again), fill (isiLaporan), or switch the fill timer on.
// - A change of a filter box's text (typing: every keystroke), a pick from its list, a double
//   click on it, a change or a click of a date picker: its reaction (fill at once, switch the
//   fill timer on, or nothing); a pick may move the focus to "Keluar"; a filter with
//   `segarkanKartu` looks up every party card after its reaction.
// - The fill timer `TimerIsiLV1` is one-shot: it stops itself and fills, so a burst of changes
//   gives one fill.
// - The date copy timer `Timer1` writes each picker's day into TxtTgl1 and TxtTgl2 as
//   "dd mmmm yyyy"; the printouts read them.
// - Resize: the list at 120, `atasDaftar`, W - 500 (unless `lebarTetap`) x H - `kurangTinggi`
//   (a size the list cannot take leaves it as it was); "Keluar" at W - 1600, H - 1000; "Cetak"
//   and the controls given to tetapDiBawah() at top H - 1000, their left kept.
// - "Keluar": the home page is focused, then the window closes and forgets everything.
// - A fill that cannot read the database shows the empty list and says so (bacaGagal); a filter
//   list that cannot be read holds "SEMUA" alone; a party card that cannot be read keeps what
//   it showed.
//
// The report menu opens a report through the entry points at the end of this header:
// bukaPreset<T>() (close, show, preset the main filter, fill, focus), bukaBaru<T>() (close,
// then focus: a fresh window) and fokus<T>().
#include "core/CariPihak.h"
#include "core/Saringan.h"
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"
#include "kit/Utama.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace db {
class DbError;
}

class JendelaLaporan : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    // What a change of a box or a picker does.
    enum class Reaksi {
        Isi,   // fills the list at once
        Tunda, // switches the fill timer on
        Tidak, // nothing
    };
    // A step of the activation.
    enum class LangkahAktif {
        Saringan, // rebuilds every filter list filled from a table, its text back to teksAwal
        Isi,      // fills the list (isiLaporan)
        Tunda,    // switches the fill timer on
    };

    // A party card: labels that show the partner whose code is the filter's text (the first row
    // whose Kode equals the text without its surrounding blanks). In two shapes:
    // - without `kode`: hidden labels the base builds at the box's place, the name, address and
    //   telephone as stored (CariPihak::cari), empty labels when none has the code; looked up at
    //   load, at the activation's filter step and after a change of a box with segarkanKartu;
    // - with `kode`: the window's own labels (it builds and places them) for the code, name,
    //   address and telephone without their surrounding blanks, and for a code none has the
    //   code as typed and three empty labels (CariPihak::kartu); looked up when the window asks
    //   (tampilkanKartu: its fill does, before it queries), so they show their design text until
    //   the first fill.
    struct Kartu
    {
        CariPihak::Tabel tabel = CariPihak::Tabel::Pelanggan;
        const char *nama = nullptr, *alamat = nullptr, *telpon = nullptr;
        const char *kode = nullptr;
    };

    // A filter box: an editable drop-down list with a blue caption label 240 twips above it, or
    // at a place of its own.
    struct KotakSaringan
    {
        const char *nama = nullptr;  // the box ("TxtOperator")
        const char *label = nullptr; // its caption label ("LblOperator")
        QString judul{};             // the caption ("OPERATOR")
        int kiri = 0, atas = 0, lebar = 1575, tinggi = 360;
        int kiriLabel = -1, atasLabel = -1; // the caption's place; -1: above the box
        double ukuranHuruf = 10;            // the box's MS Sans Serif size
        // A fixed list; or, with `tabel` and `kolom`, the filler's table and column ("SEMUA"
        // first, then the column of every row in the table's order).
        QStringList daftar{};
        const char *tabel = nullptr;
        const char *kolom = nullptr;
        // Or the entries after "SEMUA" from a reader of their own (decoded item codes, the
        // distinct categories); it throws db::DbError when it cannot read.
        std::function<QStringList()> sumber{};
        QColor warna = Qt::white; // the box's back colour
        QString teksAwal = Saringan::Semua; // the text at design and after the filler
        bool isiSaatMuat = true;               // the filler runs at load
        Reaksi saatKetik = Reaksi::Isi;
        Reaksi saatPilih = Reaksi::Isi;
        bool pilihKeKeluar = false; // after a pick the focus moves to "Keluar"
        bool klikGanda = false;     // a double click reacts as a change
        std::optional<Kartu> kartu{};
        bool segarkanKartu = false; // a change looks up every party card again
    };

    struct Bingkai
    {
        QString judul{};        // TxtHeader at design
        int mundur = 0;         // the first picker at today minus these days; -1: no period
        int salinMs = 100;      // the date copy timer's interval
        bool salinanTampak = false; // TxtTgl1/2 shown over the pickers (their buttons left free)
        QColor warnaAwal{};     // the colour before the skin's (invalid: the palette's)
        QList<KotakSaringan> saringan{};
        QList<LangkahAktif> aktivasi{LangkahAktif::Isi};
        Reaksi saatTanggal = Reaksi::Isi;
        int tundaMs = 0;            // the fill timer's interval (0: the window has none)
        bool tundaDariMuat = false; // the fill timer runs from the load
        bool adaDaftar = true;      // the window lists records (the chart does not)
        int atasDaftar = 1920;
        int kurangTinggi = 3100;
        bool lebarTetap = false;
        bool adaCetak = true;
        QString teksCetak = QStringLiteral("Cetak");
        int kiriCetak = 4800, atasCetak = 1920, lebarCetak = 1215;
        // A question "Cetak" asks first (Yes/No, titled "Konfirmasi"); empty: it prints at once.
        QString tanyaCetak{};
        int kiriJudul = 120, atasJudul = 0; // TxtHeader's place
        int atasPeriode = 480;              // Frame1's top
        // The fill shows its progress in the window's caption (mulaiIsi, kemajuan, selesaiIsi).
        bool kemajuan = false;
    };

    explicit JendelaLaporan(const Bingkai &bingkai);
    ~JendelaLaporan() override;

    // The load sequence.
    void FormLoad();

    // The hooks of the window.
    virtual void Header() {}
    virtual void IsiLV1() {}
    virtual void CetakLAPORAN() {}
    // The report menu's fill operation: IsiLV1, or the chart's drawing.
    virtual void isiLaporan() { IsiLV1(); }

    // A filter box by its name (the report menu's preset reaches the main filter this way).
    QComboBox *saringan(const char *nama) const;
    // Rebuilds one filter list from its table, or every one; then the party cards.
    void isiSaringan(const char *nama);
    void isiSemuaSaringan();
    // Looks up the party card of one filter, or of every filter that has a hidden one.
    void tampilkanKartu(const char *nama);
    void tampilkanSemuaKartu();

    platform::FormBuilder &ui() { return m_ui; }
    const Bingkai &bingkai() const { return m_bingkai; }

    // Prints, after the window's question when it has one and the answer is Yes.
    void CmdCetak_Click();
    void CmdKeluar_Click();

    QLabel *TxtHeader = nullptr;
    QGroupBox *Frame1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtTgl1 = nullptr, *TxtTgl2 = nullptr;
    platform::StripedList *LV1 = nullptr;
    QPushButton *CmdCetak = nullptr, *CmdKeluar = nullptr;
    QTimer *Timer1 = nullptr, *TimerIsiLV1 = nullptr;

    // Activation: the steps of `aktivasi`.
    void saatAktif() override;
    void isi() override { isiLaporan(); }

protected:
    // The list's columns (Header's work): titles and widths in twips, all left-aligned.
    struct JudulKolom
    {
        QString judul;
        int lebar;
    };
    void aturKolom(const QList<JudulKolom> &kolom);
    // Replaces the list's rows.
    void tampilkan(const QList<QStringList> &baris);
    // The same with the rows as the fill read them, which the list keeps as they are (a cell's
    // text is made when it is painted or printed).
    void tampilkanBaris(platform::ListRows baris);
    // The rows the list shows (its items), as texts made now: what a printout or an export takes.
    QList<QStringList> barisDaftar() const;
    // A control whose top follows the window's height (top H - 1000, its left kept).
    void tetapDiBawah(QWidget *w);
    // The progress of a long fill (windows with `kemajuan`): mulaiIsi lets the pending events
    // run once and shows "Loading"; false when the window was closed meanwhile (the fill then
    // stops at once). kemajuan shows "Pembacaan i dari total n  name", repainted at most every
    // 50 ms and at the last row; selesaiIsi empties the caption.
    bool mulaiIsi();
    void kemajuan(int i, int n, const std::function<QString()> &nama);
    // kemajuan as the fills of the report rules take it.
    std::function<void(int, int, const std::function<QString()> &)> pelaporKemajuan()
    {
        return [this](int i, int n, const std::function<QString()> &nama) { kemajuan(i, n, nama); };
    }
    void selesaiIsi();
    // Switches the fill timer on (a window with one): from then until the fill ends the window
    // shows the wait cursor, and the fill itself shows it wherever the pointer is.
    void tundaIsi();
    void closeEvent(QCloseEvent *event) override;
    // A fill that could not read the database: logged, and the operator is told.
    void bacaGagal(const char *dimana, const db::DbError &e);
    // Prints on the default printer what `susun` lays out from the shop's header lines, read
    // now; tells the operator when the header cannot be read (nothing is printed then) or the
    // printer fails. `nama` is the print job's name.
    void cetakDokumen(const QString &nama,
                      const std::function<CetakLaporan::Cetakan(const CetakLaporan::KepalaToko &)> &susun);

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reaksi(Reaksi r);
    void berubah(const KotakSaringan &s, QComboBox *kotak);
    void dipilih(const KotakSaringan &s, QComboBox *kotak);
    void salinTanggal();
    const KotakSaringan *definisi(const QComboBox *kotak) const;

    Bingkai m_bingkai;
    platform::FormBuilder m_ui;
    QElapsedTimer m_jamKemajuan;
    QList<QWidget *> m_bawah;
    QList<QComboBox *> m_kotak; // in the order of m_bingkai.saringan
    bool m_diam = false;        // the window itself is setting the boxes
    bool m_baruBerubah = false; // a box's text changed in the pick being delivered
    bool m_ditutup = false;     // the window's close was accepted
    bool m_tungguIsi = false;   // the fill set the program's wait cursor
    void selesaiTunggu();
    qint64 m_kemajuanTerakhir = -1;

public:
    // --- The entry points the report menu calls.

    // A preset: the open copy closed, a new one shown (its load and activation run), the main
    // filter's text set (which the window reacts to as to any change) and its enabled state set,
    // the fill operation run, the window focused.
    template <class T>
    static T *bukaPreset(const char *kontrol, const QString &teks, bool aktif)
    {
        T::Unload();
        T *w = Utama::Fokus<T>();
        if (!w)
            return nullptr;
        w->aturTeksSaringan(kontrol, teks);
        w->aturAktifSaringan(kontrol, aktif);
        w->isiLaporan();
        return Utama::Fokus<T>();
    }
    // A fresh copy with the window's own defaults.
    template <class T>
    static T *bukaBaru()
    {
        T::Unload();
        return Utama::Fokus<T>();
    }
    // The open copy to the front as it was left, or a new one.
    template <class T>
    static T *fokus()
    {
        return Utama::Fokus<T>();
    }

    // A filter box's text set from outside, as a change; and its enabled state.
    void aturTeksSaringan(const char *nama, const QString &teks);
    void aturAktifSaringan(const char *nama, bool aktif);
};
