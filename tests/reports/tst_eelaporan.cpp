// The report menu and its links: each link enabled by its right, read again at every
// activation and at the click; the link under the pointer red; each link opening its report
// window through that window's own entry points, with its preset.
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/menu/EeLaporan.h"
#include "reports/menu/TautanLaporan.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/sales/EeLaporanJual.h"
#include "reports/sales/EeLaporanRatingBarang.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

// Each test builds its own TestDatabase and gives the operator rights where they matter. It then
// drives the menu through EeLaporan::Load or a single link through TautanLaporan::klik, and reads
// the outcome from the windows' own fields. The operator name and the open windows are shared by
// the whole process, so init and cleanup have to bracket every test and every data row.
class TstEeLaporan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Needed because operatorDengan leaves its name in strNamaUser, which would otherwise decide
    // the rights of the next test.
    void init() { testing::resetGlobals(); }
    void cleanup();

    void linksByRights_data();
    void linksByRights();
    void rightsReadAgainAtActivation();
    void hoverTurnsOneLinkRed();

    void eachLinkOpensItsTarget_data();
    void eachLinkOpensItsTarget();
    void presetOpensAFreshCopy();
    void focusKeepsTheOpenCopy();
    void resetDiscardsTheRanking();
    void refusedLinkOpensNothing();
};

namespace {

// The operator "ani" with the report rights given as column -> stored text (null: QVariant()).
void operatorDengan(const QHash<int, QVariant> &hak, const QVariant &lain)
{
    // The row starts with the name alone; the rights follow one column at a time.
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('ani')"));
    // The column name is put in by arg, since SQL cannot bind one, while the value is bound, so
    // QVariant() is stored as NULL. With {{7, QVariant()}} and Ya, laporan7 becomes NULL and the
    // other 38 columns "True". There is no WHERE: every row in the table gets the same rights.
    for (int n = 1; n <= 39; ++n)
        db::execute(QStringLiteral("UPDATE MASTERUSER SET laporan%1 = ?").arg(n), {hak.value(n, lain)});
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
}

// The enabled links by number, A33 (hidden) included.
QList<int> aktif(EeLaporan *m)
{
    // The number is the link's name without its first letter, "A13" giving 13. The result keeps
    // the order of TautanLaporan::semua(), and the comparison with the expected list depends on
    // that order.
    QList<int> n;
    for (const TautanLaporan::Tautan &t : TautanLaporan::semua())
        if (m->tautan(QLatin1String(t.nama))->isEnabled())
            n << QByteArray(t.nama + 1).toInt();
    return n;
}

// The 32 numbers from 1 to 33 without 12, ascending as aktif() returns them; no link is expected
// for right 12.
QList<int> semuaTautan()
{
    QList<int> n;
    for (int i = 1; i <= 33; ++i)
        if (i != 12)
            n << i;
    return n;
}

// sendEvent delivers the event before it returns, so the checks after it need no event loop and no
// window manager that really activates the window.
void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// A plain hover: no button is down, and the global position is worked out from the same point so
// that the two agree.
void gerak(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// No colour group is named, so the palette's current one is read, and for a disabled label that is
// the Disabled group. The check on the disabled link in hoverTurnsOneLinkRed relies on this.
QColor warna(QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

// Only visible windows count, so a closed copy still waiting for its deletion is not taken for the
// open one. Null when there is none.
QWidget *jendela(const QString &nama)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nama && w->isVisible())
            return w;
    return nullptr;
}

// The rights as stored text. Only "True" enables a link; "False", NULL and a text such as "Yes"
// all leave it disabled.
const QVariant Ya = QStringLiteral("True");
const QVariant Tidak = QStringLiteral("False");

} // namespace

