#pragma once
// The doctor list and entry: the master list and entry of MASTERDOKTER, opened by the
// ribbon's id "dokter", for which the ribbon has no button. Its list has no bands; an edit
// writes the balance back as it was loaded.
#include "IsianMaster.h"
#include "JendelaMaster.h"

#include "platform/Forms.h"

class AaDokterInput : public IsianMaster, public platform::SingleForm<AaDokterInput>
{
    Q_OBJECT
public:
    AaDokterInput() : IsianMaster(DataMaster::Tabel::Dokter) { setObjectName(QStringLiteral("AaDokterInput")); }
};

class AaDokter : public JendelaMaster, public platform::SingleForm<AaDokter>
{
    Q_OBJECT
public:
    AaDokter() : JendelaMaster(DataMaster::Tabel::Dokter) { setObjectName(QStringLiteral("AaDokter")); }

protected:
    IsianMaster *muatIsian() override { return AaDokterInput::Load(); }
};
