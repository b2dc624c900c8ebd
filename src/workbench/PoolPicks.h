#pragma once

#include "history/AppState.h"

#include <QList>
#include <QString>
#include <functional>

// The workbench's number picks: the 0.618 picks around the recent draws,
// the random picks, the centre-value proposal of the pick dialog, and the
// texts of the positional and banker lists.
namespace PoolPicks {

// Int(0.618 × n) − 1, itself and + 1, those at least 1.
QList<int> goldenNeighbours(int n);

// The front numbers the 0.618 pick ticks: the neighbours of every front
// number of rows referenceRow, − 1 and − 2, ascending; rows outside
// 1..DrawCount give nothing (the first draws, an empty history).
QList<int> frontGoldenPick(const AppState &state, int referenceRow);
// The same for the two back numbers of the reference row alone.
QList<int> backGoldenPick(const AppState &state, int referenceRow);

// Uniform numbers in [0, 1).
using RandomSource = std::function<double()>;
// The program's generator: never seeded, so its picks repeat from one run
// of the program to the next.
RandomSource programRandom();

// A random pick from a pool of `highest` numbers: `highest` draws of
// Int(highest × r), each of 1 or more ticked, ascending and distinct. The
// number `highest` itself is never drawn.
QList<int> randomPick(int highest, const RandomSource &random);

// The centre value of the pick dialog for a position (0..4 the front
// positions, 5 the first back number): the sum of that column over rows
// RangeLast − 10 .. RangeLast (rows outside the table add nothing), divided
// by ten, whole part.
int centreValue(const AppState &state, int position);
// c − 5 .. c + 5 within 1..highest.
QList<int> aroundCentre(int centre, int highest);

// A positional list as the pick dialog writes it: "01 07 12 ".
QString positionListText(const QList<int> &numbers);
// The numbers of a positional list read back: pieces 0 .. Int(L / 3) at
// single blanks, those naming 1..35, ascending and distinct.
QList<int> readPositionList(const QString &text);

// Banker numbers as the banker dialog writes them: "03 12 27".
QString bankerText(const QList<int> &numbers);
// The banker pieces that name 1..35, ascending and distinct.
QList<int> readBankerText(const QString &text);

}
