/*
 * Wraps one named Qt SQL connection to an existing SQLite file, opened read-write through a file
 * URI so SQLite never creates it. Opening closes any earlier connection first; rows runs a
 * forward-only query on that connection and returns each row's fields as variants.
 */
#include "platform/Database.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace {
const QString connectionName = QStringLiteral("program");
}

namespace Database {

bool open(const QString &path)
{
    close();
    if (!QFileInfo(path).isFile())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // mode=rw makes SQLite refuse, rather than create, a file that has gone
    // missing since the check above.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + QStringLiteral("?mode=rw"));
    return db.open();
}

bool isOpen()
{
    // Checking contains first avoids looking up a connection never added; the false argument keeps
    // the lookup from opening it.
    return QSqlDatabase::contains(connectionName) && QSqlDatabase::database(connectionName, false).isOpen();
}

void close()
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // The handle lives in its own block so it is gone before removeDatabase, which expects no
        // handle to the connection still held.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QList<QVariantList> rows(const QString &sql)
{
    QList<QVariantList> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QVariantList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? QVariant() : query.value(i));
        result << fields;
    }
    return result;
}

}
