/*
 * Checks UpDown's bounds and its changed signal: clicks on its buttons named up and down move the
 * value by one and report the new value, while steps at a range end, and setValue calls, which
 * clamp, emit nothing.
 */
#include "platform/UpDown.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class UpDownTest : public QObject
{
    Q_OBJECT
private slots:
    void stepsStopAtTheBoundsAndReportOnlyMoves()
    {
        UpDown spinner;
        spinner.setRange(-10, 10);
        spinner.setValue(9);
        QSignalSpy changed(&spinner, &UpDown::changed);
        spinner.findChild<QToolButton *>(QStringLiteral("up"))->click();
        // At 10, the upper bound, stepUp leaves the value as it is and emits nothing, so the spy
        // still holds one call.
        spinner.stepUp();
        QCOMPARE(spinner.value(), 10);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toInt(), 10);
        spinner.findChild<QToolButton *>(QStringLiteral("down"))->click();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(spinner.value(), 9);

        // Values set by the program are held within the bounds and not reported.
        spinner.setValue(-40);
        QCOMPARE(spinner.value(), -10);
        spinner.stepDown();
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_MAIN(UpDownTest)
#include "UpDown_test.moc"
