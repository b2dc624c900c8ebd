#pragma once

// What the K-line window tests share: the windows by name, the parameter
// rows they read and what they show.

#include "history/AppState.h"
#include "probe/kline/Form25.h"
#include "probe/kline/Form8.h"
#include "probe/kline/KLineFixture.h"
#include "support/AnalysisTestHelpers.h"
#include "support/HandMadeHistory.h"

#include <QLabel>
#include <QRadioButton>
#include <memory>

inline std::unique_ptr<KLineWindow> openKLine(const QString &name)
{
    if (name == QStringLiteral("Form8"))
        return std::make_unique<Form8>();
    return std::make_unique<Form25>();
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

// The rating stars shown.
inline int shownStars(const QWidget &window)
{
    int shown = 0;
    for (int k = 1; k <= 6; ++k)
        shown += !child<QWidget>(window, QStringLiteral("Image1_%1").arg(k))->isHidden();
    return shown;
}
