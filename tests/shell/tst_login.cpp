// The login window driven through its controls, with every message answered by the seam: the
// first run, the operator list, the check of name and password, and the replacement of an
// older stored password by a salted hash.
#include "ShellFixture.h"

#include "common/modEncrypt.h"
#include "core/Login.h"
#include "db/PekerjaLatar.h"
#include "platform/Ribbon.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/PemeriksaanBerkas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace ModVariableGlobal;

namespace {
const QString PesanNamaKosong = QStringLiteral("        Isikan Username Anda         ");
const QString PesanDitolak = QStringLiteral("         Kombinasi Nama dan Password Salah        ");
const QString PesanTakTerbaca = QStringLiteral(
    "Data operator tidak bisa dibaca dari database. Periksa file database dan lokasinya, lalu coba lagi.");

QString passwordTersimpan(const QString &nama)
{
    return db::scalar(QStringLiteral("SELECT Password FROM MASTERUSER WHERE Nama = ?"), {nama}).toString();
}
} // namespace

class TstLogin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void cleanup() { shelltest::tutupSemua(); }

    void jalanPertama_data();
    void jalanPertama();
    void tabelOperatorTakTerbaca();
    void tabelOperatorRusak();
    void berkasRusakDiberitahuSekali();
    void pemeriksaanPergiBersamaLogin();
    void pemeriksaanBerkasDigantiTidakMemberitahu();
    void namaSalahSamaMahalnya();
    void daftarOperator();
    void namaKosong_data();
    void namaKosong();
    void periksa_data();
    void periksa();
    void ditolakMenyimpanIsian();
    void pilihNamaKePassword();
    void passwordLamaDigantiHash();
    void passwordHashTidakDiganti();
    void batalMengakhiri();
    void tampilanKulit();
};

void TstLogin::jalanPertama_data()
{
    QTest::addColumn<bool>("denganSkema");
    QTest::newRow("empty operator table") << true;
    QTest::newRow("new file without tables") << false;
}

void TstLogin::jalanPertama()
{
    QFETCH(bool, denganSkema);
    testing::TestDatabase database(denganSkema);
    testing::MessageLog messages;
    strNamaUser = QStringLiteral("stale");
    frmLogin::Show();
    QVERIFY(FrmUtama::IsLoaded());
    QVERIFY(FrmUtama::Get()->isVisible());
    QCOMPARE(strNamaUser, QString());
    QVERIFY(frmLogin::Get()->jalanPertama());
    QVERIFY(!frmLogin::Get()->isVisible()); // never seen, even after Show
    frmLogin::Show();
    QVERIFY(!frmLogin::Get()->isVisible());
    // Nor are its controls made: the start-up does not wait for a window nobody sees.
    QVERIFY(frmLogin::Get()->findChildren<QWidget *>().isEmpty());
    QVERIFY(messages.messages.isEmpty());
    // The unnamed operator of the first run holds every right.
    QCOMPARE(FrmUtama::Get()->pita()->buttonIds().size(), 17);
    // The schema exists afterwards.
    QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).isValid());
    // The main window's activation closes the hidden login window.
    FrmUtama::Get()->Form_Activate();
    QVERIFY(!frmLogin::IsLoaded());
}

void TstLogin::tabelOperatorTakTerbaca()
{
    // MASTERUSER is a view on a table that is gone: it exists, the schema pass cannot replace
    // it, and every read of it fails.
    testing::TestDatabase database(false);
    db::execute(QStringLiteral("CREATE TABLE hilang (Nama TEXT)"));
    db::execute(QStringLiteral("CREATE VIEW MASTERUSER AS SELECT Nama, Nama AS Password FROM hilang"));
    db::execute(QStringLiteral("DROP TABLE hilang"));
    testing::MessageLog messages;
    frmLogin::Show();
    QVERIFY(!FrmUtama::IsLoaded()); // unknown operators are not a first run
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, PesanTakTerbaca);
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    // Then the database-location window, where another file is chosen or the program ends; the
    // login window, which would let nobody in, is gone.
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QVERIFY(FrmLokasiDatabase::Get()->isVisible());
    QVERIFY(!frmLogin::IsLoaded());
    QVERIFY(ModVariableGlobal::strNamaUser.isEmpty());
    FrmLokasiDatabase::Unload();
}

