/*
 * Checks that an ImageBar on a white frame takes 20 twips of height per percent, treats negative
 * and NaN percents as zero and caps outsized ones. It also checks that the frame cuts off what is
 * shown, and that the grabbed frame's bottom row turns blue only when the bar reaches it.
 */
#include "platform/ImageBar.h"
#include "platform/Twips.h"

#include <QTest>
#include <limits>

class ImageBarTest : public QObject
{
    Q_OBJECT
private slots:
    // A rate bar of the tail window: frame 1695 twips high, the bar hanging
    // from 480 twips, 20 twips per percent.
    void heightFollowsThePercentAndTheFrameCutsIt_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("shownPixels");
        QTest::newRow("0 %") << 0.0 << 0 << 0;
        QTest::newRow("50 %") << 50.0 << 1000 << 67;
        QTest::newRow("200 %, cut by the frame") << 200.0 << 4000 << 81;
        QTest::newRow("negative") << -5.0 << 0 << 0;
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
        // Outsized percents cap at 10000000 twips, yet still show only the 81 pixels the frame
        // leaves.
        QTest::newRow("outsized") << 1e300 << 10000000 << 81;
    }
    void heightFollowsThePercentAndTheFrameCutsIt()
    {
        QFETCH(double, percent);
        QFETCH(int, twips);
        QFETCH(int, shownPixels);
        QWidget frame;
        Twips::place(&frame, 0, 0, 2535, 1695);
        QPalette white = frame.palette();
        white.setColor(QPalette::Window, Qt::white);
        frame.setPalette(white);
        frame.setAutoFillBackground(true);
        ImageBar bar(&frame);
        // The bar hangs from 480 twips, which is 32 pixels at 15 twips to a pixel, inside a
        // 113-pixel frame, so at most 81 pixels show. At 50 % it has 1000 twips, about 66.7
        // pixels, which rounds to 67.
        bar.place(480, 480, 135, 2250);
        bar.setPercent(percent);
        QCOMPARE(bar.heightTwips(), twips);
        QCOMPARE(bar.shownRect().height(), shownPixels);
        // The bottom row of the frame shows the bar only when it reaches it.
        const QImage picture = frame.grab().toImage();
        const QColor bottom = picture.pixelColor(bar.geometry().center().x(), frame.height() - 1);
        QCOMPARE(bottom, shownPixels == 81 ? QColor(0, 0, 255) : QColor(Qt::white));
    }
};

QTEST_MAIN(ImageBarTest)
#include "ImageBar_test.moc"
