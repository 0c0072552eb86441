// Passwords: the older three-character code form (round trips, groups that are no code, the
// length limit and its error box text) and the salted hashes that replace it.
#include "common/modEncrypt.h"
#include "kit/PesanProgram.h"

#include <QSet>
#include <QtTest>
#include <sodium.h>

using modEncrypt::Decrypt;
using modEncrypt::Encrypt;

namespace {
QString semuaKarakterTabel()
{
    QString s;
    for (char16_t c = 32; c <= 126; ++c)
        if (c != u'`' && c != u'~')
            s.append(QChar(c));
    return s;
}
} // namespace

class TstModEncrypt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabelKode();
    void pulangPergi_data();
    void pulangPergi();
    void bentukTersimpanTetap();
    void kelompokBukanKode_data();
    void kelompokBukanKode();
    void karakterTanpaKode();
    void terlaluPanjang();
    void hash();
    void hashDiLuarBatas_data();
    void hashDiLuarBatas();
    void passwordLama_data();
    void passwordLama();
    void satuHashSetiapBentuk_data();
    void satuHashSetiapBentuk();
};

void TstModEncrypt::tabelKode()
{
    // 93 characters, each a distinct three-character code of printable ASCII without the
    // blank, none beginning with "$" (the mark of a hash).
    const QString semua = semuaKarakterTabel();
    QCOMPARE(semua.size(), 93);
    QSet<QString> kode;
    for (const QChar c : semua) {
        const QString k = Encrypt(QString(c));
        QCOMPARE(k.size(), 3);
        for (const QChar x : k)
            QVERIFY(x > u' ' && x <= u'~');
        QVERIFY(!k.startsWith(u'$'));
        kode.insert(k);
        QCOMPARE(Decrypt(k), QString(c));
    }
    QCOMPARE(kode.size(), 93);
}

void TstModEncrypt::pulangPergi_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << "";
    QTest::newRow("word") << "rahasia";
    QTest::newRow("mixed") << "Kasir 01!";
    QTest::newRow("quote and backslash") << "a\"b\\c'd";
    QTest::newRow("every table character") << semuaKarakterTabel();
    QTest::newRow("83 characters") << QString(83, u'Z');
}

void TstModEncrypt::pulangPergi()
{
    QFETCH(QString, password);
    const QString tersimpan = Encrypt(password);
    QCOMPARE(tersimpan.size(), password.size() * 3);
    QCOMPARE(Decrypt(tersimpan), password);
    QVERIFY(tersimpan.size() <= 250 || password.size() > 83);
}

void TstModEncrypt::bentukTersimpanTetap()
{
    // The table of this build: stored passwords decode only with it.
    QCOMPARE(Encrypt(QStringLiteral("Rahasia 123!")), QStringLiteral("2%;9YCmgX9YCM\",;wt9YCiL2`5)Y3~IK`7@-"));
}

void TstModEncrypt::kelompokBukanKode_data()
{
    const QString kodeA = Encrypt(QStringLiteral("A"));
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QString>("teks");
    QTest::newRow("one left over") << kodeA + u'q' << "Aq";
    QTest::newRow("two left over") << kodeA + QStringLiteral("qq") << "Aqq";
    QTest::newRow("no code") << "   " << "   ";
    // A code but for letter case is no code.
    const QString lainHuruf = Encrypt(QStringLiteral(" ")).toUpper();
    QTest::newRow("other letter case") << lainHuruf << lainHuruf;
    QTest::newRow("middle group") << kodeA + QStringLiteral("   ") + kodeA << "A   A";
}

void TstModEncrypt::kelompokBukanKode()
{
    QFETCH(QString, tersimpan);
    QFETCH(QString, teks);
    QCOMPARE(Decrypt(tersimpan), teks);
}

void TstModEncrypt::karakterTanpaKode()
{
    // "`", "~", tab and non-ASCII pass unchanged, and put the groups behind them off step.
    QCOMPARE(Encrypt(QStringLiteral("`")), QStringLiteral("`"));
    QCOMPARE(Encrypt(QStringLiteral("\u00e9")), QStringLiteral("\u00e9"));
    const QString tersimpan = Encrypt(QStringLiteral("a~b"));
    QCOMPARE(tersimpan.size(), 7);
    QVERIFY(Decrypt(tersimpan) != QStringLiteral("a~b"));
    // Every group a code: one character per group, and encoding gives the stored form back.
    const QString kode = Encrypt(QStringLiteral("xyz"));
    QCOMPARE(Encrypt(Decrypt(kode)), kode);
}

