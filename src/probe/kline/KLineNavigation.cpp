// The K-line window's arrows, keys, zoom and search.
#include "probe/kline/KLineWindow.h"

#include "platform/InputPrompt.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "probe/kline/compute/Navigation.h"

#include <QKeyEvent>
#include <QRadioButton>

using namespace KLine;

void KLineWindow::left_Click()
{
    m_state.FeatureMarks = FeatureMarks(m_range.drawCount);
    m_state.ChartSpan -= 1;
    // Below 0 nothing is drawn; the next left lowers it further.
    if (m_state.ChartSpan < 0)
        return;
    run(redrawSteps(Move::Left, m_state.PaneMode));
    Picture1->setFocus();
}

void KLineWindow::right_Click()
{
    m_state.FeatureMarks = FeatureMarks(m_range.drawCount);
    m_state.ChartSpan += 1;
    run(redrawSteps(Move::Right, m_state.PaneMode));
    Picture1->setFocus();
}

void KLineWindow::up_Click()
{
    m_state.CurrentNumber = nextNumber(m_state.CurrentNumber, m_zone);
    numberChanged();
}

void KLineWindow::down_Click()
{
    m_state.CurrentNumber = previousNumber(m_state.CurrentNumber, m_zone);
    numberChanged();
}

void KLineWindow::numberChanged()
{
    m_state.FeatureMarks = FeatureMarks(m_range.drawCount);
    m_state.NumberRating.fill(0);
    // The pick options show the number's selection without changing it.
    const bool picked = m_state.PickFlags[size_t(m_state.CurrentNumber)] == 1;
    (picked ? Option1 : Option2)->setChecked(true);
    run(redrawSteps(Move::Up, m_state.PaneMode));
    Picture1->setFocus();
}

void KLineWindow::Fd()
{
    zoomTo(zoomedIn({m_state.ChartStep, m_state.ChartSpan}), Move::ZoomIn);
}

void KLineWindow::sx()
{
    zoomTo(zoomedOut({m_state.ChartStep, m_state.ChartSpan}), Move::ZoomOut);
}

void KLineWindow::zoomTo(const Zoom &zoom, Move move)
{
    m_state.ChartStep = zoom.step;
    m_state.ChartSpan = zoom.span;
    run(redrawSteps(move, m_state.PaneMode));
}

void KLineWindow::search_Click()
{
    const std::optional<QString> answer =
        InputPrompt::ask(this, QStringLiteral("数字曲线走势线图"), QStringLiteral("输入要查询的数字"));
    const std::optional<int> number = searchedNumber(answer, m_zone);
    // The number shown stays: charts, labels and pick options all still
    // name it, so a following "选择" picks the number the user sees.
    if (!number) {
        MessageBoxes::current().inform(this, QString(), QStringLiteral("数据输入错误,请重新输入!"));
        return;
    }
    m_state.CurrentNumber = *number;
    Picture1->show();
    run(redrawSteps(Move::Search, m_state.PaneMode));
}

void KLineWindow::Form_KeyDown(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_PageUp:
        down_Click();
        return;
    case Qt::Key_PageDown:
        up_Click();
        return;
    case Qt::Key_Up:
        Fd();
        return;
    case Qt::Key_Down:
        sx();
        return;
    case Qt::Key_A:
        left_Click();
        return;
    case Qt::Key_D:
        right_Click();
        return;
    case Qt::Key_Escape:
        // The charts keep the old zoom until the next action redraws them,
        // except in the KDJ pane.
        m_state.ChartStep = 3;
        run(redrawSteps(Move::Escape, m_state.PaneMode));
        return;
    case Qt::Key_K:
        run(redrawSteps(Move::KeyK, m_state.PaneMode));
        return;
    case Qt::Key_R:
        run(redrawSteps(Move::KeyR, m_state.PaneMode));
        return;
    default:
        break;
    }
    // The digits, multiply, add and separator of the numeric keypad; the
    // same keys of the main keyboard do nothing.
    const int key = event.key();
    const bool searchKey = (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Asterisk || key == Qt::Key_Plus
        || key == Qt::Key_Comma;
    if (searchKey && event.modifiers().testFlag(Qt::KeypadModifier))
        search_Click();
}
