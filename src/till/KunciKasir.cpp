#include "KunciKasir.h"

#include "common/Teks.h"
#include "db/ModVariableGlobal.h"
#include "platform/KunciBerkas.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <map>

namespace {

// The name as the cart's Operator column compares it (NOCASE: A to Z as a to z, nothing else).
QByteArray namaDilipat(const QString &namaOperator)
{
    QByteArray b = namaOperator.toUtf8();
    for (char &c : b)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return b;
}

QString databaseSekarang()
{
    return Teks::trim(ModVariableGlobal::LokasiDatabase);
}

// The tills this copy holds, by lock file.
std::map<QString, platform::KunciBerkas> &dipegangi()
{
    static std::map<QString, platform::KunciBerkas> m;
    return m;
}

// The lock file of the operator on the current database file; the last one is kept, as the cart
// asks at every write.
QString berkasSekarang(const QString &namaOperator)
{
    static QString database, nama, path;
    const QString d = databaseSekarang();
    if (path.isEmpty() || d != database || namaOperator != nama) {
        path = KunciKasir::berkas(d, namaOperator);
        database = d;
        nama = namaOperator;
    }
    return path;
}

} // namespace

KunciKasir::Ditolak::Ditolak(const QString &pesan, Jenis jenis) : db::DbError(pesan, jenis), m_pesan(pesan) {}

QString KunciKasir::pesanDipakai(const QString &namaOperator)
{
    return QStringLiteral("Operator ") + namaOperator + QStringLiteral(" sedang memakai kasir di komputer / jendela lain");
}

QString KunciKasir::berkas(const QString &database, const QString &namaOperator)
{
    // One file per database file and operator, whatever path names the database (a link is
    // followed); the name's digest keeps any operator name a plain file name.
    const QFileInfo info(database);
    const QString canon = info.canonicalFilePath();
    const QString db = canon.isEmpty() ? info.absoluteFilePath() : canon;
    const QByteArray digest = QCryptographicHash::hash(namaDilipat(namaOperator), QCryptographicHash::Sha256).toHex();
    return db + QStringLiteral("-kasir-") + QString::fromLatin1(digest.left(32)) + QStringLiteral(".lock");
}

void KunciKasir::ambil(const QString &namaOperator)
{
    const QString path = berkasSekarang(namaOperator);
    auto &m = dipegangi();
    if (m.count(path))
        return;
    platform::KunciBerkas k;
    // Every account that shares the database file can open the lock file.
    switch (k.ambil(path, databaseSekarang())) {
    case platform::KunciBerkas::Hasil::Diambil:
        m.emplace(path, std::move(k));
        return;
    case platform::KunciBerkas::Hasil::DipakaiLain:
        throw Ditolak(pesanDipakai(namaOperator), db::DbError::Jenis::Sibuk);
    case platform::KunciBerkas::Hasil::Gagal:
        break;
    }
    throw Ditolak(QStringLiteral("    Kasir tidak dapat dibuka: berkas kunci ") + path
                      + QStringLiteral(" tidak dapat dibuat (") + k.alasan() + QStringLiteral(").     "),
                  db::DbError::Jenis::Lain);
}

void KunciKasir::lepas()
{
    dipegangi().clear();
}

bool KunciKasir::dipegang(const QString &namaOperator)
{
    return dipegangi().count(berkasSekarang(namaOperator)) > 0;
}
