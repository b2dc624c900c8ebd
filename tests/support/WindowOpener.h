#pragma once

#include "windowkit/HistorySource.h"

#include <QMetaType>
#include <QWidget>
#include <functional>
#include <memory>

// How a test opens a window on a draw state of its own, for a table of
// windows: opener<Form21>().
using WindowOpener = std::function<std::unique_ptr<QWidget>(const HistorySource &)>;

template <class Window>
WindowOpener opener()
{
    return [](const HistorySource &source) { return std::make_unique<Window>(source); };
}

Q_DECLARE_METATYPE(WindowOpener)
