#include "analysis/bigsmall/compute/BigSmallFigures.h"

#include "analysis/common/compute/NumberTexts.h"
#include "common/NumberAttributes.h"

QString BigSmallFigures::ratioText(int row) const
{
    return NumberAttributes::countText({BigCounts.number(row), SmallCounts.number(row)}, u" : ");
}

BigSmallFigures computeBigSmallFigures(const HistoryTable &table, const AnalysisRange &range)
{
    BigSmallFigures f;
    f.BigCounts = DrawSeries(range.drawCount);
    f.SmallCounts = DrawSeries(range.drawCount);
    f.BigSums = DrawSeries(range.drawCount);
    f.SmallSums = DrawSeries(range.drawCount);
    f.BigTexts.assign(size_t(range.drawCount) + 1, QString());
    f.SmallTexts = f.BigTexts;
    f.BigSmallTexts = f.BigTexts;
    for (int r = range.first; r <= range.last; ++r) {
        const NumberAttributes::Split split = NumberAttributes::bigSplit(table.draw(r).front);
        f.BigCounts.set(r, split.count);
        f.SmallCounts.set(r, split.otherCount);
        if (split.count)
            f.BigSums.set(r, split.sum);
        if (split.otherCount)
            f.SmallSums.set(r, split.otherSum);
        f.BigTexts[size_t(r)] = blankNumbers(split.numbers);
        f.SmallTexts[size_t(r)] = blankNumbers(split.others);
        f.BigSmallTexts[size_t(r)] = NumberAttributes::countText({split.count, split.otherCount});
    }
    return f;
}
