#pragma once
// The walk-in customer entry "Input Data Pelanggan": owned by the till, which it keeps disabled
// while it is open. It only adds a customer: its code box is mirrored live into the till's
// customer box (so the till shows an existing customer as the code is typed), "Auto" draws the
// next customer code, and a save hands the new customer to the till. Checks, codes and the write
// are PelangganUmum's.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CcJualPelangganUmumInput : public QWidget, public platform::SingleForm<CcJualPelangganUmumInput>
{
    Q_OBJECT
public:
    CcJualPelangganUmumInput();
    void FormLoad();

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdKeluar_Click();

    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtTelpon = nullptr;
    QPlainTextEdit *TxtAlamat = nullptr, *TxtKeterangan = nullptr;
    QPushButton *CmdKodeAuto = nullptr, *CmdSimpan = nullptr, *CmdKeluar = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::FormBuilder m_ui;
};
