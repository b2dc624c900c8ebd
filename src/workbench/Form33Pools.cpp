// The workbench's number pools, positional lists and banker numbers.
#include "workbench/Form33.h"

#include "platform/ButtonState.h"
#include "platform/WindowRegistry.h"
#include "workbench/ConditionPages.h"
#include "workbench/Form_xh.h"
#include "workbench/xzdm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Index 0 of the box list is null and is skipped. Five ticked boxes give "5个".
QString poolCaption(const QList<QCheckBox *> &boxes)
{
    int ticked = 0;
    for (QCheckBox *box : boxes)
        if (box && box->isChecked())
            ++ticked;
    return QString::number(ticked) + u'个';
}
}

void Form33::connectPools()
{
    // The handlers are tied to clicked, which fires for a user's click and also for a change made
    // through setCheckedByCode.
    for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
        connect(m_front[n], &QCheckBox::clicked, this, &Form33::frontBoxClicked);
    for (int n = 1; n <= NumberAttributes::BackHighest; ++n)
        connect(m_back[n], &QCheckBox::clicked, this, &Form33::backBoxClicked);

    const auto command = [this](const QString &name, auto handler) {
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, this, handler);
    };
    command(QStringLiteral("全选"), [this] {
        for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
            setFront(n, true);
    });
    command(QStringLiteral("反选"), [this] {
        // Each box is read just before it is set. Every change rebuilds the selection from all
        // boxes, so the result is the inverse of the pool as it stood.
        for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
            setFront(n, !m_front[n]->isChecked());
    });
    command(QStringLiteral("复原"), [this] { tickFront({}); });
    // The pick draws from 1 to the highest number with the window's random source, which
    // setRandomSource can replace.
    command(QStringLiteral("机选"), [this] { tickFront(PoolPicks::randomPick(NumberAttributes::FrontHighest, m_random)); });
    // The smart picks read the reference draw after finding it again, and Label4 then names that
    // draw.
    command(QStringLiteral("基本号码智能选号"), [this] { tickFront(PoolPicks::frontGoldenPick(appState(), referenceRowNow())); });
    command(QStringLiteral("全选后区"), [this] {
        for (int n = 1; n <= NumberAttributes::BackHighest; ++n)
            setBack(n, true);
    });
    command(QStringLiteral("清除生肖码"), [this] { tickBack({}); });
    command(QStringLiteral("Command4"), [this] { tickBack(PoolPicks::randomPick(NumberAttributes::BackHighest, m_random)); });
    command(QStringLiteral("Command5"), [this] { tickBack(PoolPicks::backGoldenPick(appState(), referenceRowNow())); });

    // The eleven zone boxes Check16_0 to Check16_10 sit on the condition pages, and each one
    // passes its own index k.
    for (int k = 0; k < 11; ++k)
        connect(m_pages->button(QStringLiteral("Check16_%1").arg(k)), &QAbstractButton::clicked, this,
                [this, k](bool ticked) { zoneBoxClicked(k, ticked); });

    command(QStringLiteral("清除"), [this] {
        for (QLineEdit *list : std::as_const(m_positionLists))
            list->clear();
    });
    for (int i = 0; i < m_positionLists.size(); ++i)
        command(QStringLiteral("选号_%1").arg(i), [this, i] { openPick(i); });
    command(QStringLiteral("普通胆拖"), [this] { openBankers(); });
}

void Form33::frontBoxClicked()
{
    // The whole selection is rebuilt from every box, not only the clicked one, so it always
    // matches the pool however the ticks came about.
    for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
        m_state.FrontSelection[size_t(n)] = m_front[n]->isChecked();
    m_frontFrame->setTitle(poolCaption(m_front));
}

void Form33::backBoxClicked()
{
    for (int n = 1; n <= NumberAttributes::BackHighest; ++n)
        m_state.BackSelection[size_t(n)] = m_back[n]->isChecked();
    m_backFrame->setTitle(poolCaption(m_back));
}

void Form33::setFront(int n, bool ticked)
{
    // Numbers outside 1 to 35 are ignored, such as 0 or 36 in a pick, so a bad entry ticks
    // nothing.
    if (n >= 1 && n < m_front.size())
        setCheckedByCode(m_front[n], ticked);
}

void Form33::setBack(int n, bool ticked)
{
    if (n >= 1 && n < m_back.size())
        setCheckedByCode(m_back[n], ticked);
}

// Unticks the pool, then ticks the numbers: one click per box that changes.
void Form33::tickFront(const QList<int> &numbers)
{
    for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
        setFront(n, false);
    // A number listed twice is ticked once, because the second set changes nothing.
    for (int n : numbers)
        setFront(n, true);
}

void Form33::tickBack(const QList<int> &numbers)
{
    for (int n = 1; n <= NumberAttributes::BackHighest; ++n)
        setBack(n, false);
    for (int n : numbers)
        setBack(n, true);
}

// Eleven-zone k + 1 holds k + 1, k + 12, k + 23, k + 34 up to 35; unticking
// the zone unticks them even when they were ticked otherwise.
void Form33::zoneBoxClicked(int k, bool ticked)
{
    // For example, k = 2 ticks or unticks 3, 14 and 25. The next value, 36, is past the pool, so
    // the loop stops.
    for (int n = k + 1; n <= NumberAttributes::FrontHighest; n += 11)
        setFront(n, ticked);
}

void Form33::openPick(int position)
{
    // PickPosition travels with the request: a second 选号 while the dialog
    // is open shows that position's list and writes back into it.
    QWidget *window = WindowRegistry::instance().show(QStringLiteral("Form_xh"));
    if (auto *dialog = qobject_cast<Form_xh *>(window))
        dialog->pick(position, m_positionLists.value(position));
}

void Form33::openBankers()
{
    // Whether the window was loaded is read before show, which would load it.
    const bool loaded = WindowRegistry::instance().loaded(QStringLiteral("xzdm"));
    QWidget *window = WindowRegistry::instance().show(QStringLiteral("xzdm"));
    // An open dialog is only brought forward; a new one reads the pool and the box.
    if (auto *dialog = qobject_cast<xzdm *>(window); dialog && !loaded)
        dialog->choose(m_state.FrontSelection, m_bankers);
}
