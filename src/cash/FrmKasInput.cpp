/*
 * Fits the shared entry window to cash: it saves through BukuKas, reports the result and refreshes
 * the cash book. Both save methods return true just when the data was stored; a database error is
 * not caught here and passes to the caller.
 */
#include "FrmKasInput.h"

#include "FrmKas.h"
#include "FrmKasInputKategori.h"

#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"

#include <QLineEdit>
#include <QPushButton>

FrmKasInput::FrmKasInput() : JendelaEntriUang({posting::Buku::Kas, QStringLiteral("Faktur Kas :")})
{
    setObjectName(QStringLiteral("FrmKasInput"));
    // Each activation: once the number box holds a number, "Auto" is gone for good.
    PolaJendela::padaAktif(this, [this] {
        if (!TxtFaktur->text().isEmpty())
            CmdKodeAuto->hide();
    });
}

void FrmKasInput::FormLoad()
{
    muat();
}

void FrmKasInput::CmdKategori_Click()
{
    FrmKasInputKategori *w = FrmKasInputKategori::Load();
    platform::showOwned(w, this);
}

bool FrmKasInput::simpanBaru(const BukuKas::Entri &e)
{
    BukuKas::simpanKasBaru(e);
    platform::info(this, QStringLiteral("Data KAS berhasil disimpan      "));
    return true;
}

bool FrmKasInput::simpanEdit(qint64 id, const BukuKas::Entri &e)
{
    if (!BukuKas::simpanKasEdit(id, e)) {
        platform::plain(this, QStringLiteral("Data KAS sudah tidak ada (dihapus dari komputer lain), tidak ada data yang disimpan   "));
        return false;
    }
    platform::info(this, QStringLiteral("Data KAS berhasil disimpan      "));
    return true;
}

void FrmKasInput::isiDaftar()
{
    // Get() may give null; without a cash book window there is no list to refresh.
    if (FrmKas *daftar = FrmKas::Get())
        daftar->IsiLV1();
}
