#pragma once

#include <QWidget>

class QComboBox;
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
    void exportTickets();
    void exportHistory();
    // Opens a written file, or says why it could not be written.
    void openWritten(bool written, const QString &path, const QString &why = {});

    QComboBox *Combo1;
    QComboBox *Combo2;
    QComboBox *Combo3;
    QProgressBar *ProgressBar1;
};
