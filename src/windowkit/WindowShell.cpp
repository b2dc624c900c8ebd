#include "windowkit/WindowShell.h"

#include "platform/StepPreview.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

namespace {
Qt::WindowFlags shellFlags(bool maximiseBox)
{
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
         | Qt::WindowCloseButtonHint | (maximiseBox ? Qt::WindowMaximizeButtonHint : Qt::WindowType(0));
}
}

WindowShell::WindowShell(const HistorySource &source, const ShellLook &look, QWidget *parent)
    : QWidget(parent, shellFlags(look.maximiseBox)), m_source(source), m_atLoad(source.now()), m_follower(m_atLoad)
{
    setWindowTitle(look.fixedCaption ? look.text : m_atLoad.caption(look.text));
    openAtDesignSize(*this, look.size);
    // The first input after a change reads the state before any control of
    // the window takes it: a key, a pick or typed text then acts on the
    // window as it follows the state, not the other way round.
    new StepPreview(this, [this] { now(); });
}

LoadedHistory WindowShell::now() const
{
    LoadedHistory state = m_source.now();
    m_follower.read(state);
    return state;
}

void WindowShell::followState(StateFollower::Follow follow, StateFollower::Stage stage)
{
    m_follower.add(std::move(follow), stage);
}

void WindowShell::closeToMainWindow()
{
    ::closeToMainWindow(*this);
}

void openAtDesignSize(QWidget &window, QSizeF twips, int extraHeight)
{
    window.resize(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()) + extraHeight);
    centreOnScreen(&window);
}