void TstLogin::tabelOperatorRusak()
{
    // A damaged operator table says the file is damaged and what to do, at the list (then the
    // database-location window opens) and at the check; nobody gets in and it is no first run.
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    database.rusakkanTabel(QStringLiteral("MASTERUSER"));
    testing::MessageLog messages;
    frmLogin::Show();
    QVERIFY(!FrmUtama::IsLoaded());
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QVERIFY(!frmLogin::IsLoaded());
    const QString rusak = PesanTakTerbaca + QStringLiteral("\nBerkas database rusak atau bukan berkas database.");
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().text, rusak + u'\n' + PemeriksaanBerkas::barisTindakan());
    QVERIFY(PemeriksaanBerkas::barisTindakan().contains(QStringLiteral("salin")));
    FrmLokasiDatabase::Unload();

    // The list was read, then the table fails at the check: refused with the reason.
    testing::TestDatabase lain;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    QVERIFY(login && login->isVisible());
    lain.rusakkanTabel(QStringLiteral("MASTERUSER"));
    messages.clear();
    login->TxtNama->setEditText(QStringLiteral("Admin"));
    login->TxtPassword->setText(QStringLiteral("rahasia"));
    login->CekNamaDanPassword();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, rusak);
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QVERIFY(!FrmUtama::IsLoaded());
    QVERIFY(ModVariableGlobal::strNamaUser.isEmpty() || ModVariableGlobal::strNamaUser != QStringLiteral("Admin"));
}

void TstLogin::berkasRusakDiberitahuSekali()
{
    // The operators read, a table the login does not read damaged: once the login is painted
    // the file's check in the background finds it and tells it once, with what to do.
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('Obat')"));
    testing::MessageLog messages;
    const auto tampilkan = [&] {
        frmLogin::Show();
        QVERIFY(QTest::qWaitForWindowExposed(frmLogin::Get()));
        frmLogin::Get()->repaint();
        QCoreApplication::processEvents();
        PemeriksaanBerkas::tunggu();
    };
    tampilkan();
    QVERIFY(messages.messages.isEmpty()); // a whole file: nothing to tell
    frmLogin::Unload();
    database.rusakkanTabel(QStringLiteral("Kategori"));
    tampilkan();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, PemeriksaanBerkas::pesanRusak());
    QCOMPARE(messages.last().icon, platform::Icon::Critical);
    QVERIFY(messages.last().text.endsWith(PemeriksaanBerkas::barisTindakan()));
    // The login goes on: the operators are listed.
    QCOMPARE(frmLogin::Get()->TxtNama->count(), 1);
    frmLogin::Unload();
    tampilkan();
    QCOMPARE(messages.messages.size(), 1);
}

void TstLogin::pemeriksaanPergiBersamaLogin()
{
    // The check belongs to the login that asks for it: a login that goes before it is painted
    // takes it along, so that no later window's paint starts it on whatever file is in use then
    // (or is being opened then, by a start-up that waits for it).
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('Obat')"));
    database.rusakkanTabel(QStringLiteral("Kategori"));
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget lain;
    lain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lain));
    lain.repaint();
    QCoreApplication::processEvents();
    PemeriksaanBerkas::tunggu();
    QVERIFY(messages.messages.isEmpty());
}

void TstLogin::pemeriksaanBerkasDigantiTidakMemberitahu()
{
    // The check found the file damaged, and the file was replaced by a whole copy before the
    // result was told: nothing is told of the copy now in use.
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('Obat')"));
    db::scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString path = database.databasePath();
    const QString utuh = database.file(QStringLiteral("utuh.db"));
    QVERIFY(QFile::copy(path, utuh));
    database.rusakkanTabel(QStringLiteral("Kategori"));
    testing::MessageLog messages;
    QWidget lain;
    lain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lain));
    frmLogin::Show();
    // A window painted and the work that waits for a paint started, but nothing else the event
    // loop holds delivered; then the check is let run to its end.
    lain.repaint();
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    const QList<db::PekerjaLatar *> pemeriksaan = qApp->findChildren<db::PekerjaLatar *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!pemeriksaan.isEmpty());
    for (db::PekerjaLatar *p : pemeriksaan)
        p->tunggu();
    ModKoneksi::TutupKoneksi();
    for (const char *akhiran : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(akhiran));
    QVERIFY(QFile::copy(utuh, path));
    database.reopen();
    PemeriksaanBerkas::tunggu();
    QVERIFY(messages.messages.isEmpty());
}

