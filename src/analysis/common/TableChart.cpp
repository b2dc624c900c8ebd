/*
 * Draws the table chart: a fixed grid of rules in which each visible chart row shows one draw,
 * with issue and value labels, a disc per group and joins to the next row's discs. Label sets are
 * prepared lazily once per drawing, and the scale's y runs downward from 0 to 24.
 */
#include "analysis/common/TableChart.h"

#include "analysis/common/LineChart.h"
#include "platform/PictureBox.h"

#include <QSet>
#include <algorithm>

static constexpr double DiscRadius = 0.4;
static constexpr double LastRuleY = 25;

// Horizontal rules sit at every whole y from 0 to 25, vertical rules run from their own start down
// to 25, and separators are filled boxes 0.1 units wide; the item roles tag these shapes for the
// picture.
static void drawFrame(PictureBox &picture, const TableChartLayout &layout)
{
    picture.setItemRole(QStringLiteral("rule"));
    for (int y = 0; y <= LastRuleY; ++y)
        picture.line({0, double(y)}, {layout.rulesEnd, double(y)}, layout.ruleColor);
    for (const auto &rule : layout.rules)
        picture.line({rule.x, rule.fromY}, {rule.x, LastRuleY}, layout.ruleColor);
    picture.setItemRole(QStringLiteral("separator"));
    for (double x : layout.separators)
        picture.box({x, 0}, {x + 0.1, LastRuleY}, layout.separatorColor, true);
}

bool drawTableChart(PictureBox &picture, const TableChartLayout &layout, int rangeLast, int tableRows,
                    const std::function<QString(int row)> &issueText)
{
    picture.hide();
    resetChartPicture(picture, false, layout.resetLabelSets);
    // Unlike the line charts, y grows downward here, so chart row k lies near y = k + 1.
    picture.setScale(0, 0, layout.width, 24);
    drawFrame(picture, layout);

    // The label elements a drawing addresses exist whatever range the window
    // was loaded with: chart rows, not draw rows, index them. Each set takes
    // its look once per drawing.
    QSet<QString> prepared;
    // Each set gets its look and its elements 0 .. VisibleTableRows + 1 only the first time a
    // drawing asks for it; an empty set name means no labels.
    auto labelsOf = [&](const QString &name, const LabelLook &look) -> LabelSet * {
        if (name.isEmpty())
            return nullptr;
        LabelSet &set = picture.labels(name);
        if (!prepared.contains(name)) {
            prepared.insert(name);
            applyLook(set, look);
            set.create(0, VisibleTableRows + 1);
        }
        return &set;
    };
    if (LabelSet *titles = labelsOf(layout.titleSet, layout.titleLook)) {
        // The titles are drawn before the short-history check, so they show even when no row
        // follows.
        titles->create(1, int(layout.titles.size()));
        int index = 1;
        for (const auto &title : layout.titles)
            titles->show(index++, {title.left, title.top}, title.text);
    }

    picture.setItemRole(QString());
    // For example, last row 100 with TableRows 21 gives a first row of 79, so chart row k shows
    // draw 78 + k.
    const int firstRow = rangeLast - tableRows;
    if (firstRow < 1 && layout.hiddenWhenShort)
        return false;

    LabelSet *issues = labelsOf(layout.issueSet, layout.issueLook);
    LabelSet *values = labelsOf(layout.valueSet, layout.valueLook);
    // Rows past the range's last row or before row 1 are skipped below, so a short history leaves
    // blank chart rows instead of failing.
    const int lastK = std::min(tableRows + 1, VisibleTableRows);
    for (int k = 1; k <= lastK; ++k) {
        const int row = firstRow + k - 1;
        if (row < 1 || row > rangeLast)
            continue;
        // Labels start 0.1 below the band's top and the discs sit at its middle.
        const double top = k + 1.1;
        const double centreY = k + 1.5;
        if (issues)
            issues->show(k, {layout.issueLeft, top}, issueText(row));
        if (values && layout.valueText)
            values->show(k, {layout.valueLeft, top}, layout.valueText(row));

        picture.setFillSolid(true);
        picture.setDrawWidth(2);
        picture.setItemRole(QStringLiteral("point"));
        for (const auto &group : layout.groups) {
            const auto x = group.centreX(row);
            // A group that returns no x for a row gets no disc, no label and no join for that row.
            if (!x)
                continue;
            const QColor color = group.color(row);
            picture.setFillColor(color);
            picture.circle({*x, centreY}, DiscRadius, color);
            // Group label elements are indexed from 0, one below the chart row.
            if (LabelSet *set = labelsOf(group.labelSet(row), group.look))
                set->show(k - 1, {*x - group.textShift, top}, group.text(row));
        }
        picture.setFillSolid(false);
        picture.setItemRole(QStringLiteral("join"));
        // The last visible chart row and the range's last row have no next row to join.
        if (k >= VisibleTableRows || row + 1 > rangeLast)
            continue;
        for (const auto &group : layout.groups) {
            const auto x = group.centreX(row);
            const auto nextX = group.centreX(row + 1);
            // A join drops one unit to the next row's centre, and only where both rows have a disc
            // in that group.
            if (x && nextX)
                picture.line({*x, centreY}, {*nextX, centreY + 1}, picture.foreColor());
        }
    }
    picture.setItemRole(QString());
    picture.show();
    return true;
}
