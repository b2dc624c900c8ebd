#pragma once

#include "probe/ProbeGridWindow.h"
#include "probe/scoring/compute/NumberScoring.h"

#include <array>

class FlexGrid;
class DropDownList;
class QLabel;
class QLineEdit;
class UpDown;

// The scoring window: each front number's score for the coming draw and
// its omission, the nine rule weights, the numbers of a chosen draw marked
// in the grid, and the score report.
class Form7 : public ProbeGridWindow
{
    Q_OBJECT
public:
    explicit Form7(const HistorySource &source, QWidget *parent = nullptr);

    // Rescoring: Zqs_ps, GlFx with the weights in force, then ms4, over the
    // draw state as it stands.
    void rescore();
    // 恢复默认参数: the default weights into the weights and the boxes.
    void restoreDefaults();
    // 查询分数情况: marks the rows of the numbers in the five lists.
    void markNumbers();
    // 保存本期评分数据: the grid as the score report, opened in the editor,
    // named after the draw the grid was last scored for.
    void saveReport();
    // A click on the grid: sorts the number rows on the column, descending,
    // and numbers 位置 afresh from the top.
    void sortOn(int col);

    const Scoring::NumberValues &scores() const { return m_scores; }

private:
    void buildWeightRows();
    void buildButtons();
    void rescoreOver(const LoadedHistory &state);
    // After a change of the state: the scores of the state with the weights
    // in force, and the lists the user left showing its current draw.
    void followTheState(const LoadedHistory &state);
    void showCurrentDraw(const LoadedHistory &state);
    void ms4();
    void renumber();
    void spinnerChanged(int rule, int value);

    FlexGrid *MSFlexGrid1 = nullptr;
    std::array<QLineEdit *, Scoring::Rules + 1> m_boxes{};
    std::array<UpDown *, Scoring::Rules + 1> m_spinners{};
    std::array<DropDownList *, 5> Combo1{};
    // What the window last wrote into each list of Combo1.
    std::array<QString, 5> m_shownNumbers{};
    QLabel *Label1 = nullptr;

    Scoring::NumberCells m_omission;
    Scoring::NumberValues m_scores{};
    // The issue of the draw the grid was scored for, which the report is
    // named after.
    QString m_scoredIssue;
};
