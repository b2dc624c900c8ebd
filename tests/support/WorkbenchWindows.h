#pragma once

#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/WindowRegistry.h"
#include "support/TestProgramFolder.h"
#include "workbench/Form33.h"
#include "workbench/Form_xh.h"
#include "workbench/Form_zjcx.h"
#include "workbench/frmDocPreview.h"
#include "workbench/fzgl.h"
#include "workbench/wsgl.h"
#include "workbench/xsgl.h"
#include "workbench/xzdm.h"

#include <QObject>
#include <QStringList>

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
        registry.registerWindow(QStringLiteral("Form_zjcx"), [] { return new Form_zjcx; });
        registry.registerWindow(QStringLiteral("frmDocPreview"), [] { return new frmDocPreview; });
        SettingsStore::save(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"), QStringLiteral("path"), folder);
        loadShippedHistory();
        Dialogs::setFileHook([this](const Dialogs::FileRequest &request, bool) {
            lastRequest = request;
            return nextFile;
        });
        m_boxesBefore = &MessageBoxes::current();
        MessageBoxes::replace(this);
    }
    ~WorkbenchWindows() override
    {
        Dialogs::setFileHook({});
        MessageBoxes::replace(m_boxesBefore);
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

private:
    MessageBoxes *m_boxesBefore = nullptr;
};

// A test of the workbench windows: a program folder of its own with the
// windows registered; startTest (from the test's init) forgets the messages
// and loads the shipped history afresh.
class WorkbenchTest : public QObject
{
protected:
    TestProgramFolder m_folder;
    WorkbenchWindows m_windows{m_folder.path()};

    void startTest()
    {
        m_windows.messages.clear();
        WorkbenchWindows::loadShippedHistory();
    }
};
