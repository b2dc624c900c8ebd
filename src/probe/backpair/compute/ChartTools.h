#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>

// The mouse tools of the back-pair chart: which tool the tool bar chose,
// the marks over the chart, the press point and the texts of the status
// bar. Each event returns what the window has to do besides.
class ChartTools
{
public:
    // The tool-bar buttons by their index; 4 and 18 are separators.
    enum Button {
        OpenMap = 1,
        SaveMap = 2,
        Print = 3,
        Pan = 5,
        ZoomIn = 6,
        ZoomOut = 7,
        WholeView = 8,
        PickNumbers = 9,
        BoxSelect = 10,
        CircleSelect = 11,
        PolygonSelect = 12,
        CancelSelection = 13,
        Info = 14,
        Measure = 15,
        MeasureArea = 16,
        Layers = 17,
        About = 19,
    };
    // The buttons that show pressed: only the one clicked last among them.
    static constexpr int FirstToggle = Pan;
    static constexpr int LastToggle = MeasureArea;

    enum class Pointer { Unchanged, Normal, Move, Icon };

    struct Effects
    {
        bool redraw = false;     // draw the chart again
        bool designSize = false; // first give the picture its design size
        int zoom = 0;            // +1 larger, -1 smaller, before the redraw
        bool showInfo = false;   // show the list window
        bool listBand = false;   // list the band between the press and the pointer
        Pointer pointer = Pointer::Unchanged;
    };

    struct Mark
    {
        QPointF from;
        QPointF to;
        bool visible = false;
    };

    // 0 until a tool is chosen.
    int tool() const { return m_tool; }
    // The button of 5..16 shown pressed, 0 when none is.
    int pressedButton() const { return m_pressed; }

    Effects click(int button);
    // Presses and releases act for the left button only.
    Effects press(QPointF point, bool leftButton);
    Effects move(QPointF point, bool leftHeld);
    Effects release(QPointF point, bool leftButton);

    QPointF pressPoint() const { return m_press; }
    // The pointer point the band list ends at.
    QPointF bandEnd() const { return m_bandEnd; }
    bool measuring() const { return m_measuring; }

    const Mark &line1() const { return m_line1; }
    const Mark &line2() const { return m_line2; }
    const Mark &circle(int index) const { return m_circles[size_t(index)]; }

    // Status bar panel 1 ("X: 1935 Y: 12.5") and panel 2 ("距离:27.5").
    const QString &positionText() const { return m_position; }
    const QString &distanceText() const { return m_distance; }

    // A chart value as the status bar writes it.
    static QString valueText(double value);

private:
    int m_tool = 0;
    int m_pressed = 0;
    QPointF m_press;
    QPointF m_bandEnd;
    bool m_measuring = false;
    Mark m_line1;
    Mark m_line2;
    std::array<Mark, 2> m_circles;
    QString m_position;
    QString m_distance;
};

// Where a panned picture stands in its frame: moved by how far the pointer
// went from the point it grabbed, never right of or below the frame's top
// left corner and never leaving a gap at the right or bottom edge.
QPointF pannedPlace(QPointF place, QPointF grabbed, QPointF pointer, QSizeF picture, QSizeF frame);
