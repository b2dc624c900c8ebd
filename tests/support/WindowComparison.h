#pragma once

#include "common/HistoryTable.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a user sees of a window at one moment, line by line: every shown
// picture's drawing and shown texts, every shown grid's cells with their
// colours, the texts of the shown labels, boxes and lists, the digit
// displays, the option and check states and which views are shown. Left
// out is what a window keeps from its opening: its caption, the entries of
// its issue lists (their current texts are seen) and its data lists (the
// grids that list each draw with its numbers, under "开奖号码" or one number
// a column from "第1位号码" on).
QStringList whatTheUserSees(const QWidget &window);
// What the user sees of a window after a step, the messages it showed
// meanwhile last ("told: " and the text); questions, prompts, file dialogs
// and started programs are answered as by exerciseEveryControl. Empty where
// the window went away.
QStringList whatTheUserSeesAfter(QWidget &window, const std::function<void(QWidget &)> &step);
// The first line in which two such views differ, "open <line> | opened
// <line>" ("<end>" past the last line); empty where they are the same.
QString firstDifference(const QStringList &open, const QStringList &opened);

// The first step a user takes in a window left open during a change.
enum class FirstStep {
    TabChoice,  // a tab, then every other step (firstDifferentStep)
    IssuePick,  // an early issue picked in the first issue list, then the push buttons
    Arrow,      // the first arrow button
    ToolButton, // the first tool button that is not an arrow
    ListKey,    // the Up key, then Down, on the first list that is not an issue list
    ValueTyped, // a digit typed at the end of the first text box, then the push buttons
    EndIssueTyped, // an issue the range no longer holds typed into the end issue list, then the push buttons
};

// The first steps a shown window offers: a tab choice (or, without tabs,
// the steps of its view) always, the others where it has such a control.
QList<FirstStep> firstStepsOf(const QWidget &window);

// Works two windows of one kind side by side, as one user would work each,
// and compares what the user sees of both after each step. Starting with a
// tab choice: every tab of every tab strip once, then every tab again with,
// on each, the option buttons, the arrows both ways, the check boxes, the
// lists and the push buttons (but 关闭 and those named in
// `skippedButtons`), then last an issue both issue lists hold picked in
// each, and the push buttons again. Starting with another step: that step
// and what the FirstStep names after it. Questions, prompts, file dialogs
// and started programs are answered as by exerciseEveryControl. Returns the
// first difference ("after <step>: <line of one> | <line of the other>"),
// or an empty text when every step showed the same.
// `viewedBefore`: both windows have shown each of their views already, the
// open one before the change; the first round of tab choices then is not
// compared, as each window keeps what it showed last.
QString firstDifferentStep(QWidget &open, QWidget &opened, const QStringList &skippedButtons = {},
                           bool viewedBefore = false, FirstStep first = FirstStep::TabChoice);

// What the tests change under an open window: the range of the shipped
// history loaded with that many lines (the start loads 500), narrowed at its
// end or start, widened, or another history loaded.
enum class StateChange {
    NarrowedAtTheEnd,   // RangeLast moves back 50 draws
    NarrowedAtTheStart, // RangeFirst moves forward 100 draws
    Widened,            // opened narrowed at its end, then the whole range
    ReloadedFewerThenNarrowed, // 100 lines, then RangeLast back 10 draws
    ReloadedMore,       // opened on 200 lines, then 500
    OlderDraws,         // draws from years before the history opened on
    OneDraw,            // 2 lines: one draw
    NoDraws,            // 1 line: the header alone
};

// The state a window opens on for the change, in the shared state.
void prepareForChange(StateChange change);
// Makes the change in the shared state.
void makeChange(StateChange change);
// The changes by name, for test data rows.
const std::vector<std::pair<const char *, StateChange>> &stateChanges();
