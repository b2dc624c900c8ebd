#pragma once

#include "history/HistoryLoader.h"
#include "platform/WindowRegistry.h"

#include <QWidget>
#include <array>

class Downloader;
class FlexGrid;
class DropDownList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The draw-history manager: the draws of the analysed range, the range's
// first and last issue, reloading and importing the history, and the
// online-update panel with its log.
class Form19 : public QWidget, public LoadableWindow
{
    Q_OBJECT
public:
    explicit Form19(QWidget *parent = nullptr);

    // Empties the year, draw and front boxes, loads the history and fills
    // the grid and the range lists.
    void load() override;

    // Reads the history file (the first Text1 lines) into the shared draw
    // state, resets the range and shows the latest draw and both captions.
    void loaddata();
    // Refills the grid from the analysed range.
    void sjlb();
    // Adds the range's issues to both range lists and shows its ends.
    void qhxz();

    // Adds "> text" to the update log, keeping the newest line in view.
    void WriteLog(const QString &text);
    // A byte count as the log writes it: 1023b, 1k, 1.5M, 0.5G.
    static QString SizeText(qint32 bytes);

private:
    void showLoaded(const HistoryLoader::Shown &shown);
    void pickRangeEnd(DropDownList *list, int AppState::*end);
    void refresh();
    void importDraws();
    void modifyData();
    void beginUpdate();
    void connectDownload();

    std::array<QLineEdit *, 9> m_text5{};
    QLineEdit *m_text1;
    FlexGrid *m_grid;
    QListWidget *m_list1;
    DropDownList *m_combo1;
    DropDownList *m_combo2;
    QLabel *m_lblProg;
    QPushButton *m_cmdBegin;
    QPushButton *m_cmdCancel;
    QListWidget *m_lstOut;
    Downloader *m_dl;
};
