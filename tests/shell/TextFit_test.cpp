// Every window of the catalogue, on the shipped history, on each tab and
// each view its option buttons choose, on a 1920 x 1080 screen: every text a
// control shows fits the room the control's style leaves for it, no control
// runs past the window's edge and no window shows a scroll bar it does not
// need. The workbench opens whole on a 1366 x 768 screen too, and the file
// dialogs show their side bar's places and their list's columns whole. On
// both screens, every analysis and probe window shows each grid cell's text
// whole in its column, scrolls no grid across for a few pixels, and lays no
// control over a label's text. Every one-line text box of every window, the
// typing boxes of its lists included, holds a text of 40,000 characters
// whole, set by the program or pasted in.
#include "history/AppState.h"
#include "platform/DesignLook.h"
#include "platform/Dialogs.h"
#include "platform/QtTranslation.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/CatalogueFolder.h"
#include "support/Controls.h"
#include "support/OffscreenScreens.h"
#include "support/RecordingDesktop.h"
#include "support/ShownOnShippedHistory.h"
#include "support/TextFit.h"
#include "support/WindowViews.h"
#include "workbench/Form33.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Texts cut for a reason of their own, by window and the control's name as
// the cut list starts its line.
struct Exception
{
    const char *window;
    const char *control;
};
const Exception Exceptions[] = {
    // The ticker moves its text through its box a part at a time.
    {"Form1", "QLabel in MsgScroller1 "},
    // Three lines of the AC definition in 10.5 pt need 42 px; the box is
    // 41 high, so the last line loses a pixel of its descent.
    {"Form6", "Label4 "},
};

// Beside the primary screen, one of 1366 x 768 less a task bar of 40 pixels.
const QSize SmallScreen(1366, 768 - 40);

bool excepted(const QString &window, const QString &cut)
{
    for (const Exception &exception : Exceptions)
        if (window == QLatin1String(exception.window) && cut.startsWith(QLatin1String(exception.control)))
            return true;
    return false;
}

// Adds the controls cut on the view shown, each once.
void collect(const QWidget &window, QStringList &cut)
{
    for (const QString &found : cutControls(window))
        if (!cut.contains(found))
            cut << found;
}

// The controls cut on any view of the window.
QStringList cutOnEveryView(QWidget &window)
{
    QStringList cut;
    visitEveryView(window, [&] { collect(window, cut); });
    return cut;
}

// A grid lays its cells out once the events of a change are handled, and
// shows or hides its scroll bars, and fits its columns, in the rounds after.
void settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// The view a window shows: the tab of each strip and the option chosen.
QString viewName(const QWidget &window)
{
    QStringList parts;
    for (const QTabBar *strip : window.findChildren<QTabBar *>())
        if (strip->isVisible() && strip->window() == &window)
            parts << QStringLiteral("tab \"%1\"").arg(strip->tabText(strip->currentIndex()));
    for (const QRadioButton *option : window.findChildren<QRadioButton *>())
        if (option->isVisible() && option->isChecked() && option->window() == &window)
            parts << QStringLiteral("option %1").arg(option->objectName());
    return parts.join(u' ');
}

const QString LongText = QStringLiteral("01 02 03:0-3;").repeated(3077).left(40000);

// How the box keeps the long text when it is set and when it is pasted; the
// box gets its own text back after, and the window sees none of it.
QStringList longTextCuts(QLineEdit &box)
{
    const QSignalBlocker quiet(&box);
    const QString before = box.text();
    QStringList found;
    box.setText(LongText);
    if (box.text() != LongText)
        found << QStringLiteral("set: %1 characters kept").arg(box.text().size());
    box.clear();
    box.insert(LongText);
    if (box.text() != LongText)
        found << QStringLiteral("pasted: %1 characters kept").arg(box.text().size());
    box.setText(before);
    return found;
}

QString boxName(const QLineEdit &box)
{
    if (!box.objectName().isEmpty() || !box.parentWidget())
        return box.objectName();
    // A list's typing box goes by the list's name.
    return box.parentWidget()->objectName() + QStringLiteral(" (its box)");
}

// A folder of the files the program's file dialogs list: schemes, condition
// lists, ticket lists, workbooks, a history, and a folder.
bool writeProgramFiles(const QTemporaryDir &folder)
{
    bool written = QDir(folder.path()).mkdir(QStringLiteral("tzh"));
    for (const char *name : {"2020004.flt", "分组过滤条件.fzl", "相生相克过滤条件.fsk", "Quenvar超级大乐透2020003投注结果.txt",
                             "投注结果.xlsx", "history_dlt.xml", "1.bmp"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        written = written && file.open(QIODevice::WriteOnly) && file.write("1") == 1;
    }
    return written;
}

}

class TextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(qobject_cast<DesignStyle *>(QApplication::style()));
        // As the program speaks: dates and Qt's own texts in Chinese.
        runInChinese();
        m_catalogue = std::make_unique<CatalogueFolder>();
    }
    void cleanup() { CatalogueFolder::reset(); }
    void cleanupTestCase() { m_catalogue.reset(); }

    void everyTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextWhole()
    {
        QFETCH(QString, window);
        const ShownOnShippedHistory shown(window);
        QVERIFY(shown.window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        QStringList cut;
        for (const QString &found : cutOnEveryView(*shown.window))
            if (!excepted(window, found))
                cut << found;
        if (!cut.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut in %1:\n  %2").arg(window, cut.join(QStringLiteral("\n  ")))));
    }

    void everyBoxHoldsALongText_data() { everyTextWhole_data(); }
    void everyBoxHoldsALongText()
    {
        QFETCH(QString, window);
        const ShownOnShippedHistory shown(window);
        QVERIFY(shown.window);
        QList<const QLineEdit *> seen;
        QStringList faults;
        visitEveryView(*shown.window, [&] {
            for (QLineEdit *box : shown.window->findChildren<QLineEdit *>()) {
                if (seen.contains(box))
                    continue;
                seen << box;
                for (const QString &cut : longTextCuts(*box))
                    faults << boxName(*box) + QStringLiteral(": ") + cut;
            }
        });
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut in %1:\n  %2").arg(window, faults.join(QStringLiteral("\n  ")))));
    }

    void gridsAndLabelsReadWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("screen");
        for (const QString &name : analysisAndProbeWindows()) {
            QTest::addRow("%s 1920 x 1080", qPrintable(name)) << name << 0;
            QTest::addRow("%s 1366 x 768", qPrintable(name)) << name << 1;
        }
    }
    void gridsAndLabelsReadWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, screen);
        QScreen *on = QGuiApplication::screens().value(screen);
        if (!on || (screen == 1 && on->availableGeometry().size() != SmallScreen))
            QSKIP("the headless platform's screens are not laid out");
        useShippedHistory();
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        WindowRegistry &registry = WindowRegistry::instance();
        QWidget *loaded = registry.load(window);
        QVERIFY(loaded);
        loaded->setScreen(on);
        centreOnScreen(loaded);
        const QPointer<QWidget> shown = registry.show(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->screen(), on);
        // Each fault once, with the first view that shows it.
        QStringList seen;
        QStringList faults;
        visitEveryView(*shown, [&] {
            settle();
            for (const QString &found : gridAndLabelFaults(*shown))
                if (!seen.contains(found)) {
                    seen << found;
                    faults << QStringLiteral("%1  [%2]").arg(found, viewName(*shown));
                }
        });
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 in %2:\n  %3")
                                 .arg(faults.size())
                                 .arg(window, faults.join(QStringLiteral("\n  ")))));
    }

    void workbenchOpensWholeOnASmallScreen()
    {
        QScreen *small = QGuiApplication::screens().value(1);
        if (!small || small->availableGeometry().size() != SmallScreen)
            QSKIP("the headless platform's screens are not laid out");
        WindowRegistry::instance().registerWindow(QStringLiteral("Form33"), [small] {
            auto *workbench = new Form33;
            workbench->setScreen(small);
            // The headless platform puts a window on the screen its place lies on.
            workbench->move(small->geometry().topLeft());
            return workbench;
        });
        useShippedHistory();
        RecordingMessageBoxes boxes;
        const QPointer<QWidget> shown = WindowRegistry::instance().show(QStringLiteral("Form33"));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->screen(), small);
        QVERIFY2(small->availableGeometry().contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 px").arg(shown->frameGeometry().width()).arg(shown->frameGeometry().height())));
        // With no scroll bar every control within the window is on the screen.
        const QStringList cut = cutOnEveryView(*shown);
        if (!cut.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut on the small screen:\n  %1").arg(cut.join(QStringLiteral("\n  ")))));
        for (const QScrollBar *bar : shown->findChild<QWidget *>(QStringLiteral("windowScrollArea"))->findChildren<QScrollBar *>())
            QVERIFY(!bar->isVisible());
    }

    void fileDialogsShowTheirListsWhole_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void fileDialogsShowTheirListsWhole()
    {
        QFETCH(bool, save);
        QTemporaryDir folder;
        QVERIFY(writeProgramFiles(folder));
        // The side bar of places names the home folder: one of a common length.
        QTemporaryDir homes;
        const QString home = homes.filePath(QStringLiteral("administrator"));
        QVERIFY(QDir().mkpath(home));
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        const auto restoreHome = qScopeGuard([&realHome] { qputenv("HOME", realHome); });
        const auto dialog = Dialogs::fileDialog(
            nullptr, {QStringLiteral("保存方案"), QStringLiteral("All Files|*.*"), folder.filePath(QStringLiteral("2020004.flt"))},
            save);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The list fills in the background, the kinds last.
        const auto *files = qobject_cast<const QFileSystemModel *>(dialog->proxyModel()->sourceModel());
        QTRY_COMPARE(files->rowCount(files->index(folder.path())), 8);
        QTRY_VERIFY(!files->type(files->index(folder.filePath(QStringLiteral("投注结果.xlsx")))).isEmpty());
        QTRY_VERIFY2(cutControls(*dialog).isEmpty(), qPrintable(cutControls(*dialog).join(u'\n')));
    }

    // The odd/even explanation pads its odd list with blanks so that the
    // even list stands whole on the second line.
    void paddedExplanationPutsTheEvenListOnLineTwo()
    {
        useShippedHistory();
        const QPointer<QWidget> shown = WindowRegistry::instance().show(QStringLiteral("Form18"));
        QVERIFY(shown);
        const auto *label = child<QLabel>(*shown, QStringLiteral("Label8"));
        const QStringList lines = wrappedLines(label->fontMetrics(), label->text(), label->contentsRect().width());
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(QStringLiteral(",35")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("偶数号码为：2,4,")), qPrintable(lines[1]));
    }

private:
    std::unique_ptr<CatalogueFolder> m_catalogue;
};

int main(int argc, char *argv[])
{
    useOffscreenScreens({QRect(QPoint(0, 0), QSize(1920, 1080)), QRect(QPoint(1920, 0), SmallScreen)});
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TextFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TextFit_test.moc"
