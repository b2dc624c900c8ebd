#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

struct AppState;
class WorkbenchState;

// What the fuzz targets share: a Qt application on the offscreen platform,
// a throw-away program folder and settings folder, and the work the program
// does with what it has read.
namespace FuzzSupport {

// Once, from LLVMFuzzerInitialize; `widgets` for targets that build controls.
void start(bool widgets = false);

// Writes the input as the file at `relative` below the program folder
// (e.g. "temp/history_dlt.xml") and returns its path.
QString write(const QString &relative, const uint8_t *data, size_t size);

// What the windows compute from a loaded history: captions, the latest
// draw, the sum figures, heat classes, omissions, picks and every front
// condition against a few tickets.
void useHistory(const AppState &state);

// What the workbench does with a current set: its first pages, the prize
// check, the ticket list, every front condition and a filter run.
void useTicketSet(WorkbenchState &set);

}
