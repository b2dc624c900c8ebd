#include "platform/WriteLimit.h"

#include <csignal>

void failWritesPastTheFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
