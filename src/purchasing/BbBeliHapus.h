#pragma once
// The cancel window of one purchase ("HAPUS SATU TRANSAKSI"), opened by the purchase list with the
// selected purchase's number in its number box. It lists that purchase's lines, asks once, and
// cancels the purchase (HapusPembelian::batalkan, one transaction): stock taken back out with
// its movement rows, the cash or payable row zeroed (and the supplier's balance lowered by what
// the payable still held), header and lines deleted. It is owned by the main window without
// disabling it, and stays open, empty, for the next number. The window is the document cancel
// (JendelaHapusDokumen).
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class BbBeliHapus : public JendelaHapusDokumen, public platform::SingleForm<BbBeliHapus>
{
    Q_OBJECT
public:
    BbBeliHapus();
    void CmdKeluar_Click() override { Unload(); }

protected:
    QList<QStringList> bacaBaris(const QString &faktur) override;
    posting::PenolakanBatal periksa(const QString &faktur) override;
    posting::HasilPembatalan batalkan(const QString &faktur, const QString &namaOperator) override;
    QString pesanPenolakan(posting::PenolakanBatal p, bool lagi) const override;
    void segarkanDaftar() override;
};
