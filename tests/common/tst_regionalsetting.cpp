// Regional settings: the login-time check (message and settings program only when a month
// name cannot be read) and the English (United States) values written to the program's own
// stand-in store, never to the user's system settings.
#include "common/RegionalSetting.h"
#include "shell/CekRegionalSetting.h"
#include "platform/BerkasKecil.h"
#include "platform/SettingsStore.h"
#include "support/BerkasLuar.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <QFile>
#include <QtTest>
#include <sys/stat.h>

using namespace SetEnglishForce;

namespace {
QStringList barisBerkas(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
} // namespace

class TstRegionalSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void semuaTerbaca();
    void gagalDiMei_data();
    void gagalDiMei();
    void tanpaProgramTidakMemulai();
    void negaraAmerika();
    void negaraLainMenulis_data();
    void negaraLainMenulis();
    void ditulisLagiSetiapKali();
    void samaTidakDitulisLagi();
    void tidakBisaDitulis();
    void tulisSatuNilai();
    void simpananBukanFileKecil_data() { testing::barisBerkasLuar(); }
    void simpananBukanFileKecil();
    void negaraSistem();
};

void TstRegionalSetting::cleanup()
{
    ModFungsi::setPembacaTanggal({});
    setSumberNegara({});
    setFileRegional(QString());
}

void TstRegionalSetting::semuaTerbaca()
{
    testing::TempProgramFolder folder;
    testing::MessageLog pesan;
    testing::ProcessLog proses;
    platform::saveSetting(QStringLiteral("RegionalSetting"), QStringLiteral("RegionalSetting"),
                          QStringLiteral("Program"), QStringLiteral("/usr/bin/true"));
    for (const QString &t : ModFungsi::TeksBulanRegional())
        QVERIFY2(ModFungsi::BacaTanggalInggris(t), qPrintable(t));
    QCOMPARE(ModFungsi::TeksRegionalGagal(), -1);
    // The machine's locale plays no part in reading them.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    ModFungsi::CekRegionalSetting(nullptr);
    QLocale::setDefault(QLocale::c());
    QVERIFY(pesan.messages.isEmpty());
    QVERIFY(proses.started.isEmpty());
}

void TstRegionalSetting::gagalDiMei_data()
{
    QTest::addColumn<QString>("gagalDari");
    QTest::addColumn<int>("dicoba");
    QTest::newRow("May first to fail") << "01 May 2010" << 5;
    QTest::newRow("none reads") << "01 January 2010" << 1;
}

void TstRegionalSetting::gagalDiMei()
{
    QFETCH(QString, gagalDari);
    QFETCH(int, dicoba);
    testing::TempProgramFolder folder;
    testing::MessageLog pesan;
    testing::ProcessLog proses;
    platform::saveSetting(QStringLiteral("RegionalSetting"), QStringLiteral("RegionalSetting"),
                          QStringLiteral("Program"), QStringLiteral("/usr/bin/pengaturan-regional"));
    QStringList dibaca;
    bool sudahGagal = false;
    ModFungsi::setPembacaTanggal([&](const QString &t) {
        dibaca << t;
        sudahGagal = sudahGagal || t == gagalDari;
        return !sudahGagal;
    });
    ModFungsi::CekRegionalSetting(nullptr);
    // The later texts are not tried; the message shows once, then the settings program starts.
    QCOMPARE(dibaca.size(), dicoba);
    QCOMPARE(pesan.messages.size(), 1);
    const platform::Message &m = pesan.last();
    QCOMPARE(m.text, QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - English "
                                    "(United States). Demi kelancaran, ubahlah settingan Regional Setting ke English "
                                    "(United States)"));
    QCOMPARE(m.title, QStringLiteral("Pengaturan Regional Setting"));
    QCOMPARE(m.icon, platform::Icon::Information);
    QCOMPARE(m.buttons, platform::Buttons::Ok);
    QCOMPARE(proses.started, QList<QStringList>{{QStringLiteral("/usr/bin/pengaturan-regional")}});
}

