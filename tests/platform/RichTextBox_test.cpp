#include "platform/RichTextBox.h"

#include <QTest>

class RichTextBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void insertsKeepTheirColours()
    {
        RichTextBox box;
        QVERIFY(box.isReadOnly());
        box.insert(QStringLiteral("当前形:"));
        box.setInsertColor(QColor(0, 255, 0));
        box.insert(QStringLiteral("下上形\r\n"));
        box.setInsertColor(QColor(255, 0, 0));
        box.insert(QStringLiteral("7"));
        QCOMPARE(box.text(), QStringLiteral("当前形:下上形\n7"));
        QCOMPARE(box.colorAt(0), box.palette().color(QPalette::Text));
        QCOMPARE(box.colorAt(4), QColor(0, 255, 0));
        QCOMPARE(box.colorAt(8), QColor(255, 0, 0));
        QCOMPARE(box.colorAt(9), QColor());
        // Emptied, the next insert keeps the colour last set.
        box.clear();
        box.insert(QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("x"));
        QCOMPARE(box.colorAt(0), QColor(255, 0, 0));
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "RichTextBox_test.moc"
