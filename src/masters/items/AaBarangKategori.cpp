/*
 * Sets up the kategori pick list from fixed values, and on closing has the entry window and the
 * item list refresh theirs.
 */
#include "AaBarangKategori.h"

#include "AaBarang.h"
#include "AaBarangInput.h"

AaBarangKategori::AaBarangKategori()
    : AaBarangPilihan({PilihanBarang::Jenis::Kategori, QStringLiteral("Input Kategori"), QStringLiteral("Kategori"),
                       4000, "TxtKategori1", QStringLiteral("Masukkan kategori"),
                       QStringLiteral("Kategori berhasil dihapus "), 4530, 8190, QRect(120, 120, 4215, 7455),
                       QRect(120, 7680, 3255, 360), 3480, 3960})
{
    setObjectName(QStringLiteral("AaBarangKategori"));
}

// Each window is reloaded only when Get() returns one; a null result is skipped.
void AaBarangKategori::setelahTutup()
{
    if (AaBarangInput *input = AaBarangInput::Get())
        input->IsiKategori();
    if (AaBarang *daftar = AaBarang::Get())
        daftar->TampilkanKATEGORI();
}
