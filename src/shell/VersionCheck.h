#pragma once

#include <QString>

class QWidget;

// The check of the downloaded version file data/ver.txt against this build,
// and the updater program it offers.
namespace VersionCheck {

// Characters 1, 3 and 5 of the file are the digits of the newest version
// ("1.2.1"); the number is the three written one after another (121). A
// part whose character is "." adds nothing, except the last part, which then
// adds "0"; a part missing from a short file adds "0" ("2" gives 200);
// any other character gives its leading number, 0.
double fileNumber(const QString &versionText);
// This build's major, minor and revision written one after another (120).
double programNumber(int major, int minor, int revision);
double programNumber();

bool offersUpgrade(const QString &versionText);

// Reads data/ver.txt; when it names a newer version, asks whether to upgrade
// now: Yes starts the updater and the program goes on, No ends the program.
void daoru_web(QWidget *parent);

// The updater: a program file of the program folder.
QString updaterPath();
// Starts the updater without arguments and does not wait; false (and
// nothing started) when the file is missing or does not start.
bool startUpdater();

QString upgradeQuestion();
QString upgradeTitle();

}
