#pragma once
// The cost-price window ("Atur Harga"): the line in the purchase entry's boxes passes through it
// before it joins the purchase list. It shows the item's stock and cost price before and after
// the line, the new cost price (the moving weighted average, HargaPokok) and a new sale price
// that keeps the old markup, which the operator may change, with both markups in percent.
// "Lanjutkan" hands the line to the purchase entry; "Batal" discards it. Owned by the purchase
// entry, which it keeps disabled; created afresh at each opening; it writes nothing itself.
#include "Pembelian.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;

class BbBeliHPP : public QWidget, public platform::SingleForm<BbBeliHPP>
{
    Q_OBJECT
public:
    BbBeliHPP();
    void FormLoad();

    // What the purchase entry hands over: the code as typed, the quantity and the price as
    // number texts; then the item is read and the prices worked out.
    void isi(const QString &kode, const QString &jumlah, const QString &hargaBeli);
    void TampilkanDataBarang();
    void TampilkanHargaHPP();
    // The markups, their colours and whether the line may go on.
    void TimerLaba_Timer();
    // The line as the window holds it now.
    BarisBeli baris() const;
    // "Lanjutkan": the line goes to the purchase entry, and the window closes.
    void IsiKolomBelanja();
    void CmdBatal_Click();

    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtSatuan = nullptr;
    QLineEdit *TxtStokLama = nullptr, *TxtJumlah = nullptr, *TxtStokBaru = nullptr;
    QLineEdit *TxtHargaBeliLama = nullptr, *TxtHargaBeli = nullptr, *TxtHargaBeliBaru = nullptr,
              *TxtTotalHargaBeli = nullptr;
    QLineEdit *TxtHargaJualLama1 = nullptr, *TxtHargaJualBaru1 = nullptr, *TxtLabaLama1 = nullptr,
              *TxtLabaBaru1 = nullptr;
    QGroupBox *jcFrames1 = nullptr, *jcFrames2 = nullptr, *jcFrames3 = nullptr;
    QPushButton *CmdBatal = nullptr, *CmdLanjut = nullptr;
    QTimer *TimerLaba = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    platform::FormBuilder m_ui;
    // The item as read for this line: stock, cost price and sale price before it (0 without a row).
    double m_stokLama = 0, m_pokokLama = 0, m_jualLama = 0;
    // The item could not be read: the prices shown are not the item's, the line cannot go on.
    bool m_gagalBaca = false;
    bool m_lanjut = false;
};
