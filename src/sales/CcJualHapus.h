#pragma once
// The cancel window of one sale, opened by the sales list with the selected sale's number in its
// number box. It is owned by the main window without disabling it.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLineEdit;

class CcJualHapus : public QWidget, public platform::SingleForm<CcJualHapus>
{
    Q_OBJECT
public:
    CcJualHapus();
    void FormLoad();

    // Another window opens this one on a sale: its number goes into the number box, which then
    // lists that sale's lines.
    void tampilkanFaktur(const QString &faktur);

    // The invoice number of the sale to cancel.
    QLineEdit *TxtFaktur = nullptr;

private:
    platform::FormBuilder m_ui;
};
