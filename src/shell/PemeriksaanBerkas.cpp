#include "PemeriksaanBerkas.h"

#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/PekerjaLatar.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <atomic>
#include <memory>
#include <vector>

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

// The checks still running, each with the open of the file it was started for. One whose file
// was closed or replaced stops on its own and is forgotten once it has ended.
struct Pemeriksaan
{
    QPointer<db::PekerjaLatar> pekerja;
    quint64 nomor = 0;
};

std::vector<Pemeriksaan> &berjalan()
{
    static std::vector<Pemeriksaan> v;
    return v;
}

void beritahu(const QString &path, quint64 nomor, Hasil hasil)
{
    // The file is no longer the one in use (the operator moved on to another file, or the file
    // was replaced): the file in use now is checked on its own.
    if (hasil != Hasil::Rusak || ModKoneksi::nomorBerkasAktif() != nomor)
        return;
    const QString k = kunci(path);
    if (diberitahu().contains(k))
        return;
    diberitahu().insert(k);
    // No window asks: the box stands over the window the operator works in.
    platform::show(nullptr,
                   {pesanRusak(), QStringLiteral("File Database Rusak"), platform::Buttons::Ok, platform::Icon::Critical});
}

void mulai(quint64 nomor)
{
    // Asked for an open of the file that has ended since (closed, replaced, or being opened
    // again): nothing is checked for it.
    if (nomor == 0 || ModKoneksi::nomorBerkasAktif() != nomor)
        return;
    const QString path = ModVariableGlobal::LokasiDatabase;
    if (diberitahu().contains(kunci(path)))
        return;
    auto &daftar = berjalan();
    std::erase_if(daftar, [](const Pemeriksaan &c) { return !c.pekerja; });
    for (const Pemeriksaan &c : daftar)
        if (c.nomor == nomor && c.pekerja->berjalan())
            return;
    auto *p = new db::PekerjaLatar(QStringLiteral("PemeriksaanBerkas"), qApp);
    daftar.push_back({p, nomor});
    auto hasil = std::make_shared<std::atomic<Hasil>>(Hasil::Belum);
    QObject::connect(p, &db::PekerjaLatar::selesai, p, [p, path, nomor, hasil] {
        p->deleteLater();
        beritahu(path, nomor, hasil->load());
    });
    p->mulai(
        path,
        [hasil, nomor](const QSqlDatabase &koneksi) {
            // Once the file is closed or replaced (before this connection was opened, too: what
            // the path names then is not the file the check was asked for) the check stops.
            const auto berganti = [nomor] { return ModKoneksi::nomorBerkasAktif() != nomor; };
            try {
                hasil->store(ModKoneksi::berkasUtuh(koneksi, berganti) ? Hasil::Utuh : Hasil::Rusak);
            } catch (const db::DbError &e) {
                // Not known either way (the file busy, the disk, or stopped): nothing is told.
                if (!berganti())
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

void mulaiSetelahLukis(QWidget *jendela)
{
    platform::afterFirstPaint(jendela, [nomor = ModKoneksi::nomorBerkasAktif()] { mulai(nomor); });
}

void tunggu()
{
    for (const Pemeriksaan &c : berjalan())
        if (c.pekerja)
            c.pekerja->tunggu();
    // The end is told through the event loop, on this thread.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace PemeriksaanBerkas
