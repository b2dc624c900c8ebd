/*
 * Keeps one replaceable online check in a function-local static; with none set, isOnline answers
 * false.
 */
#include "platform/ConnectionCheck.h"

namespace {
std::function<bool()> &onlineCheck()
{
    static std::function<bool()> check;
    return check;
}
}

namespace ConnectionCheck {

bool isOnline()
{
    return onlineCheck() ? onlineCheck()() : false;
}

void setProvider(std::function<bool()> check)
{
    onlineCheck() = std::move(check);
}

}
