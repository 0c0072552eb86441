// One till per operator across copies of the program on one database file: while one copy has
// the operator's till open (another process, its till opened from the sales menu and a line rung
// up), a second copy's sales menu and its sales list's view open nothing and say why, and no way
// into the open cart reaches that copy's rows, in any letter case of the name; another operator
// works on. The copy killed with SIGKILL frees the till at once. A copy holds the till while its
// till is open and lets it go when the till closes; a view that cannot read its sale takes none.
#include "DataUji.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "sales/CcJual0.h"
#include "sales/CcJualTabel.h"
#include "sales/DaftarPenjualan.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/Keranjang.h"
#include "till/KunciKasir.h"
#include "till/PenjualanKasir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QString Dipakai = QStringLiteral("Operator kasir sedang memakai kasir di komputer / jendela lain");

// Copy A: the program's way into the till (the sales menu's button), one line rung up through
// the code box; then another descriptor of its lock file opened and closed, as any part of the
// program might, before it says "siap" and waits to be killed.
int salinan(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    testing::MessageLog pesan;
    platform::setProgramFolder(a.at(4));
    platform::setSettingsFile(QDir(a.at(4)).filePath(QStringLiteral("salinan.ini")));
    ModVariableGlobal::LokasiDatabase = a.at(2);
    ModVariableGlobal::strNamaUser = a.at(3);
    ModKoneksi::BukaKoneksi();
    CcJual0::Load()->CmdJual_Click();
    CcJual *till = CcJual::Get();
    if (!till) {
        std::puts("ditolak");
        return 3;
    }
    till->TxtKode->setText(QStringLiteral("ABC"));
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
    {
        QFile f(KunciKasir::berkas(a.at(2), a.at(3)));
        if (!f.open(QIODevice::ReadOnly))
            return 4;
    }
    std::puts("siap");
    std::fflush(stdout);
    return app.exec();
}

// Another copy only asks for the operator's till: exit 0 when it got it, 2 when another copy has it.
int coba(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    ModVariableGlobal::LokasiDatabase = a.at(2);
    try {
        KunciKasir::ambil(a.at(3));
    } catch (const KunciKasir::Ditolak &e) {
        return e.dipakaiLain() ? 2 : 1;
    }
    return 0;
}

// The test program itself cannot be started as the other account: a build under a folder only
// root may enter (a root's home).
constexpr int tidakTerjangkau = -2;

int cobaSalinanLain(const QString &database, const QString &namaOperator, uid_t akun = uid_t(-1),
                    gid_t grup = gid_t(-1))
{
    QProcess p;
    // Another account of the machine, when one is given (this process is root).
    if (akun != uid_t(-1))
        p.setChildProcessModifier([akun, grup] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(grup) != 0 || ::setuid(akun) != 0)
                ::_exit(9);
        });
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--coba"), database, namaOperator});
    if (!p.waitForFinished(30000))
        return p.error() == QProcess::FailedToStart ? tidakTerjangkau : -1;
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    // 127: the loader could not reach the test's own libraries as that account.
    return akun != uid_t(-1) && p.exitCode() == 127 ? tidakTerjangkau : p.exitCode();
}

QList<QStringList> keranjang()
{
    return testing::barisTersimpan(QStringLiteral("TempKasir"),
                                   {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("Operator")});
}

} // namespace

class TstKunciKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        uji::tutupJendelaKasir();
        CcJual0::Unload();
        CcJualTabel::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void salinanKeduaDitolakSampaiYangPertamaMati();
    void dipegangSelamaKasirTerbuka();
    void lihatGagalTidakMengambilKasir_data();
    void lihatGagalTidakMengambilKasir();
    void berkasKunciSeizinDatabase();
};

void TstKunciKasir::salinanKeduaDitolakSampaiYangPertamaMati()
{
    uji::Kasir k;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB1 = 'True'"));
    // A stored sale for the view, saved while this copy was the only one; its till is closed.
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"),
                                                       QStringLiteral("2000")))
                          .faktur;
    // A sale this copy rang up too, not saved when copy A comes.
    const DataPenjualan kedua = uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000"));
    KunciKasir::lepas();

    QProcess a;
    a.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--salinan"), k.db.databasePath(), QStringLiteral("kasir"), k.db.path()});
    QVERIFY(a.waitForStarted());
    while (!a.canReadLine())
        QVERIFY2(a.waitForReadyRead(60000), "copy A did not open its till");
    QCOMPARE(a.readLine().trimmed(), QByteArray("siap"));
    const QList<QStringList> keranjangA = keranjang();
    QCOMPARE(keranjangA, (QList<QStringList>{{"ABC", "1", "kasir"}}));

    // The sales menu of this copy opens nothing and says why.
    CcJual0::Load()->CmdJual_Click();
    QVERIFY(!CcJual::IsLoaded() && !CcJualBack::IsLoaded());
    QCOMPARE(k.pesan.last().text, Dipakai);
    QCOMPARE(k.pesan.last().text, KunciKasir::pesanDipakai(QStringLiteral("kasir")));
    // Nor does the sales list's view of a stored sale, whose loading of the till would clear the cart.
    FrmUtama::Load()->show();
    CcJualTabel *daftar = FrmUtama::Fokus<CcJualTabel>();
    QCOMPARE(daftar->fakturDipilih(), F);
    k.pesan.clear();
    daftar->CmdLihat_Click();
    QVERIFY(!CcJual::IsLoaded() && !CcJualBack::IsLoaded());
    QCOMPARE(k.pesan.texts(), QStringList{Dipakai});
    // No way into the cart reaches copy A's rows, whatever the letter case of the name.
    for (const QString &nama : {QStringLiteral("kasir"), QStringLiteral("KASIR")}) {
        Keranjang c(nama);
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.baca());
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.jumlahBaris());
        MasukanKeranjang m;
        m.entri = QStringLiteral("ABC");
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.tulis(m));
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.hapusItem(QStringLiteral("ABC")));
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.kosongkan());
        QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, c.ganti({}));
    }
    // The sale's posting, which ends by emptying the cart, writes nothing.
    QVERIFY_THROWS_EXCEPTION(KunciKasir::Ditolak, PenjualanKasir::simpan(kedua));
    QCOMPARE(keranjang(), keranjangA);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
    // Another operator's till is its own.
    QCOMPARE(cobaSalinanLain(k.db.databasePath(), QStringLiteral("budi")), 0);

    // Copy A dies without a word: its till is free at once.
    ::kill(pid_t(a.processId()), SIGKILL);
    QVERIFY(a.waitForFinished(30000));
    QCOMPARE(a.exitStatus(), QProcess::CrashExit);
    k.pesan.clear();
    CcJual0::Get()->CmdJual_Click();
    QVERIFY(CcJual::IsLoaded() && CcJual::Get()->isVisible());
    QVERIFY(KunciKasir::dipegang(QStringLiteral("kasir")));
    QCOMPARE(k.pesan.texts(), QStringList());
    // As every opening of the till, a new sale: the dead copy's cart is not carried over.
    QCOMPARE(keranjang(), QList<QStringList>());
}

