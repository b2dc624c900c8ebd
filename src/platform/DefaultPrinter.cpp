/*
 * Gives the default printer's name from a replaceable provider when one is set, otherwise from
 * Qt's printer information.
 */
#include "platform/DefaultPrinter.h"

#include <QPrinterInfo>

namespace {
DefaultPrinter::Provider &printerProvider()
{
    static DefaultPrinter::Provider replaced;
    return replaced;
}
}

QString DefaultPrinter::name()
{
    if (printerProvider())
        return printerProvider()();
    return QPrinterInfo::defaultPrinterName();
}

void DefaultPrinter::setProvider(Provider replacement)
{
    printerProvider() = std::move(replacement);
}
