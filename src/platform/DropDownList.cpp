/*
 * Lets a combo box whose entries are all numbers step from a typed value to its neighbours in the
 * list's order. placeInOrder finds the entries just before and just after the text's number,
 * rising or falling as the first and last entries go. The arrow keys and the wheel step to those
 * through stepFromText, and showPopup highlights the nearest one. When the text matches an entry
 * exactly, the combo box's usual behaviour runs instead.
 */
#include "platform/DropDownList.h"

#include "common/NumberText.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>
#include <vector>

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent)
{
    // A list's own policy takes the focus under a passing wheel, which then
    // changes it: a list takes the focus by a click or Tab only.
    setFocusPolicy(Qt::StrongFocus);
}

// An exact entry becomes current; an editable list with no match drops its current entry so that
// the typed text shows alone.
void DropDownList::showText(const QString &text)
{
    if (const int entry = findText(text); entry >= 0) {
        setCurrentIndex(entry);
    } else if (isEditable()) {
        setCurrentIndex(-1);
        setEditText(text);
    }
    // A list that takes no typing shows its entries only: it keeps the one
    // it shows.
}

void DropDownList::showPopup()
{
    // The place is taken before the popup opens, and only when the text matches no entry; the
    // nearest entry is then highlighted and centred in the popup without becoming current.
    const std::optional<OrderPlace> place = shownEntry() < 0 ? placeOfText() : std::nullopt;
    QComboBox::showPopup();
    if (!place || count() == 0)
        return;
    const QModelIndex nearest = model()->index(place->nearest(count()), modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(nearest, QItemSelectionModel::ClearAndSelect);
    view()->scrollTo(nearest, QAbstractItemView::PositionAtCenter);
}

void DropDownList::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl with Up or Down goes to the typing box's completion, Alt+Down
    // opens the entries: only the plain keys step.
    int step = 0;
    if (held == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            step = 1;
            break;
        default:
            break;
        }
    }
    // stepFromText answers false when the text is an entry, which leaves the stepping to the combo
    // box.
    if (step != 0 && stepFromText(step)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        // Ignored, the wheel goes on to what holds the list.
        event->ignore();
        return;
    }
    const int turn = event->angleDelta().y();
    // Turning the wheel away from the user (positive y) steps to the entry before, as Up does.
    if (turn != 0 && stepFromText(turn > 0 ? -1 : 1)) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

// Not const: a text that matches an entry while the current index points elsewhere makes that
// entry current, so the index and the text agree afterwards.
int DropDownList::shownEntry()
{
    const QString shown = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == shown)
        return currentIndex();
    const int entry = findText(shown);
    if (entry >= 0)
        setCurrentIndex(entry);
    return entry;
}

std::optional<OrderPlace> DropDownList::placeOfText() const
{
    QStringList entries;
    entries.reserve(count());
    for (int i = 0; i < count(); ++i)
        entries.append(itemText(i));
    return placeInOrder(entries, currentText());
}

// Returns true even when no neighbour lies in that direction, such as a text beyond the last
// entry, so the key or wheel stops here instead of reaching QComboBox; the activated signals
// mirror a choice made by the user.
bool DropDownList::stepFromText(int step)
{
    if (shownEntry() >= 0)
        return false;
    const std::optional<OrderPlace> place = placeOfText();
    if (!place)
        return false;
    const int target = step > 0 ? place->after : place->before;
    if (target >= 0 && target < count()) {
        setCurrentIndex(target);
        emit activated(target);
        emit textActivated(itemText(target));
    }
    return true;
}

// With entries 10, 20, 30 and text 15 the place is {0, 1}, giving 1; with "20.0" it is {0, 2},
// giving the equal entry 1; with 35 it is {2, 3}, and since 3 is the count it gives 2.
int OrderPlace::nearest(int count) const
{
    if (after - before > 1)
        return before + 1;
    return after < count ? after : before;
}

// Any entry that is not a number gives no place at all. before is the last entry that comes
// earlier than the value and after is the first that comes later; -1 and the count mark the two
// ends.
std::optional<OrderPlace> placeInOrder(const QStringList &entries, const QString &text)
{
    std::vector<double> values;
    values.reserve(size_t(entries.size()));
    for (const QString &entry : entries) {
        bool isNumber = false;
        values.push_back(entry.trimmed().toDouble(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    const double value = numberFromText(text);
    // An empty list, or one whose first entry is not above its last, counts as rising; for 30, 20,
    // 10 and the value 25 the place is {0, 1}.
    const bool rising = values.empty() || values.front() <= values.back();
    const auto comesBefore = [rising](double a, double b) { return rising ? a < b : a > b; };
    OrderPlace place{-1, int(values.size())};
    for (int i = 0; i < int(values.size()); ++i) {
        if (comesBefore(values[size_t(i)], value))
            place.before = i;
        else if (comesBefore(value, values[size_t(i)]) && place.after == int(values.size()))
            place.after = i;
    }
    return place;
}
