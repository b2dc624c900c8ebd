#include "platform/NamedControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class NamedControlTest : public QObject
{
    Q_OBJECT
private slots:
    // The control carries its name and text and stands at its twips place
    // turned into pixels (15 twips to a pixel, rounded).
    void namedWithItsTextAtItsPlace()
    {
        QWidget window;
        auto *button = namedControl<QPushButton>(&window, QStringLiteral("查询"), {7680, 120, 855, 375},
                                                 QStringLiteral("查询"), songtiFont(10.5, true));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("查询")), button);
        QCOMPARE(button->text(), QStringLiteral("查询"));
        QCOMPARE(button->geometry(), QRect(512, 8, 57, 25));
        QCOMPARE(button->font().pointSizeF(), 10.5);
        QVERIFY(button->font().bold());
    }

    // Without a font of its own the control keeps its parent's.
    void withoutAFontKeepsTheParents()
    {
        QWidget window;
        window.setFont(songtiFont(9, false));
        auto *frame = namedControl<QGroupBox>(&window, QStringLiteral("Frame1"), {0, 0, 3000, 1500},
                                              QStringLiteral("选择"));
        auto *label = namedControl<QLabel>(frame, QStringLiteral("Label3"), {120, 780, 840, 375},
                                           QStringLiteral("分析从"));
        QCOMPARE(frame->title(), QStringLiteral("选择"));
        QCOMPARE(label->font(), window.font());
        QVERIFY(!label->testAttribute(Qt::WA_SetFont));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label3")), label);
    }
};

QTEST_MAIN(NamedControlTest)
#include "NamedControl_test.moc"
