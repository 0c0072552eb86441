// The cash-drawer kick: the exact bytes of a code, "NO", stored port names and the stored
// settings, and that a bad code or port sends nothing.
#include "common/CahDrawer.h"
#include "platform/SettingsStore.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// Stores one value of the drawer's own settings; the tests use it for the keys "Port" and "Kode".
void setel(const QString &kunci, const QString &nilai)
{
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), kunci, nilai);
}
// Maps a port name to the device path that a kick to that name opens. Each test that calls it
// constructs its TempProgramFolder first.
void arahkanPort(const QString &port, const QString &perangkat)
{
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("Perangkat"), port, perangkat);
}
} // namespace

class TstCahDrawer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bytesKode_data();
    void bytesKode();
    void kirimPersis_data();
    void kirimPersis();
    void portNO_data();
    void portNO();
    void kodeBurukTidakMengirim();
    void portTidakAda();
    void setelanTersimpan();
};

void TstCahDrawer::bytesKode_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sah");
    // Each item becomes one byte after the fixed 1B 40. The explicit length 7 is needed because
    // the array holds a zero byte: without it QByteArray would stop there and keep four bytes.
    QTest::newRow("default pulse") << "27,112,0,25,250" << QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA", 7) << true;
    QTest::newRow("empty code") << "" << QByteArray("\x1B\x40") << true;
    // The trailing comma leaves an empty sixth item, which counts as 0, whereas a wholly empty
    // code adds no byte at all.
    QTest::newRow("empty last item") << "27,112,0,25,250," << QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA\x00", 8)
                                     << true;
    QTest::newRow("two commas") << "27,,7" << QByteArray("\x1B\x40\x1B\x00\x07", 5) << true;
    // "NO" has no leading number, so as a code it gives one 0 byte; it means "send nothing" only
    // as a port.
    QTest::newRow("NO as code") << "NO" << QByteArray("\x1B\x40\x00", 3) << true;
    // Blanks are dropped inside an item too: "1 12" and the tab become 112, which is 0x70.
    QTest::newRow("blanks anywhere") << " 27 , 1 12\t" << QByteArray("\x1B\x40\x1B\x70") << true;
    QTest::newRow("leading number") << "27x,7;" << QByteArray("\x1B\x40\x1B\x07") << true;
    // A tie goes to the even neighbour: 2.5 gives 2 and, in the next row, 3.5 gives 4.
    QTest::newRow("half to even down") << "2.5" << QByteArray("\x1B\x40\x02") << true;
    QTest::newRow("half to even up") << "3.5" << QByteArray("\x1B\x40\x04") << true;
    QTest::newRow("255") << "255" << QByteArray("\x1B\x40\xFF") << true;
    QTest::newRow("300 out of range") << "27,300" << QByteArray() << false;
    // The range is checked after rounding: 255.5 ties to the even 256, which no longer fits a
    // byte, while -0.4 below becomes 0 and passes.
    QTest::newRow("255.5 rounds to 256") << "255.5" << QByteArray() << false;
    QTest::newRow("negative") << "27,-1" << QByteArray() << false;
    QTest::newRow("-0.4 rounds to 0") << "-0.4" << QByteArray("\x1B\x40\x00", 3) << true;
    // Items the leading-number rule would send as a 0 byte.
    QTest::newRow("hexadecimal") << "0x1B,112" << QByteArray() << false;
    QTest::newRow("NaN") << "27,NaN" << QByteArray() << false;
    // 1e309 is beyond the largest double, about 1.8e308.
    QTest::newRow("too large") << "27,1e309" << QByteArray() << false;
    // These digits read 112 to a Unicode-aware parser, but only ASCII digits count.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("27,\u0661\u0661\u0662") << QByteArray() << false;
}

void TstCahDrawer::bytesKode()
{
    QFETCH(QString, kode);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sah);
    const std::optional<QByteArray> hasil = CahDrawer::BytesKode(kode);
    // QCOMPARE returns from the test on a mismatch, so the dereference below is reached only when
    // a value exists.
    QCOMPARE(hasil.has_value(), sah);
    if (sah)
        QCOMPARE(*hasil, bytes);
}

void TstCahDrawer::kirimPersis_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("default pulse") << "27,112,0,25,250" << QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA", 7);
    QTest::newRow("empty code") << "" << QByteArray("\x1B\x40");
    QTest::newRow("empty last item") << "27,112,0,25,250," << QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA\x00", 8);
}

