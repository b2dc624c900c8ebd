#pragma once

#include "windowkit/LabelLook.h"
#include "common/NumberAttributes.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class PictureBox;

// The trend table drawn into a picture: one row per draw (oldest at the
// top), an issue column, a value column and groups of value columns in which
// a filled disc marks the draw's class and carries it as text; the discs of
// a group are joined row to row. Scale (0, 0) - (width, 24): band 0 holds
// the group titles, band 1 the column titles, draw k the band k + 1 .. k + 2.
struct TableChartLayout
{
    struct Rule
    {
        double x{};
        double fromY{}; // 0 where a group begins or ends, 1 between its columns
    };
    struct Title
    {
        QString text{};
        double left{};
        double top{};
    };
    // One disc per row; nothing when centreX gives no value for the row.
    struct Group
    {
        std::function<std::optional<double>(int row)> centreX{};
        std::function<QColor(int row)> color{};
        std::function<QString(int row)> text{};
        std::function<QString(int row)> labelSet{}; // the set carrying the disc's text
        double textShift = 0.15;                  // the text's left edge, left of the centre
        LabelLook look{.color = {255, 255, 255}}; // the text standing on the disc
    };

    double width = 25;
    double rulesStart = 0;  // x where the horizontal rules begin
    double rulesEnd = 22.1; // x where the horizontal rules end
    std::vector<Rule> rules{};
    std::vector<double> separators{}; // left edges of the 0.1 wide bars
    bool separatorsFilled = true;     // or only outlined (a double rule)
    QColor ruleColor{200, 200, 200};
    QColor separatorColor{200, 200, 200};

    QString titleSet{}; // titles use its elements 1, 2, ...
    std::vector<Title> titles{};
    LabelLook titleLook{};

    QString issueSet{};
    double issueLeft = 0.3;
    LabelLook issueLook{};
    QString valueSet{};
    double valueLeft = 3.4;
    std::function<QString(int row)> valueText{};
    LabelLook valueLook{};

    std::vector<Group> groups{};

    // The chart stays hidden when its first row lies before row 1.
    bool hiddenWhenShort = true;
    // Rows before this one (the first row of the analysed range) hold no
    // draw of the window and are not drawn; neither are rows before row 1.
    int firstRow = 1;
    // The label sets a drawing hides first.
    LabelSets resetLabelSets = LabelSets::every();
};

// Rows of the table that lie inside the picture.
inline constexpr int VisibleTableRows = 22;

// Draws the draws RangeLast - tableRows .. RangeLast (at most the visible 22
// rows) with the issues of the table. Row k's texts use element k of their
// label sets, the texts on its discs element k - 1. Returns whether rows
// were drawn (the picture is then shown). Items are drawn with the roles
// "rule", "separator", "point" and "join".
bool drawTableChart(PictureBox &picture, const TableChartLayout &layout, int rangeLast, int tableRows,
                    const std::function<QString(int row)> &issueText);

// The tail table chart of a value per draw: the issue, the value and, of the
// value's last digit, its remainder mod 3, the digit itself, odd or even and
// big or small, each marked by a disc in its column.
struct TailTableTexts
{
    QString valueTitle{};      // over the value column
    double valueTitleLeft = 3.4;
    QString digitsTitle{};     // over the ten digits
    // The label sets of the titles, issues, values, remainders, digits,
    // odd/even and big/small.
    std::array<QString, 7> labelSets{};
};
TableChartLayout tailTableChartLayout(const TailTableTexts &texts, const std::function<int(int row)> &valueOf);
// The chart of a split of a few numbers into a first kind and the rest
// (prime and composite, odd and even of the five front numbers; odd and
// even, big and small of the two back numbers): per row the issue, the ratio
// "c1:c2" and a disc in each of three groups, the first count 0 .. most
// (blue), the second count 0 .. most (red) and the split's letter (blue).
// The defaults are the front numbers' chart: counts 0 .. 5, letters A .. F,
// scale (0, 0) - (24, 24).
struct CountSplitChart
{
    QString ratioTitle;  // "奇偶比"
    QString firstTitle;  // "奇数个数"
    QString secondTitle; // "偶数个数"
    QString letterTitle; // "奇偶特征"
    std::function<int(int row)> firstCount;
    std::function<int(int row)> secondCount;
    QFont rowFont;    // the issues and ratios: the window's own font
    int firstRow = 1; // RangeFirst
    int most = 5;
    // The split's letter of the two counts; empty where the split has none.
    std::function<QString(int first, int second)> letter = NumberAttributes::countLetter;

    // Where the columns stand. Each group has a column per count, the first
    // beginning 0.1 right of the group's separator; the groups follow the
    // first separator at `groupsEdge` without a gap.
    struct Geometry
    {
        double width = 24;
        double issueEdge = 0; // the left rule of the issue column
        double ratioEdge = 3.5;
        double groupsEdge = 6;
        double rulesEnd = 28.1;
        double issueLeft = 0.4;
        double valueLeft = 4.2;
        double ratioTitleLeft = 3.6;
        std::array<double, 3> groupTitleLefts{7.2, 13.5, 19.3};
        // Filled separators, or outlined ones drawn as a double rule.
        bool separatorsFilled = true;
    };
    Geometry geometry{};
};
TableChartLayout countSplitChartLayout(const CountSplitChart &chart);
