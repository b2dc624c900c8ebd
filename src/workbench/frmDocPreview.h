#pragma once

#include <QWidget>
#include <functional>

struct AppState;
class QDateTime;
class WorkbenchState;
struct Progress;

class DropDownList;
class QProgressBar;

// The output window: the ticket set as a text report or a workbook, and the
// draw history as a workbook.
class frmDocPreview : public QWidget
{
    Q_OBJECT
public:
    explicit frmDocPreview(QWidget *parent = nullptr);

private:
    void writeTextReport();
    using WorkbookWriter = std::function<bool(const QString &, WorkbenchState &, const AppState &, const QDateTime &,
                                              const Progress &, QString *)>;
    void exportWorkbook(const QString &path, const WorkbookWriter &write);
    // Opens a written file, or says why it could not be written.
    void openWritten(bool written, const QString &path, const QString &why = {});

    DropDownList *Combo1;
    DropDownList *Combo2;
    DropDownList *Combo3;
    QProgressBar *ProgressBar1;
};
