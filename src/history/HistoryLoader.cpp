/*
 * Reads the draw history file and import files into a HistoryTable and moves the result into the
 * shared AppState. Each reader parses the file's lines into one table row per draw, using
 * splitWords. It records only whether the file opened, because the parse runs either way. apply
 * then resets the range to all loaded draws and builds the texts the windows show.
 */
#include "history/HistoryLoader.h"

#include "common/NumberText.h"
#include "platform/BuildInfo.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

namespace HistoryLoader {

QStringList splitWords(const QString &line, QChar separator)
{
    // Only a blank separator trims. So "a,,b" split at commas keeps its empty middle word, and two
    // blanks in a row also give an empty word.
    const QString trimmed = separator == u' ' ? TextFile::trimBlanks(line) : line;
    if (trimmed.isEmpty())
        return {};
    return trimmed.split(separator, Qt::KeepEmptyParts);
}

QStringList keepLines(const QStringList &lines, const QString &lineCountText)
{
    // The box cannot change while a file is read, so its number is read once.
    const double lineCount = numberFromText(lineCountText);
    QStringList kept;
    for (const QString &line : lines) {
        if (lineCount > kept.size())
            kept.append(line);
    }
    return kept;
}

void parseHistoryLine(const QString &line, HistoryTable &table, int row)
{
    const QStringList words = splitWords(line);
    if (words.size() >= 2) {
        // The issue is the text after the first "=", less its first character, cut to seven
        // characters. A word without "=" leaves column 0 unset.
        const QStringList issue = splitWords(words[1], u'=');
        if (issue.size() >= 2)
            table.set(row, 0, numberFromText(QStringView(issue[1]).mid(1, 7)));
    }
    if (words.size() >= 3) {
        // Column 1 is the last two characters of the first comma piece. Columns 2 to 6 are the
        // next five pieces whole, and column 7 is the first two characters of the seventh piece.
        // Missing pieces leave their columns unset.
        const QStringList pieces = splitWords(words[2], u',');
        if (!pieces.isEmpty())
            table.set(row, 1, numberFromText(QStringView(pieces[0]).right(2)));
        for (int k = 1; k <= 5 && k < pieces.size(); ++k)
            table.set(row, k + 1, numberFromText(pieces[k]));
        if (pieces.size() >= 7)
            table.set(row, 7, numberFromText(QStringView(pieces[6]).left(2)));
    }
}

Loaded parseHistory(const QStringList &keptLines)
{
    Loaded loaded;
    loaded.keptLines = keptLines;
    loaded.table = HistoryTable(int(keptLines.size()));
    for (qsizetype i = keptLines.size() - 1; i >= 1; --i) {
        if (!keptLines[i].contains(QStringLiteral("row")))
            continue;
        ++loaded.drawCount;
        parseHistoryLine(keptLines[i], loaded.table, loaded.drawCount);
    }
    return loaded;
}

Loaded readHistoryFile(const QString &path, const QString &lineCountText)
{
    bool opened = false;
    const QStringList lines = TextFile::readLines(path, &opened);
    Loaded loaded = parseHistory(keepLines(lines, lineCountText));
    loaded.opened = opened;
    return loaded;
}

void parseImportLine(const QString &line, HistoryTable &table, int row)
{
    const QStringList words = splitWords(line);
    for (int k = 0; k < HistoryTable::Columns && k < words.size(); ++k)
        table.set(row, k, numberFromText(words[k]));
}

Loaded parseImport(const QStringList &lines)
{
    Loaded loaded;
    loaded.table = HistoryTable(int(lines.size()));
    for (const QString &line : lines) {
        // Rows count from 1 and every line takes one, so an empty line makes a row with nothing
        // set.
        ++loaded.drawCount;
        parseImportLine(line, loaded.table, loaded.drawCount);
    }
    return loaded;
}

Loaded readImportFile(const QString &path)
{
    bool opened = false;
    const QStringList lines = TextFile::readLines(path, &opened);
    Loaded loaded = parseImport(lines);
    loaded.opened = opened;
    return loaded;
}

QStringList latestDrawTexts(const AppState &state)
{
    const QString issue = state.issueText(state.RangeLast);
    QStringList texts{issue.left(4), issue.mid(4, 3)};
    for (int column = 1; column <= 7; ++column)
        texts.append(state.DrawTable.text(state.RangeLast, column));
    return texts;
}

Shown apply(AppState &state, Loaded loaded, int mainBlanks)
{
    state.setGameDefinition();
    state.AppTitle = QString::fromUtf8(BuildInfo::appTitle);
    state.DrawTable = std::move(loaded.table);
    state.DrawCount = loaded.drawCount;
    // The range is reset before the texts are built, so the latest draw shown is row drawCount and
    // both captions cover the whole load.
    state.RangeFirst = 1;
    state.RangeLast = loaded.drawCount;

    Shown shown;
    shown.latestDraw = latestDrawTexts(state);
    shown.mainCaption = rangeCaption(state, QString(), mainBlanks);
    shown.managerCaption = rangeCaption(state, QStringLiteral("彩票数据管理--"), 10);
    return shown;
}

QString historyFilePath()
{
    return ProgramFolder::file({QStringLiteral("temp"), QStringLiteral("history_dlt.xml")});
}

}
