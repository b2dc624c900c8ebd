#include "platform/SettingsStore.h"

#include <QSettings>

namespace SettingsStore {

void save(const QString &application, const QString &section, const QString &key,
          const QString &value)
{
    QSettings settings(application, application);
    settings.setValue(section + '/' + key, value);
    settings.sync();
}

QString get(const QString &application, const QString &section, const QString &key,
            const QString &defaultValue)
{
    QSettings settings(application, application);
    return settings.value(section + '/' + key, defaultValue).toString();
}

}
