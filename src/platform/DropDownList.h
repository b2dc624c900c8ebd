#pragma once

#include <QComboBox>
#include <QStringList>
#include <optional>

// Where a text comes among a list's entries kept in numeric order, rising or
// falling: the last entry before it (-1 where none is) and the first after it
// (the count where none is), in the entries' order. Entries of the text's own
// value ("5" for "05") lie between the two.
struct OrderPlace
{
    int before = -1;
    int after = 0;
    // The entry nearest to the text: one of its own value, else the first
    // after it, else the last before it; -1 in an empty list.
    int nearest(int count) const;
};
// The text is read by its leading number. Nothing where an entry is no number.
std::optional<OrderPlace> placeInOrder(const QStringList &entries, const QString &text);

// The program's drop-down list. It changes only by a pick: a click in its
// entries, or keys and typing while it has the focus. A wheel turned over it
// while the focus is elsewhere leaves it as it is and scrolls what holds it.
//
// The entry it shows is its current one: its entries open there, highlighted,
// and Up and Down step to the entries beside it. Where it shows a text none of
// its entries holds (an issue outside them), it stands where that text comes
// in the entries' order: Down takes the first entry after it, Up the last one
// before it, and the entries open at the nearest.
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);

    // Shows a text as the program sets it: the entry that holds it becomes
    // the current one. A text no entry holds shows with no entry current
    // where the list takes typing; elsewhere the list keeps its entry.
    void showText(const QString &text);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The entry that holds the text shown, made the current one; -1 where
    // none holds it.
    int shownEntry();
    std::optional<OrderPlace> placeOfText() const;
    // Steps one entry on (1) or back (-1) from a text no entry holds, as a
    // pick; false where the list steps from its current entry as usual.
    bool stepFromText(int step);
};
