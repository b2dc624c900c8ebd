#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The program's database file (SQLite), opened once and kept open for the
// run. A missing file is never created: the program then runs without it.
namespace Database {

// Opens the file read-write; false when it does not exist or cannot be
// opened. Opening again replaces the previous connection.
bool open(const QString &path);
bool isOpen();
void close();

// The rows of a query in the order the database gives them, each as its
// field values (a NULL field is a null QVariant); empty when the database
// is not open or the query fails.
QList<QVariantList> rows(const QString &sql);

}
