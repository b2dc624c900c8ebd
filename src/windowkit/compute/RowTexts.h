#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"

#include <QString>
#include <vector>

// One text per draw row (0 .. the last row), the way a window keeps a
// per-draw text (a number list, a pattern, a ratio): rows never written and
// rows outside read as empty.
class RowTexts
{
public:
    RowTexts() = default;
    explicit RowTexts(int lastRow) : m_texts(size_t(lastRow < 0 ? 0 : lastRow) + 1) {}

    bool hasRow(int row) const { return row >= 0 && row < int(m_texts.size()); }
    // Writes to rows outside are skipped.
    void set(int row, const QString &text)
    {
        if (hasRow(row))
            m_texts[size_t(row)] = text;
    }
    QString text(int row) const { return hasRow(row) ? m_texts[size_t(row)] : QString(); }

private:
    std::vector<QString> m_texts;
};

// For each draw of the range, how many draws of the range (itself
// included) have exactly its text.
DrawSeries sameTextCounts(const RowTexts &texts, const AnalysisRange &range);
