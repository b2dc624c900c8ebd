/*
 * Draws the indicator panes from a Context. Each pane starts by clearing and rescaling, then lays
 * dotted grid lines and its level or title labels. It draws three line series row by row, with hit
 * marks where the current number was drawn, and writes the newest row's values into the legends.
 * The bottom pane's modes share one PictureBox and its label sets, so each mode resets or hides
 * the labels it uses. The front variant's per-row omission labels are also hidden, so they do not
 * show over the other modes.
 */
#include "probe/kline/IndicatorPanes.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"

namespace KLine::Chart {

namespace {
// A level label: its text with its top 10 units above the level.
struct Level
{
    // Name of the pane's label set.
    const char *label;
    // x of the label.
    double left;
    // y of the level; the label's top goes 10 units above it, and its text is this value.
    double level;
};

void showLevels(PictureBox &pane, std::initializer_list<Level> levels)
{
    for (const Level &level : levels) {
        LabelSet &set = pane.labels(QString::fromLatin1(level.label));
        set.kind = TextKind::Scale;
        set.show(0, QPointF(level.left, level.level + 10), numberToText(level.level));
    }
}

void gridAt(PictureBox &pane, std::initializer_list<double> levels)
{
    for (double y : levels)
        gridLine(pane, y);
}

void hideLabels(PictureBox &pane, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        pane.labels(QString::fromLatin1(name)).hide(0);
}

void hideValueLabel(PictureBox &pane, const Context &context, int row)
{
    // Only the front variant has Label29 labels per row; on the back pane this does nothing.
    if (context.variant.valueLabels)
        pane.labels(QStringLiteral("Label29")).hide(row);
}

// Lines drawn row by row (in the order listed), with a hit mark on the
// marked line where the number was drawn. A bottom pane hides the omission
// value label of each row it draws.
struct Line
{
    // Held by reference, so a Line lives only within the call that uses it.
    const DrawSeries &series;
    QColor color;
    QString role;
};
void drawLines(PictureBox &pane, const Context &context, const Rows &rows, std::initializer_list<Line> lines,
               const DrawSeries &marked, double radius, const QColor &markColor, bool bottomPane = true)
{
    pane.setDrawWidth(2);
    // Each step joins row r to r + 1, so stopping before `last` still reaches it as the end of the
    // final segment.
    for (int r = rows.first; r < rows.last; ++r) {
        // The strength pane passes false and leaves Label29 alone.
        if (bottomPane)
            hideValueLabel(pane, context, r);
        for (const Line &line : lines)
            segment(pane, line.series, rows, r, line.color, line.role);
        // The mark sits on the `marked` series at rows where the current number was drawn.
        if (context.drawn(r))
            hitMark(pane, marked, rows, r, radius, markColor);
    }
}
}

void hideValueLabels(PictureBox &pane, const Context &context)
{
    // Clears the labels of the last RankedDraws rows of the range in one call, before a pane
    // draws.
    if (context.variant.valueLabels)
        pane.labels(QStringLiteral("Label29")).hideRange(context.range.last - RankedDraws, context.range.last);
}

bool drawStrengthPane(PictureBox &pane, const Context &context, bool lines)
{
    // y runs from 115 at the top to -10 at the bottom, leaving room above 100 for the titles.
    startPane(pane, 115, -10);
    gridAt(pane, {0, 20, 50, 80, 100});
    // The four titles stand at y 115, the pane's top edge, at these x positions.
    const std::pair<const char *, double> titles[] = {{"Label19", 2}, {"Label20", 22}, {"Label18", 42}, {"Label17", 62}};
    for (const auto &[label, left] : titles) {
        LabelSet &set = pane.labels(QString::fromLatin1(label));
        set.place(0, LabelPlace::inScale({left, 115}));
        set.show(0);
    }
    showLevels(pane, {{"Label12", 145, 0}, {"Label13", 144, 20}, {"Label14", 144, 50}, {"Label15", 144, 80},
                      {"Label16", 143, 100}});
    // Returns before the lines and the legends, so the legends keep the text of the previous draw.
    if (context.spanIsWholeHistory())
        return false;

    const auto &strength = context.state.Strength.lines;
    // The marks go on strength 1, in red with radius 0.5; bottomPane false keeps Label29 as it is.
    if (lines)
        drawLines(pane, context, context.shownRows(),
                  {{strength[2], Magenta, QStringLiteral("strength3")},
                   {strength[1], Yellow, QStringLiteral("strength2")},
                   {strength[0], Green, QStringLiteral("strength1")}},
                  strength[0], 0.5, Red, false);
    // The legends read the newest draw's row; a series without that row leaves its legend
    // unchanged.
    const int newest = context.range.drawCount;
    setLegend(pane, QStringLiteral("Label17"), QStringLiteral("强弱3: "), strength[2], newest);
    setLegend(pane, QStringLiteral("Label18"), QStringLiteral("强弱2: "), strength[1], newest);
    setLegend(pane, QStringLiteral("Label20"), QStringLiteral("强弱1: "), strength[0], newest);
    return true;
}

void drawKdjPane(PictureBox &pane, const Context &context)
{
    startPane(pane, 115, -15);
    gridAt(pane, {0, 20, 50, 80, 100});
    showLevels(pane, {{"Label8", 145, 0}, {"Label11", 144, 20}, {"Label10", 144, 50}, {"Label9", 144, 80},
                      {"Label7", 143, 100}});
    hideValueLabels(pane, context);

    const int newest = context.range.drawCount;
    Rows rows = context.shownRows();
    // With 40 or more draws, a whole-history span draws only the grid and labels. Below 40,
    // drawing starts at row 1 whatever the span: drawCount 30 with step 3 puts row 30 at x 87.
    if (newest >= 40) {
        if (context.spanIsWholeHistory())
            return;
    } else {
        rows.first = 1;
    }
    const KdjSeries &kdj = context.state.KdjSeries;
    drawLines(pane, context, rows,
              {{kdj.KdjK, Magenta, QStringLiteral("k")},
               {kdj.KdjD, Yellow, QStringLiteral("d")},
               {kdj.KdjJ, Green, QStringLiteral("j")}},
              kdj.KdjK, 0.4, Cyan);
    setLegend(pane, QStringLiteral("Label2"), QStringLiteral("K: "), kdj.KdjK, newest);
    setLegend(pane, QStringLiteral("Label5"), QStringLiteral("D: "), kdj.KdjD, newest);
    setLegend(pane, QStringLiteral("Label6"), QStringLiteral("J: "), kdj.KdjJ, newest);
}

void drawBiasPane(PictureBox &pane, const Context &context)
{
    const PaneRange &range = context.state.BiasRange;
    // The top is min - 2 and the bottom max + 2, so the smallest value stands at the top.
    startPane(pane, range.min - 2, range.max + 2);
    // Grid lines lie 10 units inside each end, and Label7 and Label8 below name those levels.
    gridAt(pane, {range.min + 10, range.max - 10});
    gridLine(pane, 0, Red, QStringLiteral("zero"));
    // The level labels keep the place and the visibility the pane drawn
    // before gave them. Their box at the pane's right edge holds about four
    // characters: written with one decimal, like the BIAS legends, a level
    // reads whole and right (-14.6, not the first characters of
    // -14.6376811594203).
    pane.labels(QStringLiteral("Label7")).setText(0, fixedText(range.min + 10, 1));
    pane.labels(QStringLiteral("Label8")).setText(0, fixedText(range.max - 10, 1));
    hideLabels(pane, {"Label9", "Label10", "Label11"});
    hideValueLabels(pane, context);

    Rows rows = context.shownRows();
    // Front variant: the rows end at range.last instead of drawCount, keeping the span and step.
    if (context.variant.biasToRangeLast)
        rows = {context.range.last - context.state.ChartSpan, context.range.last, context.state.ChartStep};
    const auto &bias = context.state.Bias.lines;
    drawLines(pane, context, rows,
              {{bias[0], Magenta, QStringLiteral("bias1")},
               {bias[1], Yellow, QStringLiteral("bias2")},
               {bias[2], Green, QStringLiteral("bias3")}},
              bias[0], 0.5, Cyan);
    const int newest = context.range.drawCount;
    // The BIAS legends show one decimal, where the other panes show two.
    setLegend(pane, QStringLiteral("Label2"), QStringLiteral("BIAS1: "), bias[0], newest, 1);
    setLegend(pane, QStringLiteral("Label5"), QStringLiteral("BIAS2: "), bias[1], newest, 1);
    setLegend(pane, QStringLiteral("Label6"), QStringLiteral("BIAS3: "), bias[2], newest, 1);
}

void drawFeaturePane(PictureBox &pane, const Context &context)
{
    // Hidden first, since the KDJ pane may have left these level labels visible.
    hideLabels(pane, {"Label9", "Label10", "Label11"});
    // The top of 5.3 and the bottom of -0.3 keep the values 0..5 upright, with a small margin.
    startPane(pane, 5.3, -0.3);
    gridAt(pane, {1, 2, 3, 4, 5});
    pane.labels(QStringLiteral("Label21")).setText(0, QStringLiteral("特征"));
    pane.labels(QStringLiteral("Label8")).setText(0, QStringLiteral("0"));
    pane.labels(QStringLiteral("Label7")).setText(0, QStringLiteral("4"));
    hideValueLabels(pane, context);

    const int newest = context.range.drawCount;
    // Copies the current number's marks for rows 0 through newest + 1 into a series. The line and
    // hit-mark helpers can then draw it, with the marks serving as both the line and the marked
    // series.
    DrawSeries marks(newest + 1);
    for (int r = 0; r <= newest + 1; ++r)
        marks.set(r, context.state.FeatureMarks.at(context.number(), r));
    drawLines(pane, context, context.shownRows(), {{marks, Yellow, QStringLiteral("feature")}}, marks, 0.5, Red);
    setLegend(pane, QStringLiteral("Label5"), QStringLiteral("当前: "), marks, newest);
}

}
