#pragma once
// The label sheet: 15 identical item labels, three across and five down, each with the Code 39
// barcode of an item code, the code under the bars and a line with the price and the name. The
// operator picks or types the code, picks the label height, may overwrite the price and name,
// then prints the sheet (the window's picture as one page on the default printer, at its size
// on the screen) or copies the first label to the clipboard. Shown owned by the main window,
// which stays usable; it reads the item table and writes nothing.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QImage>
#include <QWidget>
#include <array>

class KotakLabel;
class QComboBox;
class QLineEdit;
class QPushButton;

class FrmBarcode2 : public QWidget, public platform::SingleForm<FrmBarcode2>
{
    Q_OBJECT
public:
    FrmBarcode2();
    void FormLoad();

    // The window's procedures.
    // Opens on an item: its code in the code box (the item list's "Cetak Barcode").
    void tampilkanKode(const QString &kode);
    void TampilkanBarang();     // the code list
    void TampilkanDataBarang(); // the name and price of the code
    void Gambar();              // draws the 15 labels
    void Ukuran();              // lays them out as a grid

    // Events.
    void Text1_Change();
    void TxtUkuran_Click(); // a size picked from the list
    void Activate();
    void CmdCetak_Click();
    void CmdCopy_Click();

    // The picture a print puts on the page: the client area less 500 twips at the bottom, white,
    // with the labels where the sheet shows them.
    QImage gambarCetak() const;

    KotakLabel *label(int n) const { return m_label.at(size_t(n - 1)); } // 1 to 15
    const platform::FormBuilder &ui() const { return m_ui; }

    QComboBox *Text1 = nullptr;
    QComboBox *TxtUkuran = nullptr;
    QLineEdit *TxtNama = nullptr;
    QLineEdit *TxtHargaJual = nullptr;
    QPushButton *CmdCetak = nullptr;
    QPushButton *CmdCopy = nullptr;
    QWidget *FrameBarcode = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::FormBuilder m_ui;
    std::array<KotakLabel *, 15> m_label{};
    // The code the labels were last drawn for (what a print or copy would carry).
    QString m_teksGambar;
    QString m_ukuranDitolak; // the size text last told as refused
};
