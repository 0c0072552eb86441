#pragma once
// The detail window of the purchase list: the stored lines of the purchase selected in the list,
// with the list's number, date, terms, days, due date and supplier code. It prints them as the
// detail listing and copies every column of them into a new workbook. It is owned by the main
// window without disabling it, and follows the list's selection each time it becomes active;
// with the list closed or empty, the list empties and the labels show "--". The window is the
// document detail (JendelaDetailDokumen).
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class BbBeliTabelDetail : public JendelaDetailDokumen, public platform::SingleForm<BbBeliTabelDetail>
{
    Q_OBJECT
public:
    BbBeliTabelDetail();

protected:
    QStringList barisDaftar() const override;
    QList<QStringList> bacaBaris(const QString &faktur) override;
    NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris) override;
    platform::SpreadsheetResult ekspor(const QStringList &baris) override;
};
