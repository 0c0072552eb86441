#pragma once
// The operator entry window: the login name, the password typed twice and one check box per
// right that has a box (some created hidden). Opened only from the settings window's operator
// list, owned by the main window, which stays disabled until it closes. The opener sets the mode
// by the save button it shows; checks and writes are DataOperator's.
#include "core/DataOperator.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class FrmOperator : public QWidget, public platform::SingleForm<FrmOperator>
{
    Q_OBJECT
public:
    FrmOperator();
    void FormLoad();

    // The opener's side: new mode, or edit mode filled from the operator stored under `kunci`
    // (the name as the list shows it), which is also the key of the edit save.
    void tampilkanModeBaru();
    void tampilkanModeEdit(const QString &kunci, const DataOperator::Termuat &termuat);

    // The boxes as the core takes them.
    DataOperator::Isian kumpulkan() const;

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

    // The box of a right (by its position in Hak::semua()), null for a right without one.
    QCheckBox *kotak(std::size_t hak) const;
    QCheckBox *kotak(const char *nama) const;

    QLineEdit *TxtNama = nullptr;
    QLineEdit *TxtPassword1 = nullptr;
    QLineEdit *TxtPassword2 = nullptr;
    QPushButton *CmdSimpan = nullptr;
    QPushButton *CmdSimpanEdit = nullptr;
    QPushButton *CmdKeluar = nullptr;

    const platform::FormBuilder &ui() const { return m_ui; }

Q_SIGNALS:
    // A save went through: the opener's list of operators reads them again.
    void tersimpan();

private:
    // The outcome of a save: its message and what it changes in the window. True on success.
    bool lapor(DataOperator::Hasil hasil, bool baru);
    void simpan(bool baru);

    platform::FormBuilder m_ui;
    QString m_kunci;
};
