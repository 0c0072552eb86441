// Bound values in their stored forms and the all-or-nothing transaction guard.
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "support/TestSupport.h"

#include <QtTest>

class TstSql : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void storedForms();
    void guardRollsBackUnlessCommitted();
    void nestedGuardIsSavepoint();
    void namesMustBeIdentifiers();
    void boundTextIsNeverSql();
};

namespace {
void makeTable()
{
    db::execute(QStringLiteral("CREATE TABLE T (a text(250), b text(250))"));
}
} // namespace

void TstSql::storedForms()
{
    testing::TestDatabase base(false);
    makeTable();
    db::insert(QStringLiteral("T"), {{QStringLiteral("a"), 1500.0}, {QStringLiteral("b"), QDate(2026, 12, 21)}});
    db::insert(QStringLiteral("T"), {{QStringLiteral("a"), 0.1 + 0.2}, {QStringLiteral("b"), true}});
    db::insert(QStringLiteral("T"), {{QStringLiteral("a"), 42}, {QStringLiteral("b"), QVariant()}});
    db::Query q(QStringLiteral("SELECT a, b, typeof(b) FROM T ORDER BY rowid"));
    q.run();
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("1500")); // never "1500.0"
    QCOMPARE(q.text(1), QStringLiteral("2026-12-21 00:00:00"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("0.3"));
    QCOMPARE(q.text(1), QStringLiteral("True"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("42"));
    QCOMPARE(q.text(2), QStringLiteral("null"));
}

void TstSql::guardRollsBackUnlessCommitted()
{
    testing::TestDatabase base(false);
    makeTable();
    try {
        db::Transaksi trx;
        db::insert(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("x")}});
        throw db::DbError(QStringLiteral("midway"));
    } catch (const db::DbError &) {
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);
    {
        db::Transaksi trx;
        db::insert(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("y")}});
        trx.commit();
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
}

void TstSql::nestedGuardIsSavepoint()
{
    testing::TestDatabase base(false);
    makeTable();
    {
        db::Transaksi outer;
        db::insert(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("outer")}});
        {
            db::Transaksi inner;
            db::insert(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("inner")}});
        } // rolled back to the savepoint
        outer.commit();
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(a) FROM T")).toString(), QStringLiteral("outer"));
}

void TstSql::namesMustBeIdentifiers()
{
    testing::TestDatabase base(false);
    makeTable();
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             db::insert(QStringLiteral("T; DROP TABLE T"), {{QStringLiteral("a"), 1}}));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::insert(QStringLiteral("T"), {{QStringLiteral("a) --"), 1}}));
    QVERIFY(!db::isIdentifier(QStringLiteral("1a")));
    QVERIFY(db::isIdentifier(QStringLiteral("Nilai01")));
}

void TstSql::boundTextIsNeverSql()
{
    testing::TestDatabase base(false);
    makeTable();
    const QString typed = QStringLiteral("O'Brien'); DROP TABLE T; --");
    db::insert(QStringLiteral("T"), {{QStringLiteral("a"), typed}});
    QCOMPARE(db::scalar(QStringLiteral("SELECT a FROM T WHERE a = ?"), {typed}).toString(), typed);
}

QTEST_GUILESS_MAIN(TstSql)
#include "tst_sql.moc"
