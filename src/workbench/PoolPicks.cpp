/*
 * Builds the workbench's number picks, each returned ascending and distinct because it is gathered
 * in a std::set. The 0.618 picks collect the golden neighbours of numbers from recent rows of the
 * draw table. The random pick draws from one shared generator, and the centre value sums a column
 * of the table near RangeLast. The text helpers write positional and banker lists and read them
 * back by splitting at single blanks and keeping whole front numbers only.
 */
#include "workbench/PoolPicks.h"

#include "common/NumberAttributes.h"
#include "common/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace PoolPicks {

namespace {
QList<int> sorted(const std::set<int> &numbers)
{
    return QList<int>(numbers.begin(), numbers.end());
}

void addNeighbours(std::set<int> &ticked, int n)
{
    for (int m : goldenNeighbours(n))
        ticked.insert(m);
}

bool inTable(const AppState &state, int row)
{
    return row >= 1 && row <= state.DrawCount && state.DrawTable.hasRow(row);
}

// The pieces that name a front number, ascending and distinct.
QList<int> frontNumbersOf(const QStringList &pieces)
{
    std::set<int> numbers;
    for (const QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        const double value = numberFromText(piece);
        // A fractional piece such as 3.5, or a value outside the front range, is dropped. A number
        // given twice is kept once.
        if (value == std::floor(value) && NumberAttributes::isFrontNumber(int(value)))
            numbers.insert(int(value));
    }
    return sorted(numbers);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
}

QList<int> goldenNeighbours(int n)
{
    // Example: n = 10 gives m = 6 and the neighbours 5, 6 and 7. n = 1 gives m = 0, so only 1
    // passes the at-least-1 test.
    const int m = int(std::floor(0.618 * n));
    QList<int> numbers;
    for (int k = m - 1; k <= m + 1; ++k)
        if (k >= 1)
            numbers << k;
    return numbers;
}

QList<int> frontGoldenPick(const AppState &state, int referenceRow)
{
    std::set<int> ticked;
    for (int row = referenceRow; row >= referenceRow - 2; --row) {
        if (!inTable(state, row))
            continue;
        for (int n : state.DrawTable.draw(row).front)
            addNeighbours(ticked, n);
    }
    return sorted(ticked);
}

QList<int> backGoldenPick(const AppState &state, int referenceRow)
{
    std::set<int> ticked;
    if (inTable(state, referenceRow))
        for (int b : state.DrawTable.draw(referenceRow).back)
            addNeighbours(ticked, b);
    return sorted(ticked);
}

RandomSource programRandom()
{
    return [] {
        // These statics are shared by every RandomSource this returns, so all copies continue one
        // stream of values.
        static std::mt19937 engine;
        static std::uniform_real_distribution<double> uniform(0.0, 1.0);
        return uniform(engine);
    };
}

QList<int> randomPick(int highest, const RandomSource &random)
{
    std::set<int> ticked;
    for (int i = 0; i < highest; ++i) {
        // With highest = 35, an r below 1/35 yields 0, which is skipped. Repeats collapse, so the
        // pick usually holds fewer than highest numbers.
        const int n = int(std::floor(highest * random()));
        if (n >= 1 && n < highest)
            ticked.insert(n);
    }
    return sorted(ticked);
}

int centreValue(const AppState &state, int position)
{
    // Position 0 reads column 1 of the table. A position outside 0..5 is held to the nearest end.
    const int column = std::clamp(position, 0, 5) + 1;
    double sum = 0;
    for (int row = state.RangeLast - 10; row <= state.RangeLast; ++row)
        if (inTable(state, row))
            sum += state.DrawTable.value(row, column);
    // Outsized numbers of a bad history file hold the centre at the int limits.
    return roundedToInt(std::floor(sum / 10));
}

QList<int> aroundCentre(int centre, int highest)
{
    QList<int> numbers;
    // The bounds are taken in 64 bits so that a centre near the int limits cannot overflow.
    // Example: centre 3 with highest 35 gives 1..8.
    for (qint64 n = std::max<qint64>(qint64(centre) - 5, 1); n <= std::min<qint64>(qint64(centre) + 5, highest); ++n)
        numbers << int(n);
    return numbers;
}

QString positionListText(const QList<int> &numbers)
{
    QString text;
    for (int n : numbers)
        text += twoDigits(n) + u' ';
    return text;
}

QList<int> readPositionList(const QString &text)
{
    // The list is read as two-digit numbers of three characters each.
    const QStringList pieces = text.split(u' ');
    // For "01 07 12 " (length 9) this keeps pieces 0..3. The last of them is empty and is skipped.
    return frontNumbersOf(pieces.mid(0, text.size() / 3 + 1));
}

QString bankerText(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << twoDigits(n);
    return texts.join(u' ');
}

QList<int> readBankerText(const QString &text)
{
    return frontNumbersOf(text.split(u' '));
}

}
