#include "Startup.h"

#include "common/Catatan.h"

#include "FrmLokasiDatabase.h"
#include "FrmTungguDatabase.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "core/BbFungsi.h"
#include "common/Langkah.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Processes.h"
#include "platform/Ribbon.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "FrmUtama.h"
#include "frmLogin.h"

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <exception>

namespace ModKoneksi {

void AturAplikasi()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationName(QStringLiteral("sadukel-pos"));
}

void IsiVariableGlobal()
{
    using namespace ModVariableGlobal;
    nTheme = 2;
    // The skin's picture and the ribbon buttons' pictures are drawn beside the rest of the
    // start-up: the login window and the main window take them.
    platform::Ribbon::drawBackgroundAhead(nTheme);
    FrmUtama::siapkanGambarPita();
    strWarnaTombol = QStringLiteral("14670294");
    strWarnaLV1 = QStringLiteral("14012364");
    strWarnaLV2 = QStringLiteral("16777215");
    platform::StripedList::setDefaultStripes(platform::colorFromNumber(strWarnaLV1.toLongLong()),
                                             platform::colorFromNumber(strWarnaLV2.toLongLong()));
    // The palette reads nTheme, so it loads after it is set.
    Langkah::jalankan([] { AaaaTheme::Load(); });
    strKodeSoftware = QStringLiteral("KV293");
    strJudulSoftware = QStringLiteral("Sadukel 4 POS Solution (KV293)");
    strVersiSoftware = QStringLiteral("Versi 24 Agustus 2023");
    strJenisDatabase = QStringLiteral("access");
    // No connection is open yet at the start of a run: the lines stay empty, and the main window
    // reads them once it has connected. Nothing is asked of a connection that is not open.
    if (Koneksi().isOpen())
        Langkah::jalankan([] { BbFungsi::BacaHeaderFooter(); });
}

void MulaiAccess()
{
    try {
        // A file that another copy holds locked is waited for, with a notice, and not taken for
        // a file that cannot be opened.
        PenantiDatabase penanti;
        BacaLokasiDatabase();
        BukaKoneksi();
        // After the connection: its driver is a plugin as well, loaded on this thread.
        platform::loadImageFormatsAhead();
        frmLogin::Show();
    } catch (const platform::ProcessEnded &) {
        throw;
    } catch (const std::exception &e) {
        Catatan::gagal("Startup", e);
        FrmLokasiDatabase::Show();
    }
}

void MulaiProgram()
{
    // Only the program's own exits end it (the exit question, the login's "Batal", the
    // location window): a box or window closing while the main window is hidden (the till's
    // time) is no last window.
    platform::endOnlyThroughEndProcess();
    Langkah::jalankan([] { IsiVariableGlobal(); });
    Langkah::jalankan([] { MulaiAccess(); });
}

} // namespace ModKoneksi

namespace ModFungsi {

void KoneksiGagal(QWidget *jendela, const QString &keterangan)
{
    QString pesan = QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         ");
    if (!keterangan.isEmpty())
        pesan += u'\n' + keterangan;
    platform::show(jendela, {pesan, QStringLiteral("Koneksi Gagal"), platform::Buttons::Ok, platform::Icon::Warning, 1});
    platform::startSelf();
    platform::endProcess(0);
}

} // namespace ModFungsi
