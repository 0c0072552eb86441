#pragma once
// The item picker the till and the purchase entry share: a picker of the list window base with
// the page-size box ("Tampilkan"), the item list (code, name, category, stock, unit, sale price)
// and the search box, searching through CariBarangKasir at most a page of rows. "Keluar" hides it
// (it keeps its list, search text and page size). Each window gives its own choice (what the
// chosen item's code becomes in its owner) and its own unloading.
#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class PemilihBarang : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    // Searches for the search box's text: rows found take the focus, none leave it in the box.
    void LakukanPencarian();
    // An entry of the page-size box was chosen: the search runs again at that size.
    void TxtView_Click();
    // Hides the picker; its owner is enabled again.
    void CmdKeluar_Click();
    // The choice: the selected row, the first when none was chosen.
    virtual void Pilih() = 0;

    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }

    int ukuranHalaman() const { return m_halaman; }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QComboBox *TxtView = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

protected:
    explicit PemilihBarang(const QString &nama);
    // The load's common part: the page size from its box, the look, the connection opened anew.
    void muat();
    // Lists the items the text finds, at most a page; with `fokus` the focus follows the rows.
    void tampilkanHasil(const QString &diketik, bool fokus);
    // The plain code of the row the choice takes, or an empty text for an empty list.
    QString kodeTerpilih() const;

    platform::FormBuilder m_ui;

private:
    int m_halaman = 50;
};
