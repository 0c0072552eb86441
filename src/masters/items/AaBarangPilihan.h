#pragma once
// The common body of the category and unit windows (AaBarangKategori, AaBarangSatuan): a list
// of the pick list's values, a box to add one and a button to delete the selected one. Each is
// owned by the item entry window, which it keeps disabled while it is open; closing it makes
// the entry window and the item list reload what depends on the list. It opens with the focus in
// its box, and "+" (or Enter in the box) gives the focus back to it; Esc closes it. Its writes are
// kept under the item entry's rights.
#include "PilihanBarang.h"

#include "platform/FormBuilder.h"
#include "kit/PesanGagal.h"

#include <QRect>
#include <QWidget>

struct KonfigurasiPilihan
{
    PilihanBarang::Jenis jenis;
    QString judul;        // the window's caption
    QString judulKolom;   // the list column's header
    int lebarKolom;       // its width in twips
    const char *kotak;    // the text box's name
    QString pesanKosong;  // the message for an empty entry
    QString pesanHapus;   // the message after a delete
    int lebar, tinggi;    // the window, twips
    QRect daftar;         // the list, twips
    QRect isian;          // the text box, twips
    int kiriTambah, kiriHapus; // the "+" and "-" buttons share the text box's top
};

class AaBarangPilihan : public QWidget
{
    Q_OBJECT
public:
    explicit AaBarangPilihan(const KonfigurasiPilihan &konfigurasi);
    void FormLoad();

    void IsiLV1();
    void CmdTambah1_Click();
    void CmdHapus1_Click();

    const platform::FormBuilder &ui() const { return m_ui; }
    QString kotakIsian() const { return QString::fromLatin1(m_k.kotak); }

protected:
    void closeEvent(QCloseEvent *event) override;
    // What the window's closing reloads in the entry window and the item list.
    virtual void setelahTutup() = 0;

private:
    KonfigurasiPilihan m_k;
    platform::FormBuilder m_ui;
    PesanGagal::Sekali m_gagalBaca;
};