void TstEeLaporan::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // The menu is unloaded as well as closed, so the next test's Load builds it anew and reads the
    // rights of its own database.
    EeLaporan::Unload();
    // Deferred deletions wait for an event loop; sending them here keeps the widgets of one test
    // from living on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstEeLaporan::linksByRights_data()
{
    // kasus picks the setup in the switch of linksByRights; diharap lists the links that must then
    // be enabled.
    QTest::addColumn<int>("kasus");
    QTest::addColumn<QList<int>>("diharap");
    QList<int> tanpa7 = semuaTautan();
    tanpa7.removeAll(7);
    QList<int> tanpa9 = semuaTautan();
    tanpa9.removeAll(9);
    QTest::newRow("every right granted") << 0 << semuaTautan();
    QTest::newRow("every right refused") << 1 << QList<int>{};
    // Rights 12 and 34 to 39 are granted but switch on no link; of those granted only 33 has one,
    // the hidden A33.
    QTest::newRow("rights without a visible link") << 2 << QList<int>{33};
    QTest::newRow("a right left empty") << 3 << tanpa7;
    QTest::newRow("a right whose column is missing") << 4 << tanpa9;
    QTest::newRow("another text than the granted one") << 5 << QList<int>{};
    QTest::newRow("no row for the operator") << 6 << QList<int>{};
    // Case 7 adds no row and sets no name, and everything is open. Case 6 differs: a row exists
    // but the name does not match it, and everything is refused.
    QTest::newRow("first run: no operator at all") << 7 << semuaTautan();
    QTest::newRow("a name with an apostrophe") << 8 << semuaTautan();
    QTest::newRow("the operator table unreadable") << 9 << QList<int>{};
}

void TstEeLaporan::linksByRights()
{
    QFETCH(int, kasus);
    QFETCH(QList<int>, diharap);
    testing::TestDatabase base;
    switch (kasus) {
    case 0: operatorDengan({}, Ya); break;
    case 1: operatorDengan({}, Tidak); break;
    case 2: operatorDengan({{12, Ya}, {33, Ya}, {34, Ya}, {35, Ya}, {36, Ya}, {37, Ya}, {38, Ya}, {39, Ya}}, Tidak); break;
    case 3: operatorDengan({{7, QVariant()}}, Ya); break;
    case 4:
        operatorDengan({}, Ya);
        // Dropped after the rights were written, so one column is missing from an otherwise full
        // row. Only link 9 may be lost by it; the other rights must still be read.
        db::execute(QStringLiteral("ALTER TABLE MASTERUSER DROP COLUMN laporan9"));
        break;
    case 5: operatorDengan({}, QStringLiteral("Yes")); break;
    case 6:
        operatorDengan({}, Ya);
        ModVariableGlobal::strNamaUser = QStringLiteral("budi");
        break;
    case 7: break;
    case 8:
        // The doubled quote is SQL's way of writing one apostrophe, so the stored name equals the
        // O'Brien set below. The menu's lookup must treat the quote as part of the name, or the
        // row is not found.
        db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('O''Brien')"));
        for (int n = 1; n <= 39; ++n)
            db::execute(QStringLiteral("UPDATE MASTERUSER SET laporan%1 = 'True'").arg(n));
        ModVariableGlobal::strNamaUser = QStringLiteral("O'Brien");
        break;
    case 9:
        operatorDengan({}, Ya);
        // With the table renamed every read of the rights fails. A failed read must refuse all
        // links and not pass for the empty table of a first run.
        db::execute(QStringLiteral("ALTER TABLE MASTERUSER RENAME TO MASTERUSER_lama"));
        break;
    }
    // The setup has to be complete by now, because Load already reads the rights.
    EeLaporan *m = EeLaporan::Load();
    QCOMPARE(aktif(m), diharap);
    // "Lap" is never shown; the others always are, enabled or not.
    QVERIFY(!m->tautan(QStringLiteral("A33"))->isVisibleTo(m));
    QVERIFY(m->tautan(QStringLiteral("A1"))->isVisibleTo(m));
    QCOMPARE(m->tautan(QStringLiteral("A24"))->text(), QStringLiteral("Grafik Jumlah Transaksi Penjualan"));
}

