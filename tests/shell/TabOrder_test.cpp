// Tab and Shift+Tab in the windows of the catalogue, on the shipped history:
// a grid is one stop, and the stops follow the window's layout, left to
// right and top to bottom.
#include "history/AppState.h"
#include "platform/FlexGrid.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/CatalogueFolder.h"
#include "support/Controls.h"
#include "support/ShownOnShippedHistory.h"
#include "support/WindowViews.h"

#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// A stop by the name of its control, a grid's cells by the grid's.
QString nameOf(const QWidget *stop)
{
    if (!stop)
        return QStringLiteral("(none)");
    if (const auto *grid = qobject_cast<const FlexGrid *>(stop->parentWidget()))
        return grid->objectName();
    return stop->objectName().isEmpty() ? QString::fromLatin1(stop->metaObject()->className()) : stop->objectName();
}

// Puts the focus on a control as a user does: a click into a grid's first
// data cell, else Tab's own way in.
void focusOn(QWidget &window, const QString &name)
{
    QWidget *control = findControl(window, name);
    if (auto *grid = qobject_cast<FlexGrid *>(control)) {
        const QPoint centre = grid->cellRect(grid->fixedRows(), grid->fixedCols()).center();
        QWidget *target = grid->childAt(centre);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, centre));
    } else {
        control->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(nameOf(window.focusWidget()), name);
}

void press(QWidget &window, Qt::Key key)
{
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, key);
}

// The controls Tab may stop at on the view shown, by Qt's rule: on show,
// enabled, taking the focus by Tab, not passing it on to another widget.
QList<QWidget *> stopsOnShow(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window.findChildren<QWidget *>())
        if (widget->window() == &window && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops << widget;
    return stops;
}

QRect placeOf(QWidget &window, const QWidget *widget)
{
    return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

// Whether a step of Tab from `from` to `to` goes back up or to the left:
// to a control that stands over the other, or beside it on the left in
// the same row.
bool goesBack(const QRect &from, const QRect &to)
{
    const bool overlapAcross = to.left() < from.right() && from.left() < to.right();
    if (overlapAcross && to.bottom() < from.top())
        return true;
    const int sharedHeight = std::min(from.bottom(), to.bottom()) - std::max(from.top(), to.top());
    return to.right() < from.left() && 2 * sharedHeight >= std::min(from.height(), to.height());
}

}

class TabOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_catalogue = std::make_unique<CatalogueFolder>(); }
    void cleanup() { CatalogueFolder::reset(); }
    void cleanupTestCase() { m_catalogue.reset(); }

    // Tab goes from each control to the next, from a grid too; Shift+Tab
    // goes back the same way.
    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("和值分析: 关闭 at the top right before the tab strip; data list, side table, arrows")
            << "Form21"
            << QStringList{"查询", "Command1", "TabStrip1", "MSFlexGrid1", "MSFlexGrid2",
                           "left", "up",       "down",      "right"};
        QTest::newRow("周期分析: the top right frames after the data list, before the arrows")
            << "form4"
            << QStringList{"TabStrip1", "MSFlexGrid2", "Text4",        "Text5", "遗漏层次混合分析", "Text2",
                           "查询遗漏中奖", "MSFlexGrid1", "RichTextBox1", "left"};
        QTest::newRow("区间分析: the right column top to bottom")
            << "Form9"
            << QStringList{"TabStrip1", "MSFlexGrid1", "单数字",   "多区间", "Combo1",
                           "Combo2",    "MSFlexGrid2", "显示号码", "left"};
        QTest::newRow("间隔码分析: the right column top to bottom")
            << "Form3" << QStringList{"查询", "TabStrip1", "MSFlexGrid1", "MSFlexGrid2", "left", "right"};
        QTest::newRow("余数分析: the lists, the side table, 显示号码 and the arrows after the data list")
            << "Form17"
            << QStringList{"TabStrip1", "MSFlexGrid1", "Combo1", "Combo2", "MSFlexGrid2", "显示号码", "left"};
        // The scroll area that holds the window's controls is no stop of its
        // own: from the last control Tab goes round to the first.
        QTest::newRow("数据管理: the grid, then the range lists, 刷新 and the download buttons, and round")
            << "Form19"
            << QStringList{"Text1", "MSFlexGrid1", "Combo1",    "Combo2", "modifydata", "daoru",
                           "刷新",  "cmdBegin",    "cmdCancel", "lstOut", "Text5_0"};
    }
    void tabFollowsTheLayout()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        ShownOnShippedHistory shown(window);
        QVERIFY(shown.window);
        QWidget &w = *shown.window;
        focusOn(w, stops.first());
        for (qsizetype i = 1; i < stops.size(); ++i) {
            press(w, Qt::Key_Tab);
            QCOMPARE(nameOf(w.focusWidget()), stops[i]);
        }
        for (qsizetype i = stops.size() - 2; i >= 0; --i) {
            press(w, Qt::Key_Backtab);
            QCOMPARE(nameOf(w.focusWidget()), stops[i]);
        }
    }

    // On every view of every window, Tab from a control comes round to it
    // again, having stopped at every control on show once, and steps back up
    // or to the left once only: from the last control to the first.
    void tabGoesRoundEveryControlOnce_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void tabGoesRoundEveryControlOnce()
    {
        QFETCH(QString, window);
        ShownOnShippedHistory shown(window);
        QVERIFY(shown.window);
        QWidget &w = *shown.window;
        QStringList faults;
        visitEveryView(w, [&] {
            const QList<QWidget *> stops = stopsOnShow(w);
            if (stops.isEmpty())
                return;
            stops.first()->setFocus(Qt::TabFocusReason);
            QList<QWidget *> visited{w.focusWidget()};
            for (qsizetype i = 0; i < stops.size(); ++i) {
                press(w, Qt::Key_Tab);
                visited << w.focusWidget();
            }
            QStringList path;
            int backSteps = 0;
            for (qsizetype i = 0; i < visited.size(); ++i) {
                path << nameOf(visited[i]);
                if (i > 0 && visited[i] && visited[i - 1]
                    && goesBack(placeOf(w, visited[i - 1]), placeOf(w, visited[i])))
                    ++backSteps;
            }
            QStringList missed;
            for (QWidget *stop : stops)
                if (!visited.contains(stop))
                    missed << nameOf(stop);
            if (!missed.isEmpty() || visited.last() != visited.first() || backSteps > 1)
                faults << QStringLiteral("%1 back steps, missed %2: %3")
                              .arg(backSteps)
                              .arg(missed.join(u' '), path.join(QStringLiteral(" > ")));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    std::unique_ptr<CatalogueFolder> m_catalogue;
};

QTEST_MAIN(TabOrderTest)
#include "TabOrder_test.moc"
