/*
 * Turns tool-bar clicks and left-button mouse events into tool state. click chooses the tool and
 * the pressed button, press stores the start point, move redraws the marks and the status texts
 * from that point, and release finishes the gesture. Each returns Effects for the window to act
 * on. move and release read m_press, so before any press they measure from (0,0).
 */
#include "probe/backpair/compute/ChartTools.h"

#include <algorithm>
#include <cmath>

QString ChartTools::valueText(double value)
{
    // Seven significant digits: 1935 gives "1935", 12.5 gives "12.5".
    return QString::number(value, 'g', 7);
}

ChartTools::Effects ChartTools::click(int button)
{
    Effects effects;
    // Only 5..16 can show pressed. Clicking button 2 clears the pressed button to 0 but keeps the
    // chosen tool.
    m_pressed = button >= FirstToggle && button <= LastToggle ? button : 0;
    switch (button) {
    case Pan:
    case ZoomIn:
    case ZoomOut:
    case PickNumbers:
    case CircleSelect:
    case PolygonSelect:
        m_tool = button;
        break;
    case WholeView:
        m_tool = button;
        effects.designSize = true;
        effects.redraw = true;
        break;
    case BoxSelect:
    case Measure:
        m_tool = button;
        m_line2.visible = true;
        break;
    // Hides every mark but leaves the tool as it was.
    case CancelSelection:
        m_circles[0].visible = false;
        m_circles[1].visible = false;
        m_line1.visible = false;
        m_line2.visible = false;
        break;
    case Info:
        effects.showInfo = true;
        break;
    // Buttons such as 1, 16 or 19 change nothing here.
    default:
        break;
    }
    return effects;
}

ChartTools::Effects ChartTools::press(QPointF point, bool leftButton)
{
    Effects effects;
    if (!leftButton)
        return effects;
    m_press = point;
    switch (m_tool) {
    case Pan:
        effects.pointer = Pointer::Move;
        break;
    case ZoomIn:
    case ZoomOut:
        effects.pointer = Pointer::Icon;
        break;
    case CircleSelect:
    case PolygonSelect: {
        // Circle 0 belongs to CircleSelect, circle 1 to PolygonSelect; each starts as a zero-size
        // mark.
        Mark &circle = m_circles[m_tool == CircleSelect ? 0 : 1];
        circle.from = circle.to = point;
        circle.visible = true;
        break;
    }
    case Measure:
        // The line starts where it is pressed, not where it last ended.
        m_line2 = {point, point, true};
        m_measuring = true;
        break;
    default:
        break;
    }
    return effects;
}

ChartTools::Effects ChartTools::move(QPointF point, bool leftHeld)
{
    Effects effects;
    // Updated on every move, whatever the tool or buttons.
    m_position = QStringLiteral("X: ") + valueText(point.x()) + QStringLiteral(" Y: ") + valueText(point.y());
    if (m_tool == PickNumbers && leftHeld) {
        m_line1 = {m_press, point, true};
        m_bandEnd = point;
        effects.showInfo = true;
    } else if (m_tool == BoxSelect) {
        m_line2.from = m_press;
        m_line2.to = point;
    } else if (m_tool == Measure && m_measuring) {
        m_line2.from = m_press;
        m_line2.to = point;
        // Only the vertical gap counts: from y 10 to 37.5 gives "距离:27.5".
        m_distance = QStringLiteral("距离:") + valueText(std::abs(m_line2.to.y() - m_line2.from.y()));
    }
    return effects;
}

ChartTools::Effects ChartTools::release(QPointF point, bool leftButton)
{
    Effects effects;
    if (!leftButton)
        return effects;
    switch (m_tool) {
    case Pan:
        effects.pointer = Pointer::Normal;
        break;
    case ZoomIn:
    case ZoomOut:
        effects.zoom = m_tool == ZoomIn ? 1 : -1;
        effects.redraw = true;
        break;
    case PickNumbers:
        m_line1.from = m_press;
        m_line1.to = point;
        // The band ends where the button is let go, also when the pointer
        // did not move between press and release.
        m_bandEnd = point;
        effects.listBand = true;
        break;
    case Measure:
        // Further moves leave the line as it is; it stays visible.
        m_measuring = false;
        break;
    default:
        break;
    }
    return effects;
}

QPointF pannedPlace(QPointF place, QPointF grabbed, QPointF pointer, QSizeF picture, QSizeF frame)
{
    const QPointF moved = place + (pointer - grabbed);
    auto held = [](double value, double picture, double frame) {
        // Example: picture 800 wide in a 500 frame allows −300..0, so −100 moved 250 left stops at
        // −300. A picture no wider than its frame stays at 0.
        return std::clamp(value, std::min(frame - picture, 0.0), 0.0);
    };
    return {held(moved.x(), picture.width(), frame.width()), held(moved.y(), picture.height(), frame.height())};
}
