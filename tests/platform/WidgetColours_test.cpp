/*
 * Checks setBackColour and setForeColour over four data rows. The widget's own Window or
 * WindowText role takes the colour in the Active, Inactive and Disabled groups. A child
 * QLineEdit's Base or Text role follows only with ColourReach::WithBoxes. Only a back colour sets
 * autoFillBackground.
 */
#include "platform/WidgetColours.h"

#include <QLineEdit>
#include <QTest>

class WidgetColoursTest : public QObject
{
    Q_OBJECT
private slots:
    // Which roles each reach colours, seen on the widget and on a text box
    // inside it; only a back colour turns on the background fill.
    void rolesOfEachReach_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("withBoxes");
        QTest::addColumn<int>("ownRole");
        QTest::addColumn<int>("boxRole");
        const int window = QPalette::Window, base = QPalette::Base;
        const int windowText = QPalette::WindowText, text = QPalette::Text;
        QTest::newRow("back, plain") << true << false << window << base;
        QTest::newRow("back, with boxes") << true << true << window << base;
        QTest::newRow("fore, plain") << false << false << windowText << text;
        QTest::newRow("fore, with boxes") << false << true << windowText << text;
    }
    void rolesOfEachReach()
    {
        QFETCH(bool, back);
        QFETCH(bool, withBoxes);
        QFETCH(int, ownRole);
        QFETCH(int, boxRole);
        QWidget widget;
        auto *box = new QLineEdit(&widget);
        const QColor boxColourBefore = box->palette().color(QPalette::ColorRole(boxRole));
        const QColor colour(12, 34, 56);
        // The test colour must differ from the box's starting one, or a Plain row could not tell
        // an untouched box from a recoloured one.
        QVERIFY(boxColourBefore != colour);
        const ColourReach reach = withBoxes ? ColourReach::WithBoxes : ColourReach::Plain;
        if (back)
            setBackColour(widget, colour, reach);
        else
            setForeColour(widget, colour, reach);

        QCOMPARE(widget.autoFillBackground(), back);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(widget.palette().color(group, QPalette::ColorRole(ownRole)), colour);
        // With Plain reach the box keeps whatever colour it had before the call.
        QCOMPARE(box->palette().color(QPalette::ColorRole(boxRole)), withBoxes ? colour : boxColourBefore);
    }
};

QTEST_MAIN(WidgetColoursTest)
#include "WidgetColours_test.moc"
