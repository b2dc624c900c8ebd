#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/zone/compute/ZoneFigures.h"

class FlexGrid;
class PictureBox;
class QCheckBox;
class DropDownList;
class QLabel;
class QRadioButton;

// The zone window: how many front numbers of each draw fall into the five
// zones 1-7 .. 29-35 and into a range of numbers the user chooses, as a data
// list, a line chart of the chosen range with its follow-up table, a map of
// the last eleven draws and a grid of the zone counts.
class Form9 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form9(const HistorySource &source, QWidget *parent = nullptr);

    // The zone counts a step read last: the opening's until a step reads
    // another state.
    const ZoneFigures::FiveZoneCounts &zoneCounts() const { return m_zones.last(); }
    const DrawSeries &zoneCount() const { return ZoneCount; }

    // Working values of the line chart besides ChartSpan.
    int ChartStep = 2;

    // The load builds the data list from the state at load and keeps it;
    // every other view, the query and Text1 .. Text5 read the state as it
    // stands.
    void Display();        // the data list
    void CountZones();     // the current draw's five zone counts in Text1 .. Text5
    void fbt();            // the distribution grid of the zone counts
    void txzs();           // the line chart of the chosen range
    void xb();             // its follow-up table
    void txzs_Jh();        // the map of the last eleven draws
    void Fd();             // zoom in
    void sx();             // zoom out
    void query();          // 查询

private:
    void stepRange(ZoneFigures::Step step);
    void setRange(int low, int high);
    void showNumberLabels(bool shown);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    DropDownList *Combo1 = nullptr;
    DropDownList *Combo2 = nullptr;
    QRadioButton *singleNumber = nullptr; // 单数字
    QRadioButton *zones = nullptr;        // 多区间
    QCheckBox *showNumbers = nullptr;     // 显示号码

    StateFigures<ZoneFigures::FiveZoneCounts> m_zones{[](const LoadedHistory &state) {
        return ZoneFigures::CountZones(state.table(), state.range());
    }};
    // Counted by each drawing of the line chart over the range as it stood
    // then; its follow-up table reads the same rows.
    DrawSeries ZoneCount;
    AnalysisRange m_zoneCountRange;
    int m_numberLabels = 0;
};
