/*
 * Fixes the shared instalment window to the payables side; its load step only runs the inherited
 * muat.
 */
#pragma once
// The payable instalment window (see JendelaBayarHutang).
#include "JendelaBayarHutang.h"

#include "platform/Forms.h"

class DdHutangBayar : public JendelaBayarHutang, public platform::SingleForm<DdHutangBayar>
{
    Q_OBJECT
public:
    DdHutangBayar() : JendelaBayarHutang(DaftarHutang::Sisi::Hutang) { setObjectName(QStringLiteral("DdHutangBayar")); }
    void FormLoad() { muat(); }
};
