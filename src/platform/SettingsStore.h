#pragma once

#include <QString>

// The per-user settings store: string values by application, section and key
// ("qvnr_dlt" / "Startup" / "path"). Each application has its own file under
// the user's configuration folder.
namespace SettingsStore {

void save(const QString &application, const QString &section, const QString &key,
          const QString &value);

// The stored value, or defaultValue when there is none.
QString get(const QString &application, const QString &section, const QString &key,
            const QString &defaultValue = QString());

}
