#include "windowkit/IssueLists.h"

#include "common/NumberText.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>

IssueListPair::IssueListPair(QComboBox &start, QComboBox &end, StartRow startRow)
    : m_start(&start), m_end(&end), m_startRow(std::move(startRow))
{
}

void IssueListPair::fill(const LoadedHistory &state)
{
    const HistoryTable &table = state.table();
    const AnalysisRange &range = state.range();
    m_start->clear();
    m_end->clear();
    // Added as one list: item by item, the lists of a long history cost
    // more than the rest of a window's opening.
    QStringList issues;
    issues.reserve(range.size());
    for (int r = range.first; r <= range.last; ++r)
        issues.append(table.issueText(r));
    m_start->addItems(issues);
    m_end->addItems(issues);
    show(state);
}

void IssueListPair::follow(const LoadedHistory &state)
{
    if (!userSet())
        show(state);
}

bool IssueListPair::userSet() const
{
    return m_start->currentText() != m_shownStart || m_end->currentText() != m_shownEnd;
}

bool IssueListPair::tellSpanOutside(QWidget *parent, const LoadedHistory &state, MissingStart missingStart) const
{
    if (!userSet())
        return false;
    const auto outside = [&state](const QString &text) {
        return numberFromText(text) != 0 && !rangeHoldsIssue(state.table(), state.range(), text);
    };
    const bool startNeeded = missingStart == MissingStart::EndsQuery;
    if (!outside(m_end->currentText()) && !(startNeeded && outside(m_start->currentText())))
        return false;
    MessageBoxes::current().inform(parent, QString(), QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。"));
    return true;
}

void IssueListPair::show(const LoadedHistory &state)
{
    m_start->setEditText(state.table().issueText(m_startRow(state)));
    m_end->setEditText(state.table().issueText(state.range().last));
    m_shownStart = m_start->currentText();
    m_shownEnd = m_end->currentText();
}