void TstRegionalSetting::tanpaProgramTidakMemulai()
{
    testing::TempProgramFolder folder;
    testing::MessageLog pesan;
    testing::ProcessLog proses;
    ModFungsi::setPembacaTanggal([](const QString &) { return false; });
    ModFungsi::CekRegionalSetting(nullptr);
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(proses.started.isEmpty());
    QVERIFY(!PerlihatkanControlPanel::BukaControlPanel(16));
    // A start that fails is passed over: the check still returns.
    platform::saveSetting(QStringLiteral("RegionalSetting"), QStringLiteral("RegionalSetting"),
                          QStringLiteral("Program"), QStringLiteral("/tidak/ada"));
    proses.startResult = false;
    ModFungsi::CekRegionalSetting(nullptr);
    QCOMPARE(pesan.messages.size(), 2);
    QVERIFY(!PerlihatkanControlPanel::BukaControlPanel(3));
    QCOMPARE(proses.started.size(), 1);
}

void TstRegionalSetting::negaraAmerika()
{
    testing::TempProgramFolder folder;
    setSumberNegara([] { return QStringLiteral("United States"); });
    PaksaRegionalEnglish();
    QVERIFY(!QFile::exists(fileRegional()));
}

void TstRegionalSetting::negaraLainMenulis_data()
{
    QTest::addColumn<QString>("negara");
    QTest::newRow("Indonesia") << "Indonesia";
    QTest::newRow("other letter case") << "united states";
    QTest::newRow("unknown") << "";
}

void TstRegionalSetting::negaraLainMenulis()
{
    QFETCH(QString, negara);
    testing::TempProgramFolder folder;
    testing::MessageLog pesan;
    setSumberNegara([negara] { return negara; });
    PaksaRegionalEnglish();
    QVERIFY(pesan.messages.isEmpty());
    // Beside the per-user settings, never anywhere in the system.
    QCOMPARE(fileRegional(), folder.file(QStringLiteral("regional.ini")));

    QStringList harap{QStringLiteral("[Control Panel\\International]")};
    for (const NilaiRegional &n : NilaiEnglishUS()) {
        if (QLatin1String(n.subkey) == QLatin1String(SubkeyGeo))
            harap << QStringLiteral("[Control Panel\\International\\Geo]");
        harap << QLatin1String(n.nama) + u'=' + QLatin1String(n.nilai);
    }
    QCOMPARE(barisBerkas(fileRegional()), harap);
    QCOMPARE(harap.size(), 40);
    QCOMPARE(harap.at(1), QStringLiteral("iCountry=1"));
    QCOMPARE(harap.at(36), QStringLiteral("sPositiveSign="));
    QCOMPARE(harap.last(), QStringLiteral("Nation=244"));
    QCOMPARE(BacaRegistry(QLatin1String(SubkeyInternational), QStringLiteral("sShortDate")), QStringLiteral("M/d/yyyy"));
    QCOMPARE(BacaRegistry(QLatin1String(SubkeyInternational), QStringLiteral("Nation")), QString());
    QCOMPARE(BacaRegistry(QLatin1String(SubkeyGeo), QStringLiteral("Nation")), QStringLiteral("244"));
}

void TstRegionalSetting::ditulisLagiSetiapKali()
{
    testing::TempProgramFolder folder;
    setSumberNegara([] { return QStringLiteral("Indonesia"); });
    PaksaRegionalEnglish();
    QVERIFY(TulisRegistry(QLatin1String(SubkeyInternational), QStringLiteral("sDecimal"), QStringLiteral(",")));
    QVERIFY(TulisRegistry(QStringLiteral("Lain"), QStringLiteral("x"), QStringLiteral("1")));
    PaksaRegionalEnglish();
    QCOMPARE(BacaRegistry(QLatin1String(SubkeyInternational), QStringLiteral("sDecimal")), QStringLiteral("."));
    // Values of other sections stay; each value is written once.
    QCOMPARE(BacaRegistry(QStringLiteral("Lain"), QStringLiteral("x")), QStringLiteral("1"));
    QCOMPARE(barisBerkas(fileRegional()).filter(QStringLiteral("sDecimal=")).size(), 1);
}

