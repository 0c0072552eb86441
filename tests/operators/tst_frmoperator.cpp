// The operator entry window and the operator list of the settings window, driven through their
// controls inside the main window: the boxes, the first-operator rule, the checks and their
// messages, the edit load and save, the delete with its one question, and the settings right
// each command checks.
#include "OperatorUji.h"

#include "common/modEncrypt.h"
#include "operators/FrmOperator.h"
#include "platform/Twips.h"
#include "shell/ShellFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using operatoruji::nilai;

namespace {

const QString PesanBerhasil = QStringLiteral("     Data operator berhasil disimpan        ");
const QString PesanTidakBerhak = QStringLiteral("Anda tidak memiliki hak akses untuk mengubah pengaturan.");

FrmPengaturan *bukaPengaturan()
{
    FrmUtama::Show();
    return FrmUtama::Fokus<FrmPengaturan>();
}

// The list row of an operator, made the selected one.
void pilih(FrmPengaturan *w, const QString &nama)
{
    for (int i = 0; i < w->LV1->topLevelItemCount(); ++i)
        if (w->LV1->topLevelItem(i)->text(1) == nama)
            w->LV1->setCurrentItem(w->LV1->topLevelItem(i));
}

QStringList namaDiDaftar(const FrmPengaturan *w)
{
    QStringList n;
    for (int i = 0; i < w->LV1->topLevelItemCount(); ++i)
        n << w->LV1->topLevelItem(i)->text(1);
    return n;
}

} // namespace

class TstFrmOperator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void cleanup()
    {
        FrmOperator::Unload();
        shelltest::tutupSemua();
    }

    void kotakMenurutTabel();
    void operatorPertama();
    void pesanPeriksa_data();
    void pesanPeriksa();
    void tulisGagal();
    void namaTerlaluPanjang();
    void bacaOperatorGagal();
    void semuaKotakTampakPulangPergi();
    void editLewatDaftar();
    void hapusLewatDaftar();
    void perintahTanpaHak();
    void keluarTanpaSimpan();
};

void TstFrmOperator::kotakMenurutTabel()
{
    testing::TestDatabase base;
    FrmOperator *w = FrmOperator::Load();
    QWidget *frame = w->ui().widget("Frame1");
    QList<QRect> tempat;
    int tampak = 0;
    for (std::size_t i = 0; i < Hak::Jumlah; ++i) {
        const Hak::Kolom &b = Hak::semua()[i];
        QCheckBox *box = w->kotak(i);
        QCOMPARE(box != nullptr, b.kotak != nullptr);
        if (!box)
            continue;
        QCOMPARE(box->objectName(), QLatin1String(b.kotak));
        QCOMPARE(box->text(), QLatin1String(b.caption));
        QCOMPARE(box->isVisibleTo(w), b.jenis == Hak::Kotak::Tampak);
        QVERIFY(!box->isChecked());
        if (box->isVisibleTo(w)) {
            ++tampak;
            // Every box the operator can tick lies inside the frame "Wewenang", none over another
            // (a heading's lower edge may touch its first member).
            QCOMPARE(box->parentWidget(), frame);
            QVERIFY2(frame->rect().contains(box->geometry()), b.kotak);
            for (const QRect &r : std::as_const(tempat))
                QVERIFY2(r.intersected(box->geometry()).height() <= platform::px(15), b.kotak);
            tempat << box->geometry();
        }
    }
    QCOMPARE(tampak, 78);
    QCheckBox *pengaturan = w->kotak("Pengaturan");
    QVERIFY(pengaturan->font().bold());
    QCOMPARE(pengaturan->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QVERIFY(w->TxtPassword1->echoMode() == QLineEdit::Password);
    QCOMPARE(w->size(), platform::twipsSize(14200, 8520));
}

void TstFrmOperator::operatorPertama()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *daftar = bukaPengaturan();
    QCOMPARE(daftar->LV1->topLevelItemCount(), 0);
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    QVERIFY(w && w->isVisible());
    QVERIFY(!w->CmdSimpan->isHidden());
    QVERIFY(w->CmdSimpanEdit->isHidden());
    QCOMPARE(platform::ownerOf(w), FrmUtama::Get());
    QVERIFY(!FrmUtama::Get()->isEnabled());

    w->TxtNama->setText(QStringLiteral("admin"));
    w->kotak("Barang")->setChecked(true);
    w->CmdSimpan->click();
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru.")));
    QCOMPARE(messages.last().title, ModVariableGlobal::strJudulSoftware);
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QVERIFY(w->kotak("Pengaturan")->isChecked());
    QCOMPARE(operatoruji::jumlah(), 0);

    // The second click saves, with the box now ticked.
    w->CmdSimpan->click();
    QCOMPARE(messages.last().text, PesanBerhasil);
    QCOMPARE(messages.last().icon, platform::Icon::Information);
    QCOMPARE(nilai(QStringLiteral("admin"), QStringLiteral("pengaturan")).toString(), QStringLiteral("True"));
    QCOMPARE(nilai(QStringLiteral("admin"), QStringLiteral("Barang")).toString(), QStringLiteral("True"));
    QVERIFY(!FrmOperator::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    // The list is refilled: the password only as a mark, the first row selected.
    QCOMPARE(namaDiDaftar(daftar), QStringList{QStringLiteral("admin")});
    QCOMPARE(daftar->LV1->topLevelItem(0)->text(2), QStringLiteral("   ?   "));
    QCOMPARE(daftar->LV1->topLevelItem(0)->text(5), QStringLiteral("True")); // Barang
    QCOMPARE(daftar->LV1->currentItem(), daftar->LV1->topLevelItem(0));
    QCOMPARE(daftar->LV1->columnCount(), 30);

    // The run goes on as that operator, with his rights: the receipt header typed next is saved
    // in the same run, without a restart and a login.
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("admin"));
    daftar->TxtHeader[0]->setText(QStringLiteral("APOTEK SEHAT"));
    messages.clear();
    daftar->CmdHeader->click();
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    ")});
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai01 FROM Pengaturan WHERE Jenis = 'Header'")).toString(),
             QStringLiteral("APOTEK SEHAT"));
}

