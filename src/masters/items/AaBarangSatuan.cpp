/*
 * Supplies the satuan wording, sizes and list kind to the shared pick window, and refreshes both
 * dependent windows when it closes.
 */
#include "AaBarangSatuan.h"

#include "AaBarang.h"
#include "AaBarangInput.h"

// The "-" button ends level with the list: 3120 + 375 = 3495 twips, as 120 + 3375.
AaBarangSatuan::AaBarangSatuan()
    : AaBarangPilihan({PilihanBarang::Jenis::Satuan, QStringLiteral("Input Satuan"), QStringLiteral("Satuan "), 3000,
                       "TxtSatuan1", QStringLiteral("Masukkan satuan "), QStringLiteral("Satuan  berhasil dihapus "),
                       3630, 7780, QRect(120, 120, 3375, 7095), QRect(120, 7320, 2415, 360), 2640, 3120})
{
    setObjectName(QStringLiteral("AaBarangSatuan"));
}

void AaBarangSatuan::setelahTutup()
{
    if (AaBarangInput *input = AaBarangInput::Get())
        input->IsiSatuan();
    if (AaBarang *daftar = AaBarang::Get())
        daftar->TampilkanSatuan();
}
