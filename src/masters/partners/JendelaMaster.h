#pragma once
// The master list window, one class for the five masters (suppliers, customers, sales staff,
// doctors, label texts), each a parameter set of DataMaster: a child window of the main window
// with its title, the list, the search box and the add, edit, delete and exit buttons, shown by
// the operator's rights. Tambah and Edit open the master's entry window owned by the main
// window; Hapus deletes the selected row after two questions. Each window (AaSuplier, ...) is
// this class with its set and its entry window.
#include "DataMaster.h"

#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"

#include <QPointer>

class IsianMaster;

namespace platform {
class StripedList;
}

class JendelaMaster : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    void FormLoad();

    const DataMaster::Definisi &definisi() const { return m_def; }
    const platform::FormBuilder &ui() const { return m_ui; }

    // Fills the list from the whole table (the entry window calls it after a save).
    void IsiLV1();
    // Fills the list with the rows that match the search box.
    void LakukanPencarian();
    // Shows each of the three buttons while the operator holds its right.
    void AturKetersediaanTombol();

    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    // A double click on a row edits it while Edit is shown.
    void pilih() override;
    void aturTombol() override { AturKetersediaanTombol(); }

protected:
    explicit JendelaMaster(DataMaster::Tabel tabel);
    // The master's entry window, loaded (a fresh one has empty boxes).
    virtual IsianMaster *muatIsian() = 0;

    void resizeEvent(QResizeEvent *event) override;

private:
    // Empties the list and fills it from `baca`, showing the first rows before the rest are read;
    // false (the failure told) when the rows could not be read.
    bool isiDari(const std::function<void(platform::ListRows &, const std::function<void()> &)> &baca,
                 const char *di);
    void aturTampil();

    const DataMaster::Definisi &m_def;
    platform::FormBuilder m_ui;
    platform::StripedList *m_lv1 = nullptr;
};
