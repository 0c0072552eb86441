#pragma once
// The body of the two category windows (FrmKasInputKategori, CdBiayaInputKategori): two lists of
// category values side by side, each with a box, "+" to add the box's value and "-" to delete
// the chosen value after one question. Owned by its entry window, which it keeps disabled while
// open; its closing has the entry window refill its category box for its direction. Each
// activation refills both lists; an add or a delete refills its own. The writes are kept under
// the entry window's rights (KategoriUang).
#include "KategoriUang.h"

#include "platform/FormBuilder.h"
#include "kit/PesanGagal.h"

#include <QRect>
#include <QWidget>

class JendelaEntriUang;
class QLineEdit;
class QTreeWidget;

class JendelaKategoriUang : public QWidget
{
    Q_OBJECT
public:
    void FormLoad();
    void IsiLV1() { isi(0); }
    void IsiLV2() { isi(1); }
    void CmdTambah1_Click() { tambah(0); }
    void CmdTambah2_Click() { tambah(1); }
    void CmdHapus1_Click() { hapus(0); }
    void CmdHapus2_Click() { hapus(1); }

    const platform::FormBuilder &ui() const { return m_ui; }
    QTreeWidget *daftar(int n) const;
    QLineEdit *kotak(int n) const;

protected:
    struct Panel
    {
        KategoriUang::Daftar daftar;
        QString judul;
        QRect tempat; // the list; its box and buttons below it, twips
        int atasKotak;
    };
    struct Konfigurasi
    {
        Panel panel[2];
        int lebar, tinggi; // the client area, twips
    };
    explicit JendelaKategoriUang(const Konfigurasi &k);
    // The entry window that opened this one.
    virtual JendelaEntriUang *pembuka() const = 0;
    void closeEvent(QCloseEvent *event) override;

    platform::FormBuilder m_ui;

private:
    int kotakPertama() const;
    void isi(int n);
    void tambah(int n);
    void hapus(int n);

    Konfigurasi m_k;
    PesanGagal::Sekali m_gagalBaca[2];
};
