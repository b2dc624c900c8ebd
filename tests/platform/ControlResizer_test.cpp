/*
 * Checks that controls placed in twips take pixel geometry scaled by the container's size over its
 * designed size, nested ones within their parent, and that resizing the container rescales every
 * placed control.
 */
#include "platform/ControlResizer.h"

#include <QTest>

class ControlResizerTest : public QObject
{
    Q_OBJECT
private slots:
    void controlsFollowTheContainerInProportion()
    {
        // Designed 3000 x 1500 twips: 200 x 100 pixels.
        QWidget container;
        container.resize(200, 100);
        container.show();
        ControlResizer resizer(&container, 3000, 1500);
        auto *outer = new QWidget(&container);
        resizer.place(outer, 300, 150, 1500, 750);
        auto *inner = new QWidget(outer);
        resizer.place(inner, 150, 150, 300, 300);
        QCOMPARE(outer->geometry(), QRect(20, 10, 100, 50));

        // Width doubles and height grows 1.5 times: outer's 20,10,100,50 becomes 40,15,200,75;
        // inner, designed at 10,10,20,20, becomes 20,15,40,30.
        container.resize(400, 150);
        QCOMPARE(outer->geometry(), QRect(40, 15, 200, 75));
        QCOMPARE(inner->geometry(), QRect(20, 15, 40, 30));

        // A control placed once the container has its size takes the factors.
        auto *late = new QWidget(&container);
        resizer.place(late, 0, 750, 1500, 750);
        QCOMPARE(late->geometry(), QRect(0, 75, 200, 75));

        // The designed size gives back the first geometry, so repeated resizes do not compound.
        container.resize(200, 100);
        QCOMPARE(outer->geometry(), QRect(20, 10, 100, 50));
    }
};

QTEST_MAIN(ControlResizerTest)
#include "ControlResizer_test.moc"
