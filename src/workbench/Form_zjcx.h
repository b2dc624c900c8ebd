#pragma once

#include "workbench/PrizeCheck.h"

#include <QWidget>
#include <array>
#include <memory>

class FlexGrid;
class PrizeResultModel;
class DropDownList;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;

// The prize check: the workbench's ticket set against one draw, with the
// prize table, the winning tickets, the totals and the prize report.
class Form_zjcx : public QWidget
{
    Q_OBJECT
public:
    explicit Form_zjcx(QWidget *parent = nullptr);
    ~Form_zjcx() override;

    // Places the edit box over an amount of levels 1 to 3 (column 2, rows 1
    // to 3 of the prize table); any other cell is left alone.
    void NextPosition(qint16 row, qint16 col);

private:
    void takeIssue(const QString &issue);
    void showDraw(int row);
    void rebuildDrawText();
    void runCheck();
    void showTotals();
    void saveReport();

    QLineEdit *Text1;
    std::array<DropDownList *, 7> Combo2{};
    DropDownList *Combo1;
    DropDownList *Combo3;
    FlexGrid *MSFlexGrid2;
    QLineEdit *Text2;
    QTableView *MSFlexGrid1;
    PrizeResultModel *m_results;
    std::array<QLabel *, 5> Label5{};
    std::array<QLabel *, 5> m_statusPanels{};
    QProgressBar *ProgressBar1;

    int m_editRow = -1; // the prize-table row the edit box was placed over
    std::shared_ptr<const Prize::CheckResult> m_result;
};
