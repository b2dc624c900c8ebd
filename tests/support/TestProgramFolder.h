#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away program folder laid out like the shipped one (data/ with the
// parameter database, temp/ with the real history, picture/, tzh/, pf/,
// ycsz/), made the program folder for the lifetime of the object.
class TestProgramFolder
{
public:
    enum Option { Complete, WithoutDatabase, WithoutHistory };
    explicit TestProgramFolder(Option option = Complete);
    ~TestProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;
    // Writes bytes to a file below the folder, creating its folder.
    void write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

// Where the test fixtures and the shipped resources are.
QString testData(const QString &name);
QString shippedFile(const QString &relative);
// The bytes of a file; "<missing>" when it cannot be read.
QByteArray fileBytes(const QString &path);