void TstFrmOperator::pesanPeriksa_data()
{
    QTest::addColumn<bool>("baru");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("password2");
    QTest::addColumn<QString>("pesan");
    QTest::addColumn<platform::Icon>("ikon");
    QTest::addColumn<bool>("fokusNama");
    const QString namaAda = QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");
    QTest::newRow("new, no name") << true << "" << "p" << "        Isikan nama operator      " << platform::Icon::None
                                  << true;
    QTest::newRow("edit, blanks only") << false << "   " << "p" << "    Isikan nama operator   "
                                       << platform::Icon::None << true;
    QTest::newRow("new, passwords differ") << true << "budi" << "P" << "    Password harus diketik 2 kali yang sama      "
                                           << platform::Icon::None << false;
    QTest::newRow("edit, passwords differ") << false << "kasir" << "P"
                                            << "   Password harus diketik 2 kali yang sama      "
                                            << platform::Icon::None << false;
    QTest::newRow("new, name taken in another case") << true << "ADMIN" << "p" << namaAda << platform::Icon::Critical
                                                      << false;
    QTest::newRow("edit, renamed to a taken name") << false << "Admin" << "p" << namaAda << platform::Icon::Critical
                                                   << false;
}

void TstFrmOperator::pesanPeriksa()
{
    QFETCH(bool, baru);
    QFETCH(QString, nama);
    QFETCH(QString, password2);
    QFETCH(QString, pesan);
    QFETCH(platform::Icon, ikon);
    QFETCH(bool, fokusNama);
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    operatoruji::tulis(QStringLiteral("kasir"), modEncrypt::Encrypt(QStringLiteral("k")));
    FrmPengaturan *daftar = bukaPengaturan();
    if (baru) {
        daftar->CmdBaru->click();
    } else {
        pilih(daftar, QStringLiteral("kasir"));
        daftar->CmdEdit->click();
    }
    FrmOperator *w = FrmOperator::Get();
    QVERIFY(w);
    w->TxtNama->setText(nama);
    w->TxtPassword1->setText(QStringLiteral("p"));
    w->TxtPassword2->setText(password2);
    w->kotak("Kas")->setChecked(true);
    (baru ? w->CmdSimpan : w->CmdSimpanEdit)->click();
    QCOMPARE(messages.texts(), QStringList{pesan});
    QCOMPARE(messages.last().icon, ikon);
    QVERIFY(messages.last().title.isEmpty());
    QCOMPARE(w->focusWidget() == w->TxtNama, fokusNama);
    // The window stays open in its mode with everything typed and ticked; nothing is stored.
    QCOMPARE(FrmOperator::Get(), w);
    QCOMPARE(w->CmdSimpan->isHidden(), !baru);
    QCOMPARE(w->TxtNama->text(), nama);
    QVERIFY(w->kotak("Kas")->isChecked());
    QCOMPARE(operatoruji::jumlah(), 2);
    QCOMPARE(nilai(QStringLiteral("kasir"), QStringLiteral("Password")).toString(), modEncrypt::Encrypt(QStringLiteral("k")));
    QCOMPARE(nilai(QStringLiteral("kasir"), QStringLiteral("kas")).toString(), QStringLiteral("False"));
}

