#pragma once

#include <QString>
#include <QStringList>

// The folder the program works in: data/, temp/, picture/, tzh/, pf/, ycsz/
// lie below it. By default the folder of the executable; tests point it at a
// temporary copy.
namespace ProgramFolder {

QString root();
void setRoot(const QString &folder);

// A path below the program folder, e.g. file({"temp", "history_dlt.xml"}).
QString file(const QStringList &parts);

// A path below another folder; an empty folder stands for the program folder,
// so a missing setting never yields a root-relative path.
QString fileIn(const QString &folder, const QStringList &parts);

}
