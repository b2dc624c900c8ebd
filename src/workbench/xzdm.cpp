/*
 * A window for picking banker numbers from a 7-column grid of tiles for front numbers 1 to
 * FrontHighest. choose() must come first: it stores the target box, enables only the tiles in the
 * pool and marks the numbers already in the box. 确定 collects the chosen tiles in ascending order,
 * writes them as banker text and closes. 取消 closes without writing.
 */
#include "workbench/xzdm.h"

#include "common/NumberAttributes.h"
#include "platform/WindowPlacement.h"
#include "workbench/NumberGrid.h"
#include "workbench/NumberTile.h"
#include "workbench/PoolPicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

xzdm::xzdm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("xzdm"));
    setWindowTitle(QStringLiteral("选择胆码"));
    removeCloseBox(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("[选择胆码]")));
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    m_tiles = numberGrid<NumberTile>(
        grid, 1, NumberAttributes::FrontHighest, 7, [](int n) { return QStringLiteral("Label1_%1").arg(n); },
        twoDigitNumber);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    connect(addButton(buttons, QStringLiteral("Command1"), QStringLiteral("确定")), &QPushButton::clicked, this,
            &xzdm::confirm);
    connect(addButton(buttons, QStringLiteral("Command2"), QStringLiteral("取消")), &QPushButton::clicked, this,
            &QWidget::close);
    // 帮助 has no action.
    addButton(buttons, QStringLiteral("Command3"), QStringLiteral("帮助"));
    layout->addLayout(buttons);
    adjustSize();
}

void xzdm::choose(const std::array<bool, 36> &frontPool, QLineEdit *bankers)
{
    m_bankers = bankers;
    for (int n = 1; n <= m_tiles.size(); ++n) {
        // frontPool is indexed by number, so entry 0 is unused and numbers up to 35 fit in its 36
        // entries.
        m_tiles[n - 1]->setEnabled(frontPool[size_t(n)]);
        m_tiles[n - 1]->setChosen(false);
    }
    if (bankers)
        for (int n : PoolPicks::readBankerText(bankers->text()))
            m_tiles[n - 1]->setChosen(true);
}

void xzdm::confirm()
{
    QList<int> chosen;
    for (int n = 1; n <= m_tiles.size(); ++n)
        if (m_tiles[n - 1]->isChosen())
            chosen << n;
    // m_bankers is a QPointer, so if the box has been deleted it reads as null and nothing is
    // written.
    if (m_bankers)
        m_bankers->setText(PoolPicks::bankerText(chosen));
    close();
}
