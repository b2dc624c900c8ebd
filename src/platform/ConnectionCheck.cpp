#include "platform/ConnectionCheck.h"

namespace {
std::function<bool()> &provider()
{
    static std::function<bool()> check;
    return check;
}
}

namespace ConnectionCheck {

bool isOnline()
{
    return provider() ? provider()() : false;
}

void setProvider(std::function<bool()> check)
{
    provider() = std::move(check);
}

}