void TstLogin::namaSalahSamaMahalnya()
{
    // A wrong name costs the slow hash a wrong password costs, from the first try on, so the
    // time of a refusal does not tell which names exist. The check is counted, not timed.
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Admin"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    const auto biaya = [](const QString &nama, const QString &password) {
        const quint64 sebelum = modEncrypt::jumlahHash();
        const Login::HasilPeriksa h = Login::Periksa(nama, password);
        return std::pair{h.hasil, modEncrypt::jumlahHash() - sebelum};
    };
    QCOMPARE(biaya(QStringLiteral("Budi"), QStringLiteral("x")), std::pair(Login::Hasil::Ditolak, quint64(1)));
    QCOMPARE(biaya(QStringLiteral("Budi"), QStringLiteral("x")), std::pair(Login::Hasil::Ditolak, quint64(1)));
    QCOMPARE(biaya(QStringLiteral("Admin"), QStringLiteral("salah")), std::pair(Login::Hasil::Ditolak, quint64(1)));
    QCOMPARE(biaya(QStringLiteral("Admin"), QStringLiteral("rahasia")), std::pair(Login::Hasil::Diterima, quint64(1)));
    // The stand-in hash lets nobody in, whatever is typed for an unknown name.
    QCOMPARE(biaya(QStringLiteral("Budi"), QStringLiteral("tanpa operator")).first, Login::Hasil::Ditolak);
    QCOMPARE(biaya(QStringLiteral("Budi"), QStringLiteral("pembanding")).first, Login::Hasil::Ditolak);
    // Nor does what a row holds: an empty, older or damaged stored password costs the same.
    const QString hash = passwordTersimpan(QStringLiteral("Admin"));
    shelltest::operatorBaru(QStringLiteral("Kosong"), QString());
    shelltest::operatorBaru(QStringLiteral("Lama"), modEncrypt::Encrypt(QStringLiteral("rahasia")));
    shelltest::operatorBaru(QStringLiteral("Rusak"), hash.left(hash.size() - 2));
    for (const char *nama : {"Kosong", "Lama", "Rusak"})
        QCOMPARE(biaya(QLatin1String(nama), QStringLiteral("salah")), std::pair(Login::Hasil::Ditolak, quint64(1)));
    // The empty stored password still lets in the empty password (and is then replaced).
    QCOMPARE(biaya(QStringLiteral("Kosong"), QString()), std::pair(Login::Hasil::Diterima, quint64(2)));
    QVERIFY(modEncrypt::CocokPassword(QString(), passwordTersimpan(QStringLiteral("Kosong"))));
}

void TstLogin::daftarOperator()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    shelltest::operatorBaru(QStringLiteral("Admin"), QString());
    shelltest::operatorBaru(QStringLiteral("Budi"), QString());
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    QVERIFY(!FrmUtama::IsLoaded());
    QVERIFY(login->isVisible());
    QCOMPARE(login->TxtNama->count(), 3);
    QStringList nama;
    for (int i = 0; i < login->TxtNama->count(); ++i)
        nama << login->TxtNama->itemText(i);
    QCOMPARE(nama, (QStringList{QStringLiteral("Kasir1"), QStringLiteral("Admin"), QStringLiteral("Budi")}));
    QCOMPARE(login->TxtNama->currentText(), QStringLiteral("Budi"));
    QCOMPARE(login->focusWidget(), login->TxtPassword);
    QVERIFY(messages.messages.isEmpty());
}

void TstLogin::namaKosong_data()
{
    QTest::addColumn<QString>("nama");
    QTest::addColumn<bool>("denganEnter");
    QTest::newRow("empty, Login") << QString() << false;
    QTest::newRow("blanks, Login") << QStringLiteral("   ") << false;
    QTest::newRow("empty, Enter in the password box") << QString() << true;
}

