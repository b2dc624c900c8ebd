#pragma once

#include "support/Controls.h"
#include "support/RecordingDesktop.h"

#include <QWidget>

// Stands in for the desktop while it lives: message boxes and files handed
// to the desktop are recorded instead of shown or opened.
struct DesktopRecorder
{
    RecordingMessageBoxes boxes;
    RecordingProgramStarter starter;

    QStringList messages() const { return boxes.texts(); }
    const QStringList &opened() const { return starter.files; }
};
