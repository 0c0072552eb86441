#pragma once
// The import wizard every import window is: five numbered steps (make the template, choose the
// file, choose the sheet, check the preview, import), built from its control table. The windows
// differ in their definition (heading, columns, target, end message), in the item list's own
// layout with its mode box, and in what a cancelled file dialog does.
//
// The preview is the only source of the import. While an import runs its controls are disabled,
// the window cannot close, and its caption shows the row being written.
//
// A chosen file is read by the reader process while the window goes on: it shows the wait
// cursor and "Membaca file ..." at once, with "Batal", which ends the reader; closing the window
// ends it too. The same holds while a chosen sheet's table and preview are made, until the
// preview is shown.
#include "DefinisiImport.h"
#include "ImportData.h"
#include "ImportXLS.h"
#include "platform/FormBuilder.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>

class QComboBox;
class QLineEdit;
class QTimer;

namespace db {
class PekerjaLatar;
}
namespace platform {
class StripedList;
}

class JendelaImport : public QWidget
{
    Q_OBJECT
public:
    enum class Tata {
        Wizard,       // the back office's wizards
        MasterBarang, // the item list's import window: its heading on the right, the mode box
    };

    JendelaImport(DefinisiImport::Sasaran sasaran, Tata tata);
    ~JendelaImport() override;

    // The load steps: heading, look, connection, preview columns.
    void FormLoad();
    void Header();

    void CmdTemplate_Click();
    void CmdCari_Click();
    void cmdNext_Click();
    void ShowExcelSheets();
    void ShowExcelFields();
    void IMPORT();
    void CmdKeluar_Click();
    void CmdBatal_Click();

    QLineEdit *txtExcelFile() const;
    QComboBox *cmbSheets() const;
    QComboBox *TxtMode() const; // null in the wizards
    platform::StripedList *LV1() const { return m_lv1; }
    QWidget *kontrol(const char *nama) const { return m_ui.widget(nama); }
    const DefinisiImport::Definisi &definisi() const { return m_definisi; }

    bool sedangImport() const;
    // Waits for a running import and delivers its end (tests).
    void tungguImport();
    // A chosen file is being read, or a chosen sheet's preview made.
    bool sedangBaca() const;
    // Waits for the reading (or the preview) and delivers its end (tests).
    void tungguBaca();

Q_SIGNALS:
    // An import has ended and its message was shown.
    void importSelesai();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void importBerakhir();
    void tampilkanKemajuan();
    QString judulKemajuan(int baris) const;
    void aturSibuk(bool sibuk);
    void aturMembaca(bool membaca);
    void bacaanSelesai(int hasil);
    void pratinjauSelesai(int galat, std::optional<platform::ListRows> baris);

    const DefinisiImport::Definisi &m_definisi;
    Tata m_tata;
    platform::FormBuilder m_ui;
    platform::StripedList *m_lv1 = nullptr;
    // The box that had the focus when a read began: the boxes a read disables give it up.
    QPointer<QWidget> m_fokusSebelumBaca;
    QComboBox *m_mode = nullptr; // the item list's window only
    ImportXLS::Buku m_buku;
    // The file the dialog returned last (the item list's window shows it again when the dialog
    // is cancelled).
    QString m_berkasDialog;
    db::PekerjaLatar *m_pekerja = nullptr;
    std::atomic<int> m_barisSelesai{0}; // rows done by the running import
    ImportData::Hasil m_hasil;          // written by the worker, read once it has ended
    QTimer *m_kemajuan = nullptr;
    platform::ListRows m_barisImport; // the rows of the running import
};