void TstCahDrawer::kirimPersis()
{
    QFETCH(QString, kode);
    QFETCH(QByteArray, bytes);
    testing::TempProgramFolder folder;
    testing::FifoUji fifo;
    // A stored port name mapped to the device, and the device path itself.
    arahkanPort(QStringLiteral("LPT1"), fifo.path());
    const CahDrawer::Hasil lewatNama = CahDrawer::KirimKodeCashDrawer(QStringLiteral("LPT1"), kode);
    QVERIFY2(lewatNama.ok, qPrintable(lewatNama.alasan));
    // Reading drains the FIFO, so the comparison after the second kick sees that kick's bytes
    // alone.
    QCOMPARE(fifo.bacaSemua(), bytes);
    QVERIFY(CahDrawer::KirimKodeCashDrawer(fifo.path(), kode).ok);
    QCOMPARE(fifo.bacaSemua(), bytes);
}

void TstCahDrawer::portNO_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("NO") << "NO";
    QTest::newRow("no") << "no";
    QTest::newRow("blanks") << "  No ";
}

void TstCahDrawer::portNO()
{
    QFETCH(QString, port);
    testing::TempProgramFolder folder;
    testing::FifoUji fifo;
    // "NO" is mapped to a real device here, yet the port is still treated as none, and the bad
    // code does not turn the result into a failure.
    arahkanPort(QStringLiteral("NO"), fifo.path());
    // Nothing is sent, whatever the code, and the call succeeds.
    QVERIFY(CahDrawer::KirimKodeCashDrawer(port, QStringLiteral("27,300")).ok);
    QCOMPARE(fifo.bacaSemua(), QByteArray());
}

void TstCahDrawer::kodeBurukTidakMengirim()
{
    testing::FifoUji fifo;
    // The leading 27 is valid, so this shows the whole code is checked before anything is written.
    const CahDrawer::Hasil h = CahDrawer::KirimKodeCashDrawer(fifo.path(), QStringLiteral("27,300"));
    QVERIFY(!h.ok);
    QVERIFY(!h.alasan.isEmpty());
    // Not even the initialisation: the printer never gets half a command.
    QCOMPARE(fifo.bacaSemua(), QByteArray());
}

void TstCahDrawer::portTidakAda()
{
    testing::TempProgramFolder folder;
    // LPT9 points to a path that does not exist; the kick must fail and not create a file there.
    arahkanPort(QStringLiteral("LPT9"), folder.file(QStringLiteral("lp8")));
    // The code is the valid default, so the failure can come only from the port.
    QVERIFY(!CahDrawer::KirimKodeCashDrawer(QStringLiteral("LPT9"), QString::fromLatin1(CahDrawer::KodeBawaan)).ok);
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("lp8"))));
    // Any other name is no port: no file of that name is made.
    QVERIFY(!CahDrawer::KirimKodeCashDrawer(QStringLiteral("laci.txt"), QStringLiteral("27")).ok);
    QVERIFY(!QFile::exists(QStringLiteral("laci.txt")));
}

// The steps build on each other: first no settings, then a port, then a code as well.
void TstCahDrawer::setelanTersimpan()
{
    testing::TempProgramFolder folder;
    // Nothing stored: port "NO", the default pulse, and the kick succeeds without sending.
    QCOMPARE(CahDrawer::PortTersimpan(), QStringLiteral("NO"));
    QCOMPARE(CahDrawer::KodeTersimpan(), QStringLiteral("27,112,0,25,250"));
    QVERIFY(CahDrawer::BukaCashDrawer().ok);

    testing::FifoUji fifo;
    arahkanPort(QStringLiteral("COM2"), fifo.path());
    // The stored port has blanks around it but the mapping is under "COM2", so the kick works only
    // if the name is trimmed.
    setel(QStringLiteral("Port"), QStringLiteral(" COM2 "));
    QVERIFY(CahDrawer::BukaCashDrawer().ok);
    // No code is stored yet, so the default pulse arrives.
    QCOMPARE(fifo.bacaSemua(), QByteArray("\x1B\x40\x1B\x70\x00\x19\xFA", 7));

    setel(QStringLiteral("Kode"), QStringLiteral(" 27,7,11,55,7 "));
    QCOMPARE(CahDrawer::KodeTersimpan(), QStringLiteral("27,7,11,55,7"));
    QVERIFY(CahDrawer::BukaCashDrawer().ok);
    // 11 is 0x0B and 55 is 0x37; with no zero byte, the literal needs no length.
    QCOMPARE(fifo.bacaSemua(), QByteArray("\x1B\x40\x1B\x07\x0B\x37\x07"));
}

QTEST_GUILESS_MAIN(TstCahDrawer)
#include "tst_cahdrawer.moc"
