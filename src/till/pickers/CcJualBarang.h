#pragma once
// The item picker: owned by the till, which it keeps disabled while it is shown. The till writes
// the code part of an entry into the search box and runs the search; a pick puts the quantity the
// entry had, "*" and the picked code into the till's code box and shows that item there, without
// adding it to the cart. Leaving hides the picker (it keeps its list, search text and page size);
// Esc and the close box unload it. The searches come from CariBarangKasir.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class CcJualBarang : public platform::JendelaDaftar, public platform::SingleForm<CcJualBarang>
{
    Q_OBJECT
public:
    CcJualBarang();
    void FormLoad();

    void LakukanPencarian();
    void Pilih();
    // Hides the picker; the till is enabled again.
    void CmdKeluar_Click();

    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }
    void tutup() override { Unload(); }
    // An entry of the page-size box was chosen.
    void TxtView_Click();

    int ukuranHalaman() const { return m_halaman; }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QComboBox *TxtView = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

private:
    platform::FormBuilder m_ui;
    int m_halaman = 50;
};
