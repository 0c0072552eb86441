#include "DdHutang.h"

#include "DdHutangBayar.h"

#include "reports/purchases/EeLaporanBayarHutang.h"
#include "shell/FrmUtama.h"

DdHutang::DdHutang() : JendelaHutang(DaftarHutang::Sisi::Hutang)
{
    setObjectName(QStringLiteral("DdHutang"));
}

void DdHutang::FormLoad()
{
    muat();
}

void DdHutang::bukaBayar()
{
    JendelaBayarHutang::buka<DdHutangBayar>(this, fakturTerpilih());
}

void DdHutang::bukaRiwayat()
{
    FrmUtama::Fokus<EeLaporanBayarHutang>();
}
