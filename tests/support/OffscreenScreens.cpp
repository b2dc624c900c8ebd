/*
 * Describes the given screens in a JSON file and points the offscreen platform at it through
 * QT_QPA_PLATFORM. It does nothing unless that variable is exactly "offscreen".
 */
#include "support/OffscreenScreens.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

void useOffscreenScreens(const QList<QRect> &screens)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // After one call the variable carries the config file, so a later call returns here.
    if (platform != "offscreen")
        return;
    QJsonArray list;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect &place = screens[i];
        // The screens are named screen0, screen1 and so on, each at 96 dpi and a device pixel
        // ratio of 1.
        list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("screen%1").arg(i)},
                                {QStringLiteral("x"), place.x()},
                                {QStringLiteral("y"), place.y()},
                                {QStringLiteral("width"), place.width()},
                                {QStringLiteral("height"), place.height()},
                                {QStringLiteral("logicalDpi"), 96},
                                {QStringLiteral("logicalBaseDpi"), 96},
                                {QStringLiteral("dpr"), 1}});
    }
    // The platform reads the file when the application object is made.
    static QTemporaryFile config(QDir::temp().filePath(QStringLiteral("offscreen-screens-XXXXXX.json")));
    // Being static, the file stays on disk until the program ends.
    if (!config.open())
        qFatal("cannot write the screens of the headless platform");
    config.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), list}}).toJson());
    config.flush();
    // QFile::encodeName turns the file name into bytes for the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}
