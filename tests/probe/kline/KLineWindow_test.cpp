/*
 * Qt Test cases that open the two K-line windows, Form25 and Form8, on a history and check what
 * they show. `init` runs before every test and resets the shared `appState()` parameter rows,
 * title and version. Each test then installs a history with `useHistory` or `useKLineHistory`
 * before it builds a window through `openKLine` or a `Form25`/`Form8` constructor over
 * `openedHistory()`. The checks read the window's `WindowState`, child widgets found by object
 * name, and the labels and `DrawItem`s left on its `PictureBox` panes, and they drive the window
 * with `click` on named buttons and options.
 */
#include "probe/kline/KLineWindows.h"

#include "platform/PictureBox.h"
#include "platform/RichTextBox.h"
#include "probe/kline/KLineFixture.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/ShippedHistory.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace KLine;

class KLineWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function. It restores the periods 6, 12, 24, the KDJ row
    // 9, 3, 3 and the title, because `parametersNeverReadDrawNoIndicatorLines` empties those rows
    // in the same shared state.
    void init()
    {
        useKLineParameters();
        // The version text ends the window title that `loadsOnTheWholeHistory` compares.
        appState().VersionText = QStringLiteral("1.2.0");
    }

    // `high` is the top number of the window's zone: 35 for the front window, 12 for the back one.
    // `rating` is number 1's expected total on the shipped history.
    void loadsOnTheWholeHistory_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("rating"); // of number 1 on the shipped history
        QTest::newRow("Form25") << "Form25" << "Plorixk线" << 35 << 2;
        QTest::newRow("Form8") << "Form8" << "生肖号码k线" << 12 << 5;
    }
    void loadsOnTheWholeHistory()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(int, high);
        const ShippedHistory shipped = shippedHistory();
        useHistory(shipped.table);
        const std::unique_ptr<KLineWindow> form = openKLine(window);

        QCOMPARE(form->objectName(), window);
        // The title is the window's own text, then the issue text of the history, ten spaces, the
        // app title from `useKLineParameters` and the version from `init`.
        QCOMPARE(form->windowTitle(), text + QStringLiteral("--第2020003期(总第1935期)") + QString(10, u' ')
                                          + QStringLiteral("大乐透1.2.0"));
        const WindowState &state = form->state();
        // On load the window picks number 1, the omission pane, a span of 40 rows and a step of 3,
        // and the checks below confirm the matching radio buttons and bottom title.
        QCOMPARE(state.CurrentNumber, 1);
        QCOMPARE(state.PaneMode, int(OmissionPane));
        QCOMPARE(state.ChartSpan, 40);
        QCOMPARE(state.ChartStep, 3);
        QVERIFY(checked(*form, "Option3"));
        QVERIFY(checked(*form, "Option2"));
        QCOMPARE(bottomTitle(*form), QStringLiteral("遗漏"));
        QVERIFY(!picture(*form, "Picture2").isHidden());
        QVERIFY(child<QWidget>(*form, "Picture4")->isHidden());
        // The shape report of number 1 is shown from the load on.
        QVERIFY(!child<RichTextBox>(*form, "RichTextBox2")->isHidden());
        QVERIFY(child<RichTextBox>(*form, "RichTextBox2")->text().startsWith(QStringLiteral("从1835到1935期共成功出现了")));
        QCOMPARE(numberShown(*form), QStringLiteral("1"));

        // The end label shows number 1's newest rank, as the ranks built
        // apart from the window give it.
        const AnalysisRange range = shipped.range();
        // A `high` of 12 marks Form8, whose ranks come from the back zone; Form25 ranks the front
        // zone.
        const Zone &zone = high == 12 ? Zone::back() : Zone::front();
        // The ranks are rebuilt here with `strengthRanks`, outside the window, so the end label is
        // checked against an independent computation.
        const StrengthRanks ranks = strengthRanks(shipped.table, range, zone);
        QCOMPARE(shownLabel(picture(*form, "Picture1"), QStringLiteral("Label1"), 0),
                 ranks.RankOfNumber.at(range.last, 1).text());

        // Every number of the zone rates 2 from the load; number 1 more for
        // what its charts and its report found, shown as stars.
        for (int n = 2; n <= high; ++n)
            QCOMPARE(state.NumberRating[size_t(n)], 2);
        // Past the back zone's numbers nothing is rated (the front zone's
        // numbers fill the table).
        if (high < TableWidth)
            QCOMPARE(state.NumberRating[size_t(high + 1)], 0);
        // The rating is a base of 2 plus the chart points and report points, both recomputed from
        // the figures left in the state. For example, a best-level match (3) with no other chart
        // points and no report points would give 2 + 3 = 5.
        QCOMPARE(state.NumberRating[1], 2 + chartPoints(state, range.last) + reportPoints(state.Report));
        // `QTEST` compares against the row's `rating` column. Together with the previous check,
        // this pins both the formula and the value it must reach.
        QTEST(state.NumberRating[1], "rating");
        // Only six star widgets, `Image1_1` to `Image1_6`, exist, so a rating above 6 shows six
        // stars.
        QCOMPARE(shownStars(*form), std::min(6, state.NumberRating[1]));
    }

    // The `Label29` value labels exist only on the front window. On the shipped history they cover
    // rows 1835 to 1935, which is 101 rows, and not row 1834.
    void valueLabelsOfTheFrontWindowOnly()
    {
        useHistory(shippedHistory().table);
        Form25 front(openedHistory());
        const LabelSet *values = picture(front, "Picture2").findLabels(QStringLiteral("Label29"));
        QVERIFY(values->has(1835) && values->has(1935) && !values->has(1834));
        // Element 0 is the template label, and it stays hidden.
        QCOMPARE(shownLabel(picture(front, "Picture2"), QStringLiteral("Label29"), 0), QStringLiteral("<hidden>"));

        useHistory(kLineDraws(60));
        Form25 shortFront(openedHistory());
        const LabelSet *few = picture(shortFront, "Picture2").findLabels(QStringLiteral("Label29"));
        // With 60 draws the set cannot reach 100 rows back, so it holds the template plus rows 1
        // to 60.
        QCOMPARE(few->elements().size(), 61); // the template and rows 1 .. 60

        Form8 back(openedHistory());
        const LabelSet *none = picture(back, "Picture2").findLabels(QStringLiteral("Label29"));
        // The back window either has no `Label29` set or keeps only its template.
        QVERIFY(!none || none->elements().size() == 1);
    }

    // When `first` is 0 the whole history is analysed, because `useKLineHistory` sets the range
    // only when `first` is nonzero. `span` is the expected `ChartSpan`: 40 capped at one less than
    // the rows analysed. So 41 draws give 40, 40 draws give 39, one draw gives 0 and an empty
    // history gives -1. The 300-draw history narrowed to rows 120 to 250 still gives 40.
    void opensOnEveryHistory_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("span");
        for (const char *window : {"Form25", "Form8"}) {
            const QString name = QString::fromLatin1(window);
            QTest::addRow("%s empty", window) << name << 0 << 0 << 0 << -1;
            QTest::addRow("%s one draw", window) << name << 1 << 0 << 0 << 0;
            QTest::addRow("%s 40 draws", window) << name << 40 << 0 << 0 << 39;
            QTest::addRow("%s 41 draws", window) << name << 41 << 0 << 0 << 40;
            QTest::addRow("%s narrowed", window) << name << 300 << 120 << 250 << 40;
        }
    }
    void opensOnEveryHistory()
    {
        QFETCH(QString, window);
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, span);
        useKLineHistory(draws, first, last);
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        // The window is shown so every pane draws at a real size, even on the empty and one-draw
        // histories.
        form->show();
        QCOMPARE(form->state().ChartSpan, span);
        const std::pair<const char *, QString> panes[] = {{"Option4", QStringLiteral("KDJ(9,3,3)")},
                                                          {"Option5", QStringLiteral("BIAS(5,8,13)")},
                                                          {"Option6", QStringLiteral("特征")},
                                                          {"Option3", QStringLiteral("遗漏")}};
        // Each option switches the bottom pane and its title. The list ends on `Option3`, which
        // brings back the omission pane shown at load.
        for (const auto &[option, title] : panes) {
            click(*form, QString::fromLatin1(option));
            QCOMPARE(bottomTitle(*form), title);
        }
        // Moving up then down must return to number 1 on every history, including the empty one.
        click(*form, QStringLiteral("up"));
        click(*form, QStringLiteral("down"));
        QCOMPARE(form->state().CurrentNumber, 1);
    }

    // With empty parameter rows every period reads 0, the titles show empty fields, and the KDJ
    // line lies flat at 0 instead of failing.
    void parametersNeverReadDrawNoIndicatorLines()
    {
        // Without the parameter database every period reads 0.
        appState().RsiPeriods = {};
        appState().KdjParams = {};
        useHistory(kLineDraws(60));
        Form25 form(openedHistory());
        QCOMPARE(text(picture(form, "Picture3"), "Label19"), QStringLiteral("强弱(,,)"));
        click(form, QStringLiteral("Option4"));
        QCOMPARE(bottomTitle(form), QStringLiteral("KDJ(,,)"));
        // Every segment tagged `k` must start at height 0.
        for (const DrawItem &item : drawnItems(picture(form, "Picture2"), "k"))
            QCOMPARE(item.from.y(), 0.0);
        QCOMPARE(shownLabel(picture(form, "Picture2"), QStringLiteral("Label2"), 0), QStringLiteral("K: 0.00"));
    }

    void strengthTitleShowsItsToolTipOverTheChart()
    {
        useHistory(kLineDraws(60));
        Form25 form(openedHistory());
        const PictureBox &pane = picture(form, "Picture3");
        const ChartLabel *title = pane.findLabels(QStringLiteral("Label19"))->at(0);
        // The point is 3 pixels inside the title label's box, and the second probe is 40 pixels
        // below it, where no tooltip is set.
        const QPointF over = pane.scene().labelPixel(*title) + QPointF(3, 3);
        QCOMPARE(pane.scene().toolTipAt(over), QStringLiteral("RSI为强弱指标"));
        QCOMPARE(pane.scene().toolTipAt(over + QPointF(0, 40)), QString());
    }

    void paneOptionsSetTheMode()
    {
        useHistory(kLineDraws(80));
        Form25 form(openedHistory());
        const std::pair<const char *, int> options[] = {
            {"Option4", KdjPane}, {"Option5", BiasPane}, {"Option6", FeaturePane}, {"Option3", OmissionPane}};
        for (const auto &[option, mode] : options) {
            click(form, QString::fromLatin1(option));
            QCOMPARE(form.state().PaneMode, mode);
        }
        // The KDJ pane shows its level labels, the omission pane hides them.
        click(form, QStringLiteral("Option4"));
        // `Label9` is a KDJ level label: the KDJ pane shows it as 80, and the omission pane hides
        // it.
        QCOMPARE(shownLabel(picture(form, "Picture2"), QStringLiteral("Label9"), 0), QStringLiteral("80"));
        QVERIFY(!drawnItems(picture(form, "Picture2"), "k").empty());
        click(form, QStringLiteral("Option3"));
        QCOMPARE(shownLabel(picture(form, "Picture2"), QStringLiteral("Label9"), 0), QStringLiteral("<hidden>"));
    }

    // A resize redraws the bottom pane as the omission pane even when another option is checked.
    // The radio button keeps its check, so `PaneMode` and the checked option differ afterwards.
    void resizingRedrawsTheOmissionPane()
    {
        useHistory(kLineDraws(80));
        Form25 form(openedHistory());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        click(form, QStringLiteral("Option4"));
        QCOMPARE(bottomTitle(form), QStringLiteral("KDJ(9,3,3)"));

        form.showMaximized();
        // `QTRY_COMPARE` waits for the resize events that trigger the redraw to be processed.
        QTRY_COMPARE(form.state().PaneMode, int(OmissionPane));
        QCOMPARE(bottomTitle(form), QStringLiteral("遗漏"));
        QVERIFY(checked(form, "Option4"));
        // The charts fill their panes at the new size.
        QTRY_VERIFY(picture(form, "Picture1").width() > 577);

        click(form, QStringLiteral("Option5"));
        form.showNormal();
        QTRY_COMPARE(form.state().PaneMode, int(OmissionPane));
        QVERIFY(checked(form, "Option5"));
    }

    // On the window's black back: the shape report opens at its top, the
    // circles of 选择 and 不选 show, and a line drawn under a legend does not
    // cross its text.
    void readableOnTheBlackBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form25") << "Form25";
        QTest::newRow("Form8") << "Form8";
    }
    // Three checks on the black back: the report's scroll bar has room to scroll but starts at 0,
    // and each radio indicator is more than a quarter light. The last check draws a 3-pixel red
    // line across the whole scale at the legend's vertical centre, then counts red pixels along
    // that row inside the legend box. Zero red pixels means the legend is drawn over the line.
    void readableOnTheBlackBack()
    {
        QFETCH(QString, window);
        useHistory(kLineDraws(150));
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Pending events are processed so the report and charts have laid out before they are
        // read.
        QCoreApplication::processEvents();

        const QScrollBar *report = child<RichTextBox>(*form, "RichTextBox2")->verticalScrollBar();
        QVERIFY(report->maximum() > 0);
        QCOMPARE(report->value(), 0);

        for (const char *name : {"Option1", "Option2"}) {
            auto *option = child<QRadioButton>(*form, name);
            QStyleOptionButton look;
            look.initFrom(option);
            const QRect circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
            const QImage shown = option->grab().toImage();
            // `light` counts the indicator pixels with a lightness above 128; they must cover more
            // than a quarter of the indicator rect.
            int light = 0;
            for (int y = circle.top(); y <= circle.bottom(); ++y)
                for (int x = circle.left(); x <= circle.right(); ++x)
                    light += QColor(shown.pixel(x, y)).lightness() > 128;
            QVERIFY2(light * 4 > circle.width() * circle.height(), name);
        }

        PictureBox &chart = picture(*form, "Picture1");
        const ChartLabel &legend = *chart.findLabels(QStringLiteral("Label22"))->at(0);
        QVERIFY(legend.visible && !legend.text.isEmpty());
        const QPointF at = chart.scene().labelPixel(legend);
        // The box is the legend's text size in its own font, placed at the label's pixel position.
        const QRect box(at.toPoint(), QFontMetrics(legend.font).size(0, legend.text));
        const QRectF scale = chart.scaleRect();
        const double y = chart.toScale(QPointF(0, box.center().y())).y();
        // `line` returns the new item, so its width is set after it has been added.
        chart.line({scale.left(), y}, {scale.right(), y}, QColor(255, 0, 0)).width = 3;
        const QImage drawn = chart.scene().image();
        int crossed = 0;
        // The first and last columns of the box are skipped, leaving only the inside of the legend
        // box.
        for (int x = box.left() + 1; x < box.right(); ++x)
            crossed += drawn.pixelColor(x, box.center().y()) == QColor(255, 0, 0);
        QCOMPARE(crossed, 0);
    }

    // `high` is the number that `down` must wrap to from 1: 35 on the front window, 12 on the
    // back.
    void numberButtonsWrapRound_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("high");
        QTest::newRow("Form25") << "Form25" << 35;
        QTest::newRow("Form8") << "Form8" << 12;
    }
    void numberButtonsWrapRound()
    {
        QFETCH(QString, window);
        QFETCH(int, high);
        useHistory(kLineDraws(120));
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        click(*form, QStringLiteral("down"));
        // Moving down from number 1 wraps to the zone's top number.
        QCOMPARE(form->state().CurrentNumber, high);
        QCOMPARE(numberShown(*form), QString::number(high));
        // The ratings start again from 0: only the number shown earns points.
        for (int n = 1; n < high; ++n)
            QCOMPARE(form->state().NumberRating[size_t(n)], 0);
        QVERIFY(checked(*form, "Option2"));
        // Moving up from the top number wraps back to 1, and one more step up reaches 2.
        click(*form, QStringLiteral("up"));
        QCOMPARE(form->state().CurrentNumber, 1);
        click(*form, QStringLiteral("up"));
        QCOMPARE(form->state().CurrentNumber, 2);
        // The omission pane shown at load is redrawn for the new number.
        QCOMPARE(form->state().Gaps.GapAtRow.lastRow(), 120);
        // The expected gaps are recomputed with `Zqs_ps` for number 2, over the range 1 to 120
        // with a span of 40, and must match what the window redrew.
        const OmissionGaps expected = Zqs_ps(appState().DrawTable, *form->config().zone, {1, 120, 120}, 40, 2);
        QCOMPARE(form->state().Gaps.SpanGaps, expected.SpanGaps);
    }

    // Each action is looked up by object name and its caption compared. `QVERIFY2` reports the
    // name when an action is missing.
    void menusAndTheHelpPanel()
    {
        useHistory(kLineDraws(20));
        Form25 form(openedHistory());
        const std::pair<const char *, const char *> actions[] = {
            {"save", "保存选号结果"}, {"search", "搜索"},         {"冷码推荐", "冷码推荐"},
            {"温码推荐", "温码推荐"}, {"热码推荐", "热码推荐"},   {"KDJ多头排列", "KDJ多头排列"},
            {"jxjc", "均线金叉"},     {"均线与K线相交", "均线与J线相交"}, {"周期为0", "近期周期为0"},
            {"强弱1触底", "强弱1触底"}, {"BIAS1为零", "BIAS1为零"}, {"说明", "使用说明"}};
        for (const auto &[name, caption] : actions) {
            auto *action = form.findChild<QAction *>(QString::fromUtf8(name));
            QVERIFY2(action, name);
            QCOMPARE(action->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(form.findChild<QMenu *>(QStringLiteral("lwr"))->title(), QStringLiteral("冷温热电脑选号"));
        QCOMPARE(form.findChild<QMenu *>(QStringLiteral("选号"))->title(), QStringLiteral("技术分析"));

        QWidget *help = child<QWidget>(form, "Picture4");
        help->show();
        // `Command1` hides the help panel `Picture4`, which was shown just before.
        click(form, QStringLiteral("Command1"));
        QVERIFY(help->isHidden());
        QCOMPARE(child<QWidget>(form, "up")->toolTip(), QStringLiteral("可按PageDown"));
        QCOMPARE(child<QWidget>(form, "left")->toolTip(), QStringLiteral("可按字母A"));
    }
};

// `QTEST_MAIN` builds a full application object because these tests create widgets. The moc
// include is needed because the `Q_OBJECT` class is declared in this .cpp.
QTEST_MAIN(KLineWindowTest)
#include "KLineWindow_test.moc"
