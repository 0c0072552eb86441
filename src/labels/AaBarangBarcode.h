#pragma once
// The item barcode window: one Code 39 label of an item (the code as bars and text, then the
// price and the name) at a chosen size, with an editable name and price, copied to the
// clipboard for laying out and printing in another program, as its help text tells. Shown owned
// by the main window, which stays usable; it reads the item table and writes nothing.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class KotakLabel;
class QComboBox;
class QLineEdit;
class QPushButton;

class AaBarangBarcode : public QWidget, public platform::SingleForm<AaBarangBarcode>
{
    Q_OBJECT
public:
    AaBarangBarcode();
    void FormLoad();

    // Opens on an item: its code in the code box (the item list's "Copy Barcode").
    void tampilkanKode(const QString &kode);
    void TampilkanBarang();
    void TampilkanDataBarang();
    void Gambar();

    void TxtKode_Change();
    void TxtUkuran_Click();
    void Activate();
    void CmdClipboard_Click();

    // The help text, one line after another.
    static QString teksBantuan();

    KotakLabel *label() const { return m_label; }
    const platform::FormBuilder &ui() const { return m_ui; }

    QComboBox *TxtKode = nullptr;
    QComboBox *TxtUkuran = nullptr;
    QLineEdit *TxtNama = nullptr;
    QLineEdit *TxtHargaJual = nullptr;
    QPushButton *CmdClipboard = nullptr;

private:
    platform::FormBuilder m_ui;
    KotakLabel *m_label = nullptr;
    QString m_teksGambar;
    QString m_ukuranDitolak; // the size text last told as refused
};
