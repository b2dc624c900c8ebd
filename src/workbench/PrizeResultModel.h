#pragma once

#include "workbench/PrizeCheck.h"

#include <QAbstractTableModel>
#include <QColor>
#include <memory>

// The winners of a prize check as a table (注号, 中奖号码, 中奖级别,
// 中奖奖金(元)), read straight from the check's result, so that a set where
// every ticket wins costs no more than the result itself. Rows of one level
// can be highlighted.
class PrizeResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static inline const QColor HighlightColor{0, 200, 200};

    using QAbstractTableModel::QAbstractTableModel;

    // Shows a new result (nullptr: none); the highlight is cleared.
    void setResult(std::shared_ptr<const Prize::CheckResult> result);
    const Prize::CheckResult *result() const { return m_result.get(); }

    // Highlights the rows whose level text begins with exactly this text
    // in its first three characters ("三等奖"); other rows lose theirs.
    void highlight(const QString &levelName);
    bool isHighlighted(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString levelText(int row) const;

private:
    std::shared_ptr<const Prize::CheckResult> m_result;
    QString m_highlight;
    bool m_highlighting = false;
};
