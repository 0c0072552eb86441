#pragma once
// The body the cash book (FrmKas) and the expense book (CdBiaya) share: a child window of the
// main window with the period's two date pickers and the boxes that show the period as text
// (the date copy timer), the operator filter, the striped list of the book's rows, the search
// box, the add, edit and delete buttons by the operator's rights, and "Keluar". The rows, the
// totals and the print buttons are each window's own.
//
// Each list row carries the rowid of its stored row (BukuKas::Daftar), so the edit and the
// delete act on the row the operator chose; after a fill the first row counts as chosen. The
// list refills only on the events that change what it shows (the dates, the filters, a delete,
// the entry window closing), never merely because the window comes to the front.
#include "BukuKas.h"
#include "CetakKas.h"

#include "db/Hak.h"
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"

#include <QColor>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace platform {
class StripedList;
}

class JendelaBukuUang : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    // Refills the list from the dates and the filters, then the window's totals.
    void IsiLV1();
    // Replaces the rows by those of the whole book that match the search box; the totals, the
    // title and the filters keep what the last fill gave them.
    void LakukanPencarian();
    // Shows or hides the add, edit and delete buttons by the operator's rights.
    void AturKetersediaanTombol();
    // "SEMUA" and every operator's name, the text "SEMUA".
    void TampilkanUserName();
    // The date copy: the two boxes over the pickers show their dates as "dd MMMM yyyy".
    void SalinTanggal();

    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The chosen row: its rowid (0 with no row) and its cells.
    qint64 idTerpilih() const;
    QStringList selTerpilih() const;
    // The rows the list holds, as it shows them.
    QList<QStringList> barisDaftar() const;

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override;
    void aturTombol() override { AturKetersediaanTombol(); }
    // Coming to the front changes nothing.
    void saatAktif() override {}

    const platform::FormBuilder &ui() const { return m_ui; }
    platform::StripedList *LV1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtTgl1 = nullptr, *TxtTgl2 = nullptr, *TxtCari = nullptr;
    QComboBox *TxtOperator = nullptr;
    QLabel *TxtHeader = nullptr;
    QPushButton *CmdTambah = nullptr, *CmdRubah = nullptr, *CmdHapus = nullptr, *CmdKeluar = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    struct Konfigurasi
    {
        posting::Buku buku;
        Hak::Kolom hakTambah, hakUbah, hakHapus;
        // The stripes of a list that opens empty.
        QColor kosong1, kosong2;
    };
    explicit JendelaBukuUang(const Konfigurasi &k);

    // What differs: the fill's query, what follows each fill, and the entry window (an id for
    // an edit, nullopt for a new entry).
    virtual BukuKas::Daftar baris() = 0;
    virtual void setelahIsi() = 0;
    virtual void bukaEntri(std::optional<qint64> id) = 0;

    // The load's shared steps, after the window's own controls: columns, look, connection,
    // dates, rights, operators, then the first fill and the stripes.
    void muat(const QList<QStringList> &kolom);
    // Prints the listed rows as the book `laporan` names (its variant and totals set): the
    // header lines, the title, the period, the operator filter, the rows and the moment are
    // the window's. A printer that fails is told.
    void cetakBuku(CetakKas::Laporan laporan);
    // The print question of the books that ask one.
    bool tanyaCetak();
    // Runs `isi` for every change of a filter box's text or choice.
    void isiSaatBerubah(QComboBox *combo);
    void resizeEvent(QResizeEvent *event) override;

    platform::FormBuilder m_ui;
    QList<QWidget *> m_tombolBawah; // the bottom row's buttons besides the common ones

private:
    void tampilkan(BukuKas::Daftar rows);
    void gagalBaca(const char *where, const std::exception &e);

    Konfigurasi m_k;
    QList<qint64> m_id; // the rowid of each list row
    bool m_dimuat = false;
};
