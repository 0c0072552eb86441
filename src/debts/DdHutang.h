/*
 * Declares the payables variant of the shared list, overriding which windows payment and history
 * open.
 */
#pragma once
// The payables list (see JendelaHutang).
#include "JendelaHutang.h"

#include "platform/Forms.h"

class DdHutang : public JendelaHutang, public platform::SingleForm<DdHutang>
{
    Q_OBJECT
public:
    DdHutang();
    void FormLoad();

protected:
    void bukaBayar() override;
    void bukaRiwayat() override;
};
