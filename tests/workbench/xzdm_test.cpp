/*
 * Tests the banker dialog that 普通胆拖 opens from the workbench. Its tiles follow the pool ticked in
 * Check1_1..Check1_10 and the numbers typed in Text19. Command1 writes the chosen tiles back to
 * Text19, and Command2 closes the dialog and leaves the box as it was. dialog() looks the window
 * up in the registry and returns null once it has closed, so the cases wait for it with
 * QTRY_VERIFY.
 */
#include "workbench/xzdm.h"

#include "support/TestProgramFolder.h"
#include "workbench/NumberTile.h"

#include <QTest>

#include "WorkbenchWindowHelpers.h"

class xzdmTest : public WorkbenchTest
{
    Q_OBJECT

    static QWidget *dialog() { return WindowRegistry::instance().loaded(QStringLiteral("xzdm")); }
    static NumberTile *tile(int n) { return child<NumberTile>(dialog(), QStringLiteral("Label1_%1").arg(n)); }
    // A real mouse click goes through the tile's input handling, so a disabled tile ignores it.
    static void clickTile(int n) { QTest::mouseClick(tile(n), Qt::LeftButton); }

private slots:
    void cleanup()
    {
        // The dialog is closed before the workbench that opened it.
        WorkbenchWindows::close(QStringLiteral("xzdm"));
        WorkbenchWindows::close();
    }

    void tilesFollowThePoolAndTheBox()
    {
        WorkbenchWindows::loadShippedHistory();
        Form33 *w = WorkbenchWindows::open();
        for (int n = 1; n <= 10; ++n)
            press(w, QStringLiteral("Check1_%1").arg(n));
        // With pool 1..10, 03 gives an enabled chosen tile, 12 and 27 give disabled chosen tiles,
        // and "x" gives no tile.
        setText(w, QStringLiteral("Text19"), QStringLiteral("03 12 x 27"));
        press(w, QStringLiteral("普通胆拖"));
        QVERIFY(dialog());
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("选择胆码"));
        QVERIFY(!(dialog()->windowFlags() & Qt::WindowCloseButtonHint));

        QVERIFY(tile(3)->isEnabled() && tile(3)->isChosen());
        // A banker outside the pool shows chosen and greyed.
        QVERIFY(!tile(12)->isEnabled() && tile(12)->isChosen());
        // A chosen tile outside the pool is painted magenta in the disabled colour group.
        QCOMPARE(tile(12)->palette().color(QPalette::Disabled, QPalette::Window), QColor(255, 0, 255));
        QVERIFY(!tile(11)->isEnabled() && !tile(11)->isChosen());

        clickTile(5);
        clickTile(3);
        clickTile(11); // disabled: no change
        QVERIFY(tile(5)->isChosen() && !tile(3)->isChosen() && !tile(11)->isChosen());
        QCOMPARE(tile(5)->palette().color(QPalette::Window), QColor(255, 0, 255));
        press(dialog(), QStringLiteral("Command1"));
        QTRY_VERIFY(!dialog());
        // 3 is dropped and 5 added, while 12 and 27 stay from the box; the text is sorted and
        // written with two digits.
        QCOMPARE(textOf(w, QStringLiteral("Text19")), QStringLiteral("05 12 27"));

        // 取消 leaves the box; 帮助 does nothing.
        press(w, QStringLiteral("普通胆拖"));
        clickTile(1);
        // Tile 1 was chosen before the dialog closed without Command1, so the box keeps "05 12
        // 27".
        press(dialog(), QStringLiteral("Command3"));
        press(dialog(), QStringLiteral("Command2"));
        QTRY_VERIFY(!dialog());
        QCOMPARE(textOf(w, QStringLiteral("Text19")), QStringLiteral("05 12 27"));

        // Nothing chosen writes the empty text.
        press(w, QStringLiteral("普通胆拖"));
        // setChosen can clear the disabled tiles 12 and 27, which a click could not.
        for (int n : {5, 12, 27})
            tile(n)->setChosen(false);
        press(dialog(), QStringLiteral("Command1"));
        QCOMPARE(textOf(w, QStringLiteral("Text19")), QString());
    }
};

QTEST_MAIN(xzdmTest)
#include "xzdm_test.moc"
