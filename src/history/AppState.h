#pragma once

#include "common/Cell.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>

// The application-wide state that the shell writes and every window reads:
// the draw history with its analysed range, the game definition, the
// program's title, version and work folder, and the parameter rows.
struct AppState
{
    HistoryTable DrawTable;
    int DrawCount = 0;
    int RangeFirst = 0;
    int RangeLast = 0;

    // Game definition, set by every load and import.
    int FrontCount = 0;
    int BackCount = 0;
    int FrontMax = 0;
    int FrontLow = 0;
    int FrontHigh = 0;
    int BackLow = 0;
    int BackHigh = 0;

    QString AppTitle;
    QString VersionText;
    QString WorkPath;

    // Parameter rows of the database, index 1-based; cells never read stay empty.
    std::array<Cell, 10> ScoreWeights{};
    std::array<Cell, 4> RsiPeriods{};
    std::array<Cell, 4> KdjParams{};

    void setGameDefinition();
    // Rows in the analysed range (0 when the range is empty or reversed).
    int rangeSpan() const;
    QString issueText(int row) const { return DrawTable.issueText(row); }
};

AppState &appState();

// The caption pattern shared by the main window, the manager window and the
// analysis windows: prefix, "第", issue of RangeLast, "期(总第", DrawCount,
// "期)", the blanks, AppTitle and VersionText.
QString rangeCaption(const AppState &state, const QString &prefix, int blanks = 10);
