#pragma once

#include "analysis/common/compute/AnalysisRange.h"
#include "analysis/common/ArrowPad.h"
#include "common/HistoryTable.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <map>

class DigitDisplay;
class FlexGrid;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

// The frame every trend window is built on: the caption, the query bar at
// the top, the tab strip over the views, the side table with its hint at the
// right, the arrow pad under it, the explanation along the bottom and an
// optional close button. A window configures it with a Setup, places its
// views on the tab area, names the view of each tab and overrides the hooks
// for what its tabs, arrows and query do.
class AnalysisWindow : public QWidget
{
    Q_OBJECT
public:
    struct Setup
    {
        QString title;         // the caption's own text ("和值分析")
        QString attributeName; // the query bar's label ("和值")
        QStringList tabs;
        QString hint = QStringLiteral("说明：单击表头可实现排序");
        QString explanation;
        bool queryBar = true;
        bool closeButton = false;
        // The window sees every key before the focused control; without it
        // only keys that reach the window itself.
        bool keyPreview = true;
        // A click on the side table sorts it (generic, descending).
        bool sideTableSorts = true;
    };

    ~AnalysisWindow() override;

    // Working values.
    int ViewMode = 1;
    int ChartSpan = 0;
    int TableRows = ArrowSteps::MinTableRows;
    int RangeSpan = 0;

    // The range and the history as they were when the window loaded.
    const AnalysisRange &range() const { return m_range; }
    const HistoryTable &table() const { return m_table; }

    // The user's actions, as the controls and keys trigger them.
    void chooseTab(int tab);
    virtual void arrowLeft();
    virtual void arrowRight();
    virtual void arrowUp();
    virtual void arrowDown();

protected:
    explicit AnalysisWindow(const Setup &setup, QWidget *parent = nullptr);

    // qhxz: both issue lists get the issues of the range, oldest first; the
    // start list shows the history's first issue, the end list the current.
    void fillIssueLists();

    // Views lie on the tab area: the tab strip's left and width, 350 twips
    // below its top, 300 (or heightLess) twips less high.
    void placeOnTabArea(QWidget *view, int extraWidthTwips = 0, int heightLessTwips = 300);
    // The view a tab shows; a tab may share its view with others. Choosing
    // the tab shows that view and hides every other registered view.
    void setTabView(int tab, QWidget *view);
    void showOnly(QWidget *view);

    // Hooks, run after the frame's own handling.
    virtual void tabChosen(int /*tab*/) {}
    virtual void chartSpanChanged() {}
    virtual void tableRowsChanged() {}
    virtual void queryClicked() {}
    // A key the window sees (key preview); the default maps A to left and
    // D to right. Returns whether the key was used; it reaches the focused
    // control either way.
    virtual bool keyPressed(int key);

    // Closes the window and brings the main window to the front.
    void closeToMainWindow();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The controls of the frame, named as the design names them.
    QFrame *Frame1 = nullptr; // the query bar
    QLabel *attributeLabel = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    DigitDisplay *Digital1 = nullptr;
    QPushButton *queryButton = nullptr; // 查询
    QTabBar *TabStrip1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr; // the side table
    QLabel *hintLabel = nullptr;
    QFrame *Frame3 = nullptr; // the arrow pad
    QToolButton *upButton = nullptr;
    QToolButton *downButton = nullptr;
    QToolButton *leftButton = nullptr;
    QToolButton *rightButton = nullptr;
    QLabel *explanationLabel = nullptr;
    QPushButton *Command1 = nullptr; // 关闭, where the window has one

private:
    void buildQueryBar(const Setup &setup);
    void buildArrowPad();
    void onTabActivated(int index);

    Setup m_setup;
    AnalysisRange m_range;
    HistoryTable m_table;
    std::map<int, QWidget *> m_tabViews;
    const QEvent *m_lastKeyPress = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
};
