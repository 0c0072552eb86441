#pragma once
// The label text list and entry: the master list and entry of MASTERETIKET (a code and a
// text of several lines), opened by the ribbon's id "etiket", for which the ribbon has no
// button. Its list has no bands.
#include "IsianMaster.h"
#include "JendelaMaster.h"

#include "platform/Forms.h"

class AaEtiketInput : public IsianMaster, public platform::SingleForm<AaEtiketInput>
{
    Q_OBJECT
public:
    AaEtiketInput() : IsianMaster(DataMaster::Tabel::Etiket) { setObjectName(QStringLiteral("AaEtiketInput")); }
};

class AaEtiket : public JendelaMaster, public platform::SingleForm<AaEtiket>
{
    Q_OBJECT
public:
    AaEtiket() : JendelaMaster(DataMaster::Tabel::Etiket) { setObjectName(QStringLiteral("AaEtiket")); }

protected:
    IsianMaster *muatIsian() override { return AaEtiketInput::Load(); }
};
