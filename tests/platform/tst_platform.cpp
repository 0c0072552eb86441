// The platform layer: settings store, owned windows, twips and colour numbers.
#include "platform/Forms.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QtTest>

class TstPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settingsStore();
    void ownedWindowDisablesOwner();
    void twipsAndColours();
    void fontsMapToInstalled();
};

void TstPlatform::settingsStore()
{
    testing::TempProgramFolder folder;
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                                  QStringLiteral("NO")),
             QStringLiteral("NO"));
    QVERIFY(platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                                  QStringLiteral("LPT1")));
    QVERIFY(platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran/x"), QStringLiteral("Jual"),
                                  QStringLiteral("KECIL")));
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port")),
             QStringLiteral("LPT1"));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran/x"), QStringLiteral("Jual")),
             QStringLiteral("KECIL"));
    platform::deleteSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"));
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port")),
             QString());
}

void TstPlatform::ownedWindowDisablesOwner()
{
    QWidget owner;
    owner.show();
    auto *child = new QPushButton(QStringLiteral("in owner"), &owner);
    auto *owned = new QWidget; // no Qt parent
    owned->setAttribute(Qt::WA_DeleteOnClose);
    platform::showOwned(owned, &owner);
    QVERIFY(!owner.isEnabled());
    QVERIFY(owned->isEnabled()); // not a child, so not disabled with its owner
    QCOMPARE(platform::ownerOf(owned), &owner);
    QVERIFY(!child->isEnabled());
    owned->close();
    QVERIFY(owner.isEnabled());
    QVERIFY(child->isEnabled());
}

void TstPlatform::twipsAndColours()
{
    QCOMPARE(platform::px(1440), 96);
    QCOMPARE(platform::twipsRect(120, 360, 9855, 360), QRect(8, 24, 657, 24));
    // Red in the low byte.
    QCOMPARE(platform::colorFromNumber(14012364), QColor(204, 207, 213));
    QCOMPARE(platform::numberFromColor(QColor(214, 217, 223)), qint64(14670294));
    QCOMPARE(platform::colorFromNumber(16777215), QColor(255, 255, 255));
}

void TstPlatform::fontsMapToInstalled()
{
    const QString arial = platform::installedFamily(QStringLiteral("Arial"));
    QVERIFY(!arial.isEmpty());
    const QFont f = platform::font(QStringLiteral("Tahoma"), 9, true);
    QVERIFY(f.bold());
    QCOMPARE(f.pointSizeF(), 9.0);
    QVERIFY(platform::installedFamily(QStringLiteral("Courier New")).contains(QStringLiteral("Mono")));
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
