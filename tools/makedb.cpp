// Builds the parameter database from its SQL script: makedb script.sql out.db
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The tool exits with 2 for a wrong argument count and with 1 for any other failure.
    if (argc != 3) {
        QTextStream(stderr) << "usage: makedb script.sql out.db\n";
        return 2;
    }
    QFile script(QString::fromLocal8Bit(argv[1]));
    if (!script.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << script.fileName() << "\n";
        return 1;
    }
    QString sql;
    // The script is read as UTF-8, and only whole lines whose trimmed text starts with "--" are
    // dropped.
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n'))
        if (!line.trimmed().startsWith(QStringLiteral("--")))
            sql += line + u'\n';

    const QString target = QString::fromLocal8Bit(argv[2]);
    // The old database is removed so the script runs on an empty file; a failed removal is not
    // reported.
    QFile::remove(target);
    int failures = 0;
    {
        // The connection is named so removeDatabase below can drop it; the block ends the db
        // handle first, because Qt wants no handle left when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("makedb"));
        db.setDatabaseName(target);
        if (!db.open()) {
            QTextStream(stderr) << db.lastError().text() << "\n";
            return 1;
        }
        // Each piece between semicolons runs as one statement, and blank pieces such as the one
        // after the last ";" are skipped.
        for (const QString &statement : sql.split(u';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                QTextStream(stderr) << query.lastError().text() << "\n";
                // A failing statement is reported and counted, the rest still run, and any failure
                // makes the exit code 1.
                ++failures;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("makedb"));
    return failures ? 1 : 0;
}
