// The password change window inside the main window: the preset name and the list read anew at
// each activation, the messages of a change, the stored hash, and its way in from the ribbon.
#include "OperatorUji.h"

#include "common/modEncrypt.h"
#include "platform/Ribbon.h"
#include "shell/ShellFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using operatoruji::nilai;

namespace {

FrmPassword *bukaLewatPita()
{
    FrmUtama::Show();
    FrmUtama::Get()->ACPRibbon1_ButtonClick(QStringLiteral("password"), QStringLiteral("PASSWORD"));
    return FrmPassword::Get();
}

QWidget *depan()
{
    QMdiSubWindow *sub = FrmUtama::Get()->area()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void isi(FrmPassword *w, const QString &nama, const QString &lama, const QString &baru1, const QString &baru2)
{
    w->TxtNama->setEditText(nama);
    w->TxtPasswordLama->setText(lama);
    w->TxtPasswordBaru1->setText(baru1);
    w->TxtPasswordBaru2->setText(baru2);
}

} // namespace

class TstFrmPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void cleanup() { shelltest::tutupSemua(); }

    void namaDanDaftar();
    void daftarGagalDibaca();
    void rubahBerhasil();
    void pesanGagal();
    void tanpaHak();
    void batalDanKeluar();
};

void TstFrmPassword::namaDanDaftar()
{
    testing::TestDatabase base;
    operatoruji::tulis(QStringLiteral("Kasir1"));
    operatoruji::masukSebagaiAdmin();
    FrmPassword *w = bukaLewatPita();
    QVERIFY(w);
    QCOMPARE(depan(), w);
    QVERIFY(FrmUtama::Get()->area()->activeSubWindow()->isMaximized());
    QCOMPARE(w->TxtNama->currentText(), QStringLiteral("admin"));
    QCOMPARE(w->TxtNama->count(), 2);
    QCOMPARE(w->focusWidget(), w->TxtPasswordLama);

    // Back to the window: the list is read anew and the current operator preset again; typed
    // passwords stay.
    w->TxtNama->setEditText(QStringLiteral("Kasir1"));
    w->TxtPasswordLama->setText(QStringLiteral("x"));
    operatoruji::tulis(QStringLiteral("Budi"));
    FrmUtama::FokusBeranda();
    FrmUtama::Get()->ACPRibbon1_ButtonClick(QStringLiteral("password"), QStringLiteral("PASSWORD"));
    QCOMPARE(FrmPassword::Get(), w);
    QCOMPARE(w->TxtNama->count(), 3);
    QCOMPARE(w->TxtNama->currentText(), QStringLiteral("admin"));
    QCOMPARE(w->TxtPasswordLama->text(), QStringLiteral("x"));
}

void TstFrmPassword::daftarGagalDibaca()
{
    // The operator list cannot be read: the window says so once while it repeats at each
    // activation, and still presets the current operator.
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    FrmPassword *w = bukaLewatPita();
    QVERIFY(messages.messages.isEmpty());
    // Kasir1's whole row cannot be read: the list's read fails, while admin's rights still read.
    operatoruji::tulis(QStringLiteral("Kasir1"));
    db::execute(QStringLiteral("ALTER TABLE MASTERUSER RENAME TO MASTERUSER_ASLI"));
    db::execute(QStringLiteral("CREATE VIEW MASTERUSER AS SELECT *, CASE WHEN Nama = 'Kasir1' "
                               "THEN abs(-9223372036854775807 - 1) END AS Rusak FROM MASTERUSER_ASLI"));
    for (int i = 0; i < 2; ++i) {
        FrmUtama::FokusBeranda();
        FrmUtama::Get()->ACPRibbon1_ButtonClick(QStringLiteral("password"), QStringLiteral("PASSWORD"));
        QCOMPARE(FrmPassword::Get(), w);
    }
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Data operator gagal dibaca, silakan ulangi.")});
    QCOMPARE(w->TxtNama->count(), 0);
    QCOMPARE(w->TxtNama->currentText(), QStringLiteral("admin"));
}

