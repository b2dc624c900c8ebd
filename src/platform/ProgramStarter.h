#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Starting other programs, opening web pages and files on the desktop, and
// ending this program. Tests put their own in place to see what would have been started.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;

    // Starts a program file with no arguments, without a shell, and does not
    // wait for it. False when it did not start.
    virtual bool startProgram(const QString &program, const QString &workingFolder);
    // Opens an address in the user's browser. False when nothing opened it.
    virtual bool openUrl(const QUrl &url);
    // Opens a file in the program the desktop associates with it (the text
    // editor for .txt, the spreadsheet program for .xlsx), handed over as a
    // file, never through a command line. False when nothing opened it.
    virtual bool openFile(const QString &path);
    // Ends the program at once: no window is closed first.
    virtual void endProgram();

    // Opens a file the program wrote with the desktop's program for it;
    // where nothing opens it, a message tells the user where it lies.
    static void showFile(QWidget *parent, const QString &path);
    static QString notOpenedMessage(const QString &path);

    static ProgramStarter &current();
    // Puts a starter in place of the real one; nullptr brings the real one back.
    static void replace(ProgramStarter *starter);
};
