/*
 * Shows a shared, read-only CheckResult as a four-column table of winners: the record number,
 * ticket text, level with hits, and the level's amount. setResult swaps in a new result with a
 * model reset and clears any highlight. highlight then marks the rows of one level by repainting
 * only the background role. Rows are matched through the same level text that the third column
 * shows.
 */
#include "workbench/PrizeResultModel.h"

#include "tickets/TicketFile.h"

#include <limits>

namespace {
const QStringList Headers{QStringLiteral("注号"), QStringLiteral("中奖号码"), QStringLiteral("中奖级别"),
                          QStringLiteral("中奖奖金(元)")};
}

void PrizeResultModel::setResult(std::shared_ptr<const Prize::CheckResult> result)
{
    beginResetModel();
    // The result is held by shared pointer, so the table keeps its data alive after the caller
    // drops its copy.
    m_result = std::move(result);
    m_highlighting = false;
    m_highlight.clear();
    endResetModel();
}

void PrizeResultModel::highlight(const QString &levelName)
{
    m_highlighting = true;
    m_highlight = levelName.trimmed();
    // Only the background role changes, so one dataChanged over every row is enough and no reset
    // is needed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

bool PrizeResultModel::isHighlighted(int row) const
{
    // The level text starts with the three-character level name. For "四等奖(4+2)", left(3) is "四等奖",
    // which matches a highlight of "四等奖" once blanks around it are trimmed.
    return m_highlighting && levelText(row).trimmed().left(3) == m_highlight;
}

int PrizeResultModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_result)
        return 0;
    // A view counts its rows in int; a larger result shows its first part.
    return int(std::min<size_t>(m_result->winners.size(), size_t(std::numeric_limits<int>::max())));
}

int PrizeResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Headers.size());
}

QString PrizeResultModel::levelText(int row) const
{
    if (!m_result || row < 0 || size_t(row) >= m_result->winners.size())
        return QString();
    const Prize::Winner &winner = m_result->winners[size_t(row)];
    return Prize::levelText(winner.level, winner.frontHits, winner.backHits);
}

QVariant PrizeResultModel::data(const QModelIndex &index, int role) const
{
    // A row at or beyond the winner count gives nothing, and so does every row before a result is
    // set.
    if (!m_result || !index.isValid() || size_t(index.row()) >= m_result->winners.size())
        return {};
    const Prize::Winner &winner = m_result->winners[size_t(index.row())];
    if (role == Qt::BackgroundRole)
        return isHighlighted(index.row()) ? QVariant(HighlightColor) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return QString::number(winner.record);
    case 1:
        return TicketFile::textOf(m_result->text(winner));
    case 2:
        return Prize::levelText(winner.level, winner.frontHits, winner.backHits);
    case 3:
        return QString::number(m_result->amounts[winner.level]);
    }
    return {};
}

QVariant PrizeResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections past the four columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= Headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Headers[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
