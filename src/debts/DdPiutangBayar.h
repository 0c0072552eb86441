/*
 * Fixes the shared instalment window to the receivables side; its load step only runs the
 * inherited muat.
 */
#pragma once
// The receivable instalment window (see JendelaBayarHutang).
#include "JendelaBayarHutang.h"

#include "platform/Forms.h"

class DdPiutangBayar : public JendelaBayarHutang, public platform::SingleForm<DdPiutangBayar>
{
    Q_OBJECT
public:
    DdPiutangBayar() : JendelaBayarHutang(DaftarHutang::Sisi::Piutang) { setObjectName(QStringLiteral("DdPiutangBayar")); }
    void FormLoad() { muat(); }
};
