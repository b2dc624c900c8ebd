#include "platform/Dialogs.h"

#include <QTest>

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void dialogFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("patterns in the description") << "投注结果文件(*.txt)|*.txt" << "投注结果文件(*.txt)";
        QTest::newRow("plain description") << "All Files|*.txt" << "All Files (*.txt)";
        QTest::newRow("two filters") << "A|*.fzl|B(*.fsk)|*.fsk" << "A (*.fzl);;B(*.fsk)";
        QTest::newRow("several patterns") << "文本文件|*.txt;*.csv|所有文件|*.*" << "文本文件 (*.txt *.csv);;所有文件 (*.*)";
        QTest::newRow("description without patterns is dropped") << "Text|*.txt|Odd" << "Text (*.txt)";
    }
    void dialogFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(Dialogs::qtFilter(filter), expected);
    }
};

QTEST_GUILESS_MAIN(DialogsTest)
#include "Dialogs_test.moc"
