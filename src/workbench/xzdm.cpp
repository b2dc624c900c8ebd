#include "workbench/xzdm.h"

#include "common/NumberAttributes.h"
#include "platform/WindowPlacement.h"
#include "workbench/NumberTile.h"
#include "workbench/PoolPicks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    for (int n = 1; n <= NumberAttributes::FrontHighest; ++n) {
        auto *tile = new NumberTile(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        tile->setObjectName(QStringLiteral("Label1_%1").arg(n));
        grid->addWidget(tile, (n - 1) / 7, (n - 1) % 7);
        m_tiles.append(tile);
    }
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Command1"), QStringLiteral("确定")), &QPushButton::clicked, this, &xzdm::confirm);
    connect(button(QStringLiteral("Command2"), QStringLiteral("取消")), &QPushButton::clicked, this, &QWidget::close);
    // 帮助 has no action.
    button(QStringLiteral("Command3"), QStringLiteral("帮助"));
    layout->addLayout(buttons);
    adjustSize();
    centreOnScreen(this);
}

void xzdm::choose(const std::array<bool, 36> &frontPool, QLineEdit *bankers)
{
    m_bankers = bankers;
    for (int n = 1; n <= m_tiles.size(); ++n) {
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
    if (m_bankers)
        m_bankers->setText(PoolPicks::bankerText(chosen));
    close();
}
