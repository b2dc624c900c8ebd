/*
 * Exercises the tab order that installLayoutTabOrder puts in place. readingOrder turns rectangles
 * into the order a reader meets them, and in live windows Tab and Shift+Tab follow that order over
 * the controls on show. The helpers name and place controls, and stopsFrom presses a key
 * repeatedly, recording the focused control's object name each time. initTestCase installs the
 * order once, before any window is built.
 */
#include "platform/LayoutTabOrder.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QWidget *placed(QWidget *widget, const QString &name, const QRect &place)
{
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// Gives an empty string when nothing in the window has focus.
QString focusName(const QWidget &window)
{
    const QWidget *focus = window.focusWidget();
    return focus ? focus->objectName() : QString();
}

// The names Tab stops at from the focus on, `count` stops, with `key`.
QStringList stopsFrom(QWidget &window, Qt::Key key, int count)
{
    // The first entry is where focus already stands, so count stops take count - 1 key presses.
    QStringList names{focusName(window)};
    for (int i = 1; i < count; ++i) {
        QTest::keyClick(window.focusWidget(), key);
        names << focusName(window);
    }
    return names;
}

}

class LayoutTabOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installLayoutTabOrder(); }

    void readingOrder_data()
    {
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("none") << QList<QRect>{} << QList<int>{};
        QTest::newRow("one") << QList<QRect>{{5, 5, 10, 10}} << QList<int>{0};
        // Boxes set a few pixels lower than the buttons beside them.
        QTest::newRow("a row of staggered controls, left to right")
            << QList<QRect>{{512, 8, 57, 25}, {264, 16, 97, 22}, {48, 8, 49, 25}, {128, 16, 97, 22}}
            << QList<int>{2, 3, 1, 0};
        QTest::newRow("rows top to bottom, each left to right")
            << QList<QRect>{{60, 30, 50, 20}, {0, 30, 50, 20}, {60, 0, 50, 20}, {0, 0, 50, 20}}
            << QList<int>{3, 2, 1, 0};
        // A bar and a close button over a tab strip on its view, and beside
        // the view a side table and an arrow pad; the bar overlaps the strip
        // by a pixel.
        QTest::newRow("a column beside a tall view, after the view")
            << QList<QRect>{{600, 400, 185, 89}, {600, 64, 185, 273}, {728, 8, 57, 25},
                            {24, 63, 569, 426},  {24, 40, 569, 23},   {24, 0, 585, 41}}
            << QList<int>{5, 2, 4, 3, 1, 0};
        // Both columns start at y 0, so the left column (4, 5, 6) is read whole before the right
        // one (0 to 3).
        QTest::newRow("a column beside a tab strip and its view, starting above the strip")
            << QList<QRect>{{584, 0, 209, 65},  {584, 72, 201, 81}, {584, 160, 201, 153}, {584, 416, 201, 89},
                            {16, 0, 561, 41},   {8, 48, 561, 23},   {8, 71, 561, 434}}
            << QList<int>{4, 5, 6, 0, 1, 2, 3};
        // The left arrow at x 8 comes first, then up and down sharing x 64, top first, then the
        // right arrow at x 120.
        QTest::newRow("a cross of arrows, column by column")
            << QList<QRect>{{64, 16, 49, 33}, {64, 49, 49, 33}, {8, 32, 49, 41}, {120, 32, 49, 41}}
            << QList<int>{2, 0, 1, 3};
        // Box 1 is highest; boxes 0 and 2 share y 10 and go by x, 0 before 20.
        QTest::newRow("places that overlap both ways, top then left")
            << QList<QRect>{{0, 10, 100, 100}, {50, 0, 100, 100}, {20, 10, 100, 100}}
            << QList<int>{1, 0, 2};
    }
    void readingOrder()
    {
        QFETCH(QList<QRect>, places);
        QFETCH(QList<int>, order);
        const std::vector<int> read = ::readingOrder({places.begin(), places.end()});
        QCOMPARE(QList<int>(read.begin(), read.end()), order);
    }

    // Tab and Shift+Tab follow where the controls on show stand when the
    // key is pressed, whatever order they were made in: a frame's controls
    // together, a list as one stop, a hidden control left out, a view shown
    // later in its place.
    void tabFollowsTheControlsOnShow()
    {
        QWidget window;
        window.resize(400, 300);
        // Controls are made out of reading order. frameLeft, frameRight and frameBelow sit inside
        // the frame, at window x 210, 300 and 210.
        auto *frame = placed(new QFrame(&window), "frame", {200, 0, 200, 100});
        placed(new QPushButton(frame), "frameRight", {100, 10, 80, 25});
        placed(new QPushButton(&window), "bottom", {0, 250, 80, 25});
        auto *list = new QComboBox(&window);
        list->setEditable(true);
        placed(list, "list", {100, 10, 80, 25});
        placed(new QPushButton(frame), "frameLeft", {10, 10, 80, 25});
        placed(new QLineEdit(frame), "frameBelow", {10, 60, 80, 25});
        placed(new QPushButton(&window), "hidden", {0, 10, 80, 25})->hide();
        auto *view = placed(new QLineEdit(&window), "view", {0, 150, 400, 50});
        view->hide();
        placed(new QPushButton(&window), "first", {0, 10, 80, 25});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // From first at the top left, Tab runs along the y 10 row, down the frame to frameBelow,
        // then to bottom, and wraps. The hidden button at 0,10 is never a stop.
        findControl(window, "first")->setFocus(Qt::TabFocusReason);
        const QStringList forward{"first", "list", "frameLeft", "frameRight", "frameBelow", "bottom", "first"};
        QCOMPARE(stopsFrom(window, Qt::Key_Tab, 7), forward);
        QCOMPARE(stopsFrom(window, Qt::Key_Backtab, 7), (QStringList{forward.rbegin(), forward.rend()}));

        view->show();
        // Moved to 300,260, first now shares a row with bottom and reads after it, so Tab from it
        // wraps to list. The view, now shown at y 150, comes before bottom.
        findControl(window, "first")->move(300, 260);
        QCOMPARE(stopsFrom(window, Qt::Key_Tab, 7),
                 (QStringList{"first", "list", "frameLeft", "frameRight", "frameBelow", "view", "bottom"}));
    }

    // A tab page's controls follow its strip, however the pages were made.
    void tabPagesFollowTheirStrip()
    {
        QWidget window;
        window.resize(400, 300);
        // The page has no parent until addTab takes it, after the after button already exists.
        auto *page = new QWidget;
        placed(new QPushButton(page), "onPage", {10, 10, 80, 25});
        placed(new QPushButton(&window), "after", {0, 250, 80, 25});
        auto *pages = new QTabWidget(&window);
        pages->setGeometry(0, 50, 400, 150);
        pages->addTab(page, QStringLiteral("page"));
        placed(new QPushButton(&window), "before", {0, 10, 80, 25});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        findControl(window, "before")->setFocus(Qt::TabFocusReason);
        // qt_tabwidget_tabbar is the object name Qt gives a QTabWidget's tab bar; the page's
        // button follows it, then after.
        const QStringList forward{"before", "qt_tabwidget_tabbar", "onPage", "after", "before"};
        QCOMPARE(stopsFrom(window, Qt::Key_Tab, 5), forward);
        QCOMPARE(stopsFrom(window, Qt::Key_Backtab, 5), (QStringList{forward.rbegin(), forward.rend()}));
    }

    // A text box that writes Tab keeps it.
    void aTextBoxThatWritesTabKeepsIt()
    {
        QWidget window;
        auto *text = placed(new QPlainTextEdit(&window), "text", {0, 0, 200, 100});
        placed(new QPushButton(&window), "next", {0, 120, 80, 25});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        text->setFocus(Qt::TabFocusReason);
        // QPlainTextEdit turns Tab into text unless tabChangesFocus is set, so focus stays and a
        // tab character is written.
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(focusName(window), QStringLiteral("text"));
        QCOMPARE(static_cast<QPlainTextEdit *>(text)->toPlainText(), QStringLiteral("\t"));
    }

private:
    static QWidget *findControl(QWidget &window, const char *name)
    {
        return window.findChild<QWidget *>(QString::fromLatin1(name));
    }
};

QTEST_MAIN(LayoutTabOrderTest)
#include "LayoutTabOrder_test.moc"
