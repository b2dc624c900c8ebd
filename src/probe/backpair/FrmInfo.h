#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The back-pair chart's list window: the pairs of the band picked on the
// chart, their count, and the export of the list as a text file.
class FrmInfo : public QWidget
{
    Q_OBJECT
public:
    explicit FrmInfo(QWidget *parent = nullptr);

    // Replaces the list and shows "共 <count> 注".
    void showList(const QStringList &lines, int count);
    QStringList lines() const;

    // 导出: the list into Temp_data.txt of the program folder, opened in the editor.
    void exportList();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *exportButton = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label1 = nullptr;
};
