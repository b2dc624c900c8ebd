/*
 * Sets the default locale to Chinese (China) and installs Qt's own Chinese translation from Qt's
 * translations folder.
 */
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseQtTexts()
{
    // The translator is parented to the application so it lives as long as the application; on
    // failure it is deleted here instead.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

void runInChinese()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installChineseQtTexts();
}