void TstLogin::namaKosong()
{
    QFETCH(QString, nama);
    QFETCH(bool, denganEnter);
    testing::TestDatabase database;
    // An operator named by blanks would match a lookup; the empty name is turned away first.
    shelltest::operatorBaru(QStringLiteral("   "), QString());
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    login->TxtNama->setEditText(nama);
    if (denganEnter)
        QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    else
        login->CmdLogin->click();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, PesanNamaKosong);
    QCOMPARE(messages.last().title, QString());
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(messages.last().buttons, platform::Buttons::Ok);
    QVERIFY(!FrmUtama::IsLoaded());
    QVERIFY(frmLogin::IsLoaded());
}

void TstLogin::periksa_data()
{
    QTest::addColumn<QString>("namaTersimpan");
    QTest::addColumn<QString>("passwordAsli");
    QTest::addColumn<QString>("namaDiketik");
    QTest::addColumn<QString>("passwordDiketik");
    QTest::addColumn<bool>("diterima");

    QTest::newRow("same name and password") << "Kasir1" << "rahasia" << "Kasir1" << "rahasia" << true;
    QTest::newRow("name in other letter case") << "Kasir1" << "rahasia" << "KASIR1" << "rahasia" << true;
    QTest::newRow("name with trailing blank") << "Kasir1" << "rahasia" << "Kasir1 " << "rahasia" << false;
    QTest::newRow("password in other letter case") << "Kasir1" << "rahasia" << "Kasir1" << "Rahasia" << false;
    QTest::newRow("password with trailing blank") << "Kasir1" << "rahasia" << "Kasir1" << "rahasia " << false;
    QTest::newRow("wrong password") << "Kasir1" << "rahasia" << "Kasir1" << "salah" << false;
    QTest::newRow("unknown name") << "Kasir1" << "rahasia" << "Kasir2" << "rahasia" << false;
    QTest::newRow("empty stored password, empty box") << "Kasir1" << "" << "Kasir1" << "" << true;
    QTest::newRow("empty stored password, typed one") << "Kasir1" << "" << "Kasir1" << "x" << false;
    QTest::newRow("name with an apostrophe") << "O'Brien" << "p'w" << "o'brien" << "p'w" << true;
    QTest::newRow("SQL in the name") << "Kasir1" << "rahasia" << "x' OR '1'='1" << "rahasia" << false;
}

void TstLogin::periksa()
{
    QFETCH(QString, namaTersimpan);
    QFETCH(QString, passwordAsli);
    QFETCH(QString, namaDiketik);
    QFETCH(QString, passwordDiketik);
    QFETCH(bool, diterima);
    testing::TestDatabase database;
    // An empty stored password is the older form of "no password".
    const QString tersimpan = passwordAsli.isEmpty() ? QString() : modEncrypt::HashPassword(passwordAsli);
    shelltest::operatorBaru(namaTersimpan, tersimpan, shelltest::HakPita);
    shelltest::operatorBaru(QStringLiteral("Lain"), modEncrypt::HashPassword(QStringLiteral("lain")));
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    login->TxtNama->setEditText(namaDiketik);
    login->TxtPassword->setText(passwordDiketik);
    QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    if (diterima) {
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(strNamaUser, namaTersimpan); // as stored, not as typed
        QVERIFY(FrmUtama::IsLoaded());
        QVERIFY(!frmLogin::IsLoaded());
        QCOMPARE(FrmUtama::Get()->pita()->buttonIds().size(), 17);
    } else {
        QCOMPARE(messages.texts(), QStringList{PesanDitolak});
        QCOMPARE(messages.last().icon, platform::Icon::None);
        QCOMPARE(messages.last().title, QString());
        QCOMPARE(strNamaUser, QString());
        QVERIFY(!FrmUtama::IsLoaded());
        QVERIFY(frmLogin::IsLoaded());
    }
}

