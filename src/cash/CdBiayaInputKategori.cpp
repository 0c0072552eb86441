#include "CdBiayaInputKategori.h"

#include "CdBiayaInput.h"

CdBiayaInputKategori::CdBiayaInputKategori()
    : JendelaKategoriUang({{{KategoriUang::Daftar::Biaya1, QStringLiteral("Kategori Biaya"), QRect(3240, 120, 2775, 3135), 3360},
                            {KategoriUang::Daftar::Biaya2, QStringLiteral("Kategori Biaya"), QRect(120, 120, 2775, 3135), 3360}},
                           3060,
                           3840})
{
    setObjectName(QStringLiteral("CdBiayaInputKategori"));
    // The first list lies beyond the right edge: never seen, still filled at every activation.
    for (const char *n : {"LV1", "TxtKategori1", "CmdTambah1", "CmdHapus1"})
        m_ui.widget(n)->hide();
}

JendelaEntriUang *CdBiayaInputKategori::pembuka() const
{
    return CdBiayaInput::Get();
}
