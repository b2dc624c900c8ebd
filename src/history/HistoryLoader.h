#pragma once

#include "common/HistoryTable.h"
#include "history/AppState.h"

#include <QString>
#include <QStringList>

// Reading the draw history file and draw import files into a table, and
// putting the result into the shared state. Parsing is separate from the
// windows: the manager window shows what apply() returns.
namespace HistoryLoader {

// Blanks before the title in the main window's caption.
inline constexpr int BlanksAfterLoad = 10;
inline constexpr int BlanksAfterImport = 30;

struct Loaded
{
    HistoryTable table;
    int drawCount = 0;
    QStringList keptLines; // the loader's line buffer (List1)
    bool opened = false;
};

// The texts the manager window and the main window show after a load.
struct Shown
{
    QStringList latestDraw; // Text5(0..8)
    QString mainCaption;
    QString managerCaption;
};

// The words of a line as the loader splits them: trimmed of blanks at both
// ends, split at every single blank; an empty line has no words.
QStringList splitWords(const QString &line, QChar separator = u' ');

// The first N lines, N the leading number of lineCountText (10.5 keeps 11).
QStringList keepLines(const QStringList &lines, const QString &lineCountText);

// Parses a history draw line (one that contains "row") into a row.
void parseHistoryLine(const QString &line, HistoryTable &table, int row);
// Every kept line but the first that contains "row" is a draw, last one = row 1.
Loaded parseHistory(const QStringList &keptLines);
Loaded readHistoryFile(const QString &path, const QString &lineCountText);

// Parses an import line ("2005001 1 2 3 4 5 6 7") into a row.
void parseImportLine(const QString &line, HistoryTable &table, int row);
// Every line is a row, empty lines included, line 1 = row 1.
Loaded parseImport(const QStringList &lines);
Loaded readImportFile(const QString &path);

// Replaces the shared draw state with a load or import result and resets the
// range; returns the box texts and captions to show.
Shown apply(AppState &state, Loaded loaded, int mainBlanks);

// Text5(0..8): year, draw in the year, then the seven numbers of RangeLast.
QStringList latestDrawTexts(const AppState &state);

// The history file of the program folder.
QString historyFilePath();

}
