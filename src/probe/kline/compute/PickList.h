#pragma once

#include "common/Cell.h"
#include "probe/kline/compute/KLineZone.h"

#include <QString>
#include <array>

// The numbers a K-line window's user picked, the list the window shows of
// them and the pick file saved for the coming draw.
namespace KLine {

// Per number 0..35: 1 picked, anything else not.
using PickFlags = std::array<int, TableWidth + 1>;

// RebuildPickList: the picked numbers of the zone in ascending order, each
// followed by one blank, and their count.
struct PickList
{
    QString text;
    int count = 0;
};
PickList RebuildPickList(const PickFlags &flags, const Zone &zone);

// The pick file's name: the title, "第 ", the current draw's issue read as a
// number plus one, " 期选号数据.txt". Both windows name it alike.
QString pickFileName(const QString &appTitle, const Cell &currentIssue);

// The pick file: the title, ten blanks and the count of the numbers it
// lists; an empty line; one blank before each number flagged now. Every line
// ends with CR LF. The count is the one the file's own list shows, also
// after a marking menu that left the window's list unrebuilt.
struct PickFileContents
{
    QString text;
    int count = 0;
};
PickFileContents pickFile(const QString &appTitle, const PickFlags &flags);

}
