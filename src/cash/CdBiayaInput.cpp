/*
 * Ties the shared entry window to the expense book's saves. The simpan methods call BukuKas, which
 * writes the expense and its cash twin, and then confirm each book by its own message; their
 * result tells the base window whether the entry was stored.
 */
#include "CdBiayaInput.h"

#include "CdBiaya.h"
#include "CdBiayaInputKategori.h"

#include "platform/MessageBox.h"

CdBiayaInput::CdBiayaInput() : JendelaEntriUang({posting::Buku::Biaya, QStringLiteral("Faktur Biaya :")})
{
    setObjectName(QStringLiteral("CdBiayaInput"));
}

void CdBiayaInput::FormLoad()
{
    muat();
    IsiKATEGORI2();
}

void CdBiayaInput::CmdKategori_Click()
{
    CdBiayaInputKategori *w = CdBiayaInputKategori::Load();
    platform::showOwned(w, this);
}

bool CdBiayaInput::simpanBaru(const BukuKas::Entri &e)
{
    // Throws when the right or an amount is refused, so no confirmation appears for an unsaved
    // entry.
    BukuKas::simpanBiayaBaru(e);
    // Both rows are committed together; each confirmation names its book.
    platform::info(this, QStringLiteral("Data Biaya berhasil disimpan      "));
    platform::info(this, QStringLiteral("Data Kas berhasil disimpan      "));
    return true;
}

bool CdBiayaInput::simpanEdit(qint64 id, const BukuKas::Entri &e)
{
    const BukuKas::HasilEdit h = BukuKas::simpanBiayaEdit(id, e);
    if (!h.biaya) {
        platform::plain(this, QStringLiteral("Data Biaya sudah tidak ada (dihapus dari komputer lain), tidak ada data yang disimpan   "));
        return false;
    }
    platform::info(this, QStringLiteral("Data Biaya berhasil disimpan      "));
    // A twin deleted in the cash book is not written again.
    if (h.kas)
        platform::info(this, QStringLiteral("Data Kas berhasil disimpan      "));
    return true;
}

void CdBiayaInput::isiDaftar()
{
    // Get() may give null when the expense book is not open; there is then no list to refresh.
    if (CdBiaya *daftar = CdBiaya::Get())
        daftar->IsiLV1();
}
