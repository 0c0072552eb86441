#pragma once
// The stock and stock-value report: every item of a category and a supplier with its stock,
// prices and the stock's value at cost and at sale price, the two totals, and four printouts of
// the list (the stock list, two count sheets, the price catalogue). The fill waits two seconds
// after a change, so the window is on screen before the item table is read. The rows, totals
// and layouts come from LaporanBarang.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarang : public JendelaLaporan, public platform::SingleForm<EeLaporanBarang>
{
    Q_OBJECT
public:
    EeLaporanBarang();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    // The stock list ("Cetak Data barang").
    void CetakLAPORAN() override;
    // The count sheet, the count sheet with a line under every item, the price catalogue.
    void CetakLAPORANStok();
    void CetakLAPORANStok2();
    void CmdCetakKatalog_Click();

    void TampilkanKATEGORI() { isiSaringan("TxtKategori"); }

    QComboBox *TxtKategori = nullptr, *TxtSuplier = nullptr;
    QLabel *TxtTotalNilaiBeli = nullptr, *TxtTotalNilaiJual = nullptr;
    QPushButton *CmdCetakKatalog = nullptr, *CmdCetakStok = nullptr, *CmdCetakStok2 = nullptr;

private:
    void cetak(int jenis, const QString &nama);
};
