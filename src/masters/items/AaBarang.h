#pragma once
// The item list: a child window of the main window that lists the items with their stock,
// prices and stock values, narrowed by four filters and a view count, found by the start of
// their code or name, with four totals and the add, edit, delete and import commands. The rows
// and totals come from DaftarBarang; saves and deletes from DataBarang.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

class QTimer;
namespace platform {
class StripedList;
}

class AaBarang : public platform::JendelaDaftar, public platform::SingleForm<AaBarang>
{
    Q_OBJECT
public:
    AaBarang();
    void FormLoad();

    // Fills the list from the four filters and the view count.
    void IsiLV1();
    // Runs the search in the search box.
    void LakukanPencarian();
    // Recomputes the four totals from the rows as they stand.
    void KalkulasiTotal();
    void TampilkanKATEGORI();
    void TampilkanSuplier();
    void TampilkanSatuan();
    // Shows or hides the add, edit and delete buttons by the operator's rights.
    void AturKetersediaanTombol();
    // What the window does each time it becomes active: the search box's placeholder and the
    // buttons; the list keeps its rows (its filters decide what it shows).
    void Activate();
    void saatAktif() override { Activate(); }
    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    // A double click on an item row edits it, when the operator may.
    void pilih() override
    {
        if (!m_ui.widget("CmdRubah")->isHidden())
            CmdRubah_Click();
    }

    // The commands.
    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdImport_Click();
    // The barcode windows, opened with the selected item's code: the label sheet ("Cetak
    // Barcode") and the item barcode window ("Copy Barcode"); the main window stays usable.
    void CmdCetakBarcode2_Click();
    void CmdCetakBarcode_Click();
    void CmdKeluar_Click();
    void CmdRefresh_Click();

    // The success label the entry window shows after a save (hidden again after 2 seconds).
    void tampilkanInformasi(const QString &teks);
    void sembunyikanInformasi();

    // The list, its selected item row (-1 when none or a filler row) and the row rewrite after an
    // edit (cells 1 to 10).
    using JendelaDaftar::barisTerpilih;
    void tulisBaris(int baris, const QStringList &sel);

    int jumlahTampil() const { return m_jumlahTampil; }
    const platform::FormBuilder &ui() const { return m_ui; }
    QTimer *timerIsiAwal() const { return m_timerIsiLV1Load; }
    QTimer *timerInformasi() const { return m_timerInformasi; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tampilkan(const QList<QStringList> &baris);
    void isiPilihan(const char *kotak, const QStringList &pilihan);
    void aturTampil();
    void bukaIsian(bool baru);

    platform::FormBuilder m_ui;
    platform::StripedList *m_lv1 = nullptr;
    QTimer *m_timerIsiLV1Load = nullptr;
    QTimer *m_timerInformasi = nullptr;
    int m_jumlahTampil = 100;
};
