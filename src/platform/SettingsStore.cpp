#include "platform/SettingsStore.h"

#include <QSettings>

namespace SettingsStore {

void save(const QString &application, const QString &section, const QString &key,
          const QString &value)
{
    QSettings settings(application, application);
    const QString name = section + '/' + key;
    // Writing the store costs milliseconds; a value it already holds is
    // left as it is.
    if (settings.contains(name) && settings.value(name).toString() == value)
        return;
    settings.setValue(name, value);
    settings.sync();
}

QString get(const QString &application, const QString &section, const QString &key,
            const QString &defaultValue)
{
    QSettings settings(application, application);
    return settings.value(section + '/' + key, defaultValue).toString();
}

}
