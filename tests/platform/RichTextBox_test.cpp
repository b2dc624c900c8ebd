/*
 * Tests RichTextBox, a read-only box whose insert appends text in the colour set last, with
 * colorAt reading the colour back per character. Its reports open scrolled to the top whether they
 * are written before or after the box is first shown.
 */
#include "platform/RichTextBox.h"

#include <QScrollBar>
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
        // The inserted "\r\n" reads back as one "\n", so positions 0-3 hold the text colour, 4-7
        // green, 8 (the "7") red, and 9 lies past the end, where colorAt gives an invalid colour.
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

    // A report written while the panel is hidden opens at its top, as one
    // rewritten while it is shown does.
    void aReportOpensAtItsTop_data()
    {
        QTest::addColumn<bool>("writtenHidden");
        QTest::newRow("written before the first showing") << true;
        QTest::newRow("rewritten while shown") << false;
    }
    void aReportOpensAtItsTop()
    {
        QFETCH(bool, writtenHidden);
        RichTextBox box;
        // At 190 by 120 pixels, twenty lines of 60 blanks and a label overflow the box, so the
        // scroll bar has a range and a value of 0 means the top shows.
        box.resize(190, 120);
        const auto write = [&box] {
            box.clear();
            for (int item = 0; item < 20; ++item)
                box.insert(QString(60, u' ') + QStringLiteral("第%1项").arg(item));
        };
        if (writtenHidden)
            write();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (!writtenHidden)
            write();
        // Pending layout events run before the scroll bar is read.
        QCoreApplication::processEvents();
        QVERIFY(box.verticalScrollBar()->maximum() > 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "RichTextBox_test.moc"
