#pragma once

#include "probe/ProbeGridWindow.h"
#include "probe/zone11/compute/ZoneStatistics.h"

#include <array>

class FlexGrid;
class ImageBar;
class PictureBox;
class QCheckBox;
class QFrame;
class QLabel;
class QTabBar;

// The 11-zone window: the front numbers by the eleven zones z, z + 11,
// z + 22, z + 33 and the three column zones, as six zone grids of the
// latest draws, the zone count and omission charts with the recent rate
// bars and the two zone rules, the column-zone chart, and the zone-kind
// grid and chart.
class Form34 : public ProbeGridWindow
{
    Q_OBJECT
public:
    explicit Form34(const HistorySource &source, QWidget *parent = nullptr);

    // Working values.
    int ChartSpan = 40;    // W: draws the charts show
    int ViewMode = 0;      // the tab last clicked; 0 before the first click
    int CurrentZone = 1;   // tab 2
    int CurrentColumn = 1; // tab 3
    // B: the row of the first zone grid. Until the user steps it, the
    // state's latest block (the six grids end at the current draw); stepped,
    // the block of its first draw's issue in the state as it stands.
    int BlockStart = 1;

    // The user's actions.
    void chooseTab(int tab);
    void blockUp();        // Command_up
    void blockDown();      // Command_down
    void zoneUp();         // up
    void zoneDown();       // down
    void columnUp();       // l_up
    void columnDown();     // l_down
    void spanLess();       // left
    void spanMore();       // right
    void killZones();      // qjxm
    void recommendZones(); // 智能推荐
    void resetZones();     // 重置

private:
    void buildGridTab();
    void buildZoneTab();
    void buildZoneBoxes(QFrame *frame);
    void buildRateBars(QFrame *frame);
    void buildColumnTab();
    void buildKindTab();

    // fbt: the six zone grids on rows B .. B + 5 of the state's table.
    void fillZoneGrids(const LoadedHistory &state);
    // The block steps: B one lower or higher, held to the range as it
    // stands.
    void blockDownOver(const LoadedHistory &state);
    void setBlockStart(const LoadedHistory &state, int start);
    // After a change of the state: B as above, the grids filled again.
    void followBlock(const LoadedHistory &state);
    // The rate bars and their labels as the opening leaves them: a zone
    // chart whose span reaches before the history leaves them so.
    void clearRateBars();
    // Every later step reads the draw state as it stands, once: the zone
    // count chart with the rate bars, then the omission chart; the column
    // chart; the zone-kind chart (its grid with it on a tab click).
    void showZone();
    void showColumn();
    void redrawKinds(const LoadedHistory &state);
    void Display_hzst(const LoadedHistory &state);
    void Display_ylz(const LoadedHistory &state);
    void Display_Lzst(const LoadedHistory &state);
    void Display_lzlqx(const LoadedHistory &state, const ZoneStatistics::ZoneKinds &kinds);
    void fillKindGrid(const LoadedHistory &state, const ZoneStatistics::ZoneKinds &kinds);
    // The arrows of tabs 2 and 3: the zone or column one lower or higher,
    // wrapping round, then redrawn; only while their tab is shown.
    void stepOnTab(int tab, int &value, int last, int delta, void (Form34::*redraw)());
    // The number boxes follow the zone boxes.
    void showZoneBoxes();
    // "第" + the issue of a row + "期".
    static QString issueLabel(const LoadedHistory &state, int row);
    // The labels under a chart's two ends: the issues of the first draw in
    // view and of RangeLast, "----" between them.
    void showIssues(const LoadedHistory &state, const std::array<QLabel *, 3> &labels) const;

    QTabBar *TabStrip1 = nullptr;
    std::array<QFrame *, 4> m_frames{};
    std::array<FlexGrid *, 6> MSFlexGrid3{};
    FlexGrid *MSFlexGrid2 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    PictureBox *Picture4 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QLabel *, 3> m_zoneIssueLabels{};   // Label5, Label6, Label4
    QLabel *Label7 = nullptr;
    std::array<QLabel *, 3> m_columnIssueLabels{}; // Label9, Label10, Label8
    std::array<QLabel *, 2> m_kindIssueLabels{};   // Label15, Label17
    std::array<ImageBar *, 3> m_rateBars{};        // Image1(5), (4), (0)
    std::array<QLabel *, 3> Label3{};
    std::array<QCheckBox *, ZoneStatistics::Zones> Check1{};
    std::array<QCheckBox *, 36> Check2{};

    ZoneStatistics::ZoneBoxes m_boxes;
    // The state's latest block when B last followed the state, and the
    // issue of B's draw.
    int m_stateBlockStart = 1;
    double m_blockIssue = 0;
};
