#pragma once

#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/WindowRegistry.h"
#include "workbench/Form33.h"
#include "workbench/Form_xh.h"
#include "workbench/fzgl.h"
#include "workbench/wsgl.h"
#include "workbench/xsgl.h"
#include "workbench/xzdm.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// The workbench windows registered as the main window registers them, the
// shipped history loaded, the settings' work folder pointed at `folder`,
// and the file and message dialogs answered by the test.
struct WorkbenchWindows : MessageBoxes
{
    QStringList messages;       // "title|text" of each message box
    QString nextFile;           // what the next file dialog answers
    Dialogs::FileRequest lastRequest;

    explicit WorkbenchWindows(const QString &folder)
    {
        WindowRegistry &registry = WindowRegistry::instance();
        registry.registerWindow(QStringLiteral("Form33"), [] { return new Form33; });
        registry.registerWindow(QStringLiteral("Form_xh"), [] { return new Form_xh; });
        registry.registerWindow(QStringLiteral("xzdm"), [] { return new xzdm; });
        registry.registerWindow(QStringLiteral("fzgl"), [] { return new fzgl; });
        registry.registerWindow(QStringLiteral("wsgl"), [] { return new wsgl; });
        registry.registerWindow(QStringLiteral("xsgl"), [] { return new xsgl; });
        SettingsStore::save(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"), QStringLiteral("path"), folder);
        loadShippedHistory();
        Dialogs::setFileHook([this](const Dialogs::FileRequest &request, bool) {
            lastRequest = request;
            return nextFile;
        });
        MessageBoxes::replace(this);
    }
    ~WorkbenchWindows() override
    {
        Dialogs::setFileHook({});
        MessageBoxes::replace(nullptr);
    }

    void inform(QWidget *, const QString &title, const QString &text) override { messages << title + u'|' + text; }

    static void loadShippedHistory(const QString &lines = QStringLiteral("500"))
    {
        AppState &state = appState();
        HistoryLoader::apply(state, HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), lines),
                             HistoryLoader::BlanksAfterLoad);
        state.WorkPath = SettingsStore::get(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"),
                                            QStringLiteral("path"));
    }

    // Opens the workbench afresh, with empty pools unless told otherwise.
    static Form33 *open(bool keepPools = false)
    {
        WindowRegistry::instance().unload(QStringLiteral("Form33"));
        if (!keepPools) {
            workbenchState().FrontSelection = {};
            workbenchState().BackSelection = {};
        }
        return qobject_cast<Form33 *>(WindowRegistry::instance().show(QStringLiteral("Form33")));
    }
    static void close(const QString &name = QStringLiteral("Form33")) { WindowRegistry::instance().unload(name); }
};

template<class T = QWidget>
T *child(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

inline void press(QWidget *window, const QString &name)
{
    if (auto *button = child<QAbstractButton>(window, name))
        button->click();
}

inline QString textOf(QWidget *window, const QString &name)
{
    QWidget *widget = child(window, name);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return widget ? widget->property("text").toString() : QString();
}

inline void setText(QWidget *window, const QString &name, const QString &text)
{
    if (auto *edit = child<QLineEdit>(window, name))
        edit->setText(text);
}

// The numbers whose boxes `prefix`_n (n = first..last) are ticked.
inline QList<int> ticked(QWidget *window, const QString &prefix, int first, int last, int offset = 0)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        if (auto *box = child<QAbstractButton>(window, prefix + u'_' + QString::number(n)); box && box->isChecked())
            numbers << n + offset;
    return numbers;
}

// A history of the given draws (seven numbers each), row 1 the first,
// issues 2020001 onwards, the whole table as the analysed range.
inline void installDraws(const QList<QList<int>> &draws)
{
    AppState &state = appState();
    HistoryTable table(int(draws.size()));
    for (int r = 1; r <= draws.size(); ++r) {
        table.set(r, 0, 2020000 + r);
        for (int c = 0; c < draws[r - 1].size() && c < 7; ++c)
            table.set(r, c + 1, draws[r - 1][c]);
    }
    state.DrawTable = table;
    state.DrawCount = int(draws.size());
    state.RangeFirst = draws.isEmpty() ? 0 : 1;
    state.RangeLast = int(draws.size());
    state.setGameDefinition();
}
