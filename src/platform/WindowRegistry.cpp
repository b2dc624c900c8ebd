/*
 * Keeps one instance per registered window name. load builds the window from its factory, names
 * and registers it, runs its own load and places it on screen; delete-on-close then empties the
 * guarded entry, so the next load builds a fresh one. WindowBusy counts, for each top-level
 * window, the nested loops waiting in its code. For a counted window, unload leaves the delete to
 * the last WindowBusy destructor, and runProgramLoop deletes what is still pending when the loop
 * ends.
 */
#include "platform/WindowRegistry.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QDialog>

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

namespace {
#ifdef QT_DEBUG
bool unknownNamesFatal = true;
#else
bool unknownNamesFatal = false;
#endif
}

void WindowRegistry::setUnknownNamesFatal(bool fatal)
{
    unknownNamesFatal = fatal;
}

void WindowRegistry::registerWindow(const QString &name, Factory factory)
{
    // A second registration under the same name replaces the earlier factory.
    m_factories.insert(name, std::move(factory));
}

QWidget *WindowRegistry::load(const QString &name)
{
    if (QWidget *window = loaded(name))
        return window;
    // value() gives an empty std::function for an unregistered name, and that tests false.
    const auto factory = m_factories.value(name);
    if (!factory) {
        if (unknownNamesFatal)
            qFatal("No window is registered as \"%s\"", qUtf8Printable(name));
        // qFatal ends the program, so this warning runs only where unknown names are not fatal.
        qWarning("No window is registered as \"%s\": nothing opens", qUtf8Printable(name));
        return nullptr;
    }
    QWidget *window = factory();
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window is registered before its load runs, so code called from that load can find it
    // through loaded().
    m_windows.insert(name, window);
    if (auto *loadable = dynamic_cast<LoadableWindow *>(window))
        loadable->load();
    placeOnScreen(window);
    return window;
}

QWidget *WindowRegistry::show(const QString &name)
{
    QWidget *window = load(name);
    if (!window)
        return nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QWidget *WindowRegistry::loaded(const QString &name) const
{
    return m_windows.value(name).data();
}

void WindowRegistry::unload(const QString &name)
{
    QPointer<QWidget> window = m_windows.take(name);
    if (!window)
        return;
    if (m_busy.value(window) > 0) {
        // Deleting it now would delete the running dialog and pull the
        // window from under the code that waits for it.
        for (QDialog *dialog : window->findChildren<QDialog *>())
            if (dialog->isVisible())
                dialog->reject();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->close();
        // With delete-on-close cleared, close() cannot delete it; WindowBusy's destructor deletes
        // it once the count falls to zero.
        m_unloadWhenIdle.insert(window, window);
        return;
    }
    window->close();
    delete window.data();
}

// The count is kept on the top-level window: two nested dialogs of one window make it 2, and only
// the second destructor can release it.
WindowBusy::WindowBusy(QWidget *widget) : m_key(widget ? widget->window() : nullptr), m_window(m_key)
{
    if (m_key)
        ++WindowRegistry::instance().m_busy[m_key];
}

WindowBusy::~WindowBusy()
{
    if (!m_key)
        return;
    WindowRegistry &registry = WindowRegistry::instance();
    if (--registry.m_busy[m_key] > 0)
        return;
    registry.m_busy.remove(m_key);
    // Deleted from the event loop, after the waiting code has returned.
    if (registry.m_unloadWhenIdle.remove(m_key) && m_window)
        m_window->deleteLater();
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value())
            names << it.key();
    return names;
}

QStringList WindowRegistry::registeredNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

void closeToMainWindow(QWidget &window)
{
    window.close();
    if (QWidget *main = WindowRegistry::instance().loaded(QStringLiteral("Form1"))) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

int runProgramLoop()
{
    const int code = QApplication::exec();
    // Objects passed to deleteLater are deleted by the event loop; once exec has returned, only
    // this call deletes the ones still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
