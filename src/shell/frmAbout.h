#pragma once

#include <QDialog>

// The about box: the program's title, version and description, a legal
// notice, and a button that starts the system-information program.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Starts the program named by the setting "sysinfo" of the section
    // "Tools"; without one, or when it does not start, says the system
    // information is not available.
    void StartSysInfo();

    static QString unavailableText();
};
