#pragma once
// The cancel window of one sale, opened by the sales list with the selected sale's number in its
// number box; the operator may type another. It lists the sale's lines as the number changes,
// and "HAPUS" cancels the sale after one question (HapusPenjualan::batalkan: all or nothing),
// then tells what changed and has the sales list refill. It is owned by the main window without
// disabling it. The window is the document cancel (JendelaHapusDokumen).
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class CcJualHapus : public JendelaHapusDokumen, public platform::SingleForm<CcJualHapus>
{
    Q_OBJECT
public:
    CcJualHapus();
    void CmdKeluar_Click() override { Unload(); }

protected:
    QList<QStringList> bacaBaris(const QString &faktur) override;
    posting::PenolakanBatal periksa(const QString &faktur) override;
    posting::HasilPembatalan batalkan(const QString &faktur, const QString &namaOperator) override;
    QString pesanPenolakan(posting::PenolakanBatal p, bool lagi) const override;
    void segarkanDaftar() override;
};
