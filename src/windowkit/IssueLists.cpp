#include "windowkit/IssueLists.h"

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

void IssueListPair::show(const LoadedHistory &state)
{
    m_start->setEditText(state.table().issueText(m_startRow(state)));
    m_end->setEditText(state.table().issueText(state.range().last));
    m_shownStart = m_start->currentText();
    m_shownEnd = m_end->currentText();
}