void TstLogin::ditolakMenyimpanIsian()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), modEncrypt::HashPassword(QStringLiteral("rahasia")));
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    login->TxtNama->setFocus();
    login->TxtPassword->setText(QStringLiteral("keliru"));
    login->CmdLogin->click();
    QCOMPARE(messages.texts(), QStringList{PesanDitolak});
    QCOMPARE(login->TxtPassword->text(), QStringLiteral("keliru"));
    QCOMPARE(login->TxtNama->currentText(), QStringLiteral("Kasir1"));
    QCOMPARE(login->focusWidget(), login->TxtPassword);
    // Enter in the name box does nothing special.
    messages.clear();
    QTest::keyClick(login->TxtNama, Qt::Key_Return);
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(frmLogin::IsLoaded());
}

void TstLogin::pilihNamaKePassword()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    shelltest::operatorBaru(QStringLiteral("Kasir2"), QString());
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    login->TxtNama->setFocus();
    QCOMPARE(login->focusWidget(), login->TxtNama);
    login->TxtNama->setCurrentIndex(0);
    Q_EMIT login->TxtNama->activated(0);
    QCOMPARE(login->focusWidget(), login->TxtPassword);
    QCOMPARE(login->TxtNama->currentText(), QStringLiteral("Kasir1"));
}

void TstLogin::passwordLamaDigantiHash()
{
    testing::TestDatabase database;
    const QString lama = modEncrypt::Encrypt(QStringLiteral("rahasia"));
    QVERIFY(modEncrypt::PerluDiganti(lama));
    shelltest::operatorBaru(QStringLiteral("Kasir1"), lama);
    testing::MessageLog messages;

    // A refused login leaves the older form as it is.
    frmLogin::Show();
    frmLogin::Get()->TxtPassword->setText(QStringLiteral("salah"));
    frmLogin::Get()->CekNamaDanPassword();
    QCOMPARE(passwordTersimpan(QStringLiteral("Kasir1")), lama);

    frmLogin::Get()->TxtPassword->setText(QStringLiteral("rahasia"));
    frmLogin::Get()->CekNamaDanPassword();
    QCOMPARE(messages.texts(), QStringList{PesanDitolak});
    QCOMPARE(strNamaUser, QStringLiteral("Kasir1"));
    const QString baru = passwordTersimpan(QStringLiteral("Kasir1"));
    QVERIFY(baru != lama);
    QVERIFY(!modEncrypt::PerluDiganti(baru));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("rahasia"), baru));
    QVERIFY(!modEncrypt::CocokPassword(QStringLiteral("salah"), baru));
}

void TstLogin::passwordHashTidakDiganti()
{
    testing::TestDatabase database;
    const QString hash = modEncrypt::HashPassword(QStringLiteral("rahasia"));
    shelltest::operatorBaru(QStringLiteral("Kasir1"), hash);
    testing::MessageLog messages;
    frmLogin::Show();
    frmLogin::Get()->TxtPassword->setText(QStringLiteral("rahasia"));
    frmLogin::Get()->CekNamaDanPassword();
    QVERIFY(FrmUtama::IsLoaded());
    QCOMPARE(passwordTersimpan(QStringLiteral("Kasir1")), hash);
}

void TstLogin::batalMengakhiri()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    testing::ProcessLog processes;
    frmLogin::Show();
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, frmLogin::Get()->CmdBatal->click());
    QVERIFY(processes.ended);
    QVERIFY(processes.started.isEmpty());
    QVERIFY(!FrmUtama::IsLoaded());
}

void TstLogin::tampilanKulit()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    const QColor kulit(208, 212, 221); // the SILVER skin of theme 2
    QCOMPARE(login->palette().color(QPalette::Window), kulit);
    QCOMPARE(login->Picture1->palette().color(QPalette::Window), kulit);
    QCOMPARE(login->Picture2->palette().color(QPalette::Window), kulit);
    QCOMPARE(login->CmdLogin->palette().color(QPalette::Button), kulit);
    QCOMPARE(login->Frame1->palette().color(QPalette::Window), QColor(255, 128, 0)); // the band stays
    QVERIFY(!Tampilan::gambar(login).isNull());
    QVERIFY(!Tampilan::gambar(login->Picture2).isNull());
    QVERIFY(Tampilan::gambar(login->Picture1).isNull());
    QCOMPARE(login->size(), platform::twipsSize(6870, 2690));
    QVERIFY(login->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(login->TxtPassword->echoMode(), QLineEdit::Password);
}

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
