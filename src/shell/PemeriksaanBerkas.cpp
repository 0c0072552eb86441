#include "PemeriksaanBerkas.h"

#include "FrmUtama.h"
#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/PekerjaLatar.h"
#include "db/Sql.h"
#include "frmLogin.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <atomic>
#include <memory>

namespace PemeriksaanBerkas {

namespace {

enum class Hasil { Belum, Utuh, Rusak, TakDiperiksa };

// The files told damaged this run, by their full path with links resolved.
QSet<QString> &diberitahu()
{
    static QSet<QString> s;
    return s;
}

QString kunci(const QString &path)
{
    const QString nyata = QFileInfo(path.trimmed()).canonicalFilePath();
    return nyata.isEmpty() ? path.trimmed() : nyata;
}

QPointer<db::PekerjaLatar> &pekerja()
{
    static QPointer<db::PekerjaLatar> p;
    return p;
}

// The window the operator works in: the message box's parent.
QWidget *jendelaKerja()
{
    if (QWidget *aktif = QApplication::activeWindow())
        return aktif;
    if (FrmUtama *utama = FrmUtama::Get(); utama && utama->isVisible())
        return utama;
    if (frmLogin *login = frmLogin::Get(); login && login->isVisible())
        return login;
    return nullptr;
}

void beritahu(const QString &path, Hasil hasil)
{
    if (hasil != Hasil::Rusak)
        return;
    // The operator has moved on to another file meanwhile: that file is checked on its own.
    const QString k = kunci(path);
    if (k != kunci(ModVariableGlobal::LokasiDatabase) || diberitahu().contains(k))
        return;
    diberitahu().insert(k);
    platform::show({pesanRusak(), QStringLiteral("File Database Rusak"), platform::Buttons::Ok, platform::Icon::Critical},
                   jendelaKerja());
}

void mulai()
{
    const QString path = ModVariableGlobal::LokasiDatabase;
    if (!ModVariableGlobal::Koneksi().isOpen() || diberitahu().contains(kunci(path)))
        return;
    if (pekerja() && pekerja()->berjalan())
        return;
    auto *p = new db::PekerjaLatar(QStringLiteral("PemeriksaanBerkas"), qApp);
    pekerja() = p;
    auto hasil = std::make_shared<std::atomic<Hasil>>(Hasil::Belum);
    QObject::connect(p, &db::PekerjaLatar::selesai, p, [p, path, hasil] {
        p->deleteLater();
        beritahu(path, hasil->load());
    });
    p->mulai(
        path,
        [hasil](const QSqlDatabase &koneksi) {
            try {
                hasil->store(ModKoneksi::berkasUtuh(koneksi) ? Hasil::Utuh : Hasil::Rusak);
            } catch (const db::DbError &e) {
                // Not known either way (the file busy, the disk): nothing is told.
                Catatan::gagal("database check", e);
                hasil->store(Hasil::TakDiperiksa);
            }
        },
        {});
}

} // namespace

QString barisTindakan()
{
    return QStringLiteral(
        "Agar kerusakan tidak bertambah, jangan lanjutkan pekerjaan pada file ini: tutup program ini di semua "
        "komputer, salin file database (beserta file -wal dan -shm di sebelahnya, bila ada) ke tempat lain, lalu "
        "periksa dan perbaiki salinan itu, bukan file aslinya.");
}

QString pesanRusak()
{
    return QStringLiteral("File database rusak: pemeriksaan menemukan bagian file yang tidak utuh.\n") + barisTindakan();
}

void sudahDiberitahu(const QString &path)
{
    diberitahu().insert(kunci(path));
}

void mulaiSetelahLukis()
{
    platform::afterFirstPaint([] { mulai(); });
}

void tunggu()
{
    if (!pekerja())
        return;
    pekerja()->tunggu();
    // The end is told through the event loop, on this thread.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace PemeriksaanBerkas
