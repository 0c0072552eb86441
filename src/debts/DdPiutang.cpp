#include "DdPiutang.h"

#include "DdPiutangBayar.h"

#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "shell/FrmUtama.h"

DdPiutang::DdPiutang() : JendelaHutang(DaftarHutang::Sisi::Piutang)
{
    setObjectName(QStringLiteral("DdPiutang"));
}

void DdPiutang::FormLoad()
{
    muat();
}

void DdPiutang::bukaBayar()
{
    JendelaBayarHutang::buka<DdPiutangBayar>(this, fakturTerpilih());
}

void DdPiutang::bukaRiwayat()
{
    FrmUtama::Fokus<EeLaporanBayarPiutang>();
}
