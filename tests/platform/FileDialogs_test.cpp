/*
 * Checks FileDialogs::qtFilter, which turns a pipe-separated list of description and pattern pairs
 * into Qt's filter text. Here a description that already holds a bracketed pattern still gets the
 * pattern list added after it.
 */
#include "platform/FileDialogs.h"

#include <QTest>

class FileDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void qtFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one entry") << "All Files(*.txt)|*.txt" << "All Files(*.txt) (*.txt)";
        QTest::newRow("two entries, several patterns")
            << "文本文件|*.txt;*.csv|所有文件|*.*" << "文本文件 (*.txt *.csv);;所有文件 (*.*)";
        // A final description with no pattern part after it is dropped.
        QTest::newRow("description without patterns is dropped") << "Text|*.txt|Odd" << "Text (*.txt)";
    }
    void qtFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(FileDialogs::qtFilter(filter), expected);
    }
};

QTEST_GUILESS_MAIN(FileDialogsTest)
#include "FileDialogs_test.moc"