void TstKunciKasir::dipegangSelamaKasirTerbuka()
{
    uji::Kasir k;
    const QString db = k.db.databasePath();
    CcJual0::Load()->CmdJual_Click();
    QVERIFY(CcJual::IsLoaded());
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("kasir")), 2);
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("Kasir")), 2);
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("budi")), 0);
    // Esc answered Yes closes the till, and with it this copy's hold.
    k.pesan.answerNext(platform::Answer::Yes);
    CcJual::Get()->KeyDown(Qt::Key_Escape);
    QVERIFY(!CcJual::IsLoaded());
    QVERIFY(!KunciKasir::dipegang(QStringLiteral("kasir")));
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("kasir")), 0);
}

void TstKunciKasir::lihatGagalTidakMengambilKasir_data()
{
    QTest::addColumn<bool>("kasirTerbuka");
    QTest::newRow("till closed") << false;
    QTest::newRow("till open") << true;
}

void TstKunciKasir::lihatGagalTidakMengambilKasir()
{
    // The sales list's view of a stored sale whose lines cannot be read whole: the failure is
    // told and the till is as it was, held by this copy only while its own till is open.
    QFETCH(bool, kasirTerbuka);
    uji::Kasir k;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak"), 1000, 1500, 10);
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB1 = 'True'"));
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC"), QStringLiteral("XYZ")},
                                                       QStringLiteral("TUNAI"), QStringLiteral("5000")))
                          .faktur;
    KunciKasir::lepas();
    const QString db = k.db.databasePath();
    FrmUtama::Load()->show();
    CcJualTabel *daftar = FrmUtama::Fokus<CcJualTabel>();
    QCOMPARE(daftar->fakturDipilih(), F);
    if (kasirTerbuka) {
        CcJual0::Load()->CmdJual_Click();
        QVERIFY(CcJual::IsLoaded());
    }
    k.pesan.clear();
    {
        testing::BacaTerputus putus(QStringLiteral("FROM PenjualanDetail"));
        daftar->CmdLihat_Click();
        QCOMPARE(putus.terputus(), 1);
    }
    QCOMPARE(k.pesan.texts(), QStringList{QStringLiteral("    Transaksi penjualan tidak dapat dibaca.    ")});
    QCOMPARE(CcJual::IsLoaded(), kasirTerbuka);
    QCOMPARE(KunciKasir::dipegang(QStringLiteral("kasir")), kasirTerbuka);
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("kasir")), kasirTerbuka ? 2 : 0);
}

void TstKunciKasir::berkasKunciSeizinDatabase()
{
    // A shop whose database file is shared by the accounts of one group (0660): under a tight
    // umask the operator's lock file still takes the database file's bits and group, so another
    // account of the group is refused the till only while it is held.
    testing::TestDatabase base;
    const QString db = base.databasePath();
    const QByteArray nama = QFile::encodeName(db);
    const passwd *lain = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    const gid_t grup = lain ? lain->pw_gid : ::getegid();
    QCOMPARE(::chown(nama.constData(), uid_t(-1), grup), 0);
    QCOMPARE(::chmod(nama.constData(), 0660), 0);
    const mode_t umaskLama = ::umask(077);
    KunciKasir::ambil(QStringLiteral("kasir"));
    ::umask(umaskLama);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(KunciKasir::berkas(db, QStringLiteral("kasir"))).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0660));
    QCOMPARE(st.st_gid, grup);
    if (!lain)
        QSKIP("only root can run a copy as another account");
    QVERIFY(QFile::setPermissions(base.path(), QFile::permissions(base.path()) | QFile::ExeOther | QFile::ExeGroup));
    const int dipegang = cobaSalinanLain(db, QStringLiteral("kasir"), lain->pw_uid, grup);
    if (dipegang == tidakTerjangkau)
        QSKIP("the test program lies where another account cannot start it");
    QCOMPARE(dipegang, 2);
    KunciKasir::lepas();
    QCOMPARE(cobaSalinanLain(db, QStringLiteral("kasir"), lain->pw_uid, grup), 0);
}

int main(int argc, char *argv[])
{
    if (argc >= 5 && qstrcmp(argv[1], "--salinan") == 0)
        return salinan(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--coba") == 0)
        return coba(argc, argv);
    QApplication app(argc, argv);
    TstKunciKasir test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kuncikasir.moc"
