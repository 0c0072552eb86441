#pragma once
// The window of the two quantity rankings (EeLaporanJualJumlahTerjual, EeLaporanBeliJumlahDibeli):
// a period, a category and a supplier filter, the run button after a confirmation, the list of
// the ranking's work table, its printout and the export of the whole table. Only the run fills
// the list; a change of a date or a filter does nothing until the next run. The rules are
// RatingJumlah's.
#include "RatingJumlah.h"
#include "reports/JendelaLaporan.h"

#include <optional>

class JendelaRatingJumlah : public JendelaLaporan
{
    Q_OBJECT
public:
    explicit JendelaRatingJumlah(RatingJumlah::Jenis jenis);
    static Bingkai bingkai(RatingJumlah::Jenis jenis);
    static QString teksKonfirmasi();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    void CmdProses_Click();
    void ProsesLihat();
    void CmdEksport_Click();

    // The right of the report link that opens the window; none while no menu does.
    std::optional<Hak::Kolom> hakTautan;

    QComboBox *TxtKategori = nullptr, *TxtSuplier = nullptr;
    QPushButton *CmdProses = nullptr, *CmdEksport = nullptr;

private:
    RatingJumlah::Jenis m_jenis;
};
