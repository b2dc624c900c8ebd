#include "platform/DefaultPrinter.h"

#include <QPrinterInfo>

namespace {
DefaultPrinter::Provider &provider()
{
    static DefaultPrinter::Provider replaced;
    return replaced;
}
}

QString DefaultPrinter::name()
{
    if (provider())
        return provider()();
    return QPrinterInfo::defaultPrinterName();
}

void DefaultPrinter::setProvider(Provider replacement)
{
    provider() = std::move(replacement);
}
