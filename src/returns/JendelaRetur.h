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
#include "returns/DaftarRetur.h"
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"
#include "kit/PesanGagal.h"

#include <QStringList>

#include <functional>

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
