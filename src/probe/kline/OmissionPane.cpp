/*
 * Draws the omission pane from the gaps held in the window state. It hides the level labels and
 * scales the pane to the longest gap. It then draws guides, the gap line with its values, hit
 * marks and the three gap texts. showValue either fills a row's Label29 or prints the value on the
 * pane, depending on the variant.
 */
#include "probe/kline/OmissionPane.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "probe/kline/IndicatorPanes.h"

namespace KLine::Chart {

namespace {
const QColor ValueColor{255, 255, 255};

// A gap value at an offset from its point: in the row's label, or printed
// on the pane.
void showValue(PictureBox &pane, const Context &context, int label, QPointF point, QPointF offset,
               const QString &text)
{
    // When the text is empty, nothing is printed in the printing variant. A printed value keeps
    // its point and a role, so it stays tied to the point it labels.
    if (context.variant.valueLabels) {
        pane.labels(QStringLiteral("Label29")).showValue(label, point, offset, text);
    } else if (!text.isEmpty()) {
        DrawItem &value = pane.text(point + offset, text, ValueColor, songtiFont(9));
        value.role = QStringLiteral("value");
        value.point = point;
    }
}

QString gapText(const QString &prefix, std::optional<int> gap)
{
    // An empty gap leaves only the prefix.
    return prefix + (gap ? fixedText(*gap, 2) : QString());
}
}

void drawOmissionPane(PictureBox &pane, const Context &context)
{
    for (const char *label : {"Label9", "Label11", "Label10", "Label8", "Label7"})
        pane.labels(QString::fromLatin1(label)).hide(0);
    const OmissionGaps &gaps = context.state.Gaps;
    const DrawSeries &gap = gaps.GapAtRow;
    const double longest = gaps.LongestSpanGap;
    // A longest gap of zero gets a fixed scale from 0.3 to -0.3. Otherwise a fifth of the gap is
    // added above and below; for example, 10 gives 12 down to -2.
    if (longest == 0)
        startPane(pane, 0.3, -0.3);
    else
        startPane(pane, longest + longest / 5, -longest / 5);
    hideValueLabels(pane, context);

    const int current = context.range.last;
    // Draws a guide at the gap value of each row from current - RankedDraws up to, but not
    // including, current.
    for (int a = current - RankedDraws; a < current; ++a)
        if (gap.hasRow(a))
            gridLine(pane, gap.value(a));
    pane.labels(QStringLiteral("Label21")).setText(0, QStringLiteral("遗漏"));

    const int span = context.state.ChartSpan;
    Rows rows = context.shownRows();
    // Example: a current of 120 and a span of 40 give rows 79 to 120, at ChartStep.
    if (context.variant.omissionOfRange)
        rows = {current - span - 1, current, context.state.ChartStep};
    // Values stand a tenth of the longest gap above their points, for example 1 for a longest gap
    // of 10.
    const double above = longest / 10;
    pane.setDrawWidth(2);
    // The loop stops before rows.last; the newest value is shown separately below.
    for (int c = rows.first; c < rows.last; ++c) {
        segment(pane, gap, rows, c, Yellow, QStringLiteral("gap"));
        if (gap.hasRow(c))
            showValue(pane, context, c, {rows.x(c), gap.value(c)}, {0, above}, gap.text(c));
    }
    // The current omission beside the newest point (the front window's
    // label stands just left of it).
    const double currentX = context.variant.omissionOfRange ? rows.x(rows.last) : (span - 1) * rows.step + 2;
    const QPointF newest(rows.x(rows.last), gap.value(rows.last));
    showValue(pane, context, current, newest, QPointF(currentX, newest.y() + above) - newest, gap.text(current));
    for (int r = rows.first; r <= rows.last; ++r)
        if (context.drawn(r))
            hitMark(pane, gap, rows, r, 0.5, Red);

    // The current gap is read at row drawCount, while the two latest gaps of the span come from
    // the gaps object.
    pane.labels(QStringLiteral("Label5"))
        .setText(0, QStringLiteral("当前: ") + fixedText(gap.value(context.range.drawCount), 2));
    pane.labels(QStringLiteral("Label2")).setText(0, gapText(QStringLiteral("前一: "), gaps.latestSpanGap(1)));
    pane.labels(QStringLiteral("Label6")).setText(0, gapText(QStringLiteral("前二: "), gaps.latestSpanGap(2)));
}

}
