#pragma once
// The two windows both returns have alike, on the list window base: the invoice picker of a
// return window and the list of saved returns. Each return's window names its kind (the tables
// and columns of DaftarRetur), its party's column heads and where a picked number goes.
//
// - JendelaPemilihRetur: owned by its return window, which it keeps disabled while open; lists
//   every stored document, narrows the list to those whose number, party code, party name and
//   terms joined contain the typed text, and hands the chosen number over. Every way of closing
//   it enables the return window again. A read that fails is told (the shared failure message),
//   the list left empty beside it.
// - JendelaTabelRetur: a child window of the main window listing the returns of a range of
//   return dates with the totals of their value, cash and cut, and a search over every return.
//   It only reads: a double click opens nothing. Each activation refills it by the dates and
//   puts "Cari..." back. A read that fails is told, the list left empty and the totals blank
//   (no 0 that would read as a result).
#include "returns/AturanRetur.h"
#include "returns/DaftarRetur.h"
#include "returns/StrukRetur.h"
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"
#include "shell/PesanGagal.h"

#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QEvent;
class QMenu;

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The party's two column heads ("PelangganKode", "PelangganNama").
struct KolomPihak
{
    QString kode, nama;
};

class JendelaPemilihRetur : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    // `serahkan` receives the chosen number (empty when the list had no row) after the picker
    // has closed.
    JendelaPemilihRetur(const QString &nama, const DaftarRetur::Jenis &jenis, const KolomPihak &kolom,
                        std::function<void(const QString &)> serahkan);
    void muat();

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void Pilih();
    void CmdKeluar_Click();

    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

private:
    void tampilkan(const char *di, const std::function<QList<QStringList>()> &baca);
    platform::FormBuilder m_ui;
    DaftarRetur::Jenis m_jenis;
    KolomPihak m_kolom;
    std::function<void(const QString &)> m_serahkan;
};

class JendelaTabelRetur : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    // `judul` is the title label's text ("TABEL RETUR JUAL"); `potong` the cut column's head
    // and total caption ("TotalMengurangiPiutang"), which also names the cut total's label
    // ("Txt" + potong).
    JendelaTabelRetur(const QString &nama, const QString &judul, const DaftarRetur::Jenis &jenis,
                      const KolomPihak &kolom, const QString &potong);
    void muat();

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }

    platform::StripedList *LV1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QLabel *TxtTotalNilaiRetur = nullptr, *TxtTotalDibayar = nullptr, *TxtTotalPotong = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tampilkan(const char *di, const std::function<QList<QStringList>()> &baca);
    void aturTampil();

    platform::FormBuilder m_ui;
    // The list refills at each activation, and a message box takes the activation away: a read
    // that keeps failing is told once until one succeeds.
    PesanGagal::Sekali m_bacaGagal;
    DaftarRetur::Jenis m_jenis;
    KolomPihak m_kolom;
    QString m_potong;
};

// What the two return windows do alike beyond their values.
namespace PolaEntriRetur {

// The window's keys, seen before the focused control: Esc asks `pesanKeluar` (Yes/No, No the
// default) and closes the window on Yes; F5, F8 and F9 press "Baru", "Simpan" and "Cetak" while
// each is enabled; F1, F2, F6 and F7 do nothing.
void pasangKunci(QWidget *jendela, const QString &pesanKeluar, QPushButton *baru, QPushButton *simpan,
                 QPushButton *cetak);

// The shop's three header lines of a receipt as stored; none without the settings row, and none
// when it cannot be read (logged).
std::optional<QStringList> kepalaStruk();
// Prints the receipt on the default printer as the job "Struk <return number>", telling the
// operator when the printer fails.
void cetak(const StrukRetur &struk, const QString &noRetur);

// The clicks and keys without a signal of their own: Delete in the return list deletes its
// selected line, a right press on it while it holds lines selects the line under the pointer and
// pops up the menu, a double click in the invoice number box opens the picker while the picker's
// button is enabled. True when the event was one of these.
struct Klik
{
    QWidget *kotakFaktur;
    platform::StripedList *daftar;
    QMenu *menu;
    QPushButton *cari;
    std::function<bool()> adaBaris;
    std::function<void()> hapus;
};
bool saring(const Klik &klik, QObject *watched, QEvent *event);

// The two lists in the back frame (the document's lines over the entry row, the return lines
// below it, both plain white) and the return lines' menu with its one command, "Hapus".
struct Daftar
{
    platform::StripedList *dokumen, *retur;
    QMenu *menu;
    QAction *hapus;
};
Daftar bangunDaftar(QWidget *frameBack, QWidget *jendela);
// The receipt size box's choices, "KECIL" shown.
void isiUkuran(QComboBox *ukuran);
// A list's rows written back from the value: replaced only when they differ, the selected line
// kept where `jagaPilihan` asks and it still exists.
void tulisBaris(platform::StripedList *daftar, QList<QStringList> baris, bool jagaPilihan);

// "Auto": the number `tarik` draws; none when the draw failed (told and logged under `where`).
std::optional<QString> tarikNomor(const char *where, const std::function<QString()> &tarik);

// The line delete question: the line's name and 22 blanks under `judul`, Yes and No with Yes the
// default. True on Yes.
bool tanyaHapus(const QString &nama, const QString &judul);

// The boxes a refused check sends the focus to, and the cut box's caption its refusal names.
struct KotakCek
{
    QWidget *noRetur, *faktur, *kode, *tunai, *potong;
    QString judulPotong;
};
// A save the checks refuse: the check's message, then the focus on the box that lacks it (the
// number, the document, the lines, the cut box for its text, else the cash).
void tolakSimpan(AturanRetur::Cek cek, const KotakCek &kotak);
// A print the checks refuse: the message, then the number box, the code box for no lines, else
// the document's number box.
void tolakCetak(AturanRetur::Cek cek, const KotakCek &kotak);
// The save committed: "Transaksi retur berhasil disimpan  " under "RETUR".
void tersimpan();
// The save command's posting: `posting` posts the return and gives its check. A right refused
// shows its message, a return the document as it stands refuses (AturanRetur::Ditolak) its
// message, a failed posting the save's failure message (logged under `where`), a refused check
// its message and focus; the window keeps what was entered. True only when the return was
// committed; the window then shows its saved state and calls tersimpan().
bool simpan(const char *where, const std::function<AturanRetur::Cek()> &posting, const KotakCek &kotak);

// Enter in the quantity box refused (AturanRetur::periksaEntri): the message, then the focus on
// the quantity box, or on the price box when its text was refused. The caller empties the
// quantity box for a quantity above what is held.
void tolakEntri(const AturanRetur::PeriksaJumlah &p, QWidget *jumlah, QWidget *harga);

// A line of the document's list clicked or double-clicked puts its code into the code box, which
// looks it up.
void pilihDariDokumen(platform::StripedList *dokumen, QLineEdit *kode);

// The window in the palette's input colour, then the main window's ribbon colour, and its frames
// in the window's colour.
void warnai(QWidget *jendela, std::initializer_list<QWidget *> bingkai);

} // namespace PolaEntriRetur
