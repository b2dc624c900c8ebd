#pragma once

#include <QString>
#include <functional>

// The name of the desktop's default printer; empty when none is set up.
// Tests replace the answer.
namespace DefaultPrinter {

QString name();

using Provider = std::function<QString()>;
// Replaces the answer; an empty function restores the desktop's.
void setProvider(Provider provider);

}
