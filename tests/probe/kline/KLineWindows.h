#pragma once

// What the K-line window tests share: the windows by name, the parameter
// rows they read and what they show.

#include "history/AppState.h"
#include "probe/kline/Form25.h"
#include "probe/kline/Form8.h"
#include "probe/kline/KLineFixture.h"
#include "support/AnalysisTestHelpers.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"

#include <QLabel>
#include <QRadioButton>
#include <memory>

inline std::unique_ptr<KLineWindow> openKLine(const QString &name)
{
    if (name == QStringLiteral("Form8"))
        return std::make_unique<Form8>(openedHistory());
    return std::make_unique<Form25>(openedHistory());
}

// That many draws of kLineDraws as the history, analysed over rows first ..
// last when first is not 0.
inline void useKLineHistory(int draws, int first = 0, int last = 0)
{
    useHistory(kLineDraws(draws));
    if (first) {
        appState().RangeFirst = first;
        appState().RangeLast = last;
    }
}

// The strength periods 6, 12, 24, the KDJ parameters 9, 3, 3 and the title
// "大乐透".
inline void useKLineParameters()
{
    AppState &state = appState();
    state.RsiPeriods = {Cell(), Cell(6), Cell(12), Cell(24)};
    state.KdjParams = {Cell(), Cell(9), Cell(3), Cell(3)};
    state.AppTitle = QStringLiteral("大乐透");
}

inline PictureBox &picture(const QWidget &window, const char *name)
{
    return *child<PictureBox>(window, QString::fromLatin1(name));
}

inline QString bottomTitle(const QWidget &window)
{
    return shownLabel(picture(window, "Picture2"), QStringLiteral("Label21"), 0);
}

inline bool checked(const QWidget &window, const char *option)
{
    return child<QRadioButton>(window, QString::fromLatin1(option))->isChecked();
}

inline QString numberShown(const QWidget &window)
{
    return child<QLabel>(window, QStringLiteral("Label30"))->text();
}

// The rating points that one drawing of the main chart, the moving averages
// and the strength pane give the current number, worked out from the
// figures they leave in the state (the span must not cover the whole
// history, where averages and strength give none).
inline int chartPoints(const KLine::WindowState &state, int last)
{
    const double newest = state.RankSeries.value(last);
    int points = 0;
    // A rank level that was not found matches a draw without rank (0).
    points += state.RankLevels.best.value_or(0) == newest ? 3 : 0;
    points += state.RankLevels.second.value_or(0) == newest ? 1 : 0;
    const double ma1 = state.Averages.last[0].value();
    const double ma2 = state.Averages.last[1].value();
    const double ma3 = state.Averages.last[2].value();
    points += ma1 < ma2 && ma2 < ma3 && state.RankSeries.value(last - 1) < ma1 && newest >= ma1 ? 1 : 0;
    const auto &strength = state.Strength.lines;
    if (strength[0].value(last) == 0 && strength[1].value(last) == 0) {
        points += strength[1].value(last - 1) != 0 ? 1 : 0;
        points += strength[2].value(last - 1) != 0 && strength[2].value(last) < 3 ? 1 : 0;
    }
    return points;
}

// The points of the shape report: P = the whole part of 100 x (repeats in
// the span / repeats in the 100 draws); 1 for P >= 50, 1 for five repeats or
// more, 1 for P = 100.
inline int reportPoints(const KLine::ShapeReport &report)
{
    const int repeats = report.GapRepeatCount;
    if (repeats == 0)
        return 0;
    const int share = int(100 * (double(report.SpanRepeatCount) / repeats));
    return (share >= 50 ? 1 : 0) + (repeats >= 5 ? 1 : 0) + (share == 100 ? 1 : 0);
}

// The rating stars shown.
inline int shownStars(const QWidget &window)
{
    int shown = 0;
    for (int k = 1; k <= 6; ++k)
        shown += !child<QWidget>(window, QStringLiteral("Image1_%1").arg(k))->isHidden();
    return shown;
}
