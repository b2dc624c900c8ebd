#pragma once

#include "common/Cell.h"

#include <QList>
#include <QString>
#include <array>

// One draw as numbers: five front numbers and two back numbers in their
// stored order (never sorted). Empty cells read 0.
struct Draw
{
    std::array<int, 5> front{};
    std::array<int, 2> back{};
};

// The draw history as a table: column 0 the issue, 1..5 the front numbers,
// 6..7 the back numbers. Row 0 is never written; rows outside the table and
// cells never written read as empty, so callers need no bounds checks of
// their own to stay safe. Copies share the rows until one of them is
// written, so handing the loaded history to every window copies nothing.
class HistoryTable
{
public:
    static constexpr int Columns = 8;
    static constexpr int IssueColumn = 0;

    // Rows 0..lastRow, all empty.
    explicit HistoryTable(int lastRow = 0);

    int lastRow() const { return int(m_rows.size()) - 1; }
    bool hasRow(int row) const { return row >= 0 && row <= lastRow(); }

    Cell cell(int row, int column) const;
    void set(int row, int column, double value);

    double value(int row, int column) const { return cell(row, column).value(); }
    int number(int row, int column) const { return cell(row, column).number(); }
    QString text(int row, int column) const { return cell(row, column).text(); }
    QString issueText(int row) const { return hasRow(row) ? m_issueTexts.at(row) : QString(); }

    Draw draw(int row) const;
    // The last row of first..last that holds a draw of the issue (rows
    // before 1 hold none); 0 where none does.
    int lastRowOfIssue(double issue, int first, int last) const;

    // Whether both are copies of one table that neither has written since:
    // the same draws on the same rows.
    bool sameRowsAs(const HistoryTable &other) const { return m_rows.constData() == other.m_rows.constData(); }

private:
    QList<std::array<Cell, Columns>> m_rows;
    // Each row's numbers as draw() gives them and its issue as text, kept
    // up by set(): the analyses ask for a row's draw once per number and
    // column, and every list and grid shows the issues, which then share
    // one string per draw.
    QList<Draw> m_draws;
    QList<QString> m_issueTexts;
};