void TstFrmOperator::tulisGagal()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    FrmPengaturan *daftar = bukaPengaturan();
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON MASTERUSER BEGIN SELECT RAISE(ABORT, 'no'); END"));
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    w->TxtNama->setText(QStringLiteral("kasir"));
    w->CmdSimpan->click();
    // Not a duplicate: the message says the save failed, and the window keeps the input.
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(!messages.last().text.startsWith(QStringLiteral("Nama operator yang sama")));
    QVERIFY(messages.last().text.contains(QStringLiteral("gagal disimpan")));
    QCOMPARE(FrmOperator::Get(), w);
    QCOMPARE(w->TxtNama->text(), QStringLiteral("kasir"));
    QCOMPARE(operatoruji::jumlah(), 1);
}

void TstFrmOperator::namaTerlaluPanjang()
{
    // A name longer than its column is a failed write: the save-failed message, nothing stored,
    // the window open with what was typed.
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    FrmPengaturan *daftar = bukaPengaturan();
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    const QString panjang(251, u'k');
    w->TxtNama->setText(panjang);
    w->CmdSimpan->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Data operator gagal disimpan ke database, silakan ulangi.")});
    QCOMPARE(messages.last().icon, platform::Icon::Critical);
    QCOMPARE(FrmOperator::Get(), w);
    QCOMPARE(w->TxtNama->text(), panjang);
    QCOMPARE(operatoruji::jumlah(), 1);
    QCOMPARE(namaDiDaftar(daftar), QStringList{QStringLiteral("admin")});
}

void TstFrmOperator::bacaOperatorGagal()
{
    // The operator's row cannot be read (the list was read before): no edit window of empty
    // boxes, whose save would store every right refused, but the message; the refill says so
    // too instead of showing an empty list.
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    operatoruji::tulis(QStringLiteral("kasir"), QString(), {QStringLiteral("Barang")});
    FrmPengaturan *daftar = bukaPengaturan();
    QCOMPARE(namaDiDaftar(daftar), (QStringList{QStringLiteral("admin"), QStringLiteral("kasir")}));
    // Every read of kasir's whole row fails; admin's right still reads.
    db::execute(QStringLiteral("ALTER TABLE MASTERUSER RENAME TO MASTERUSER_ASLI"));
    db::execute(QStringLiteral("CREATE VIEW MASTERUSER AS SELECT *, CASE WHEN Nama = 'kasir' "
                               "THEN abs(-9223372036854775807 - 1) END AS Rusak FROM MASTERUSER_ASLI"));
    const QString pesan = QStringLiteral("Data operator gagal dibaca, silakan ulangi.");
    pilih(daftar, QStringLiteral("kasir"));
    daftar->CmdEdit->click();
    QVERIFY(!FrmOperator::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    QCOMPARE(messages.texts(), QStringList{pesan});
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    messages.clear();
    daftar->IsiLV1();
    QCOMPARE(messages.texts(), QStringList{pesan});
    QCOMPARE(nilai(QStringLiteral("kasir"), QStringLiteral("Barang")).toString(), QStringLiteral("True"));

    // A damaged table: the settings right cannot be read either, and the refusal says why.
    db::execute(QStringLiteral("DROP VIEW MASTERUSER"));
    db::execute(QStringLiteral("ALTER TABLE MASTERUSER_ASLI RENAME TO MASTERUSER"));
    base.rusakkanTabel(QStringLiteral("MASTERUSER"));
    messages.clear();
    daftar->CmdBaru->click();
    QVERIFY(!FrmOperator::IsLoaded());
    QCOMPARE(messages.texts(), QStringList{PesanTidakBerhak + QStringLiteral("\nBerkas database rusak atau bukan berkas database.")});
}

void TstFrmOperator::semuaKotakTampakPulangPergi()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    FrmPengaturan *daftar = bukaPengaturan();
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    w->TxtNama->setText(QStringLiteral("kasir"));
    for (std::size_t i = 0; i < Hak::Jumlah; ++i)
        if (QCheckBox *box = w->kotak(i); box && box->isVisibleTo(w))
            box->setChecked(true);
    w->CmdSimpan->click();
    QCOMPARE(messages.last().text, PesanBerhasil);
    QStringList awal;
    for (const QString &k : operatoruji::semuaKolom())
        awal << nilai(QStringLiteral("kasir"), k).toString();

    // Loaded again: the 78 shown boxes ticked, the 19 hidden ones not; saved unchanged.
    pilih(daftar, QStringLiteral("kasir"));
    daftar->CmdEdit->click();
    w = FrmOperator::Get();
    for (std::size_t i = 0; i < Hak::Jumlah; ++i) {
        const Hak::Kolom &b = Hak::semua()[i];
        if (QCheckBox *box = w->kotak(i))
            QCOMPARE(box->isChecked(), b.jenis == Hak::Kotak::Tampak);
        QCOMPARE(awal.at(int(i)), b.jenis == Hak::Kotak::Tampak ? QStringLiteral("True") : QStringLiteral("False"));
    }
    w->CmdSimpanEdit->click();
    QStringList lagi;
    for (const QString &k : operatoruji::semuaKolom())
        lagi << nilai(QStringLiteral("kasir"), k).toString();
    QCOMPARE(lagi, awal);
}

