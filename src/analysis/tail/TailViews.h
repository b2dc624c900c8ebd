#pragma once

#include "windowkit/BandChart.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "analysis/tail/compute/TailFigures.h"

#include <QString>

// How the tail-digit window configures the shared views: its six line
// charts, the band chart of the ten tails and the distribution grid.
namespace TailViews {

// The label sets of the line-chart picture and of the band-chart picture.
inline const QString ValueLabels = QStringLiteral("Label3");
inline const QString TitleLabel = QStringLiteral("Label4");
inline const QString MaximumLabel = QStringLiteral("Label5");
inline const QString MinimumLabel = QStringLiteral("Label6");
inline const QString CountLabels = QStringLiteral("Label14");

// 同尾组数 (TXxs): from 0 to 2, the current draw's value beside the last
// segment's end.
LineChartStyle groupChartStyle();
// 各尾数走势 (Wszs): the counts of one tail; a flat chart spans -1 .. 8.
LineChartStyle tailChartStyle();
// 异尾个数 (TXxs_yw): no values shown; a flat chart spans 0 .. 8.
LineChartStyle distinctChartStyle();
// 尾数和 (Wsh_zx): every point after the first carries its value, and a
// solid line runs at the middle of the extent.
LineChartStyle sumChartStyle();
// 重尾走势 (CW_zs): from 0 to 5, each segment's end with its value written.
LineChartStyle repeatChartStyle();
// 尾数组合分析: from 0 to 5, every point with its value written beside it;
// no stop at 40 draws.
LineChartStyle combinationChartStyle();

// ChartMax and ChartMin at the right edge, the title at the top left.
void showExtent(PictureBox &picture, const ChartExtent &extent);
void showTitle(PictureBox &picture, const QString &title);

// 综合走势 (Zh_zs): ten bands 3 units high, the issue over each column, and
// under the chart the distinct tails (" n种") and their sum ("总 n") of each
// column's draw. The count boxes keep their visibility: only the window's
// check box shows or hides them.
BandChartLayout bandChartLayout(const HistoryTable &table, const TailFigures &figures);

// 分布图 (fbt): "尾数t" on red (even tails) or blue (odd tails) where the draw
// has the tail, the draws since it last had it elsewhere, and the draws
// that had it in the totals row.
DistributionGridSpec distributionGridSpec(const TailFigures &figures);

}
