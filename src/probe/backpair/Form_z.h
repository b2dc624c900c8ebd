#pragma once

#include "probe/backpair/compute/ChartTools.h"
#include "probe/backpair/compute/PairChart.h"
#include "windowkit/IssueLists.h"
#include "windowkit/LoadedHistory.h"
#include "windowkit/StateFollower.h"
#include "tickets/TicketFile.h"

#include <QMainWindow>
#include <QPointF>
#include <optional>

class FlexGrid;
class FrmInfo;
class QAbstractButton;
class PictureBox;
class DropDownList;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QToolBar;
class ThrottledProgress;

// The back-pair chart: where the back pair of every recent draw stands
// among all 66 pairs of two back numbers, plotted draw by draw, with its
// own pair list and position index kept apart from the workbench's files,
// and mouse tools to pick, mark and measure on the chart.
class Form_z : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form_z(QWidget *parent = nullptr);
    ~Form_z() override;

    // 1:开始排列号码: builds the pair list anew and shows its first page.
    void buildPairList();
    // 2:开奖号码对应找点: the position index of the picked draws and its list.
    void placeDraws();
    // 3:显示图形
    void plot();
    // 显示排列号码: the pair list as it is on disk.
    void showPairList();
    // 显示号码对应信息: issue, front numbers and stored position of each draw.
    void showDrawInfo();
    // 4.生成图片 and 显示生成的图片.
    void savePicture();
    void openPicture();

    const ChartTools &tools() const { return m_tools; }
    int span() const { return m_span; }
    int startRow() const { return m_startRow; }
    int endRow() const { return m_endRow; }
    static QString pairListName();
    static QString indexName();

private:
    enum class View { Grid, List, Chart };

    void buildToolBar();
    void buildRightColumn(QWidget *client);
    void buildStatusBar();

    // The draw state as it stands, which every step reads. The first read
    // after a change of the range or the history lets the span and the
    // position index follow it first (follow).
    LoadedHistory now();
    // Makes the span, the position index and the chart what a window opened
    // on the state would have: each span list shows its span unless the
    // user set it, the issues the user picked are found again, the draws of
    // the span are placed again, so no step reads positions written for
    // other draws, and the chart is plotted again over them.
    void follow(const LoadedHistory &state);
    // A step of a button: the state is followed before the step runs.
    void connectStep(QAbstractButton *button, void (Form_z::*step)());

    // qhxz: the issue lists and the span of the load.
    void qhxz(const LoadedHistory &state);
    void pickIssues();
    // The start and end rows of the issues, in the range as it stands; an
    // issue the range does not hold, or none (an empty text), keeps the row
    // it had.
    void readSpan(const LoadedHistory &state, const QString &startIssue, const QString &endIssue);
    // The chart of the span's draws as 3:显示图形 plots it, the view left as
    // it is.
    void drawPlot(const LoadedHistory &state);
    // Writes the position index of the span's draws; the placement it wrote.
    PairChart::Placement writeIndex(const LoadedHistory &state);
    // Display: the current page of the pair list.
    void Display();
    void showPage();
    void previousPage();
    void nextPage();
    void goToPage();
    // showdata: the pairs of the picked band into the list window.
    void showdata();

    void toolClicked(int button);
    void picturePressed(QPointF point, Qt::MouseButton button);
    void pictureMoved(QPointF point, Qt::MouseButtons buttons);
    void pictureReleased(QPointF point, Qt::MouseButton button);
    void apply(const ChartTools::Effects &effects);
    void showMarks();
    void zoom(int step);

    void showView(View view);
    ThrottledProgress progress(int maximum);
    QString chartFile(const QString &name) const;
    void reopen(TicketFile &file, const QString &name);
    void reportFailedWrite(const QString &name);
    int storedPairCount() const;
    std::vector<PairChart::Pair> pairRecords();
    FrmInfo *infoWindow(bool show);

    QString m_chartFolder;
    TicketFile m_pairList; // ChartPairList
    TicketFile m_index;    // TEMP_dy.RND
    int m_pairCount = 0;   // ChartPairCount
    PairChart::Pages m_pages;
    // The state the span's rows are rows of and the position index was
    // written for; a change of it runs follow().
    StateFollower m_follower;
    std::optional<IssueListPair> m_issueLists;
    int m_startRow = 0;
    int m_endRow = 0;
    int m_span = PairChart::SpanAtLoad;

    ChartTools m_tools;
    QPointF m_grabbed; // pixel of the picture the pan holds
    int m_zoomLevel = 0;

    QToolBar *Toolbar1 = nullptr;
    QFrame *Picture3 = nullptr;
    PictureBox *Picture5 = nullptr;
    FlexGrid *MSFlexGrid1 = nullptr;
    QListWidget *List1 = nullptr;
    DropDownList *Combo1 = nullptr;
    DropDownList *Combo2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text38 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *positionPanel = nullptr;
    QLabel *distancePanel = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
};