void TstFrmOperator::editLewatDaftar()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    const QString hash = modEncrypt::HashPassword(QStringLiteral("rahasia"));
    // A hidden right stored granted, a right without a box stored granted by other means, and a
    // right never written.
    operatoruji::tulis(QStringLiteral("kasir"), hash,
                       {QStringLiteral("Barang"), QStringLiteral("dokter"), QStringLiteral("hutangA")},
                       {QStringLiteral("laporan5")});
    FrmPengaturan *daftar = bukaPengaturan();
    pilih(daftar, QStringLiteral("kasir"));
    Q_EMIT daftar->LV1->itemDoubleClicked(daftar->LV1->currentItem(), 1);
    FrmOperator *w = FrmOperator::Get();
    QVERIFY(w && w->isVisible());
    QVERIFY(w->CmdSimpan->isHidden());
    QVERIFY(!w->CmdSimpanEdit->isHidden());
    QVERIFY(!FrmUtama::Get()->isEnabled());
    QCOMPARE(w->TxtNama->text(), QStringLiteral("kasir"));
    // The stored password is never put into the boxes.
    QVERIFY(w->TxtPassword1->text().isEmpty());
    QVERIFY(w->TxtPassword2->text().isEmpty());
    QVERIFY(w->kotak("Barang")->isChecked());
    QVERIFY(w->kotak("Dokter")->isChecked());
    QVERIFY(!w->kotak("Laporan5")->isChecked());

    w->TxtNama->setText(QStringLiteral("Kasir Pagi "));
    w->kotak("Barang")->setChecked(false);
    w->kotak("Laporan5")->setChecked(true);
    w->CmdSimpanEdit->click();
    QCOMPARE(messages.texts(), QStringList{PesanBerhasil});
    QVERIFY(!FrmOperator::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    const QString nama = QStringLiteral("Kasir Pagi");
    QCOMPARE(nilai(nama, QStringLiteral("Barang")).toString(), QStringLiteral("False"));
    QCOMPARE(nilai(nama, QStringLiteral("laporan5")).toString(), QStringLiteral("True"));
    QCOMPARE(nilai(nama, QStringLiteral("dokter")).toString(), QStringLiteral("True")); // hidden: as loaded
    QCOMPARE(nilai(nama, QStringLiteral("hutangA")).toString(), QStringLiteral("False")); // no box
    QCOMPARE(nilai(nama, QStringLiteral("Password")).toString(), hash);
    QCOMPARE(namaDiDaftar(daftar), (QStringList{QStringLiteral("admin"), nama}));

    // An empty list: "Edit" and a double click do nothing.
    db::execute(QStringLiteral("DELETE FROM MASTERUSER"));
    daftar->IsiLV1();
    daftar->CmdEdit->click();
    QVERIFY(!FrmOperator::IsLoaded());
}

