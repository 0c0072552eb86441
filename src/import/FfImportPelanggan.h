/*
 * Keep JendelaImport ahead of SingleForm: moc expects the QObject base first.
 */
#pragma once
// The customer import wizard.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImportPelanggan : public JendelaImport, public platform::SingleForm<FfImportPelanggan>
{
    Q_OBJECT
public:
    FfImportPelanggan();
};
