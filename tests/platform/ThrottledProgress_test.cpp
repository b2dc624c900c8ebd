#include "platform/ThrottledProgress.h"

#include <QTest>

class ThrottledProgressTest : public QObject
{
    Q_OBJECT
private slots:
    // The bar takes a value per record but shows it only now and then, and
    // the last value at the end.
    void progressShowsTheLastValueAtTheEnd()
    {
        QProgressBar bar;
        ThrottledProgress progress(&bar, 1000 * 60);
        progress.setMaximum(324632);
        QCOMPARE(bar.maximum(), 324632);
        for (int i = 1; i <= 100000; ++i)
            progress.setValue(i);
        QVERIFY(bar.value() < 100000);
        progress.flush();
        QCOMPARE(bar.value(), 100000);
    }
};

QTEST_MAIN(ThrottledProgressTest)
#include "ThrottledProgress_test.moc"
