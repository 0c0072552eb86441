/*
 * Binds the shared debt list to the receivables side and chooses the instalment and payment
 * history windows it opens.
 */
#include "DdPiutang.h"

#include "DdPiutangBayar.h"

#include "kit/Utama.h"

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
    Utama::buka(Utama::Jenis::LaporanBayarPiutang);
}
