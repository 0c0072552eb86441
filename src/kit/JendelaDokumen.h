#pragma once
// The three windows the purchases and the sales have alike: the list of stored documents, the
// detail window of the listed document and the cancel window of one document. Each kind
// (BbBeliTabel and CcJualTabel, BbBeliTabelDetail and CcJualTabelDetail, BbBeliHapus and
// CcJualHapus) gives its control table, its texts and the reads of its core service, and adds
// only what is its own (the sales list's party filters and cards, the sales detail's candy
// buttons).
//
// - JendelaTabelDokumen: a child window of the main window listing the documents of a range of
//   dates with the kind's filters, a search over the whole history and the total of the listed
//   grand totals. Each activation refills it by range and puts "Cari..." back; after each
//   refill the first row is selected. The selected row is what the view, the detail window and
//   the cancel window work on.
// - JendelaDetailDokumen: owned by the main window without disabling it; the stored lines of the
//   list's selected document with six of its header values, printed as the detail listing and
//   exported with every column of its line rows. "OK" only hides it.
// - JendelaHapusDokumen: owned by the main window without disabling it; lists the lines of the
//   number in its box, refuses a number of no document or of two, asks once and cancels through
//   the kind's cancel service, tells each step that changed a row after the commit, then empties
//   its box and has the list refill.
#include "core/DaftarDokumen.h"
#include "db/Hak.h"
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"
#include "platform/MessageBox.h"
#include "platform/Spreadsheet.h"
#include "platform/StripedList.h"
#include "posting/Pembatalan.h"
#include "kit/PesanGagal.h"
#include "kit/PesanPembatalan.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class JendelaHapusDokumen;

// What tells one document list from the other.
struct JenisTabelDokumen
{
    const char *nama;
    // The control table; it names TxtJudul, Frame1, TxtTanggal1, TxtTanggal2, TxtOperator,
    // TxtTotalGrandTotal, CmdLihat, CmdDetail, CmdHapus, TxtCari and CmdKeluar.
    QList<platform::ControlSpec> kontrol;
    // The captions in blue.
    QList<const char *> judul;
    QList<DaftarDokumen::JudulKolom> kolom;
    platform::StripedList::Bands pita;
    // A failed fill or search: the message, its icon and the log's places.
    QString pesanBacaGagal;
    platform::Icon ikonGagal;
    const char *diIsi, *diCari;
};

class JendelaTabelDokumen : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    explicit JendelaTabelDokumen(const JenisTabelDokumen &jenis);
    // The load both lists share: the look, the connection, the columns and today in both dates.
    void muat();

    void Header();
    // Refills the list and the total from the two dates and the filters.
    void IsiLV1();
    // Refills the list and the total with the documents that match the search box.
    void LakukanPencarian();
    // Opens the selected document in its entry window, to be looked at.
    virtual void LIHAT() = 0;

    void CmdLihat_Click();
    void CmdDetail_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The selected document's row as the list shows it (its cells, DaftarDokumen::KolomFaktur
    // the number); empty with no row. The view, the detail window and the cancel window read it.
    QStringList barisDipilih() const;
    QString fakturDipilih() const;

    void saatAktif() override;
    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    // A double click on a row: the view, while its button is shown.
    void pilih() override;

    QLabel *TxtJudul = nullptr, *TxtTotalGrandTotal = nullptr;
    QGroupBox *Frame1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QComboBox *TxtOperator = nullptr;
    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdLihat = nullptr, *CmdDetail = nullptr, *CmdHapus = nullptr, *CmdKeluar = nullptr;

protected:
    // The kind's reads: a fill by the dates and its filters, a search of the typed text.
    virtual DaftarDokumen::HasilDaftar bacaIsi() = 0;
    virtual DaftarDokumen::HasilDaftar bacaCari(const QString &teks) = 0;
    // The buttons act on a listed document; a kind may ask more (a right).
    virtual bool bolehBertindak() const;
    // A filter box changed: the refill (a kind may add to it).
    virtual void saringanBerubah() { IsiLV1(); }
    // The kind's detail and cancel windows, loaded.
    virtual QWidget *muatDetail() = 0;
    virtual JendelaHapusDokumen *muatHapus() = 0;
    // Unloads the window.
    virtual void tutupJendela() = 0;
    // The filter boxes: typing refills at each keystroke, a click on a choice once.
    void pasangSaringan(const QList<QComboBox *> &kotak);

    void resizeEvent(QResizeEvent *event) override;

    platform::FormBuilder m_ui;

private:
    void tampilkan(platform::ListRows baris, double total);

    const JenisTabelDokumen &m_jenis;
    // A filter's text changed in the pick now being delivered (its click then adds no refill).
    bool m_baruBerubah = false;
};

