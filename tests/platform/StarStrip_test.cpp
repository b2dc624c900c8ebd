/*
 * Tests StarStrip, a row of six stars named Image1_1 to Image1_6 inside a parent frame. showStars
 * shows the first count stars and hides the rest, with counts held to the range 0 to 6.
 */
#include "platform/StarStrip.h"

#include <QTest>

class StarStripTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheFirstStars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("all six") << 6 << 6;
        QTest::newRow("more than six") << 9 << 6;
        QTest::newRow("negative") << -1 << 0;
    }
    void showsTheFirstStars()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QWidget frame;
        StarStrip strip(6, QStringLiteral("Image1"), &frame);
        // Showing four first makes each case prove that the later call also hides stars, not only
        // shows them.
        strip.showStars(4);
        strip.showStars(count);
        QCOMPARE(strip.shownStars(), shown);
        for (int i = 1; i <= 6; ++i) {
            QWidget *star = frame.findChild<QWidget *>(QStringLiteral("Image1_%1").arg(i));
            QCOMPARE(star, strip.star(i));
            QCOMPARE(!star->isHidden(), i <= shown);
        }
        // 300 x 300 twips, 360 apart.
        QCOMPARE(strip.star(2)->geometry(), QRect(24, 0, 20, 20));
        // An index past the strip's six stars gives null.
        QCOMPARE(strip.star(7), nullptr);
    }
};

QTEST_MAIN(StarStripTest)
#include "StarStrip_test.moc"