void TstFrmOperator::hapusLewatDaftar()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    operatoruji::tulis(QStringLiteral("kasir"));
    FrmPengaturan *daftar = bukaPengaturan();
    pilih(daftar, QStringLiteral("kasir"));
    messages.answerNext(platform::Answer::No);
    daftar->CmdHapus->click();
    QCOMPARE(messages.messages.size(), 1);
    const platform::Message tanya = messages.last();
    QCOMPARE(tanya.text, QStringLiteral("Yakin hapus:    kasir   ??"));
    QCOMPARE(tanya.buttons, platform::Buttons::YesNo);
    QCOMPARE(tanya.defaultButton, 1); // Yes
    QCOMPARE(tanya.icon, platform::Icon::None);
    QVERIFY(tanya.title.isEmpty());
    QCOMPARE(operatoruji::jumlah(), 2);

    messages.answerNext(platform::Answer::Yes);
    daftar->CmdHapus->click();
    QCOMPARE(messages.messages.size(), 2); // the one question only
    QCOMPARE(operatoruji::jumlah(), 1);
    QCOMPARE(namaDiDaftar(daftar), QStringList{QStringLiteral("admin")});

    // The last operator holding the settings right stays: no question, the refusal, the list
    // refilled.
    daftar->CmdHapus->click();
    QCOMPARE(messages.last().text, QStringLiteral("Operator terakhir dengan hak Pengaturan tidak dapat dihapus   "));
    QCOMPARE(messages.messages.size(), 3);
    QCOMPARE(operatoruji::jumlah(), 1);
    QCOMPARE(namaDiDaftar(daftar), QStringList{QStringLiteral("admin")});

    // A row deleted meanwhile by another copy, and no row selected at all.
    operatoruji::tulis(QStringLiteral("hantu"));
    daftar->IsiLV1();
    pilih(daftar, QStringLiteral("hantu"));
    db::execute(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama = 'hantu'"));
    daftar->CmdHapus->click();
    QCOMPARE(messages.last().text, QStringLiteral("Eksekusi tidak dapat dijalankan.."));
    QCOMPARE(namaDiDaftar(daftar), QStringList{QStringLiteral("admin")});
    daftar->LV1->setCurrentItem(nullptr);
    daftar->CmdHapus->click();
    QCOMPARE(messages.last().text, QStringLiteral("Eksekusi tidak dapat dijalankan.."));
    QCOMPARE(messages.messages.size(), 5);
}

void TstFrmOperator::perintahTanpaHak()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::tulis(QStringLiteral("admin"), QString(), {QStringLiteral("pengaturan")});
    operatoruji::tulis(QStringLiteral("kasir"));
    // The settings window was opened while the right was held; it is taken away meanwhile.
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    FrmPengaturan *daftar = bukaPengaturan();
    pilih(daftar, QStringLiteral("admin"));
    daftar->CmdBaru->click();
    daftar->CmdEdit->click();
    daftar->CmdHapus->click();
    QCOMPARE(messages.texts(), QStringList(3, PesanTidakBerhak));
    QVERIFY(!FrmOperator::IsLoaded());

    // The entry window opened while the right was held: its save is refused by the service.
    messages.clear();
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    w->TxtNama->setText(QStringLiteral("budi"));
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    w->CmdSimpan->click();
    QCOMPARE(messages.texts(), QStringList{Hak::Ditolak(Hak::Pengaturan).pesan()});
    QCOMPARE(FrmOperator::Get(), w);
    QCOMPARE(operatoruji::jumlah(), 2);
}

void TstFrmOperator::keluarTanpaSimpan()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    operatoruji::masukSebagaiAdmin();
    FrmPengaturan *daftar = bukaPengaturan();
    daftar->CmdBaru->click();
    FrmOperator *w = FrmOperator::Get();
    w->TxtNama->setText(QStringLiteral("kasir"));
    w->kotak("Barang")->setChecked(true);
    // Enter on the focused "Keluar" presses it.
    w->CmdKeluar->setFocus();
    QTest::keyClick(w->CmdKeluar, Qt::Key_Return);
    QVERIFY(!FrmOperator::IsLoaded());
    QVERIFY(FrmUtama::Get()->isEnabled());
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(operatoruji::jumlah(), 1);
    // The next opening starts empty.
    daftar->CmdBaru->click();
    QVERIFY(FrmOperator::Get()->TxtNama->text().isEmpty());
    QVERIFY(!FrmOperator::Get()->kotak("Barang")->isChecked());
}

QTEST_MAIN(TstFrmOperator)
#include "tst_frmoperator.moc"