// What tells one detail window from the other.
struct JenisDetailDokumen
{
    const char *nama;
    // Names Label1 to Label6, CmdOk, CmdCetak and CmdEksport.
    QList<platform::ControlSpec> kontrol;
    QList<DaftarDokumen::JudulKolom> kolom;
    // Label::SelaluDitulis: with no row the labels read "--", after a failed read they show the
    // row; Label::SetelahBaca: the labels change only after a read of the lines, sized to their
    // texts, and a row without a number reads nothing.
    enum class Label { SelaluDitulis, SetelahBaca } label;
    QString namaCetak; // the print job's name before the number
    QString pesanBacaGagal, pesanCetakGagal, pesanEksporBacaGagal, pesanEksporGagal;
    const char *diBaca, *diCetak, *diEkspor;
};

class JendelaDetailDokumen : public QWidget
{
    Q_OBJECT
public:
    explicit JendelaDetailDokumen(const JenisDetailDokumen &jenis);
    void FormLoad();

    void Header();
    // Fills the lines and the six labels from the list's selected row.
    void IsiLV1();
    // Prints the listing of what the window shows.
    void CetakStruk();
    void CmdCetak_Click() { CetakStruk(); }
    void CmdEksport_Click();
    // Hides the window; it stays loaded.
    void CmdOk_Click();

    platform::StripedList *LV1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QPushButton *CmdOk = nullptr, *CmdCetak = nullptr, *CmdEksport = nullptr;

protected:
    // The list's selected row (empty with the list closed or empty; the six labels show its
    // cells from the number on), the stored lines of a number, their listing under the six
    // values and the export of the listed row's line rows.
    virtual QStringList barisDaftar() const = 0;
    virtual QList<QStringList> bacaBaris(const QString &faktur) = 0;
    virtual NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris) = 0;
    virtual platform::SpreadsheetResult ekspor(const QStringList &baris) = 0;

    platform::FormBuilder m_ui;

private:
    QList<QLabel *> label() const;

    const JenisDetailDokumen &m_jenis;
    // The number whose lines the window shows (the selected row's, when the fill found one).
    QString m_faktur;
    // A failed read is told once, not at every activation that follows the message.
    PesanGagal::Sekali m_bacaGagal;
};

// What tells one cancel window from the other.
struct JenisHapusDokumen
{
    const char *nama;
    int tinggi; // the frame's height in twips
    // Names Text1, TxtFaktur, CmdHapus and CmdKeluar.
    QList<platform::ControlSpec> kontrol;
    QRect tempatDaftar; // the line list, in twips
    QList<DaftarDokumen::JudulKolom> kolom;
    bool sembunyikanKolomKosong; // the zero-wide columns hidden as well
    // Centred on the screen at the load, or at the first show (then it stays where it is moved).
    bool tengahSaatMuat;
    Hak::Kolom hak;
    // The lines read again before the right is checked.
    bool lihatSebelumHak;
    QString pesanBacaGagal, pesanGagal;
    PesanPembatalan::Teks berhasil;
    const char *diBaca, *diBatal;
};

class JendelaHapusDokumen : public QWidget
{
    Q_OBJECT
public:
    explicit JendelaHapusDokumen(const JenisHapusDokumen &jenis);
    void FormLoad();

    // Another window opens this one on a document: its number goes into the number box, which
    // then lists that document's lines.
    void tampilkanFaktur(const QString &faktur);

    void Header();
    // Lists the lines of the number in the box.
    void LIHAT();
    // The cancel of the number in the box.
    void CmdHapus_Click();
    virtual void CmdKeluar_Click() = 0;

    QPlainTextEdit *Text1 = nullptr;
    QLineEdit *TxtFaktur = nullptr;
    QPushButton *CmdHapus = nullptr, *CmdKeluar = nullptr;
    platform::StripedList *LV1 = nullptr;

protected:
    // The kind's cancel service: the lines of a number (trimmed, not empty), what it names, the
    // cancel, the refusal's message (empty: none; `lagi` after the question, when another copy
    // changed the documents meanwhile) and the list's refill.
    virtual QList<QStringList> bacaBaris(const QString &faktur) = 0;
    virtual posting::PenolakanBatal periksa(const QString &faktur) = 0;
    virtual posting::HasilPembatalan batalkan(const QString &faktur, const QString &namaOperator) = 0;
    virtual QString pesanPenolakan(posting::PenolakanBatal p, bool lagi) const = 0;
    virtual void segarkanDaftar() = 0;

    void showEvent(QShowEvent *event) override;

    platform::FormBuilder m_ui;

private:
    const JenisHapusDokumen &m_jenis;
    bool m_ditengahkan = false;
    // A failed read is told once, not at every activation that follows the message.
    PesanGagal::Sekali m_bacaGagal;
};
