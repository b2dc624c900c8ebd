#pragma once

#include "platform/WindowRegistry.h"

#include <QDateTime>
#include <QLocale>
#include <QMainWindow>
#include <functional>

class MsgScroller;
class QLabel;
class QTimer;
class StartupDownloads;
class QToolBar;

// The main window: the start-up, the two tool bars that show the other
// windows, the menu, the status strip with logo, ticker and clock, and the
// exit that unloads the other windows.
class Form1 : public QMainWindow, public LoadableWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // The start-up. Every step goes on to the next when it fails.
    void load() override;

    // Timer1: the clock in Label4.
    void clockTick();
    // Timer2: reads the ticker file on the first tick and on every 30th
    // tick after it.
    void tickerRefreshTick();

    // What a ticker read does with its key ("1" at start, "2" from Timer2);
    // ReadTickerFile unless a test puts something else in its place.
    void setTickerReader(std::function<void(const QString &key)> reader);

    // Date, full weekday name and time in the locale's formats.
    static QString clockText(const QDateTime &now, const QLocale &locale);

    // Windows the exit unloads, in this order; others end with the program.
    static const QStringList &exitUnloadOrder();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildStatusStrip();
    void buildMenu();
    void readTicker(const QString &key);

    QToolBar *m_toolbar2 = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_clock = nullptr;
    MsgScroller *m_ticker = nullptr;
    StartupDownloads *m_downloads = nullptr;
    bool m_tickerErrorShown = false;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    std::function<void(const QString &)> m_readTicker;
    bool m_tickerRefreshed = false;
    int m_tickerTicks = 0;
};