void TstEeLaporan::rightsReadAgainAtActivation()
{
    testing::TestDatabase base;
    operatorDengan({}, Ya);
    EeLaporan *m = EeLaporan::Load();
    db::execute(QStringLiteral("UPDATE MASTERUSER SET laporan8 = 'False'"));
    // Not before the menu next becomes active.
    QVERIFY(m->tautan(QStringLiteral("A8"))->isEnabled());
    // The activation alone brings in the stored "False"; A9, checked below, shows that the other
    // rights are kept.
    aktifkan(m);
    QVERIFY(!m->tautan(QStringLiteral("A8"))->isEnabled());
    QVERIFY(m->tautan(QStringLiteral("A9"))->isEnabled());
    // "Keluar" closes the menu; the next opening reads the rights anew.
    m->CmdKeluar_Click();
    QVERIFY(!EeLaporan::IsLoaded());
    db::execute(QStringLiteral("UPDATE MASTERUSER SET laporan8 = 'True'"));
    QVERIFY(EeLaporan::Load()->tautan(QStringLiteral("A8"))->isEnabled());
}

void TstEeLaporan::hoverTurnsOneLinkRed()
{
    testing::TestDatabase base;
    // Only A14 is refused, so it lies as a disabled link between the two enabled ones that are
    // hovered.
    operatorDengan({{14, Tidak}}, Ya);
    EeLaporan *m = EeLaporan::Load();
    m->show();
    QLabel *hutang = m->tautan(QStringLiteral("A13"));
    QLabel *lunas = m->tautan(QStringLiteral("A14"));
    QLabel *belum = m->tautan(QStringLiteral("A15"));
    const QColor merah(255, 0, 0), biru(0, 0, 255);
    gerak(hutang);
    QCOMPARE(warna(hutang), merah);
    gerak(belum);
    QCOMPARE(warna(hutang), biru);
    QCOMPARE(warna(belum), merah);
    // A disabled link takes no part: drawn in the disabled grey, not blue as the links that open,
    // and the red one stays red.
    gerak(lunas);
    QCOMPARE(warna(lunas), m->palette().color(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(warna(lunas) != biru);
    QCOMPARE(warna(belum), merah);
    // The group box leaves it red; the window's background turns every link blue.
    gerak(m->ui().widget("Frame7"));
    QCOMPARE(warna(belum), merah);
    gerak(m);
    QCOMPARE(warna(belum), biru);
}

void TstEeLaporan::eachLinkOpensItsTarget_data()
{
    QTest::addColumn<QString>("link");
    // One row for each link that has a target, taken from the table itself, so a link added there
    // is tested without a change here.
    for (const TautanLaporan::Tautan &t : TautanLaporan::semua())
        if (t.jenis != TautanLaporan::Jenis::Tidak)
            QTest::newRow(t.nama) << QString::fromLatin1(t.nama);
}

void TstEeLaporan::eachLinkOpensItsTarget()
{
    QFETCH(QString, link);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const TautanLaporan::Tautan *t = TautanLaporan::cari(link);
    QVERIFY(t);
    // No operator exists in this database, so every right counts as granted, as in the first-run
    // row above, and the click is not refused.
    TautanLaporan::klik(*t);
    // qobject_cast passes null through, so the one check below catches both a window that did not
    // open and one that is not a JendelaLaporan.
    auto *w = qobject_cast<JendelaLaporan *>(jendela(QLatin1String(t->target)));
    QVERIFY2(w, t->target);
    if (t->jenis == TautanLaporan::Jenis::Preset) {
        QComboBox *k = w->saringan(t->kontrol);
        QCOMPARE(k->currentText(), QLatin1String(t->teks));
        // Locked unless the text is "SEMUA" or a chart kind.
        const bool terbuka = QLatin1String(t->teks) == QLatin1String("SEMUA") || QLatin1String(t->target) == QLatin1String("EeLaporanGrafik");
        QCOMPARE(k->isEnabled(), terbuka);
        // The table's own flag must agree with the state of the box on screen.
        QCOMPARE(t->aktif, terbuka);
    }
    // No link shows a message of its own on an empty database.
    QCOMPARE(pesan.messages.size(), 0);
}

void TstEeLaporan::presetOpensAFreshCopy()
{
    testing::TestDatabase base;
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A9")));
    EeLaporanJual *w = EeLaporanJual::Get();
    QVERIFY(w);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT"));
    QVERIFY(!w->TxtTunaiKredit->isEnabled());
    // The lock survives activation, which resets the other filters only.
    w->TxtOperator->setEditText(QStringLiteral("budi"));
    w->TxtTanggal1->setDate(QDate(2020, 1, 1));
    aktifkan(w);
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtTanggal1->date(), QDate(2020, 1, 1));
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("KREDIT"));
    QVERIFY(!w->TxtTunaiKredit->isEnabled());
    // "Laporan Penjualan" after it: a new copy on today with its terms filter usable again.
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A7")));
    // The click replaced the window, so the pointer held so far may no longer be used. The old
    // copy's deletion is carried out first and the new copy fetched after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = EeLaporanJual::Get();
    QCOMPARE(w->TxtTanggal1->date(), QDate::currentDate());
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("SEMUA"));
    QVERIFY(w->TxtTunaiKredit->isEnabled());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
}

