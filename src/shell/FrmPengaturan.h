#pragma once
// The settings window: the shop settings rows (receipt header and footer, six edit
// permissions, the sales rounding unit), the workstation's cash drawer, the database location,
// the way into the table clean-up, and the operator list.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class FrmPengaturan : public QWidget, public platform::SingleForm<FrmPengaturan>
{
    Q_OBJECT
public:
    FrmPengaturan();
    void FormLoad();
    // Each time the window becomes the active one: the stored cash-drawer values and the
    // database location.
    void Form_Activate();

    // The operator list (also refilled by the operator windows after a save or a delete).
    void IsiLV1();
    // The operator commands: a new operator, the edit of the selected one (also a double click),
    // the delete of the selected one. Each checks the settings right when it runs.
    void TambahUserBaru();
    void CmdEdit_Click();
    void EditingUserYangAda();
    void HapusItemTerpilih();
    // The name in the second column of the selected row; empty without a selection.
    QString namaTerpilih() const;
    static constexpr int KolomLV1 = 30;

    void MenampilkanHeaderFooter();
    void MenampilkanRubahTanggalHarga();
    void MenampilkanPembulatanPenjualan();
    void MenyimpanHeaderFooter();
    void MenyimpanRubahTanggalHarga();
    void MenyimpanPembulatanPenjualan();

    void CmdHeader_Click();
    void CmdPembulatanpenjualan_Click();
    void CmdCasDrawerTes_Click();
    void CmdCashDrawer_Click();
    void CmdLokasiDatabase_Click();
    void CmdDatabaseHapus_Click();
    void CmdKeluar_Click();

    QTreeWidget *LV1 = nullptr;
    QPushButton *CmdBaru = nullptr;
    QPushButton *CmdEdit = nullptr;
    QPushButton *CmdHapus = nullptr;
    QLineEdit *TxtHeader[4] = {};
    QLineEdit *TxtFooter[4] = {};
    QPushButton *CmdHeader = nullptr;
    // txtRubahTanggalHarga1 .. 6 at index 0 .. 5.
    QComboBox *txtRubahTanggalHarga[6] = {};
    QLineEdit *TxtPembulatanPenjualan = nullptr;
    QPushButton *CmdPembulatanpenjualan = nullptr;
    QComboBox *TxtCashDrawerKode = nullptr;
    QComboBox *TxtCashDrawerPort = nullptr;
    QPushButton *CmdCasDrawerTes = nullptr;
    QPushButton *CmdCashDrawer = nullptr;
    QPushButton *CmdLokasiDatabase = nullptr;
    QPushButton *CmdDatabaseHapus = nullptr;
    QLabel *TxtLokasiDatabase = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The settings right, checked whenever a command changes a setting.
    bool berhak();

    platform::FormBuilder m_ui;
};
