#pragma once
// What the shell tests share: a clean start for each test, operators written straight into
// MASTERUSER, and every window of the shell closed afterwards.
#include "cash/CdBiaya.h"
#include "cash/FrmKas.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "debts/DdHutang.h"
#include "debts/DdPiutang.h"
#include "masters/items/AaBarang.h"
#include "masters/items/FrmKatalog.h"
#include "masters/partners/AaDokter.h"
#include "masters/partners/AaEtiket.h"
#include "masters/partners/AaPelanggan.h"
#include "masters/partners/AaSales.h"
#include "masters/partners/AaSuplier.h"
#include "operators/FrmPassword.h"
#include "purchasing/BbBeli0.h"
#include "reports/menu/EeLaporan.h"
#include "sales/CcJual0.h"
#include "kit/AaaaTheme.h"
#include "shell/FrmBackOffice.h"
#include "shell/FrmMuka.h"
#include "shell/FrmPengaturan.h"
#include "shell/FrmUKeluar.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "stockcount/DjStokOpname.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QVariant>

namespace shelltest {

// The seventeen ribbon rights, in the ribbon's order.
inline const QStringList HakPita = {
    QStringLiteral("Barang"),    QStringLiteral("suplier"),    QStringLiteral("pelanggan"), QStringLiteral("sales"),
    QStringLiteral("StokOpname"), QStringLiteral("pembelian"), QStringLiteral("penjualan"), QStringLiteral("hutang"),
    QStringLiteral("piutang"),   QStringLiteral("Biaya"),      QStringLiteral("kas"),       QStringLiteral("Katalog"),
    QStringLiteral("laporan"),   QStringLiteral("backoffice"), QStringLiteral("kalkulator"), QStringLiteral("psw"),
    QStringLiteral("pengaturan")};

// The globals and the palette as the start-up leaves them (theme 2).
inline void mulai()
{
    testing::resetGlobals();
    ModVariableGlobal::nTheme = 2;
    ModVariableGlobal::strJudulSoftware = QStringLiteral("Sadukel 4 POS Solution (KV293)");
    AaaaTheme::Load();
}

// An operator row: the stored password as given, every ribbon right false except `granted`;
// the rights in `nulls` are left unwritten (null).
inline void operatorBaru(const QString &nama, const QString &passwordTersimpan, const QStringList &granted = {},
                         const QStringList &nulls = {})
{
    db::Row row{{QStringLiteral("Nama"), nama}, {QStringLiteral("Password"), passwordTersimpan}};
    for (const QString &hak : HakPita) {
        if (nulls.contains(hak))
            continue;
        row.append({hak, granted.contains(hak) ? QStringLiteral("True") : QStringLiteral("False")});
    }
    posting::tambah(QStringLiteral("MASTERUSER"), row);
}

// The title sources: a 'TitleBar' row (an invalid value: no row; a null one: Nilai01 left null)
// and a title file in the program folder (no name: no file).
inline void siapkanJudul(const testing::TempProgramFolder &folder, const QVariant &titleBar,
                         const QString &namaFile = QString(), const QByteArray &isiFile = QByteArray())
{
    if (titleBar.isValid()) {
        db::Row row{{QStringLiteral("Jenis"), QStringLiteral("TitleBar")}};
        if (!titleBar.isNull())
            row.append({QStringLiteral("Nilai01"), titleBar.toString()});
        posting::tambah(QStringLiteral("Pengaturan"), row);
    }
    if (!namaFile.isEmpty())
        folder.writeFile(namaFile, isiFile);
}

inline void hapusTertunda()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window these tests open, the main window without its confirmation.
inline void tutupSemua()
{
    // A list activated as the windows close refills; after the test's database is gone it says
    // it cannot read, and that message must not wait for a click.
    testing::MessageLog diam;
    ModVariableGlobal::nCegahTutup = 0;
    FrmUKeluar::Unload();
    FrmUtama::Unload();
    frmLogin::Unload();
    FrmMuka::Unload();
    FrmKatalog::Unload();
    AaBarang::Unload();
    AaSuplier::Unload();
    AaPelanggan::Unload();
    AaSales::Unload();
    AaDokter::Unload();
    AaEtiket::Unload();
    DjStokOpname::Unload();
    BbBeli0::Unload();
    CcJual0::Unload();
    DdHutang::Unload();
    DdPiutang::Unload();
    CdBiaya::Unload();
    FrmKas::Unload();
    EeLaporan::Unload();
    FrmBackOffice::Unload();
    FrmPassword::Unload();
    FrmPengaturan::Unload();
    hapusTertunda();
    ModKoneksi::TutupKoneksi();
}

} // namespace shelltest
