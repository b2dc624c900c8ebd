#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// A window whose load must run once it is registered under its name (so
// that what the load calls can already find it, as the history loader sets
// the main window's caption during the main window's own start-up).
class LoadableWindow
{
public:
    virtual ~LoadableWindow() = default;
    virtual void load() = 0;
};

// Marks a window whose code waits in a nested event loop while the object
// lives: a dialog it runs (whose object lies on that code's stack) or a long
// job it waits for. An unload meanwhile closes the window's dialogs and the
// window at once but deletes it only once the last mark has gone, when the
// waiting code has returned from the dialog.
class WindowBusy
{
public:
    explicit WindowBusy(QWidget *widget);
    ~WindowBusy();
    WindowBusy(const WindowBusy &) = delete;
    WindowBusy &operator=(const WindowBusy &) = delete;

private:
    QWidget *m_key;
    QPointer<QWidget> m_window;
};

// Closes the window and brings the main window ("Form1") to the front where
// it is loaded: the 关闭 of a tool window.
void closeToMainWindow(QWidget &window);

// Every window exists at most once, under its name ("Form21", "xzdm").
// The first show creates ("loads") it, later shows bring the same instance
// forward; closing a window deletes it ("unloads"), so the next show loads
// it afresh.
//
// A name that no window registered is a programming error. Where unknown
// names are fatal (debug builds, and the test programs switch it on) it
// stops the program; elsewhere it is logged and nothing opens.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget *()>;

    static WindowRegistry &instance();
    static void setUnknownNamesFatal(bool fatal);

    void registerWindow(const QString &name, Factory factory);

    // Creates the window hidden when it is not loaded (a first reference),
    // registers it and then runs its load when it is a LoadableWindow.
    // nullptr for an unknown name.
    QWidget *load(const QString &name);
    // Loads when needed, shows without blocking and brings it forward.
    // nullptr for an unknown name.
    QWidget *show(const QString &name);
    // The loaded instance, or nullptr.
    QWidget *loaded(const QString &name) const;
    // Closes and deletes a loaded window; its close handling runs. A busy
    // window (WindowBusy) is closed with its dialogs and deleted once idle.
    void unload(const QString &name);
    // The names of the loaded windows.
    QStringList loadedNames() const;
    // The names that have a factory, sorted.
    QStringList registeredNames() const;

private:
    friend class WindowBusy;

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
    QHash<QWidget *, int> m_busy;          // nested loops each busy window waits in
    QHash<QWidget *, QPointer<QWidget>> m_unloadWhenIdle;
};

// Runs the program's event loop until it quits. A window unloaded while its
// own code waited in a dialog is deleted once that code returns; when the
// program quits at that moment the loop ends first, so it is deleted here.
int runProgramLoop();
