/*
 * Tests SettingsStore's save and get. Values are kept apart by application, section and key, a
 * missing value gives the default, and saving the value already held leaves the file untouched.
 */
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

class SettingsStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void valuesAreKeptPerApplicationSectionAndKey()
    {
        SettingsStore::save("store_test", "Startup", "zhs", "66");
        QCOMPARE(SettingsStore::get("store_test", "Startup", "zhs"), QStringLiteral("66"));
        QCOMPARE(SettingsStore::get("store_test", "Other", "zhs", "none"), QStringLiteral("none"));
        QCOMPARE(SettingsStore::get("other_test", "Startup", "zhs"), QString());
        // An empty value is stored, not removed: the get below returns an empty string rather than
        // the default "none".
        SettingsStore::save("store_test", "Startup", "zhs", "");
        QCOMPARE(SettingsStore::get("store_test", "Startup", "zhs", "none"), QString());
    }

    void savingTheValueHeldLeavesTheFileAlone()
    {
        SettingsStore::save("unchanged_test", "Startup", "path", "/a");
        const QString path = QSettings("unchanged_test", "unchanged_test").fileName();
        // The file's modification time is set back to a fixed past moment, so a rewrite by the
        // repeated save would show as a newer time.
        const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        SettingsStore::save("unchanged_test", "Startup", "path", "/a");
        QCOMPARE(QFileInfo(path).lastModified(), old);
        // A different value must reach the file, so its time moves past the old one.
        SettingsStore::save("unchanged_test", "Startup", "path", "/b");
        QVERIFY(QFileInfo(path).lastModified() > old);
        QCOMPARE(SettingsStore::get("unchanged_test", "Startup", "path"), QStringLiteral("/b"));
    }
};

QTEST_APPLESS_MAIN(SettingsStoreTest)
#include "SettingsStore_test.moc"
