/*
 * Tests how the K-line windows respond to the zoom keys, the left and right moves, keys sent while
 * another widget has the focus, the number search prompt, and the star ratings. The helpers read
 * the "rank" items drawn on Picture1 and send keys to the focused widget, as a user's keystroke
 * would go. init resets the K-line parameters before each test, and cleanup clears the InputPrompt
 * hook after each one, so no test's hook answers the prompts of the next.
 */
#include "probe/kline/KLineWindows.h"

#include "platform/InputPrompt.h"
#include "platform/RichTextBox.h"
#include "probe/kline/KLineFixture.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/ShippedHistory.h"

#include <QAction>
#include <QTest>
#include <memory>

using namespace KLine;

namespace {
// Where the rank line ends across the main chart, and its segments.
double rankLineEnd(const QWidget &window)
{
    // The x of the last segment's end point, or 0 when nothing is drawn. In the zoom test each
    // segment advances by the step, so the end is step × span.
    const std::vector<DrawItem> segments = drawnItems(picture(window, "Picture1"), QStringLiteral("rank"));
    return segments.empty() ? 0 : segments.back().to.x();
}

int rankSegments(const QWidget &window)
{
    // In the zoom test this count equals the span.
    return int(drawnItems(picture(window, "Picture1"), QStringLiteral("rank")).size());
}

void press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sends the key to the focused widget when there is one, so the window has to handle keys that
    // reach its children.
    QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}
}

class KLineNavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        useKLineParameters();
    }
    void cleanup() { InputPrompt::setHook({}); }

    void zoomKeysRedrawAtTheNewStep()
    {
        useHistory(kLineDraws(120));
        Form25 form(openedHistory());
        form.show();
        // Each Up raises the step by one and cuts the span by two. For example, step 4 with span
        // 38 gives 38 segments ending at x = 152.
        const std::pair<int, int> zoomedIn[] = {{4, 38}, {5, 36}};
        for (const auto &[step, span] : zoomedIn) {
            press(form, Qt::Key_Up);
            QCOMPARE(std::pair(form.state().ChartStep, form.state().ChartSpan), std::pair(step, span));
            QCOMPARE(rankSegments(form), span);
            QCOMPARE(rankLineEnd(form), double(step * span));
        }
        // Esc in the omission pane: the step is back at 3, the charts keep the
        // old zoom until the next action.
        press(form, Qt::Key_Escape);
        QCOMPARE(form.state().ChartStep, 3);
        QCOMPARE(form.state().ChartSpan, 36);
        QCOMPARE(rankLineEnd(form), 180.0);
        press(form, Qt::Key_Down);
        QCOMPARE(std::pair(form.state().ChartStep, form.state().ChartSpan), std::pair(2, 38));
        // Down from step 3, span 36 gives step 2, span 38, so the redrawn line ends at 2 × 38 =
        // 76.
        QCOMPARE(rankLineEnd(form), 76.0);

        // In the KDJ pane Esc redraws at once.
        click(form, QStringLiteral("Option4"));
        press(form, Qt::Key_Up);
        press(form, Qt::Key_Escape);
        // Up takes step 2, span 38 to step 3, span 36, and Esc keeps step 3, so the line ends at
        // 108.
        QCOMPARE(rankLineEnd(form), 36.0 * 3);
    }

    void leftBelowZeroRedrawsNothing()
    {
        // Number 1 is never drawn: its strength lines are 0 and every redraw
        // of the strength pane marks the newest draw twice.
        useHistory(tableOfRows(QList<QList<int>>(30, {30, 31, 32, 33, 34, 11, 12})));
        Form25 form(openedHistory());
        // 30 identical draws; the span starts at 29 and each left press lowers it by one.
        QCOMPARE(form.state().ChartSpan, 29);
        for (int i = 0; i < 29; ++i)
            click(form, QStringLiteral("left"));
        QCOMPARE(form.state().ChartSpan, 0);
        QCOMPARE(form.state().FeatureMarks.at(1, 30), 2);

        // Below zero the marks on the newest draw are cleared. Left and A each lower the span by
        // one; right and D raise it, so -2 goes to -1 and then to 0.
        click(form, QStringLiteral("left"));
        QCOMPARE(form.state().ChartSpan, -1);
        QCOMPARE(form.state().FeatureMarks.at(1, 30), 0);
        press(form, Qt::Key_A);
        QCOMPARE(form.state().ChartSpan, -2);
        click(form, QStringLiteral("right"));
        QCOMPARE(form.state().FeatureMarks.at(1, 30), 2);
        press(form, Qt::Key_D);
        QCOMPARE(form.state().ChartSpan, 0);
    }

    void keysReachTheWindowWhateverHasTheFocus()
    {
        useHistory(kLineDraws(60));
        Form8 form(openedHistory());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *list = child<RichTextBox>(form, "RichTextBox1");
        list->setFocus();
        // PageUp on the list box still reaches the window: from number 1 it goes to 12, the last
        // back number, and PageDown comes back to 1.
        QTest::keyClick(list, Qt::Key_PageUp);
        QCOMPARE(form.state().CurrentNumber, 12);
        QCOMPARE(numberShown(form), QStringLiteral("12"));
        press(form, Qt::Key_PageDown);
        QCOMPARE(form.state().CurrentNumber, 1);

        // K draws the KDJ pane; the pane options stay as they are.
        press(form, Qt::Key_K);
        QCOMPARE(form.state().PaneMode, int(KdjPane));
        QCOMPARE(bottomTitle(form), QStringLiteral("KDJ(9,3,3)"));
        QVERIFY(checked(form, "Option3"));

        // The keypad's digits ask for a number, the main keyboard's do not.
        int asked = 0;
        InputPrompt::setHook([&asked](const QString &title, const QString &prompt) {
            ++asked;
            // QCOMPARE returns on failure, which needs a function returning void. It is therefore
            // wrapped in a lambda that runs at once, inside a hook that returns an optional.
            [&] {
                QCOMPARE(title, QStringLiteral("数字曲线走势线图"));
                QCOMPARE(prompt, QStringLiteral("输入要查询的数字"));
            }();
            return std::optional<QString>(QStringLiteral("9"));
        });
        press(form, Qt::Key_7);
        QCOMPARE(asked, 0);
        // Only the keypad 7 asks for a number; the answer 9 becomes the current number.
        press(form, Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(form.state().CurrentNumber, 9);
    }

    void searchAnswers_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("shown");
        QTest::newRow("7") << "Form25" << false << "7" << 7;
        QTest::newRow("35") << "Form25" << false << "35" << 35;
        // Answers out of range (0 or 36 in front, 13 in back), empty, cancelled or fractional are
        // refused, and the number stays at 2, where "up" left it.
        QTest::newRow("0") << "Form25" << false << "0" << 2;
        QTest::newRow("36") << "Form25" << false << "36" << 2;
        QTest::newRow("empty") << "Form25" << false << "" << 2;
        QTest::newRow("cancelled") << "Form25" << true << "" << 2;
        QTest::newRow("fraction") << "Form25" << false << "3.5" << 2;
        QTest::newRow("back 12") << "Form8" << false << "12" << 12;
        QTest::newRow("back 13") << "Form8" << false << "13" << 2;
    }
    void searchAnswers()
    {
        QFETCH(QString, window);
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(int, shown);
        useHistory(kLineDraws(60));
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        click(*form, QStringLiteral("up"));
        RecordingMessageBoxes boxes;
        InputPrompt::setHook([&](const QString &, const QString &) {
            return cancel ? std::nullopt : std::optional<QString>(answer);
        });
        form->findChild<QAction *>(QStringLiteral("search"))->trigger();

        QCOMPARE(form->state().CurrentNumber, shown);
        QCOMPARE(numberShown(*form), QString::number(shown));
        // A refusal shows up as the number staying at 2. It brings one error message and leaves
        // the omission pane, while an accepted number switches to the KDJ pane.
        const bool refused = shown == 2;
        QCOMPARE(boxes.texts(), refused ? QStringList{QStringLiteral("数据输入错误,请重新输入!")} : QStringList{});
        // A shown number has the KDJ pane, whichever option is selected.
        QCOMPARE(form->state().PaneMode, refused ? int(OmissionPane) : int(KdjPane));
        QVERIFY(checked(*form, "Option3"));
    }

    void starsAfterLoadAndAfterTheNumberButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form25") << "Form25";
        QTest::newRow("Form8") << "Form8";
    }
    void starsAfterLoadAndAfterTheNumberButtons()
    {
        QFETCH(QString, window);
        useHistory(shippedHistory().table);
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        const int loaded = form->state().NumberRating[1];
        // The stars shown are capped at 6.
        QCOMPARE(shownStars(*form), std::min(6, loaded));

        click(*form, QStringLiteral("up"));
        // Leaving number 1 resets its rating to 0.
        QCOMPARE(form->state().NumberRating[1], 0);
        QCOMPARE(shownStars(*form), std::min(6, form->state().NumberRating[2]));
        // Back at number 1 its rating is found again without the load's 2.
        click(*form, QStringLiteral("down"));
        // Coming back recomputes the rating without the 2 points that were part of the loaded
        // rating.
        QCOMPARE(form->state().NumberRating[1], loaded - 2);
        QCOMPARE(form->state().NumberRating[2], 0);
        QCOMPARE(shownStars(*form), std::min(6, loaded - 2));

        // Other redraws add points without drawing the stars: right redraws
        // the main chart, the averages and the strength pane (the omission
        // pane has no report).
        const int stars = shownStars(*form);
        const int last = appState().RangeLast;
        // Each right click adds chartPoints for the range's last draw to number 1's rating, but
        // the stars drawn stay as they were, as the last check shows.
        for (int i = 0; i < 5; ++i) {
            const int before = form->state().NumberRating[1];
            click(*form, QStringLiteral("right"));
            QCOMPARE(form->state().NumberRating[1], before + chartPoints(form->state(), last));
        }
        QCOMPARE(shownStars(*form), stars);
    }
};

QTEST_MAIN(KLineNavigationTest)
#include "KLineNavigation_test.moc"
