#pragma once
// The detail window of the sales list: the lines of the sale selected in the list, with six of
// its header values below them, printed as "DETAIL PENJUALAN" or exported with every column of
// its line rows. It is owned by the main window without disabling it, and follows the list's
// selection whether it is shown or hidden; "OK" only hides it. With no list or no selected row
// the lines are emptied and the labels keep their texts. The rows, the print and the export come
// from DetailPenjualan; the window is the document detail (JendelaDetailDokumen).
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class CcJualTabelDetail : public JendelaDetailDokumen, public platform::SingleForm<CcJualTabelDetail>
{
    Q_OBJECT
public:
    CcJualTabelDetail();

protected:
    QStringList barisDaftar() const override;
    QList<QStringList> bacaBaris(const QString &faktur) override;
    NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris) override;
    platform::SpreadsheetResult ekspor(const QStringList &baris) override;
};
