#pragma once

#include "common/NumberText.h"

#include <QString>

// A share of count in total as the next-value tables show it: rounded to two
// decimals, then written as blankNumber followed by "%" (" 33.33%", " 50%").
QString percentText(int count, int total);
