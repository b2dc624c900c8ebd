/*
 * Tests check setCheckedByCode and clearOptionByCode, which set a button's state from code and
 * emit clicked the way a user click does, but only when the state actually changes. For radio
 * buttons in an exclusive group, unchecking the selected one alone changes nothing.
 * clearOptionByCode leaves none checked, sends no click and keeps the group exclusive.
 */
#include "platform/ButtonState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class ButtonStateTest : public QObject
{
    Q_OBJECT
private slots:
    void codeChangesRunTheClickOnlyWhenTheStateMoves()
    {
        QCheckBox box;
        QSignalSpy clicks(&box, &QAbstractButton::clicked);
        setCheckedByCode(&box, false);
        QCOMPARE(clicks.count(), 0);
        setCheckedByCode(&box, true);
        setCheckedByCode(&box, true);
        QCOMPARE(clicks.count(), 1);
        // The click carries the new checked state, true here, as a user click would.
        QCOMPARE(clicks.first().first().toBool(), true);
        setCheckedByCode(&box, false);
        QCOMPARE(clicks.count(), 2);
        QVERIFY(!box.isChecked());
    }

    void optionButtonsOfAGroup()
    {
        QRadioButton first, second;
        QButtonGroup group;
        group.addButton(&first);
        group.addButton(&second);
        first.setChecked(true);
        QSignalSpy firstClicks(&first, &QAbstractButton::clicked);
        QSignalSpy secondClicks(&second, &QAbstractButton::clicked);
        // Clearing the selected one alone changes nothing.
        setCheckedByCode(&first, false);
        QVERIFY(first.isChecked());
        // The group unchecks first when second is checked, and first gets no click for that.
        setCheckedByCode(&second, true);
        QVERIFY(second.isChecked() && !first.isChecked());
        QCOMPARE(firstClicks.count(), 0);
        QCOMPARE(secondClicks.count(), 1);

        // Cleared by code, the group has none selected and stays exclusive.
        clearOptionByCode(&second);
        QVERIFY(!first.isChecked() && !second.isChecked());
        QVERIFY(group.exclusive());
        QCOMPARE(secondClicks.count(), 1);
        // After the clear the group still allows only one, so checking second unchecks first
        // again.
        setCheckedByCode(&first, true);
        setCheckedByCode(&second, true);
        QVERIFY(second.isChecked() && !first.isChecked());
    }

};

QTEST_MAIN(ButtonStateTest)
#include "ButtonState_test.moc"