void TstEeLaporan::focusKeepsTheOpenCopy()
{
    testing::TestDatabase base;
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A10")));
    EeLaporanBayarHutang *w = EeLaporanBayarHutang::Get();
    QVERIFY(w);
    // This report opens on the past year, not on today alone.
    QCOMPARE(w->TxtTanggal1->date(), QDate::currentDate().addDays(-365));
    w->TxtTanggal1->setDate(QDate(2023, 5, 1));
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A10")));
    // The same pointer and, below, the changed date show that the second click only brought the
    // window forward. A rebuilt copy would be back on today less 365 days.
    QCOMPARE(EeLaporanBayarHutang::Get(), w);
    QCOMPARE(w->TxtTanggal1->date(), QDate(2023, 5, 1));
}

void TstEeLaporan::resetDiscardsTheRanking()
{
    testing::TestDatabase base;
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A26")));
    EeLaporanRatingBarang *w = EeLaporanRatingBarang::Get();
    QVERIFY(w);
    // A row placed by hand stands in for a computed ranking, so an empty list after the second
    // click proves the reset even though the database holds no sales.
    w->LV1->setRows({{QStringLiteral("1"), QStringLiteral("K1")}});
    w->TxtTanggal2->setDate(QDate(2023, 5, 1));
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A26")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = EeLaporanRatingBarang::Get();
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    QCOMPARE(w->TxtTanggal2->date(), QDate::currentDate());
    QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SEMUA"));
}

void TstEeLaporan::refusedLinkOpensNothing()
{
    testing::TestDatabase base;
    operatorDengan({}, Ya);
    EeLaporan *m = EeLaporan::Load();
    // The right is taken away while the menu still shows the link enabled: the click reads it
    // again and opens nothing.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET laporan7 = 'False'"));
    QVERIFY(m->tautan(QStringLiteral("A7"))->isEnabled());
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A7")));
    QVERIFY(!EeLaporanJual::IsLoaded());
    // A8 opens the same window as A7 but under its own right, still granted, so the refusal above
    // came from right 7 alone.
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A8")));
    QVERIFY(EeLaporanJual::IsLoaded());
}

// The class is declared in this source file, so its moc output has to be included here for the
// slots to be found.
QTEST_MAIN(TstEeLaporan)
#include "tst_eelaporan.moc"
