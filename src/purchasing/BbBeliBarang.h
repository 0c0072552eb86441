#pragma once
// The item picker of the purchase entry: owned by it, which it keeps disabled while it is shown.
// A second after it loads it lists the first items (at most the page size of its view box); a
// search lists the items whose code or name begins with the typed text (the till's item search,
// CariBarangKasir). A choice hands the item's code to the purchase entry, which looks it up and
// moves on to the quantity. "Keluar" hides it (it keeps its list, search text and page size);
// Esc and the close box unload it.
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

class BbBeliBarang : public platform::JendelaDaftar, public platform::SingleForm<BbBeliBarang>
{
    Q_OBJECT
public:
    BbBeliBarang();
    void FormLoad();

    void Header();
    void IsiLV1();
    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }
    void tutup() override { Unload(); }
    void LakukanPencarian();
    void Pilih();
    // Hides the picker; the purchase entry is enabled again.
    void CmdKeluar_Click();
    // An entry of the page-size box was chosen.
    void TxtView_Click();

    int ukuranHalaman() const { return m_halaman; }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QComboBox *TxtView = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void isi(const QString &diketik, bool fokus);

    platform::FormBuilder m_ui;
    int m_halaman = 50;
    bool m_dipilih = false;
};
