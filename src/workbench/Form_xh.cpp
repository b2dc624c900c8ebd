/*
 * A check-box dialog for the numbers of one positional list. pick() records the position and the
 * target line edit, hides boxes 13 and above for the back position, and ticks the numbers the list
 * already holds. propose() replaces the ticks with numbers around a centre value taken from the
 * app state, capped at the highest number of that position. confirm() writes the ticked numbers
 * back into the recorded list as text and closes the dialog, so pick() must run before either of
 * them.
 */
#include "workbench/Form_xh.h"

#include "common/NumberAttributes.h"
#include "history/AppState.h"
#include "platform/WindowPlacement.h"
#include "workbench/NumberGrid.h"
#include "workbench/PoolPicks.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

Form_xh::Form_xh(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_xh"));
    setWindowTitle(QStringLiteral("选号"));
    removeCloseBox(this);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // The box for number n sits at index n - 1, and its object name counts from 0: number 1 is
    // Check1_0.
    m_boxes = numberGrid<QCheckBox>(
        grid, 1, NumberAttributes::FrontHighest, 7, [](int n) { return QStringLiteral("Check1_%1").arg(n - 1); },
        twoDigitNumber);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    connect(addButton(buttons, QStringLiteral("Command3"), QStringLiteral("中心值智能推荐")), &QPushButton::clicked,
            this, &Form_xh::propose);
    connect(addButton(buttons, QStringLiteral("Command1"), QStringLiteral("确定")), &QPushButton::clicked, this,
            &Form_xh::confirm);
    connect(addButton(buttons, QStringLiteral("Command2"), QStringLiteral("取消")), &QPushButton::clicked, this,
            &QWidget::close);
    layout->addLayout(buttons);
    adjustSize();
}

void Form_xh::pick(int position, QLineEdit *list)
{
    m_position = position;
    m_list = list;
    // The back numbers run to 12 only.
    for (int n = 13; n <= NumberAttributes::FrontHighest; ++n)
        m_boxes[n - 1]->setVisible(position != BackPosition);
    // With no list there is nothing to read, so every box ends up cleared.
    tick(list ? PoolPicks::readPositionList(list->text()) : QList<int>());
}

void Form_xh::tick(const QList<int> &numbers)
{
    // All boxes are cleared first, so ticks from a previously shown list never carry over; numbers
    // outside 1..box count are skipped, and a repeated number just ticks the same box again.
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(false);
    for (int n : numbers)
        if (n >= 1 && n <= m_boxes.size())
            m_boxes[n - 1]->setChecked(true);
}

void Form_xh::propose()
{
    // The back position caps the proposal at the back range, every other position at the front
    // range.
    const int highest = m_position == BackPosition ? NumberAttributes::BackHighest : NumberAttributes::FrontHighest;
    tick(PoolPicks::aroundCentre(PoolPicks::centreValue(appState(), m_position), highest));
}

void Form_xh::confirm()
{
    QList<int> numbers;
    // The numbers come out in rising order, because the boxes are walked from number 1 upwards.
    for (int n = 1; n <= m_boxes.size(); ++n)
        if (m_boxes[n - 1]->isChecked())
            numbers << n;
    // m_list is a QPointer, so if the line edit has been destroyed it reads null and nothing is
    // written.
    if (m_list)
        m_list->setText(PoolPicks::positionListText(numbers));
    close();
}
