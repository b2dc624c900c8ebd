// The version file data/ver.txt as the start reads it to offer an upgrade.
#include "FuzzSupport.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"
#include "shell/VersionCheck.h"

namespace {
// Answers the upgrade question with "No" and starts or ends nothing.
struct Silent : MessageBoxes, ProgramStarter
{
    bool askYesNo(QWidget *, const QString &, const QString &) override { return false; }
    void inform(QWidget *, const QString &, const QString &) override {}
    void warn(QWidget *, const QString &, const QString &) override {}
    bool startProgram(const QString &, const QString &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
    bool openFile(const QString &) override { return false; }
    void endProgram() override {}
};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    static Silent silent;
    MessageBoxes::replace(&silent);
    ProgramStarter::replace(&silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::write(QStringLiteral("data/ver.txt"), data, size);
    VersionCheck::daoru_web(nullptr);
    return 0;
}
