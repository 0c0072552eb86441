// The list window base: the search box, the choice, the activation, the keys and the delete
// questions, for a list window and for a picker.
#include "platform/JendelaDaftar.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

class Uji : public platform::JendelaDaftar
{
public:
    explicit Uji(Jenis jenis) : JendelaDaftar(jenis)
    {
        list = new platform::StripedList(this);
        list->setColumns({{QStringLiteral("No"), 600}, {QStringLiteral("Kode"), 1500}});
        list->setGeometry(0, 0, 300, 200);
        box = new QLineEdit(this);
        box->setGeometry(0, 210, 200, 24);
        tambah = new QPushButton(QStringLiteral("&Tambah"), this);
        tambah->setGeometry(0, 240, 80, 24);
        connect(tambah, &QPushButton::clicked, this, [this] { ++ditambah; });
        pasang(list, box);
        tombolKunci(Qt::Key_T, tambah);
        resize(320, 280);
    }
    void isi() override
    {
        ++terisi;
        list->setRows(rows);
        list->addFillersWhenEmpty(10);
    }
    void cari(const QString &t) override { dicari << t; }
    void pilih() override { dipilih << barisTerpilih(); }
    void aturTombol() override { ++tombol; }
    void tutup() override { ++ditutup; }

    platform::StripedList *list;
    QLineEdit *box;
    QPushButton *tambah;
    QList<QStringList> rows;
    int terisi = 0, tombol = 0, ditambah = 0, ditutup = 0;
    QStringList dicari;
    QList<int> dipilih;
};

void dobelKlik(platform::StripedList *list, int baris)
{
    // The first click of a double click selects the row, the second chooses.
    const QRect r = list->visualRect(list->model()->index(baris, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// A box that counts the letter keys it receives.
class KotakHitung : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    int tombol = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            ++tombol;
        QLineEdit::keyPressEvent(e);
    }
};

class UjiTeruskan : public platform::JendelaDaftar
{
public:
    explicit UjiTeruskan(bool teruskan) : JendelaDaftar(Jenis::Daftar)
    {
        list = new platform::StripedList(this);
        list->setGeometry(0, 0, 300, 100);
        box = new KotakHitung(this);
        box->setGeometry(0, 110, 200, 24);
        tambah = new QPushButton(QStringLiteral("&Tambah"), this);
        tambah->setGeometry(0, 140, 80, 24);
        connect(tambah, &QPushButton::clicked, this, [this] { ++ditambah; });
        pasang(list, box);
        kunciDiteruskan(teruskan);
        tombolKunci(Qt::Key_T, tambah);
        kunci(Qt::Key_K, [this] { close(); });
        resize(320, 180);
    }
    platform::StripedList *list;
    KotakHitung *box;
    QPushButton *tambah;
    int ditambah = 0;
};

} // namespace

class TstJendelaDaftar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void daftar();
    void pemilih();
    void tanyaHapus();
    void kunciDiteruskan_data();
    void kunciDiteruskan();
};

