/*
 * Binds the shared debt list to the payables side and chooses the instalment and payment history
 * windows it opens.
 */
#include "DdHutang.h"

#include "DdHutangBayar.h"

#include "kit/Utama.h"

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
    Utama::buka(Utama::Jenis::LaporanBayarHutang);
}