void TstModEncrypt::terlaluPanjang()
{
    const QString batas(modEncrypt::MaksPanjang, u'a');
    QCOMPARE(Encrypt(batas).size(), batas.size() * 3);
    const QString lebih(modEncrypt::MaksPanjang + 1, u'a');
    QCOMPARE(Encrypt(lebih), QString());
    QCOMPARE(Decrypt(lebih), QString());

    QString out = QStringLiteral("x");
    QString error;
    QVERIFY(!modEncrypt::DecryptChecked(lebih, &out, &error));
    QCOMPARE(out, QString());
    QCOMPARE(error, QStringLiteral("Error# = 6\r\nDescription = Overflow\r\nSource = modEncrypt"));
    QVERIFY(!modEncrypt::EncryptChecked(lebih, &out, &error));
    const platform::Message box = modEncrypt::ProgramError(error);
    QCOMPARE(box.title, QStringLiteral("Program Error!"));
    QCOMPARE(box.icon, platform::Icon::Critical);
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.text, error);

    QVERIFY(modEncrypt::DecryptChecked(Encrypt(QStringLiteral("ok")), &out, &error));
    QCOMPARE(out, QStringLiteral("ok"));
    QCOMPARE(error, QString());
}

void TstModEncrypt::hash()
{
    const QString h = modEncrypt::HashPassword(QStringLiteral("Rahasia 1"));
    QVERIFY(h.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(h.size() <= 250);
    QVERIFY(!h.contains(QLatin1String("Rahasia")));
    QVERIFY(modEncrypt::AdalahHash(h));
    QVERIFY(!modEncrypt::PerluDiganti(h));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("Rahasia 1"), h));
    QVERIFY(!modEncrypt::CocokPassword(QStringLiteral("rahasia 1"), h));
    QVERIFY(!modEncrypt::CocokPassword(QString(), h));
    // Salted: the same password hashes differently each time.
    QVERIFY(modEncrypt::HashPassword(QStringLiteral("Rahasia 1")) != h);
    // Any character can be a password now, and the empty password has a hash too.
    const QString unicode = modEncrypt::HashPassword(QStringLiteral("sandi~\u00e9\u65e5"));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("sandi~\u00e9\u65e5"), unicode));
    const QString kosong = modEncrypt::HashPassword(QString());
    QVERIFY(modEncrypt::CocokPassword(QString(), kosong));
    QVERIFY(!modEncrypt::CocokPassword(QStringLiteral(" "), kosong));
    // A damaged hash lets nobody in.
    QVERIFY(!modEncrypt::CocokPassword(QStringLiteral("Rahasia 1"), h.left(h.size() - 4)));
}

// A stored hash is checked only within the costs this system's own hashes have: one whose
// parameters ask for more (a damaged or planted row) is refused at once instead of holding the
// login for minutes. Cheaper hashes still verify.
void TstModEncrypt::hashDiLuarBatas_data()
{
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<bool>("cocok");
    const QString sendiri = modEncrypt::HashPassword(QStringLiteral("Rahasia 1"));
    QVERIFY(sendiri.contains(QLatin1String("$m=65536,t=2,p=1$")));
    auto dengan = [&](const char *parameter) {
        QString h = sendiri;
        return h.replace(QLatin1String("m=65536,t=2,p=1"), QLatin1String(parameter));
    };
    char murah[crypto_pwhash_STRBYTES];
    const QByteArray sandi("Rahasia 1");
    QCOMPARE(crypto_pwhash_str(murah, sandi.constData(), quint64(sandi.size()), crypto_pwhash_OPSLIMIT_MIN,
                               crypto_pwhash_MEMLIMIT_MIN),
             0);
    QTest::newRow("this system's own") << sendiri << true;
    QTest::newRow("cheaper") << QString::fromLatin1(murah) << true;
    QTest::newRow("a hundred thousand passes") << dengan("m=65536,t=100000,p=1") << false;
    QTest::newRow("four gigabytes") << dengan("m=4194304,t=1,p=1") << false;
    QTest::newRow("more work in all") << dengan("m=65536,t=3,p=1") << false;
    QTest::newRow("several lanes") << dengan("m=65536,t=2,p=4") << false;
    QTest::newRow("overlong number") << dengan("m=99999999999999999999,t=2,p=1") << false;
    QTest::newRow("no parameters") << QStringLiteral("$argon2id$v=19$xyz$abc") << false;
    QTest::newRow("zero passes") << dengan("m=65536,t=0,p=1") << false;
}

void TstModEncrypt::hashDiLuarBatas()
{
    QFETCH(QString, tersimpan);
    QFETCH(bool, cocok);
    QVERIFY(modEncrypt::AdalahHash(tersimpan));
    QCOMPARE(modEncrypt::CocokPassword(QStringLiteral("Rahasia 1"), tersimpan), cocok);
}

