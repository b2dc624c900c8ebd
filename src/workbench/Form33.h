#pragma once

#include "common/HistoryAttributes.h"
#include "common/HistoryTable.h"
#include "workbench/ConditionControls.h"
#include "workbench/PoolPicks.h"
#include "workbench/Progress.h"
#include "workbench/WorkbenchReference.h"
#include "workbench/WorkbenchState.h"

#include <QWidget>
#include <memory>
#include <optional>

class ConditionPages;
class FlexGrid;
class QAbstractButton;
class QCheckBox;
class DropDownList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ThrottledProgress;

// The filter workbench: number pools, conditions and the ticket set.
class Form33 : public QWidget
{
    Q_OBJECT
public:
    explicit Form33(QWidget *parent = nullptr);
    ~Form33() override;

    // The condition controls' states by name, as a run or a scheme reads them.
    ControlValues conditionValues() const;
    // Sets condition controls as the program's own code: a changed check box
    // or option button runs its click handling.
    void applyConditionValues(const ControlValues &values);
    QWidget *conditionControl(const QString &name) const;

    // The whole filter setting that a scheme file holds: the condition
    // controls, the pools or positional lists with the tab shown, and the
    // banker numbers (names as SchemeFile gives them).
    ControlValues schemeSetting() const;
    // Sets the controls of a setting as a user's clicks would: pool counts
    // and selections follow the boxes, the heat switch recomputes the classes.
    void applySchemeSetting(const ControlValues &setting);

    // The reference draw and the omission table as the next step reads them:
    // the kept draws found again in the history as it stands.
    int referenceRow() const;
    Draw referenceDraw() const;
    WorkbenchReference::OmissionTable currentOmission() const;
    // The heat classes the grid shows.
    const NumberAttributes::HeatClasses &heatClassTable() const { return m_heat; }

    // The generator of the random picks (the program's own by default).
    void setRandomSource(PoolPicks::RandomSource random) { m_random = std::move(random); }

    // Takes TEMP.RND of the program folder, as the back-pair list window
    // wrote it with SetSize records, as the current set and shows the
    // workbench with page 1.
    static void Drhm();

private:
    // Layout.
    QWidget *buildLeft();
    QWidget *buildPools();
    QWidget *buildPositionLists();
    QWidget *buildMiddle();
    QWidget *buildRight();

    // Load and the reference draw.
    void load();
    void chooseIssue(int index);
    void setReferenceRow(int row);
    int referenceRowNow();
    WorkbenchReference::OmissionTable Zqs_ps();
    void xb();
    void heatSwitchChanged();
    void followHeatClasses();
    void setMode(WorkbenchMode mode);
    void connectOpeners();

    // Pools (Form33Pools.cpp).
    void connectPools();
    void frontBoxClicked();
    void backBoxClicked();
    void setFront(int n, bool ticked);
    void setBack(int n, bool ticked);
    void tickFront(const QList<int> &numbers);
    void tickBack(const QList<int> &numbers);
    void zoneBoxClicked(int k, bool ticked);
    void openPick(int position);
    void openBankers();

    // Generation, filter runs and the result list (Form33Runs.cpp).
    void connectRuns();
    Progress progress();
    bool finishRun(bool written, const QString &workFile);
    void generateFront();
    void generatePairs();
    void filterFront();
    void filterQuick(int which);
    void filterBack();
    void showNewSet();
    void Display();
    void previousPage();
    void nextPage();
    void goToPage();
    void saveTickets();
    void importTickets();

    // Scheme files (Form33Scheme.cpp).
    void saveScheme();
    void importScheme();

    WorkbenchState &m_state;

    // The draw Label4 names; the current draw of the load, which the omission
    // table is counted up to; the reference draw of the last change of the
    // heat switch, whose classes m_heat holds (none before the first).
    WorkbenchReference::KeptDraw m_reference;
    WorkbenchReference::KeptDraw m_omissionDraw;
    std::optional<WorkbenchReference::KeptDraw> m_heatDraw;
    NumberAttributes::HeatClasses m_heat{};
    PoolPicks::RandomSource m_random;

    DropDownList *m_issues = nullptr;
    QLabel *m_referenceText = nullptr;
    QTabWidget *m_poolTabs = nullptr;
    QGroupBox *m_frontFrame = nullptr;
    QGroupBox *m_backFrame = nullptr;
    QList<QCheckBox *> m_front; // index = number, 0 unused
    QList<QCheckBox *> m_back;
    QList<QLineEdit *> m_positionLists;
    QRadioButton *m_bankerOption = nullptr;
    QLineEdit *m_bankers = nullptr;
    ConditionPages *m_pages = nullptr;
    FlexGrid *m_results = nullptr;
    QLineEdit *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QLabel *m_setSize = nullptr;
    QProgressBar *m_progressBar = nullptr;
    std::unique_ptr<ThrottledProgress> m_progress;
};
