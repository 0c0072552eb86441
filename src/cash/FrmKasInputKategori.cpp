/*
 * Hands the category window base two lists with their places and the window size, and answers
 * pembuka() with the cash entry window, looked up at each call.
 */
#include "FrmKasInputKategori.h"

#include "FrmKasInput.h"

FrmKasInputKategori::FrmKasInputKategori()
    : JendelaKategoriUang({{{KategoriUang::Daftar::KasMasuk, QStringLiteral("Kategori Pemasukan"), QRect(240, 240, 2775, 3135), 3480},
                            {KategoriUang::Daftar::KasKeluar, QStringLiteral("Kategori Pengeluaran"), QRect(3840, 240, 2775, 3135), 3480}},
                           6880,
                           4050})
{
    setObjectName(QStringLiteral("FrmKasInputKategori"));
}

JendelaEntriUang *FrmKasInputKategori::pembuka() const
{
    return FrmKasInput::Get();
}
