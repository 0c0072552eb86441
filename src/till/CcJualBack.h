#pragma once
// The till's full-screen backdrop: loading it loads the till and shows it owned by the backdrop,
// so the till always stays above it. When the till closes it calls Keluar(), and the backdrop
// goes 200 ms later.
#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QTimer;

class CcJualBack : public QWidget, public platform::SingleForm<CcJualBack>
{
    Q_OBJECT
public:
    CcJualBack();
    void FormLoad();

    // Starts the timer whose first tick unloads the backdrop.
    void Keluar();
    // The shop's header lines as the backdrop's caption.
    void MenampilkanHeaderFooter();

    QLabel *TxtHeader1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
};
