/*
 * Draws the zone map on a picture box. It rules the zone lines, a dotted grid with the numbers
 * 1..35 and one line per column, then fills eleven columns with the draws that end at the range's
 * last row. Columns 1..10 circle their draw's front numbers, join each position to the same
 * position in the next column and show the issue below. Column 11 only circles the newest draw.
 * Each circled number gets its own label, numbered from 1 by a shared counter whose final value is
 * returned.
 */
#include "analysis/zone/ZoneMapChart.h"

#include "windowkit/LabelLook.h"
#include "windowkit/LineChart.h"
#include "analysis/zone/compute/ZoneFigures.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QPalette>

namespace {
// The columns show rows range.last-10..range.last.
constexpr int Columns = 11;
constexpr int ZonePositions = 5;

// Column j (1..11) stands at x = 10j - 5; column 11 is the current draw.
double columnX(int j)
{
    // Column 1 sits at 5 and column 11 at 105, the same x values as the vertical lines ruled every
    // 10 from 5 to 105.
    return 10.0 * j - 5;
}

// Looks the set up by name and reapplies the look on every call before returning it.
LabelSet &labelSet(PictureBox &picture, const char *name, const LabelLook &look)
{
    LabelSet &set = picture.labels(QString::fromLatin1(name));
    applyLook(set, look);
    return set;
}
}

int drawZoneMap(PictureBox &picture, const HistoryTable &table, const AnalysisRange &range)
{
    resetChartPicture(picture, false);
    picture.setScale(1, 37, 110, -1);
    const QColor text = picture.foreColor();

    // The zones ruled off and the axis.
    for (int y : {1, 7, 14, 21, 28, 35})
        picture.line({5, double(y)}, {110, double(y)}, text);
    picture.line({5, 35}, {5, 1}, text);
    picture.setDotted(true);
    LabelSet &axis = labelSet(picture, ZoneMapLabels::Axis, {.font = songtiFont(9), .kind = TextKind::Scale});
    axis.create(1, 35);
    for (int n = 1; n <= 35; ++n) {
        picture.line({5, double(n)}, {110, double(n)}, QColor(200, 200, 200));
        axis.show(n, QPointF(2, n + 0.5), QString::number(n));
    }
    for (int x = 5; x <= 105; x += 10)
        picture.line({double(x), 35}, {double(x), 1}, text);
    // Dotting covers only the grey number lines and the column lines; circles, joins and labels
    // are drawn solid.
    picture.setDotted(false);

    LabelSet &issues = labelSet(picture, ZoneMapLabels::Issues, {.font = songtiFont(9), .kind = TextKind::Axis});
    LabelSet &patterns = labelSet(picture, ZoneMapLabels::Patterns,
                                  {.font = songtiFont(9, true), .color = {192, 64, 0}, .kind = TextKind::Note});
    const QPalette system = QApplication::palette();
    LabelSet &numbers = labelSet(picture, ZoneMapLabels::Numbers,
                                 {.font = songtiFont(9, true),
                                  .color = system.color(QPalette::WindowText),
                                  .bordered = true,
                                  .back = system.color(QPalette::Window)});
    // Issue labels stop at column 10 because the newest column leaves the loop before any issue is
    // shown.
    issues.create(1, Columns - 1);
    patterns.create(1, Columns);

    int made = 0;
    // The number of a point, its label's corner at an offset from it.
    auto numberLabel = [&numbers, &made](QPointF point, QPointF offset, int n) {
        // The counter is raised before use, so labels run 1, 2, 3 in drawing order and made ends
        // as their count.
        ++made;
        numbers.create(made, made);
        numbers.placeValue(made, point, offset);
        numbers.setText(made, QString::number(n));
    };
    const QColor red(255, 0, 0);
    for (int j = 1; j <= Columns; ++j) {
        // With range.last = 100, j = 1 gives row 90 and j = 11 gives row 100.
        const int row = range.last - Columns + j;
        if (range.isEmpty() || !range.contains(row))
            continue;
        const Draw draw = table.draw(row);
        const double x = columnX(j);
        patterns.show(j, QPointF(10.0 * j - 7, 36.5), ZoneFigures::zonePatternText(draw));
        if (j == Columns) {
            picture.setDrawWidth(3);
            for (int n : draw.front) {
                picture.circle({x, double(n)}, 0.3, red);
                // x is 105 here, so the offset 104 - x is (-1, 0.5), the same as in the other
                // columns.
                numberLabel({x, double(n)}, {104 - x, 0.5}, n);
            }
            break;
        }
        issues.show(j, LabelPlace::middleAt({x, 1}), table.issueText(row));
        // row + 1 is at most range.last because this is not the last column; each join runs to x +
        // 10, the next column, by stored position rather than by sorted value.
        const Draw next = table.draw(row + 1);
        for (int p = 0; p < ZonePositions; ++p) {
            const double n = draw.front[size_t(p)];
            picture.setDrawWidth(3);
            picture.circle({x, n}, 0.3, red);
            picture.setDrawWidth(2);
            picture.line({x, n}, {x + 10, double(next.front[size_t(p)])}, PictureBox::palette(p + 1));
            numberLabel({x, n}, {-1, 0.5}, int(n));
        }
    }
    // Width goes back to 1 so later drawing on the picture is not thick.
    picture.setDrawWidth(1);
    return made;
}
