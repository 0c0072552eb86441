// Small files from outside, read whole within a bound and without waiting: what each thing a
// user can put in a file's place gives, the bound itself, and the settings store that stands on
// the same look.
#include "platform/BerkasKecil.h"
#include "platform/SettingsStore.h"
#include "support/BerkasLuar.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QtTest>

using platform::KeadaanBerkas;
using testing::BerkasLuar;

class TstBerkasKecil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bacaan_data() { testing::barisBerkasLuar(); }
    void bacaan();
    void batasnya();
    void setelanBukanFileKecil_data() { testing::barisBerkasLuar(); }
    void setelanBukanFileKecil();
};

void TstBerkasKecil::bacaan()
{
    QFETCH(BerkasLuar, jenis);
    testing::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("judul.ini"));
    QVERIFY(testing::buatBerkasLuar(jenis, path, "Toko Maju\r\n", platform::BatasBerkasKecil));
    const KeadaanBerkas harap = [&] {
        switch (jenis) {
        case BerkasLuar::Pipa:
        case BerkasLuar::KeNol:
            return KeadaanBerkas::BukanFileBiasa;
        case BerkasLuar::Folder:
            return KeadaanBerkas::Folder;
        case BerkasLuar::TerlaluBesar:
            return KeadaanBerkas::TerlaluBesar;
        case BerkasLuar::Baik:
            return KeadaanBerkas::Baik;
        case BerkasLuar::TidakAda:
            break;
        }
        return KeadaanBerkas::TidakAda;
    }();
    QCOMPARE(platform::periksaBerkasKecil(path), harap);
    const platform::BerkasKecil b = platform::bacaBerkasKecil(path);
    QCOMPARE(b.keadaan, harap);
    QCOMPARE(b.isi, jenis == BerkasLuar::Baik ? QByteArray("Toko Maju\r\n") : QByteArray());
}

void TstBerkasKecil::batasnya()
{
    testing::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("a.ini"));
    // Exactly the bound is read whole; one byte more is refused.
    folder.writeFile(QStringLiteral("a.ini"), QByteArray(100, 'x'));
    QCOMPARE(platform::bacaBerkasKecil(path, 100).isi, QByteArray(100, 'x'));
    folder.writeFile(QStringLiteral("a.ini"), QByteArray(101, 'x'));
    QCOMPARE(platform::bacaBerkasKecil(path, 100).keadaan, KeadaanBerkas::TerlaluBesar);
    // An empty file is a good one, with nothing in it.
    folder.writeFile(QStringLiteral("a.ini"), QByteArray());
    const platform::BerkasKecil kosong = platform::bacaBerkasKecil(path, 100);
    QVERIFY(kosong.baik() && kosong.isi.isEmpty());
    // A plain file whose size says nothing of what it reads (the system's own files say 0) is
    // held to the bound by what is read, not by its size.
    QCOMPARE(QFileInfo(QStringLiteral("/proc/self/status")).size(), 0);
    QCOMPARE(platform::bacaBerkasKecil(QStringLiteral("/proc/self/status"), 100).keadaan, KeadaanBerkas::TerlaluBesar);
    QVERIFY(platform::bacaBerkasKecil(QStringLiteral("/proc/self/status")).baik());
    QCOMPARE(platform::bacaBerkasKecil(QString()).keadaan, KeadaanBerkas::TidakAda);
}

void TstBerkasKecil::setelanBukanFileKecil()
{
    // QSettings waits for ever on a pipe and reads a huge file whole: the store hands it only a
    // plain file of a settings file's size, or none; anything else is neither read nor written.
    QFETCH(BerkasLuar, jenis);
    testing::TempProgramFolder folder;
    const QString file = platform::settingsFile();
    QVERIFY(testing::buatBerkasLuar(jenis, file, "[CashDrawer]\nCashDrawer\\Port=LPT1\n", platform::BatasBerkasKecil));
    const QString app = QStringLiteral("CashDrawer");
    const QString port = QStringLiteral("Port");
    const bool dipakai = jenis == BerkasLuar::Baik || jenis == BerkasLuar::TidakAda;
    QCOMPARE(platform::getSetting(app, app, port, QStringLiteral("NO")),
             jenis == BerkasLuar::Baik ? QStringLiteral("LPT1") : QStringLiteral("NO"));
    // Never a write through a link to the machine's device: a store that wrote would put a file
    // in the place of /dev/zero itself when the tests run as root. Its refusal is the pipe's.
    if (jenis == BerkasLuar::KeNol)
        return;
    const QFileInfo sebelum(file);
    QCOMPARE(platform::saveSetting(app, app, port, QStringLiteral("COM1")), dipakai);
    platform::deleteSetting(app, app, QStringLiteral("Kode"));
    const QFileInfo sesudah(file);
    if (dipakai) {
        QCOMPARE(platform::getSetting(app, app, port), QStringLiteral("COM1"));
    } else {
        // Left as it was: still a pipe, a link, a folder, or the large file at its size.
        QCOMPARE(sesudah.isSymLink(), sebelum.isSymLink());
        QCOMPARE(sesudah.isDir(), sebelum.isDir());
        QCOMPARE(sesudah.isFile(), sebelum.isFile());
        QCOMPARE(sesudah.size(), sebelum.size());
        QCOMPARE(platform::getSetting(app, app, port, QStringLiteral("NO")), QStringLiteral("NO"));
    }
}

QTEST_GUILESS_MAIN(TstBerkasKecil)
#include "tst_berkaskecil.moc"
