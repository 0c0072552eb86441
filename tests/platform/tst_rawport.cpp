// Raw port output: which device a stored port name means, and that only a device is written,
// exactly and within the time limit.
#include "platform/RawPort.h"
#include "platform/SettingsStore.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Checks the two halves of raw port output. rawPortDevice turns a port name into a device path, or
// an empty string when there is none, and takes saved settings into account; writeRawPort sends
// bytes to a path and returns ok with a reason. The name tests create a TempProgramFolder before
// they save or look up anything, and the write tests use a FIFO, a pseudo-terminal and /dev/null
// in place of hardware, so the first two can give back the bytes for comparison.
class TstRawPort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namaPort_data();
    void namaPort();
    void lptBawaan();
    void namaPortDariSetelan();
    void fifoMenerimaPersis();
    void fifoTanpaPembaca();
    void bukanPerangkatDitolak();
    void devNull();
    void ptyMenerimaPersis();
    void ptyPenuhTidakMenggantung();
};

void TstRawPort::namaPort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("perangkat");
    QTest::newRow("COM1") << "COM1" << "/dev/ttyS0";
    QTest::newRow("com3 lower case, blanks") << " com3 " << "/dev/ttyS2";
    // COM ports count from 1 and the ttyS devices from 0, so COM25 is ttyS24.
    QTest::newRow("COM25") << "COM25" << "/dev/ttyS24";
    QTest::newRow("device path") << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("device path cleaned") << "/dev/../dev/ttyUSB0" << "/dev/ttyUSB0";
    // From here on the expected device is empty: a name without an absolute path, a port number
    // below 1 and a port without a number all give no device.
    QTest::newRow("file name") << "kasir.txt" << "";
    QTest::newRow("relative path") << "dev/lp0" << "";
    QTest::newRow("LPT0") << "LPT0" << "";
    QTest::newRow("COM alone") << "COM" << "";
    QTest::newRow("empty") << "" << "";
}

void TstRawPort::namaPort()
{
    QFETCH(QString, port);
    QFETCH(QString, perangkat);
    testing::TempProgramFolder folder;
    QCOMPARE(platform::rawPortDevice(port), perangkat);
}

void TstRawPort::lptBawaan()
{
    testing::TempProgramFolder folder;
    const QString lpt1 = platform::rawPortDevice(QStringLiteral("LPT1"));
    // Either name passes, so the test holds on machines with a USB or a parallel printer device;
    // PRN and the lower-case name must then give the same answer as LPT1.
    QVERIFY(lpt1 == u"/dev/usb/lp0" || lpt1 == u"/dev/lp0");
    QCOMPARE(platform::rawPortDevice(QStringLiteral("PRN")), lpt1);
    QCOMPARE(platform::rawPortDevice(QStringLiteral("lpt1")), lpt1);
    const QString lpt2 = platform::rawPortDevice(QStringLiteral("LPT2"));
    QVERIFY(lpt2 == u"/dev/usb/lp1" || lpt2 == u"/dev/lp1");
}

