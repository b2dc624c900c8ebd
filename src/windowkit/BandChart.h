#pragma once

#include "windowkit/LabelLook.h"
#include "platform/ChartScene.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class PictureBox;

// How a text of the band chart reaches the picture: as an element of a label
// set, placed in the chart's scale (the window may show or hide it later),
// or written into the drawing itself.
enum class BandText { Labels, Written };

// The band chart ("综合走势"): one horizontal band per class, the eleven
// newest draws as columns, and in each band a red point per draw at the
// height of the draw's count in that class, joined column to column in the
// class's colour. Scale: x from 1 to 110, y from the top (above the bands)
// down to -1; class k's band starts at its base line y = 1 + h k, a count c
// of it stands at y = 1 + h k + c. The defaults are the remainder window's
// chart (B = d, h = 5); a window names only what differs.
struct BandChartLayout
{
    // B and h.
    int classes = 3;
    double bandHeight = 5;
    // The scale's top edge lies this far above h B; the frame's top line
    // (the top of the left axis, the last dotted line) this far.
    double scaleTopAbove = 2;
    double frameTopAbove = 0;

    // The solid frame and the dotted grid.
    QColor frameColor{0, 0, 255};
    // The segments of class k (default: colour k of the 16 basic colours).
    std::function<QColor(int cls)> classColor = [](int cls) { return basicColor(cls); };

    // Band captions: class k's caption is element k + 1 of the set (or a
    // written text), its top-left corner at (captionLeft, h (k + 1) +
    // captionAbove).
    BandText captionMode = BandText::Labels;
    QString captionSet = QStringLiteral("Label12");
    std::function<QString(int cls)> captionText = [](int cls) { return QStringLiteral("余 ") + QString::number(cls); };
    double captionLeft = 2;
    double captionAbove = 0;
    LabelLook captionLook{.font = songtiFont(9, true)};

    // The count of every point: labels numbered 1 .. 11 B in drawing order
    // (column by column, classes ascending), or a written text. Its
    // top-left corner is half a unit left of and above the point; in the
    // newest column it stands at x = 104. A look without a valid back colour
    // takes the system's window background.
    BandText countMode = BandText::Labels;
    QString countSet = QStringLiteral("Label14");
    LabelLook countLook{.font = songtiFont(9, true), .color = {192, 0, 192}, .bordered = true, .back = QColor()};
    QSizeF countBoxTwips{255, 255};
    // Count labels are placed hidden at every drawing, for the window to show
    // on demand; or they keep the visibility they had (new ones start
    // hidden).
    bool countsStartHidden = true;

    // Texts per column (an issue, a figure of the column's draw): element
    // `column` of the set (or a written text), its top at `top` and, as its
    // anchor says, its left edge or its middle at the column's x + offsetX.
    // An issue stands under the column of its draw: its middle at the
    // column's x. They keep their places: notes, or the axis labels of a
    // row.
    struct ColumnNote
    {
        BandText mode = BandText::Labels;
        TextKind kind = TextKind::Note;
        QString set{};
        double offsetX = 0;
        double top = 0;
        LabelPlace::Anchor anchor = LabelPlace::Anchor::Left;
        bool inNewestColumn = true; // false: columns 1 .. 10 only
        std::function<QString(int column, int row)> text{};
        LabelLook look{.font = songtiFont(9, true)};
    };
    std::vector<ColumnNote> notes{};
};

// The chart's columns: column c (1 .. 11) shows draw row rangeLast - 11 + c
// at x = 10 c - 5.
inline constexpr int BandColumns = 11;
constexpr double bandColumnX(int column) { return 10.0 * column - 5; }

// Draws the band chart from a cleared picture (its caption, note and,
// unless they keep their visibility, count labels hidden first) for the
// draws ending at rangeLast. The captions are notes and the counts the
// values of their points. count(cls, row) is asked only for rows from 1
// on; the columns of rows before row 1 hold no draw, plot every class at 0
// and get no notes. Returns the number of count labels placed (11 B; 0 when
// the counts are written). Items carry the roles "frame", "grid", "point",
// "segment", "caption", "count" and "note".
int drawBandChart(PictureBox &picture, const BandChartLayout &layout, int rangeLast,
                  const std::function<int(int cls, int row)> &count);
