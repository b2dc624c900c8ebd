#include "probe/ProbeGridWindow.h"

#include "history/AppState.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QLabel>

ProbeGridWindow::ProbeGridWindow(const QString &name, const QString &text, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    const AppState &state = appState();
    m_table = state.DrawTable;
    m_range = AnalysisRange::of(m_table, state.DrawCount, state.RangeFirst, state.RangeLast);
    resize(Twips::toPixels(11880), Twips::toPixels(8085));
    centreOnScreen(this);
    setWindowTitle(rangeCaption(state, text + QStringLiteral("--")));
}

void ProbeGridWindow::closeToMainWindow()
{
    ::closeToMainWindow(*this);
}

QLabel *ProbeGridWindow::helpLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