void TstRawPort::namaPortDariSetelan()
{
    testing::TempProgramFolder folder;
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("Perangkat"), QStringLiteral("COM1"),
                          QStringLiteral("/dev/ttyUSB0"));
    // The blanks around the saved path are dropped on lookup.
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("Perangkat"), QStringLiteral("LPT1"),
                          QStringLiteral(" /dev/usb/lp3 "));
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("Perangkat"), QStringLiteral("LPT2"),
                          QStringLiteral("relatif.txt"));
    QCOMPARE(platform::rawPortDevice(QStringLiteral("com1")), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(platform::rawPortDevice(QStringLiteral("LPT1")), QStringLiteral("/dev/usb/lp3"));
    // PRN has no entry of its own here; it follows the one saved for LPT1.
    QCOMPARE(platform::rawPortDevice(QStringLiteral("PRN")), QStringLiteral("/dev/usb/lp3"));
    // A setting that names no absolute device gives no port rather than a file.
    QCOMPARE(platform::rawPortDevice(QStringLiteral("LPT2")), QString());
    // Without an entry the numbering rule still applies: COM2 is ttyS1.
    QCOMPARE(platform::rawPortDevice(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
}

void TstRawPort::fifoMenerimaPersis()
{
    testing::FifoUji fifo;
    QVERIFY(fifo.siap());
    // The length is needed because the fifth byte is zero; without it the QByteArray would end
    // there with 4 bytes instead of 7.
    const QByteArray bytes("\x1B\x40\x1B\x70\x00\x19\xFA", 7);
    const platform::RawPortResult r = platform::writeRawPort(fifo.path(), bytes);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(fifo.bacaSemua(), bytes);
}

void TstRawPort::fifoTanpaPembaca()
{
    testing::FifoUji fifo(false);
    // A blocking open for writing waits until a FIFO has a reader, so this call must return with a
    // reason instead of waiting.
    const platform::RawPortResult r = platform::writeRawPort(fifo.path(), QByteArray("\x1B\x40"));
    QVERIFY(!r.ok);
    QVERIFY(!r.reason.isEmpty());
}

void TstRawPort::bukanPerangkatDitolak()
{
    testing::TempProgramFolder folder;
    folder.writeFile(QStringLiteral("LPT1"), "isi lama");
    const QString berkas = folder.file(QStringLiteral("LPT1"));
    // Taken before the attempt, so that a rewrite leaving the same contents can still show as a
    // changed time.
    const QDateTime diubah = QFileInfo(berkas).lastModified();
    QVERIFY(!platform::writeRawPort(berkas, QByteArray("\x1B\x40")).ok);
    QCOMPARE(folder.readFile(QStringLiteral("LPT1")), QByteArray("isi lama"));
    QCOMPARE(QFileInfo(berkas).lastModified(), diubah);

    // A path that does not exist must stay that way: opening for output may not create it.
    const QString tidakAda = folder.file(QStringLiteral("COM1"));
    QVERIFY(!platform::writeRawPort(tidakAda, QByteArray("\x1B\x40")).ok);
    QVERIFY(!QFile::exists(tidakAda));

    QVERIFY(!platform::writeRawPort(folder.path(), QByteArray("\x1B\x40")).ok);
    QVERIFY(!platform::writeRawPort(QStringLiteral("relatif"), QByteArray("\x1B\x40")).ok);
}

void TstRawPort::devNull()
{
    QVERIFY(platform::writeRawPort(QStringLiteral("/dev/null"), QByteArray("\x1B\x40")).ok);
}

void TstRawPort::ptyMenerimaPersis()
{
    testing::PtyUji pty;
    if (!pty.siap())
        QSKIP("no pseudo-terminal");
    // Every byte value passes unchanged (a terminal's line settings are left as they are).
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    const platform::RawPortResult r = platform::writeRawPort(pty.slavePath(), bytes);
    QVERIFY2(r.ok, qPrintable(r.reason));
    // The bytes include a line feed, which a terminal's output processing can expand to two bytes;
    // the comparison would then fail.
    QCOMPARE(pty.bacaSemua(), bytes);
}

void TstRawPort::ptyPenuhTidakMenggantung()
{
    testing::PtyUji pty;
    if (!pty.siap())
        QSKIP("no pseudo-terminal");
    // The terminal has to be full before the write, or the 64 bytes would fit and the time limit
    // would not be reached.
    pty.penuhi();
    const platform::RawPortResult r = platform::writeRawPort(pty.slavePath(), QByteArray(64, 'y'), 200);
    QVERIFY(!r.ok);
    QCOMPARE(r.reason, QStringLiteral("batas waktu habis"));
}

QTEST_GUILESS_MAIN(TstRawPort)
#include "tst_rawport.moc"
