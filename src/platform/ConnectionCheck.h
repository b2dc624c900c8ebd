#pragma once

#include <functional>

// Whether the machine has an internet connection, asked once at start
// before the downloads. The platform's own answer is not trusted here (it
// reports "online" behind closed firewalls), so the check is a provider that
// the downloads set up; until then, and in tests, it answers offline.
namespace ConnectionCheck {

bool isOnline();
// Replaces the check; an empty function restores the offline answer.
void setProvider(std::function<bool()> provider);

}