void TstFrmPassword::rubahBerhasil()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    // Another operator's password, known to whoever changes it, in the older code form.
    operatoruji::tulis(QStringLiteral("Kasir1"), modEncrypt::Encrypt(QStringLiteral("lama")));
    FrmPassword *w = bukaLewatPita();
    isi(w, QStringLiteral("Kasir1"), QStringLiteral("lama"), QStringLiteral("Baru 2"), QStringLiteral("Baru 2"));
    w->CmdRubah->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("  Password berhasil dirubah          ")});
    QCOMPARE(messages.last().icon, platform::Icon::Information);
    const QString tersimpan = nilai(QStringLiteral("Kasir1"), QStringLiteral("Password")).toString();
    QVERIFY(modEncrypt::AdalahHash(tersimpan));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("Baru 2"), tersimpan));
    QVERIFY(w->TxtPasswordLama->text().isEmpty());
    QVERIFY(w->TxtPasswordBaru1->text().isEmpty());
    QVERIFY(w->TxtPasswordBaru2->text().isEmpty());
    // The home page in front, the window still open behind it.
    QCOMPARE(depan(), FrmMuka::Get());
    QVERIFY(FrmPassword::IsLoaded());
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("admin"));
}

void TstFrmPassword::pesanGagal()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    const QString awal = modEncrypt::Encrypt(QStringLiteral("lama"));
    operatoruji::tulis(QStringLiteral("Kasir1"), awal);
    FrmPassword *w = bukaLewatPita();

    // A wrong old password is reported even when the new ones differ.
    isi(w, QStringLiteral("Kasir1"), QStringLiteral("LAMA"), QStringLiteral("a"), QStringLiteral("b"));
    // Enter on the focused "Rubah" presses it.
    w->CmdRubah->setFocus();
    QTest::keyClick(w->CmdRubah, Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral(" Password Lama Salah !!!          ")});
    QCOMPARE(messages.last().title, QStringLiteral("GAGAL"));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QCOMPARE(w->focusWidget(), w->TxtPasswordLama);
    QCOMPARE(w->TxtPasswordLama->text(), QStringLiteral("LAMA"));

    messages.clear();
    isi(w, QStringLiteral("Kasir1"), QStringLiteral("lama"), QStringLiteral("a"), QStringLiteral("A"));
    w->CmdRubah->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("     Password baru harus diketik dua kali yang sama      ")});
    QCOMPARE(messages.last().icon, platform::Icon::None);

    messages.clear();
    isi(w, QStringLiteral("Hantu"), QStringLiteral("lama"), QStringLiteral("a"), QStringLiteral("a"));
    w->CmdRubah->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Eksekusi tidak dapat dijalankan..")});
    QCOMPARE(nilai(QStringLiteral("Kasir1"), QStringLiteral("Password")).toString(), awal);
}

void TstFrmPassword::tanpaHak()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::tulis(QStringLiteral("Kasir1"), modEncrypt::Encrypt(QStringLiteral("lama")));
    ModVariableGlobal::strNamaUser = QStringLiteral("Kasir1");
    FrmUtama::Show();
    // No right, no button; the window reached anyway refuses the change.
    QVERIFY(!FrmUtama::Get()->pita()->hasButton(QStringLiteral("password")));
    FrmPassword *w = FrmUtama::Fokus<FrmPassword>();
    isi(w, QStringLiteral("Kasir1"), QStringLiteral("lama"), QStringLiteral("a"), QStringLiteral("a"));
    w->CmdRubah->click();
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().text.contains(QStringLiteral("tidak memiliki hak")));
    QCOMPARE(nilai(QStringLiteral("Kasir1"), QStringLiteral("Password")).toString(),
             modEncrypt::Encrypt(QStringLiteral("lama")));
}

void TstFrmPassword::batalDanKeluar()
{
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    FrmPassword *w = bukaLewatPita();
    w->CmdBatal->click();
    QCOMPARE(depan(), FrmMuka::Get());
    QVERIFY(FrmPassword::IsLoaded());
    w->CmdKeluar->click();
    shelltest::hapusTertunda();
    QVERIFY(!FrmPassword::IsLoaded());
    QCOMPARE(depan(), FrmMuka::Get());
}

QTEST_MAIN(TstFrmPassword)
#include "tst_frmpassword.moc"
