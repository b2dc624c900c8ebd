/*
 * Tests how ParameterRows fills the state's score weights, RSI periods and KDJ parameters from the
 * rows of the parameter table. The rows go to those three lists in the order they come, each row's
 * first field being its number and left out. Each list reads its row's later fields in order and
 * stops at the first NULL or non-numeric field, leaving the rest of the list empty. apply takes
 * rows already in memory; readDatabase reads data/fnc.db in the program folder and does not create
 * the file when it is missing.
 */
#include "platform/Database.h"
#include "shell/ParameterRows.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// Reads elements 1 to N-1, so element 0 is left out of every compared list.
template<size_t N>
QStringList texts(const std::array<Cell, N> &list)
{
    QStringList result;
    for (size_t i = 1; i < N; ++i)
        result << list[i].text();
    return result;
}
}

class ParameterRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void eachListStopsAtItsFirstUnreadableField_data()
    {
        QTest::addColumn<QList<QVariantList>>("rows");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("kdj");
        // The row full gives the nine weights after its number 1.
        const QVariantList full{1, 5, 5, 1, 5, 5, -5, 5, 5, 5};
        QTest::newRow("three full rows")
            << QList<QVariantList>{full, {2, 3, 6, 13, QVariant()}, {3, 9, 3, 3}}
            << QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"} << QStringList{"3", "6", "13"}
            << QStringList{"9", "3", "3"};
        // In the row {1, 5, NULL, 7} the weights read 5, and the NULL stops the list before 7.
        // With no third row the KDJ list is empty, which also clears the 99s set before.
        QTest::newRow("NULL field stops the list")
            << QList<QVariantList>{{1, 5, QVariant(), 7}, {2, 3, 6, 13}}
            << QStringList{"5", "", "", "", "", "", "", "", ""} << QStringList{"3", "6", "13"}
            << QStringList{"", "", ""};
        // The text "4" reads as 4 and "x" stops the periods there; 1.5 keeps its fraction in the
        // KDJ list.
        QTest::newRow("text that is no number stops, a number as text reads")
            << QList<QVariantList>{full, {2, "4", "x", 5}, {3, 1.5}}
            << QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"} << QStringList{"4", "", ""}
            << QStringList{"1.5", "", ""};
        // A row of only three fields gives two weights; the missing rows leave the periods and the
        // KDJ values empty.
        QTest::newRow("short row") << QList<QVariantList>{{1, 2, 3}}
                                   << QStringList{"2", "3", "", "", "", "", "", "", ""}
                                   << QStringList{"", "", ""} << QStringList{"", "", ""};
        QTest::newRow("no rows") << QList<QVariantList>{} << QStringList(9, QString())
                                 << QStringList(3, QString()) << QStringList(3, QString());
    }
    void eachListStopsAtItsFirstUnreadableField()
    {
        QFETCH(QList<QVariantList>, rows);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, kdj);
        AppState state;
        // Values of an earlier read do not survive.
        state.KdjParams.fill(Cell(99));
        ParameterRows::apply(rows, state);
        QCOMPARE(texts(state.ScoreWeights), weights);
        QCOMPARE(texts(state.RsiPeriods), periods);
        QCOMPARE(texts(state.KdjParams), kdj);
    }

    void shippedDatabase()
    {
        TestProgramFolder folder;
        AppState state;
        ParameterRows::readDatabase(state);
        QVERIFY(Database::isOpen());
        QCOMPARE(texts(state.ScoreWeights), (QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"}));
        QCOMPARE(texts(state.RsiPeriods), (QStringList{"3", "6", "13"}));
        QCOMPARE(texts(state.KdjParams), (QStringList{"9", "3", "3"}));
        Database::close();
    }

    void rowsInTheDatabaseOrderWithNulls()
    {
        TestProgramFolder folder(TestProgramFolder::WithoutDatabase);
        const QString path = folder.file(QStringLiteral("data/fnc.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The table is made by hand with three values a row, so the weights get only three
            // values.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE 参数 (编号 INTEGER, 值1 REAL, 值2 REAL, 值3 REAL)")));
            // Inserted out of number order: the rows are read as stored.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO 参数 VALUES (2, 1, 2, 3)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO 参数 VALUES (1, 7, NULL, 8)")));
            db.close();
        }
        // The fixture connection is removed only after its QSqlDatabase object has gone out of
        // scope, and readDatabase then opens the file itself.
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        AppState state;
        ParameterRows::readDatabase(state);
        // Stored order decides: the row numbered 2, stored first, fills the weights, and the row
        // numbered 1 fills the periods, where its NULL stops them after 7.
        QCOMPARE(texts(state.ScoreWeights), (QStringList{"1", "2", "3", "", "", "", "", "", ""}));
        QCOMPARE(texts(state.RsiPeriods), (QStringList{"7", "", ""}));
        QCOMPARE(texts(state.KdjParams), (QStringList{"", "", ""}));
        Database::close();
    }

    void missingDatabaseIsNotCreated()
    {
        TestProgramFolder folder(TestProgramFolder::WithoutDatabase);
        AppState state;
        // The weights are filled first, to show that the read clears earlier values even when
        // there is no database.
        state.ScoreWeights.fill(Cell(1));
        ParameterRows::readDatabase(state);
        QVERIFY(!Database::isOpen());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/fnc.db"))));
        QCOMPARE(texts(state.ScoreWeights), QStringList(9, QString()));
    }
};

QTEST_GUILESS_MAIN(ParameterRowsTest)
#include "ParameterRows_test.moc"
