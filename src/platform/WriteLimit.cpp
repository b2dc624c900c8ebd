/*
 * Makes the process ignore SIGXFSZ through the C signal function.
 */
#include "platform/WriteLimit.h"

#include <csignal>

void failWritesPastTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
