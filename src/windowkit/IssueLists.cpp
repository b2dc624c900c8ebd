/*
 * Keeps a start and an end issue list in step with the draw state until the user sets either one.
 * Each list stores the text it last took from the state, and counts as user-set whenever its combo
 * shows anything else. fill loads the entries and shows the state's span; follow re-shows only the
 * lists still following. A pick from either dropdown runs the window's readState, then records the
 * picks of both lists for pickedIssue. spanOutside and tellSpanOutside check only user-set lists
 * against the range.
 */
#include "windowkit/IssueLists.h"

#include "common/NumberText.h"
#include "platform/DropDownList.h"
#include "platform/MessageBoxes.h"


// Typing the very issue the state gives still counts as following, because only the text is
// compared.
bool IssueListPair::FollowedList::userSet() const
{
    return combo->currentText() != shown;
}

void IssueListPair::FollowedList::show(const QString &issue)
{
    combo->showText(issue);
    // The combo's own text is stored rather than `issue`, so a text the combo displays differently
    // is not later taken for a user edit.
    shown = combo->currentText();
}

IssueListPair::IssueListPair(DropDownList &start, DropDownList &end, StartRow startRow, std::function<void()> readState)
    : m_lists{FollowedList{&start, {}, {}}, FollowedList{&end, {}, {}}}, m_startRow(std::move(startRow))
{
    for (DropDownList *combo : {&start, &end})
        QObject::connect(combo, &QComboBox::activated, combo, [this, readState] {
            // readState runs before notePick, so the picks are recorded after the window has read
            // the state.
            readState();
            notePick();
        });
}

void IssueListPair::fill(const LoadedHistory &state)
{
    const HistoryTable &table = state.table();
    const AnalysisRange &range = state.range();
    // Added as one list: item by item, the lists of a long history cost
    // more than the rest of a window's opening.
    QStringList issues;
    issues.reserve(range.size());
    for (int r = range.first; r <= range.last; ++r)
        issues.append(table.issueText(r));
    // Clearing the picks, then showing the state's issues, sets both lists back to following.
    for (FollowedList &shown : m_lists) {
        shown.combo->clear();
        shown.combo->addItems(issues);
        shown.picked.reset();
    }
    for (const List which : {List::Start, List::End})
        list(which).show(stateIssue(which, state));
}

void IssueListPair::follow(const LoadedHistory &state)
{
    for (const List which : {List::Start, List::End})
        if (FollowedList &shown = list(which); !shown.userSet())
            shown.show(stateIssue(which, state));
}

std::optional<QString> IssueListPair::pickedIssue(List which) const
{
    const FollowedList &shown = list(which);
    // picked changes only in notePick, so a text typed since the last pick is not returned; the
    // text from that pick is.
    return shown.userSet() ? shown.picked : std::nullopt;
}

bool IssueListPair::spanOutside(const LoadedHistory &state, MissingStart missingStart) const
{
    // Only an issue the user set can lie outside: a list that follows shows
    // the state's own.
    const auto outside = [&state, this](List which) {
        const FollowedList &shown = list(which);
        const QString text = shown.combo->currentText();
        // A text that parses to 0 names no issue and is left to the query.
        return shown.userSet() && numberFromText(text) != 0 && !rangeHoldsIssue(state.table(), state.range(), text);
    };
    return outside(List::End) || (missingStart == MissingStart::EndsQuery && outside(List::Start));
}

bool IssueListPair::tellSpanOutside(QWidget *parent, const LoadedHistory &state, MissingStart missingStart) const
{
    if (!spanOutside(state, missingStart))
        return false;
    MessageBoxes::current().inform(parent, QString(), QStringLiteral("所选期号不在当前分析范围内，请重新选择起止期号。"));
    return true;
}

QString IssueListPair::stateIssue(List which, const LoadedHistory &state) const
{
    return state.table().issueText(which == List::Start ? m_startRow(state) : state.range().last);
}

void IssueListPair::notePick()
{
    // Both lists are recorded at every pick, and a list that follows loses any earlier pick.
    for (FollowedList &shown : m_lists)
        shown.picked = shown.userSet() ? std::optional(shown.combo->currentText()) : std::nullopt;
}
