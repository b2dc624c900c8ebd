// The ticker file data/pmd.txt as the main window reads it into its ticker,
// which then scrolls the message through and on to the next.
#include "FuzzSupport.h"

#include "platform/MessageBoxes.h"
#include "platform/MsgScroller.h"
#include "shell/TickerFeed.h"

namespace {
struct Silent : MessageBoxes
{
    bool askYesNo(QWidget *, const QString &, const QString &) override { return false; }
    void inform(QWidget *, const QString &, const QString &) override {}
    void warn(QWidget *, const QString &, const QString &) override {}
};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start(true);
    static Silent silent;
    MessageBoxes::replace(&silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::write(QStringLiteral("data/pmd.txt"), data, size);
    MsgScroller ticker;
    ticker.resize(441, 33);
    TickerFeed::startTicker(ticker);
    bool errorShown = false;
    TickerFeed::ReadTickerFile(ticker, QStringLiteral("2"), nullptr, &errorShown);
    for (int step = 0; step < 200; ++step)
        ticker.step();
    return 0;
}