void TstRegionalSetting::samaTidakDitulisLagi()
{
    // A file that holds every value already is not written again (a save waits for the disk, at
    // every start of the main window): the same file stays, its other values with it.
    testing::TempProgramFolder folder;
    setSumberNegara([] { return QStringLiteral("Indonesia"); });
    PaksaRegionalEnglish();
    QVERIFY(TulisRegistry(QStringLiteral("Lain"), QStringLiteral("x"), QStringLiteral("1")));
    const auto berkas = [] {
        struct stat st {};
        return ::stat(QFile::encodeName(fileRegional()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t sebelum = berkas();
    QVERIFY(sebelum != 0);
    PaksaRegionalEnglish();
    QCOMPARE(berkas(), sebelum);
    QCOMPARE(BacaRegistry(QStringLiteral("Lain"), QStringLiteral("x")), QStringLiteral("1"));
}

void TstRegionalSetting::tidakBisaDitulis()
{
    testing::TempProgramFolder folder;
    testing::MessageLog pesan;
    // A folder that cannot be made (its parent is a file), whoever runs the test.
    folder.writeFile(QStringLiteral("berkas"), "x");
    setFileRegional(folder.file(QStringLiteral("berkas/regional.ini")));
    setSumberNegara([] { return QString(); });
    PaksaRegionalEnglish();
    QVERIFY(pesan.messages.isEmpty());
    QVERIFY(!TulisRegistry(QLatin1String(SubkeyInternational), QStringLiteral("iCountry"), QStringLiteral("1")));
}

void TstRegionalSetting::tulisSatuNilai()
{
    testing::TempProgramFolder folder;
    QVERIFY(TulisRegistry(QLatin1String(SubkeyGeo), QStringLiteral("Nation"), QStringLiteral("244")));
    QCOMPARE(BacaRegistry(QLatin1String(SubkeyGeo), QStringLiteral("Nation")), QStringLiteral("244"));
    // Nothing that would break the file's lines is written.
    QVERIFY(!TulisRegistry(QLatin1String(SubkeyGeo), QStringLiteral("a=b"), QStringLiteral("1")));
    QVERIFY(!TulisRegistry(QLatin1String(SubkeyGeo), QStringLiteral("x"), QStringLiteral("1\n[y]")));
    QVERIFY(!TulisRegistry(QStringLiteral("a]b"), QStringLiteral("x"), QStringLiteral("1")));
    QCOMPARE(barisBerkas(fileRegional()),
             (QStringList{QStringLiteral("[Control Panel\\International\\Geo]"), QStringLiteral("Nation=244")}));
}

void TstRegionalSetting::simpananBukanFileKecil()
{
    // The store's file is the user's: a pipe in its place would hold up the login for ever, a
    // device would be read until memory runs out. What cannot be read is not written over
    // either, so a huge file is not replaced by the few values of one write.
    QFETCH(testing::BerkasLuar, jenis);
    testing::TempProgramFolder folder;
    setSumberNegara([] { return QStringLiteral("Indonesia"); });
    QVERIFY(testing::buatBerkasLuar(jenis, fileRegional(), "[Lain]\nx=1\n", platform::BatasBerkasKecil));
    const QFileInfo sebelum(fileRegional());
    const bool dipakai = jenis == testing::BerkasLuar::Baik || jenis == testing::BerkasLuar::TidakAda;
    QCOMPARE(BacaRegistry(QStringLiteral("Lain"), QStringLiteral("x")),
             jenis == testing::BerkasLuar::Baik ? QStringLiteral("1") : QString());
    // Never a write through a link to the machine's device: a store that wrote would put a file
    // in the place of /dev/zero itself when the tests run as root. Its refusal is the pipe's.
    if (jenis == testing::BerkasLuar::KeNol)
        return;
    QCOMPARE(TulisRegistry(QLatin1String(SubkeyGeo), QStringLiteral("Nation"), QStringLiteral("244")), dipakai);
    PaksaRegionalEnglish();
    const QFileInfo sesudah(fileRegional());
    if (dipakai) {
        QCOMPARE(BacaRegistry(QLatin1String(SubkeyInternational), QStringLiteral("sDecimal")), QStringLiteral("."));
    } else {
        QCOMPARE(sesudah.isSymLink(), sebelum.isSymLink());
        QCOMPARE(sesudah.isDir(), sebelum.isDir());
        QCOMPARE(sesudah.isFile(), sebelum.isFile());
        QCOMPARE(sesudah.size(), sebelum.size());
    }
}

void TstRegionalSetting::negaraSistem()
{
    const QLocale::Territory t = QLocale::system().territory();
    const QString harap = t == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(t);
    QCOMPARE(BacaLocaleInfo(), harap);
    QCOMPARE(QLocale::territoryToString(QLocale::UnitedStates), QStringLiteral("United States"));
}

QTEST_GUILESS_MAIN(TstRegionalSetting)
#include "tst_regionalsetting.moc"
