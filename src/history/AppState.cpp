/*
 * Sets the fixed game definition, gives the analysed range's row count, and keeps the single
 * application state that every window reaches through appState().
 */
#include "history/AppState.h"

#include <algorithm>

void AppState::setGameDefinition()
{
    FrontCount = 5;
    BackCount = 2;
    FrontMax = 35;
    FrontLow = 1;
    FrontHigh = 35;
    BackLow = 1;
    BackHigh = 12;
}

int AppState::rangeSpan() const
{
    return std::max(RangeLast - RangeFirst + 1, 0);
}

AppState &appState()
{
    // A function-local static, so the state is created on the first call and every caller shares
    // it.
    static AppState state;
    return state;
}

QString rangeCaption(const AppState &state, const QString &prefix, int blanks)
{
    return prefix + u'第' + state.issueText(state.RangeLast) + u'期' + QStringLiteral("(总第")
        + QString::number(state.DrawCount) + QStringLiteral("期)") + QString(blanks, u' ')
        + state.AppTitle + state.VersionText;
}
