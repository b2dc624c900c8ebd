#pragma once

#include <QString>

namespace KLine {

// The shape of a number's strength rank at three consecutive draws a, b, c
// (a smaller rank stands higher): 1 下上形, 2 上下形, 3 平平形, 4 上上形,
// 5 下下形, 6 平上形, 7 平下形, 8 上平形, 9 下平形; the first that holds.
int shapeClass(double a, double b, double c);
QString shapeName(int shape);

constexpr int FlatShape = 3; // 平平形

}
