#include "AnalysisTestHelpers.h"

#include "history/AppState.h"
#include "history/HistoryLoader.h"

#include <QAbstractButton>
#include <QTest>

QWidget *findControl(const QWidget &window, const QString &name)
{
    QWidget *found = window.findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void click(const QWidget &window, const QString &name)
{
    child<QAbstractButton>(window, name)->click();
}

void clickCell(FlexGrid &grid, int row, int col)
{
    const QPoint centre = grid.cellRect(row, col).center();
    QWidget *target = grid.childAt(centre);
    if (!target)
        qFatal("no cell %d, %d in view", row, col);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, centre));
}

QStringList gridRow(const FlexGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.text(row, c);
    return cells;
}

QStringList gridColumn(const FlexGrid &grid, int col)
{
    QStringList cells;
    for (int r = 0; r < grid.rows(); ++r)
        cells << grid.text(r, col);
    return cells;
}

QString shownLabel(const PictureBox &picture, const QString &set, int index)
{
    const LabelSet *labels = picture.findLabels(set);
    const ChartLabel *label = labels ? labels->at(index) : nullptr;
    return label && label->visible ? label->text : QStringLiteral("<hidden>");
}

std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role)
{
    std::vector<DrawItem> found;
    for (const DrawItem &item : picture.items())
        if (item.role == role)
            found.push_back(item);
    return found;
}

void useShippedHistory(int first, int last, const QString &lineCount)
{
    HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), lineCount),
                         HistoryLoader::BlanksAfterLoad);
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}
