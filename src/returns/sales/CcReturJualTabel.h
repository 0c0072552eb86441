#pragma once
// The sales returns list: a child window of the main window that lists the returns of a range of
// return dates with the totals of their value, cash paid back and receivable cut, and a search
// over every return. It only reads: a double click opens nothing. The rows and totals come from
// DaftarReturJual. Each activation refills it by the dates and puts "Cari..." back.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class CcReturJualTabel : public platform::JendelaDaftar, public platform::SingleForm<CcReturJualTabel>
{
    Q_OBJECT
public:
    CcReturJualTabel();
    void FormLoad();

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }

    platform::StripedList *LV1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QLabel *TxtTotalNilaiRetur = nullptr, *TxtTotalDibayar = nullptr, *TxtTotalMengurangiPiutang = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tampilkan(const std::function<QList<QStringList>()> &baca);
    void aturTampil();

    platform::FormBuilder m_ui;
};
