/*
 * Drives the chart's mouse and toolbar logic without a window. ChartTools takes presses, moves,
 * releases and button clicks and keeps the chosen tool, the pressed button, the press point and
 * the marks it draws. Each of these calls returns an Effects value naming what the caller must do
 * next, such as redraw, list a band or show info. The tests follow that order of events and check
 * both the stored state and the returned effects. pannedPlace is checked apart from them as plain
 * arithmetic.
 */
#include "probe/backpair/compute/ChartTools.h"

#include <QTest>

namespace {
// A drag of the left button from one point to another.
void drag(ChartTools &tools, QPointF from, QPointF to)
{
    // No release is sent, so each test decides how its drag ends.
    tools.press(from, true);
    tools.move(to, true);
}
}

class ChartToolsTest : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyToolOnlyThePressPointAndPositionChange()
    {
        ChartTools tools;
        drag(tools, {1900, 3}, {1910, 20});
        const ChartTools::Effects released = tools.release({1910, 20}, true);
        // Tool 0 means no tool is chosen, yet the press point and the position text are still
        // updated.
        QCOMPARE(tools.tool(), 0);
        QCOMPARE(tools.pressPoint(), QPointF(1900, 3));
        QCOMPARE(tools.positionText(), QStringLiteral("X: 1910 Y: 20"));
        QVERIFY(!tools.line1().visible && !tools.line2().visible);
        QVERIFY(!tools.circle(0).visible && !tools.circle(1).visible);
        QVERIFY(!released.listBand && !released.redraw && !released.showInfo);
        QVERIFY(tools.distanceText().isEmpty());
    }

    void cancelAfterPickHidesTheMarksAndKeepsTheTool()
    {
        ChartTools tools;
        tools.click(ChartTools::PickNumbers);
        // Choosing pick marks button 9 as pressed; the checks after the cancel show the tool is 9
        // as well.
        QCOMPARE(tools.pressedButton(), 9);
        tools.press({1900, 3}, true);
        const ChartTools::Effects moved = tools.move({1901, 7.25}, true);
        // A move with the left button held asks for the info and draws line1 to the pointer.
        QVERIFY(moved.showInfo);
        QVERIFY(tools.line1().visible);
        QCOMPARE(tools.line1().to, QPointF(1901, 7.25));
        const ChartTools::Effects released = tools.release({1901, 8}, true);
        // The release asks for the band list and stores where the drag ended.
        QVERIFY(released.listBand);
        QCOMPARE(tools.bandEnd(), QPointF(1901, 8));

        // Circle select is chosen and pressed, then pick is chosen again before the cancel.
        tools.click(ChartTools::CircleSelect);
        tools.press({1902, 4}, true);
        tools.click(ChartTools::PickNumbers);
        tools.click(ChartTools::CancelSelection);
        // The cancel keeps tool 9, reports pressed button 13 and hides every mark.
        QCOMPARE(tools.tool(), 9);
        QCOMPARE(tools.pressedButton(), 13);
        QVERIFY(!tools.line1().visible && !tools.line2().visible && !tools.circle(0).visible);
    }

    void pickMovesWithoutTheButtonListNothing()
    {
        ChartTools tools;
        tools.click(ChartTools::PickNumbers);
        // With the button up, the move neither shows info nor draws, and the release lists
        // nothing.
        const ChartTools::Effects moved = tools.move({1901, 7}, false);
        QVERIFY(!moved.showInfo);
        QVERIFY(!tools.line1().visible);
        QVERIFY(!tools.release({1901, 7}, false).listBand);
    }

    void measureShowsTheVerticalDistance()
    {
        ChartTools tools;
        tools.click(ChartTools::Measure);
        // Line2 shows as soon as measuring is chosen, before any press.
        QVERIFY(tools.line2().visible);
        tools.press({1900, 12.5}, true);
        QVERIFY(tools.measuring());
        tools.move({1920, 40}, true);
        // The distance is the vertical gap only: 40 - 12.5 = 27.5.
        QCOMPARE(tools.distanceText(), QStringLiteral("距离:27.5"));
        tools.release({1920, 40}, true);
        QVERIFY(!tools.measuring());
        // After the release the line stays where it ended.
        tools.move({1930, 3}, false);
        QCOMPARE(tools.distanceText(), QStringLiteral("距离:27.5"));
        QCOMPARE(tools.line2().to, QPointF(1920, 40));
    }

    void boxLineFollowsThePointerWithOrWithoutTheButton()
    {
        ChartTools tools;
        tools.click(ChartTools::BoxSelect);
        tools.press({1900, 2}, true);
        tools.release({1900, 2}, true);
        // With the button up, line2 still runs from the press point to the pointer.
        tools.move({1905, 9}, false);
        QCOMPARE(tools.line2().from, QPointF(1900, 2));
        QCOMPARE(tools.line2().to, QPointF(1905, 9));
        QVERIFY(tools.line2().visible);
    }

    void buttonsActAsTheToolBarSays_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<bool>("showInfo");
        // Every row starts from Pan, which holds tool 5; buttons 1 and 19 keep that tool and
        // report no pressed button.
        QTest::newRow("open map: nothing") << 1 << 5 << 0 << false << false;
        QTest::newRow("about: nothing") << 19 << 5 << 0 << false << false;
        QTest::newRow("zoom in") << 6 << 6 << 6 << false << false;
        QTest::newRow("whole view redraws") << 8 << 8 << 8 << true << false;
        // Button 14 asks for the info but keeps tool 5.
        QTest::newRow("info keeps the tool") << 14 << 5 << 14 << false << true;
        QTest::newRow("area: only pressed") << 16 << 5 << 16 << false << false;
    }
    void buttonsActAsTheToolBarSays()
    {
        QFETCH(int, button);
        QFETCH(int, tool);
        QFETCH(int, pressed);
        QFETCH(bool, redraw);
        QFETCH(bool, showInfo);
        ChartTools tools;
        tools.click(ChartTools::Pan);
        const ChartTools::Effects effects = tools.click(button);
        QCOMPARE(tools.tool(), tool);
        QCOMPARE(tools.pressedButton(), pressed);
        QCOMPARE(effects.redraw, redraw);
        // The redraw column also gives the expected designSize.
        QCOMPARE(effects.designSize, redraw);
        QCOMPARE(effects.showInfo, showInfo);
    }

    void panAndZoomChangeThePointerAndZoomRedraws()
    {
        ChartTools tools;
        tools.click(ChartTools::Pan);
        QCOMPARE(tools.press({1, 1}, true).pointer, ChartTools::Pointer::Move);
        QCOMPARE(tools.release({1, 1}, true).pointer, ChartTools::Pointer::Normal);
        tools.click(ChartTools::ZoomOut);
        // Zoom out shows the icon pointer on press; its release asks for zoom -1 and a redraw.
        QCOMPARE(tools.press({1, 1}, true).pointer, ChartTools::Pointer::Icon);
        const ChartTools::Effects released = tools.release({1, 1}, true);
        QCOMPARE(released.zoom, -1);
        QVERIFY(released.redraw);
        // The right button does nothing.
        QCOMPARE(tools.press({5, 5}, false).pointer, ChartTools::Pointer::Unchanged);
        // The right-button press leaves the point stored by the earlier left press.
        QCOMPARE(tools.pressPoint(), QPointF(1, 1));
    }

    void pannedPictureStaysInsideItsFrame_data()
    {
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QPointF>("expected");
        // The pointer moved by (70-100, 80-100), so (0,0) becomes (-30,-20), within the allowed
        // range x -300..0 and y -200..0.
        QTest::newRow("moved left and up") << QPointF(0, 0) << QPointF(70, 80) << QSizeF(900, 600)
                                           << QPointF(-30, -20);
        // (-10,-10) + (50,50) = (40,40), held back to (0,0).
        QTest::newRow("never right of the corner") << QPointF(-10, -10) << QPointF(150, 150) << QSizeF(900, 600)
                                                   << QPointF(0, 0);
        // (-250,-150) + (-100,-100) = (-350,-250), held at 600-900 = -300 and 400-600 = -200.
        QTest::newRow("no gap at the far edges") << QPointF(-250, -150) << QPointF(0, 0) << QSizeF(900, 600)
                                                 << QPointF(-300, -200);
        // A picture the size of the frame has the range 0..0 on both axes.
        QTest::newRow("picture as large as the frame") << QPointF(0, 0) << QPointF(0, 0) << QSizeF(600, 400)
                                                       << QPointF(0, 0);
    }
    void pannedPictureStaysInsideItsFrame()
    {
        QFETCH(QPointF, place);
        QFETCH(QPointF, pointer);
        QFETCH(QSizeF, picture);
        QFETCH(QPointF, expected);
        // The drag starts at (100,100) in a frame of 600 by 400.
        QCOMPARE(pannedPlace(place, QPointF(100, 100), pointer, picture, QSizeF(600, 400)), expected);
    }
};

QTEST_APPLESS_MAIN(ChartToolsTest)
#include "ChartTools_test.moc"
