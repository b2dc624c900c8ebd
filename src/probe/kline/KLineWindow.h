#pragma once

#include "windowkit/HistorySource.h"
#include "probe/kline/KLineConfig.h"
#include "probe/kline/KLineState.h"
#include "probe/kline/compute/Screening.h"

#include <QMainWindow>

class ControlResizer;
class PictureBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class RichTextBox;
class StarStrip;

// A K-line window: one number's strength rank per draw charted like a
// share price, with moving averages, the strength pane and a bottom pane of
// KDJ, BIAS, omission or feature marks, for the front or the back zone.
// The ranks are built once at load from the draw state of that moment;
// every later action redraws from them for the current number.
class KLineWindow : public QMainWindow
{
    Q_OBJECT
public:
    const KLine::WindowState &state() const { return m_state; }
    const KLineConfig &config() const { return m_config; }

    // The window's procedures, each for the current number and in the
    // orders its actions list them.
    // Rank series, rank bounds, rank-level hits and the main chart.
    void xzqx();
    // The moving averages, drawn over the main chart.
    void Three_line();
    void RSI();
    void RSI_TX();
    void KDJ();
    void KDJ_TX();
    void BIAS();
    void BIAS_TX();
    void Tz_tx();
    void Zqs_ps();
    void ZQ_TX();
    // The shape report of the current number into RichTextBox2, with its
    // feature marks and rating points.
    void xxbg();
    // The rating stars: as many as the best rating, at most six.
    void Xqyc();

    // The ArrowPad: one draw fewer or more, the next or the previous number
    // of the zone (wrapping round), each with the redraws of the pane shown.
    void left_Click();
    void right_Click();
    void up_Click();
    void down_Click();
    // Zoom in and out.
    void Fd();
    void sx();
    // Asks for a number and shows it.
    void search_Click();
    // The key preview's handler.
    void Form_KeyDown(const QKeyEvent &event);

    // The list menus: the cold, warm and hot recommendations and the
    // screens of "技术分析".
    void scan(KLine::ScanMenu menu);
    // "选择" and "不选": the current number picked or not, then the list.
    void pick(bool picked);
    void RebuildPickList();
    // "保存选号结果": the picks into ycsz for the coming draw.
    void save_Click();
    // "使用说明": the help text over the main chart.
    void showHelp();

protected:
    KLineWindow(const HistorySource &source, const KLineConfig &config, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildCharts(QWidget *client);
    void buildChartLabels();
    void buildPaneOptions(QWidget *container);
    void buildRightColumn(QWidget *client);
    void buildArrowPad(QWidget *client);
    void Form_Load();
    void Form_Resize();
    void fullRedraw();
    void numberChanged();
    void zoomTo(const KLine::Zoom &zoom, KLine::Move move);
    void showPane(int mode);
    void run(const KLine::Steps &steps);
    void run(KLine::Step step);
    void connectMenus();

    KLine::IndicatorInput input() const;
    KLine::Chart::Context context() const;

    KLineConfig m_config;
    const KLine::Zone &m_zone;
    // The draw state at load. The ranks hold only for its range, scored with
    // the recent passes ending at its RangeLast: every chart, pane, report,
    // list menu and the pick file keep to it, as a range or history changed
    // later would give other ranks (the change shows in a window opened
    // afterwards).
    const LoadedHistory m_history;
    const HistoryTable &m_table = m_history.table();
    // The range analysed, its last draw taken as the newest: the draws after
    // RangeLast play no part.
    const AnalysisRange m_range;
    KLine::WindowState m_state;

    ControlResizer *m_resizer = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    QFrame *Picture4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    RichTextBox *RichTextBox1 = nullptr;
    RichTextBox *RichTextBox2 = nullptr;
    RichTextBox *RichTextBox3 = nullptr;
    StarStrip *stars = nullptr;
    QLabel *Label30 = nullptr;
};
