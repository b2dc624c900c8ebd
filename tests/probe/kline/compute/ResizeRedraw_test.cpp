/*
 * Tests redrawsOnResize, which takes the redraw flag by reference together with the new window
 * size and returns whether the chart redraws. Each row feeds a sequence of sizes through one flag
 * that starts armed, so earlier calls shape the later answers.
 */
#include "probe/kline/compute/ResizeRedraw.h"

#include <QTest>

using namespace KLine;

// QTest data columns need a registered metatype, so the list of sizes is declared here.
Q_DECLARE_METATYPE(QList<KLine::WindowSize>)

class ResizeRedrawTest : public QObject
{
    Q_OBJECT
private slots:
    void redrawsOfSizeChanges_data()
    {
        QTest::addColumn<QList<WindowSize>>("sizes");
        QTest::addColumn<QList<bool>>("redraws");
        using S = WindowSize;
        // The window starts with the flag armed; its first showing is a
        // change to the normal size.
        QTest::newRow("first showing") << QList<S>{S::Normal, S::Normal} << QList<bool>{true, false};
        // Maximizing and restoring each redraw. A minimize and the restore that follows it do not.
        // While maximized every change redraws, and leaving a minimize taken from maximized for
        // Normal redraws again.
        QTest::newRow("maximize, restore") << QList<S>{S::Normal, S::Maximized, S::Normal}
                                           << QList<bool>{true, true, true};
        QTest::newRow("minimize, restore") << QList<S>{S::Normal, S::Minimized, S::Normal}
                                           << QList<bool>{true, false, false};
        QTest::newRow("every change while maximized") << QList<S>{S::Maximized, S::Maximized}
                                                      << QList<bool>{true, true};
        QTest::newRow("minimized from maximized, restored to normal")
            << QList<S>{S::Maximized, S::Minimized, S::Normal} << QList<bool>{true, false, true};
    }
    void redrawsOfSizeChanges()
    {
        QFETCH(QList<WindowSize>, sizes);
        QFETCH(QList<bool>, redraws);
        // The same flag is reused across the whole sequence, mirroring the window's own state, so
        // call order matters.
        bool flag = true;
        QList<bool> done;
        for (WindowSize size : sizes)
            done << redrawsOnResize(flag, size);
        QCOMPARE(done, redraws);
    }
};

QTEST_GUILESS_MAIN(ResizeRedrawTest)
#include "ResizeRedraw_test.moc"
