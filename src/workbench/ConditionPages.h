#pragma once

#include "workbench/ConditionControls.h"

#include <QHash>
#include <QWidget>

class FlexGrid;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QTabBar;

// The workbench's condition pages: the tab strip TabStrip3 over ten page
// frames and the back-zone frame, all lying in one place. Every condition
// control is made from the table of condition controls with its design
// value, so that a run and the scheme file read and set them by name.
class ConditionPages : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PageCount = 10;

    explicit ConditionPages(QWidget *parent = nullptr);

    // A named control of the pages: condition controls, the trend buttons
    // 走势_i, the eleven-zone boxes Check16_k, the list dialog buttons and
    // the heat-class grid.
    QWidget *control(const QString &name) const { return m_named.value(name); }
    QAbstractButton *button(const QString &name) const;
    FlexGrid *heatGrid() const { return m_heatGrid; }

    // The condition controls' states by name.
    ControlValues values() const;
    // Sets the controls named in `values` as the program's own code would: a
    // check box that changes, or an option button that becomes selected, runs
    // its click handling; an option button set to "0" is cleared.
    void apply(const ControlValues &values);

    // Shows page `index` (0..9) and hides the other pages and the back-zone frame.
    void showPage(int index);
    // Hides the ten pages and shows the back-zone frame.
    void showBackZone();

private:
    QWidget *make(const QString &name);
    QWidget *add(QWidget *widget, const QString &name);
    QWidget *newFrame(const QString &name);
    void addRange(QGridLayout *grid, int row, int column, const RangeRow &range);

    void buildCommon();
    void buildAdvanced();
    void buildTails();
    void buildOmissions();
    void buildZones();
    void buildDifferences();
    void buildRemainders();
    void buildRoads();
    void buildPositions();
    void buildHeat();
    void buildBackZone();
    QWidget *patternBoxes(const std::array<QString, 16> &boxes, const QString &andOption, const QString &orOption);

    QTabBar *m_tabStrip;
    QWidget *m_stack;
    QList<QWidget *> m_pages;
    QWidget *m_backZone = nullptr;
    FlexGrid *m_heatGrid = nullptr;
    QHash<QString, QWidget *> m_named;
    QHash<QString, QButtonGroup *> m_optionGroups;
    QHash<QString, const ConditionControl *> m_table;
};
