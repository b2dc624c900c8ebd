#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The analysis and probe windows of the catalogue: every registered window
// but the main window, the history manager, the about box and the
// workbench's.
QStringList analysisAndProbeWindows();

// Shows each view of a shown window in turn and calls `visit` on it: the
// window as it opened, then each tab of each tab strip, and on each view
// each of its option buttons chosen. Stops when the window goes away.
void visitEveryView(QWidget &window, const std::function<void()> &visit);
