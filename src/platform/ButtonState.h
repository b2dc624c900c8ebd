#pragma once

class QAbstractButton;

// A check box or option button whose state the program changes runs the
// same handling as a user's click, and only when its state really changes.
// Windows connect that handling to QAbstractButton::clicked; this sets the
// state and emits clicked(checked) when the state moved. Selecting an option
// button of an exclusive group clears the others without a click of theirs;
// an option button cannot be cleared on its own.
void setCheckedByCode(QAbstractButton *button, bool checked);

// Clears a selected option button, even the only selected one of its
// exclusive group, which leaves the group with none. Clearing runs no click:
// only selecting does.
void clearOptionByCode(QAbstractButton *button);
