// The striped list: stripes by row parity, fillers that are never items, bulk fills.
#include "platform/StripedList.h"

#include <QtTest>

class TstStripedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripesAndFillers();
    void itemsStayAheadOfFillers();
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