void TstModEncrypt::passwordLama_data()
{
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<bool>("cocok");
    const QString lama = Encrypt(QStringLiteral("Kasir01"));
    QTest::newRow("older form, right") << lama << "Kasir01" << true;
    QTest::newRow("older form, other case") << lama << "kasir01" << false;
    QTest::newRow("older form, empty typed") << lama << "" << false;
    QTest::newRow("empty stored, empty typed") << "" << "" << true;
    QTest::newRow("empty stored, typed") << "" << "x" << false;
    QTest::newRow("no code at all") << "abc" << "abc" << true;
}

void TstModEncrypt::passwordLama()
{
    QFETCH(QString, tersimpan);
    QFETCH(QString, diketik);
    QFETCH(bool, cocok);
    QCOMPARE(modEncrypt::CocokPassword(diketik, tersimpan), cocok);
    QVERIFY(modEncrypt::PerluDiganti(tersimpan));
}

// Whatever a row holds, its check costs one hash of this system's parameters, as a wrong
// password against a hash does: an empty, older, damaged or costlier stored form is not answered
// at once, which would tell from the time alone what the row holds. A cheaper hash is checked
// after that one hash, so it is never answered sooner either. The hashes are counted, not timed
// (bench_login times them).
void TstModEncrypt::satuHashSetiapBentuk_data()
{
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<bool>("cocok");
    QTest::addColumn<int>("hash");
    QTest::addColumn<bool>("diganti"); // replaced by a hash of this system's after a login
    const QString sendiri = modEncrypt::HashPassword(QStringLiteral("Rahasia 1"));
    char murah[crypto_pwhash_STRBYTES];
    const QByteArray sandi("Rahasia 1");
    QCOMPARE(crypto_pwhash_str(murah, sandi.constData(), quint64(sandi.size()), crypto_pwhash_OPSLIMIT_MIN,
                               crypto_pwhash_MEMLIMIT_MIN),
             0);
    const QString lama = Encrypt(QStringLiteral("Rahasia 1"));
    QString lain = sendiri;
    lain.replace(QLatin1String("t=2,"), QLatin1String("t=100000,"));
    QTest::newRow("a hash, right") << sendiri << "Rahasia 1" << true << 1 << false;
    QTest::newRow("a hash, wrong") << sendiri << "salah" << false << 1 << false;
    QTest::newRow("empty, empty typed") << "" << "" << true << 1 << true;
    QTest::newRow("empty, typed") << "" << "salah" << false << 1 << true;
    QTest::newRow("older form, right") << lama << "Rahasia 1" << true << 1 << true;
    QTest::newRow("older form, wrong") << lama << "salah" << false << 1 << true;
    QTest::newRow("older form too long to walk") << QString(modEncrypt::MaksPanjang + 1, u'a') << "salah" << false << 1
                                                 << true;
    QTest::newRow("a hash cut short") << sendiri.left(sendiri.size() - 2) << "Rahasia 1" << false << 1 << true;
    QTest::newRow("a salt that is no base64") << QString(sendiri).replace(sendiri.indexOf(u'$', 30) + 1, 1, u'*')
                                              << "Rahasia 1" << false << 1 << true;
    QTest::newRow("costlier") << lain << "Rahasia 1" << false << 1 << true;
    QTest::newRow("no parameters") << "$argon2id$v=19$xyz$abc" << "Rahasia 1" << false << 1 << true;
    QTest::newRow("a character outside ASCII") << QString(sendiri).append(u'\u00e9') << "Rahasia 1" << false << 1
                                               << true;
    QTest::newRow("cheaper: after the one hash") << QString::fromLatin1(murah) << "Rahasia 1" << true << 2 << true;
}

void TstModEncrypt::satuHashSetiapBentuk()
{
    QFETCH(QString, tersimpan);
    QFETCH(QString, diketik);
    QFETCH(bool, cocok);
    QFETCH(int, hash);
    QFETCH(bool, diganti);
    modEncrypt::HashPembanding(QString()); // the stand-in made once, as by any earlier check
    const quint64 sebelum = modEncrypt::jumlahHash();
    QCOMPARE(modEncrypt::CocokPassword(diketik, tersimpan), cocok);
    QCOMPARE(modEncrypt::jumlahHash() - sebelum, quint64(hash));
    QCOMPARE(modEncrypt::PerluDiganti(tersimpan), diganti);
}

QTEST_GUILESS_MAIN(TstModEncrypt)
#include "tst_modencrypt.moc"
