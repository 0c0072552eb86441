/*
 * Declares the receivables variant of the shared list, overriding which windows payment and
 * history open.
 */
#pragma once
// The receivables list (see JendelaHutang).
#include "JendelaHutang.h"

#include "platform/Forms.h"

class DdPiutang : public JendelaHutang, public platform::SingleForm<DdPiutang>
{
    Q_OBJECT
public:
    DdPiutang();
    void FormLoad();

protected:
    void bukaBayar() override;
    void bukaRiwayat() override;
};
