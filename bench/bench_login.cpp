// What a refused login costs, by what the name's row holds: a wrong password against a stored
// hash, an unknown name, and a name whose stored password is empty, of the older code form, or
// a hash out of the bounds this system checks (cut short, or asking for more work than its own).
// Each is the login check itself (Login::Periksa: the row read and the password checked) on the
// same database, timed in turns so that every form meets the same state of the machine; each is
// printed beside the wrong password, and the wrong password beside the floor: SQLite's C
// interface reading the same row and libsodium checking its hash, in the same process.
//   bench_login [--runs N]
#include "common/modEncrypt.h"
#include "core/Login.h"
#include "db/ModVariableGlobal.h"
#include "posting/PenulisBaris.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sodium.h>
#include <vector>

namespace {

using bench::periksa;

struct Kasus
{
    QString judul;
    QString nama;
    std::function<void()> jalankan;
    std::vector<double> ms;
};

void tambahOperator(const QString &nama, const QString &password)
{
    posting::tambah(QStringLiteral("MASTERUSER"),
                    {{QStringLiteral("Nama"), nama}, {QStringLiteral("Password"), password}});
}

void ditolak(const QString &nama, const QString &password)
{
    const quint64 sebelum = modEncrypt::jumlahHash();
    periksa(Login::Periksa(nama, password).hasil == Login::Hasil::Ditolak, "a refused login");
    periksa(modEncrypt::jumlahHash() - sebelum == 1, "one hash per login");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));

    bench::Database database;
    const QString hash = modEncrypt::HashPassword(QStringLiteral("rahasia"));
    QString mahal = hash;
    mahal.replace(QLatin1String("t=2,"), QLatin1String("t=100000,"));
    tambahOperator(QStringLiteral("Admin"), hash);
    tambahOperator(QStringLiteral("Kosong"), QString());
    tambahOperator(QStringLiteral("Lama"), modEncrypt::Encrypt(QStringLiteral("rahasia")));
    tambahOperator(QStringLiteral("Rusak"), hash.left(hash.size() - 2));
    tambahOperator(QStringLiteral("Mahal"), mahal);

    bench::Mentah mentah(database.path());
    const QByteArray salah("salah");
    std::vector<Kasus> kasus;
    kasus.push_back({QStringLiteral("floor: the row read, its hash checked (C interface, libsodium)"), QString(), [&] {
                         bench::Mentah::Pernyataan &q =
                             mentah.sql("SELECT Nama, Password FROM MASTERUSER WHERE Nama = ?").bind("Admin");
                         periksa(q.step(), "the operator's row");
                         const QByteArray tersimpan = q.text(1).toLatin1();
                         q.reset();
                         periksa(crypto_pwhash_str_verify(tersimpan.constData(), salah.constData(),
                                                          quint64(salah.size()))
                                     != 0,
                                 "a wrong password");
                     }, {}});
    const auto login = [&](const char *judul, const char *nama) {
        const QString n = QLatin1String(nama);
        kasus.push_back({QLatin1String(judul), n, [n] { ditolak(n, QStringLiteral("salah")); }, {}});
    };
    login("wrong password (stored hash)", "Admin");
    login("unknown name", "Budi");
    login("empty stored password", "Kosong");
    login("older code form", "Lama");
    login("hash cut short", "Rusak");
    login("hash asking for more work than this system's", "Mahal");

    // One untimed turn: the stand-in hash of the unknown name is made at its first use.
    for (Kasus &k : kasus)
        k.jalankan();
    for (int r = 0; r < runs; ++r)
        for (Kasus &k : kasus) {
            QElapsedTimer t;
            t.start();
            k.jalankan();
            k.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }

    std::printf("A refused login, %d turns, median per form\n", runs);
    const double lantai = bench::median(kasus.at(0).ms);
    const double salahMs = bench::median(kasus.at(1).ms);
    int meleset = 0;
    bench::report(kasus.at(0).judul, lantai, QStringLiteral("ms"), QStringLiteral("the floor"));
    bench::report(kasus.at(1).judul, salahMs, QStringLiteral("ms"),
                  QStringLiteral("within 1.10 x the floor: %1 x").arg(salahMs / lantai, 0, 'f', 3));
    if (salahMs > 1.10 * lantai)
        ++meleset;
    for (std::size_t i = 2; i < kasus.size(); ++i) {
        const double ms = bench::median(kasus.at(i).ms);
        const double rasio = ms / salahMs;
        const bool dalam = std::abs(rasio - 1.0) <= 0.05;
        bench::report(kasus.at(i).judul, ms, QStringLiteral("ms"),
                      QStringLiteral("within 5% of a wrong password: %1 x, %2")
                          .arg(rasio, 0, 'f', 3)
                          .arg(dalam ? QStringLiteral("met") : QStringLiteral("NOT met")));
        if (!dalam)
            ++meleset;
    }
    return meleset;
}
