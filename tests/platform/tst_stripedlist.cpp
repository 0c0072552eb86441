// The striped list: stripes by row parity, fillers that are never items, bulk fills.
#include "platform/StripedList.h"

#include <QtTest>

class TstStripedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripesAndFillers();
    void itemsStayAheadOfFillers();
    void stripesCoverTheWholeList();
};

void TstStripedList::stripesAndFillers()
{
    platform::StripedList list;
    list.setColumns({{QStringLiteral("No"), 500}, {QStringLiteral("Nama"), 2000}});
    list.addFillersWhenEmpty();
    QCOMPARE(list.rowCount(), 10);
    QCOMPARE(list.itemCount(), 0);
    list.setCurrentRow(3);
    QCOMPARE(list.currentRow(), 3);
    QCOMPARE(list.currentItem(), -1); // a filler is not an item
    const auto *m = list.listModel();
    QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(204, 207, 213));
    QCOMPARE(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    list.setRows({{QStringLiteral("1"), QStringLiteral("Ani")}});
    QCOMPARE(list.rowCount(), 1);
    list.setCurrentRow(0);
    QCOMPARE(list.currentItem(), 0);
    QCOMPARE(list.text(0, 1), QStringLiteral("Ani"));
    list.addFillersWhenEmpty();
    QCOMPARE(list.rowCount(), 1); // only an empty list gets fillers
}

void TstStripedList::itemsStayAheadOfFillers()
{
    platform::StripedList list;
    list.setColumns({{QStringLiteral("A"), 500}});
    list.addFillersWhenEmpty(3);
    const int at = list.addRow({QStringLiteral("x")});
    QCOMPARE(at, 0);
    QCOMPARE(list.itemCount(), 1);
    QVERIFY(!list.isFiller(0));
    QVERIFY(list.isFiller(1));
    QList<QStringList> many;
    for (int i = 0; i < 100000; ++i)
        many << QStringList{QString::number(i)};
    list.setRows(std::move(many));
    QCOMPARE(list.itemCount(), 100000);
}

QTEST_MAIN(TstStripedList)
#include "tst_stripedlist.moc"

void TstStripedList::stripesCoverTheWholeList()
{
    // The stripes lie behind the whole list like a tiled picture: right of the last column and
    // below the last row too, in the list's two colours, not the window's colour.
    QWidget window;
    QPalette pal = window.palette();
    pal.setColor(QPalette::Base, QColor(172, 193, 186));
    pal.setColor(QPalette::Window, QColor(172, 193, 186));
    window.setPalette(pal);
    platform::StripedList list(&window);
    list.setStripes(Qt::white, QColor(225, 225, 225));
    list.setColumns({{QStringLiteral("Kode"), 1500}, {QStringLiteral("Nama"), 1500}});
    list.setGeometry(0, 0, 600, 300);
    window.resize(600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto warnaBaris = [&list](int baris, int x) {
        const QImage gambar = list.viewport()->grab().toImage();
        const int h = list.stripeHeight();
        return QColor(gambar.pixel(x, baris * h + h / 2));
    };
    const int kanan = list.viewport()->width() - 3; // far right of the two columns' 200 px
    const QColor putih(Qt::white), abu(225, 225, 225);
    // An empty list.
    for (int baris : {0, 1, 2, 3})
        QCOMPARE(warnaBaris(baris, kanan), baris % 2 == 0 ? putih : abu);
    // With rows: the rows' own cells, the space right of them, and below the last row.
    list.setRows({{QStringLiteral("A"), QStringLiteral("Satu")}, {QStringLiteral("B"), QStringLiteral("Dua")}});
    QCOMPARE(list.stripeHeight(), list.visualRect(list.listModel()->index(0, 0)).height());
    for (int baris : {0, 1, 2, 3, 4}) {
        QCOMPARE(warnaBaris(baris, kanan), baris % 2 == 0 ? putih : abu);
        QCOMPARE(warnaBaris(baris, 150), baris % 2 == 0 ? putih : abu);
    }
}
