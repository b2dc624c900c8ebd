#pragma once

#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/RecordingDesktop.h"

#include <QPointer>
#include <QWidget>

// A window of the catalogue shown on the shipped history, its message boxes
// and program starts recorded while it lives.
struct ShownOnShippedHistory
{
    RecordingMessageBoxes boxes;
    RecordingProgramStarter starter;
    QPointer<QWidget> window;

    explicit ShownOnShippedHistory(const QString &name)
    {
        useShippedHistory();
        window = WindowRegistry::instance().show(name);
    }
};
