#pragma once
// The item rating report: the items ranked by their sale lines and the quantity sold over a
// period, computed on request ("PROSES LIHAT", after a confirmation) into the shared work table
// RatingBarang_Temp, listed by category, printed and exported whole to a spreadsheet. A report
// window whose list fills only by the run; its dates and category change nothing until then.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanRatingBarang : public JendelaLaporan, public platform::SingleForm<EeLaporanRatingBarang>
{
    Q_OBJECT
public:
    EeLaporanRatingBarang();
    static Bingkai bingkai();

    void Header() override;
    // Lists the work table by the category text.
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The category list: "SEMUA" and every row of the category table.
    void TampilkanKATEGORI() { isiSaringan("TxtKategori"); }

    // The confirmation, then the run with the program locked.
    void CmdProses_Click();
    // The run: the work table rebuilt for the period, then listed; the main window disabled and
    // the pointer an hourglass meanwhile. A run that fails leaves the table and the list as they
    // were and says so.
    void ProsesLihat();
    void CmdEksport_Click();

    // The confirmation's text.
    static QString teksKonfirmasi();

    QComboBox *TxtKategori = nullptr;
    QPushButton *CmdProses = nullptr, *CmdEksport = nullptr;
};