void TstJendelaDaftar::daftar()
{
    Uji w(Uji::Jenis::Daftar);
    w.rows = {{QStringLiteral("1"), QStringLiteral("A")}};
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Each activation fills afresh, shows the placeholder and checks the buttons.
    QTRY_COMPARE(w.terisi, 1);
    QCOMPARE(w.tombol, 1);
    QCOMPARE(w.box->text(), QStringLiteral("Cari..."));
    w.box->setFocus();
    QVERIFY(w.box->text().isEmpty());
    w.box->setText(QStringLiteral("kopi"));
    QTest::keyClick(w.box, Qt::Key_Return);
    QCOMPARE(w.dicari, QStringList{QStringLiteral("kopi")});
    // A double click on an item row chooses it; on a blank row of an empty list nothing happens.
    dobelKlik(w.list, 0);
    QCOMPARE(w.dipilih, QList<int>{0});
    w.rows.clear();
    w.isi();
    dobelKlik(w.list, 2);
    QCOMPARE(w.dipilih.size(), 1);
    // Ctrl+T and Alt+T press the button while it can be pressed, not while it is hidden.
    QTest::keyClick(w.list, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(w.list, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.ditambah, 2);
    w.tambah->hide();
    QTest::keyClick(w.list, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(w.ditambah, 2);
}

void TstJendelaDaftar::pemilih()
{
    Uji w(Uji::Jenis::Pemilih);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(w.box->hasFocus()); // each activation: ready to type
    QCOMPARE(w.terisi, 0);
    QVERIFY(w.box->text().isEmpty());
    // Enter in an empty list still chooses: the picker closes with nothing taken.
    QTest::keyClick(w.list, Qt::Key_Return);
    QCOMPARE(w.dipilih, QList<int>{-1});
    w.rows = {{QStringLiteral("1"), QStringLiteral("A")}, {QStringLiteral("2"), QStringLiteral("B")}};
    w.isi();
    QTest::keyClick(w.list, Qt::Key_Return); // the first row until another is chosen
    dobelKlik(w.list, 1);
    QCOMPARE(w.dipilih, (QList<int>{-1, 0, 1}));
    QTest::keyClick(w.box, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(w.list->hasFocus());
    QTest::keyClick(w.list, Qt::Key_Escape);
    QCOMPARE(w.ditutup, 1);
}

void TstJendelaDaftar::tanyaHapus()
{
    testing::MessageLog pesan;
    Uji w(Uji::Jenis::Daftar);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    pesan.answerNext(platform::Answer::Yes);
    pesan.answerNext(platform::Answer::Yes);
    QVERIFY(w.tanyaHapus({QStringLiteral("K1"), QStringLiteral("Kopi")}));
    // Both questions stand over the list window that asks.
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(pesan.messages.at(0).parent.data(), &w);
    QCOMPARE(pesan.messages.at(1).parent.data(), &w);
    QCOMPARE(pesan.messages.at(0).text, QStringLiteral("Apakah anda yakin akan menghapus data berikut:\n\nK1\nKopi\n"
                                                       "\n\nJika yakin HAPUS silakan klik YES\n\n"));
    QCOMPARE(pesan.messages.at(0).title, QStringLiteral("Hapus"));
    pesan.answerNext(platform::Answer::Yes);
    pesan.answerNext(platform::Answer::No);
    QVERIFY(!w.tanyaHapus({QStringLiteral("K1")}));
    pesan.clear();
    // No is the default: without an answer nothing is deleted, and one question is enough.
    QVERIFY(!w.tanyaHapus({QStringLiteral("K1")}));
    QCOMPARE(pesan.messages.size(), 1);
}

void TstJendelaDaftar::kunciDiteruskan_data()
{
    QTest::addColumn<bool>("teruskan");
    QTest::newRow("consumed") << false;
    QTest::newRow("passed on") << true;
}

// A window's key acts once (never again through a button's underlined letter or a parent), and
// with the keys passed on the focused control receives it as well, while the window is open.
void TstJendelaDaftar::kunciDiteruskan()
{
    QFETCH(bool, teruskan);
    UjiTeruskan w(teruskan);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.box->setFocus();
    const int awal = w.box->tombol;
    QTest::keyClick(w.box, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.ditambah, 1);
    QCOMPARE(w.box->tombol - awal, teruskan ? 1 : 0);
    QTest::keyClick(w.box, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(w.ditambah, 2);
    QCOMPARE(w.box->tombol - awal, teruskan ? 2 : 0);
    QVERIFY(!w.box->text().contains(u't'));
    // Not a second time through the button's underlined letter, which presses it later.
    QTest::qWait(300);
    QCOMPARE(w.ditambah, 2);
    // A key that closes the window goes nowhere further.
    QTest::keyClick(w.box, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.box->tombol - awal, teruskan ? 2 : 0);
}

QTEST_MAIN(TstJendelaDaftar)
#include "tst_jendeladaftar.moc"
