#pragma once

#include "analysis/common/compute/AnalysisRange.h"
#include "common/HistoryTable.h"
#include "probe/kline/KLineConfig.h"
#include "probe/kline/KLineState.h"

#include <QMainWindow>

class ControlResizer;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class RichTextBox;
class StarStrip;

// A K-line window: one number's strength rank per draw charted like a
// share price, with moving averages, the strength pane and a bottom pane of
// KDJ, BIAS, omission or feature marks, for the front or the back zone.
// The ranks are built once at load from the history as it then stands;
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
    // The shape report: for now only shows the current number in Label30.
    void xxbg();
    // The rating stars: as many as the best rating, at most six.
    void Xqyc();

    // The ArrowPad's number buttons: the next and the previous number of
    // the zone, wrapping round, with the redraws of the pane shown.
    void up_Click();
    void down_Click();

protected:
    KLineWindow(const KLineConfig &config, QWidget *parent);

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
    void showPane(int mode);

    KLine::IndicatorInput input() const;
    KLine::Chart::Context context() const;

    KLineConfig m_config;
    const KLine::Zone &m_zone;
    HistoryTable m_table;
    AnalysisRange m_range;
    KLine::WindowState m_state;

    ControlResizer *m_resizer = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    QFrame *Picture4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    RichTextBox *RichTextBox2 = nullptr;
    StarStrip *stars = nullptr;
    QLabel *Label30 = nullptr;
};
