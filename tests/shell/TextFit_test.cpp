// Every window of the catalogue, on the shipped history, on each tab and
// each view its option buttons choose: every text a control shows fits the
// room the control's style leaves for it, and no control runs past the
// window's edge.
#include "history/AppState.h"
#include "platform/DesignLook.h"
#include "platform/WindowRegistry.h"
#include "shell/ParameterRows.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/Controls.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"
#include "support/TextFit.h"
#include "support/WindowViews.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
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
    // In the explanation's 12-pt bold the composite list (608 px) is wider
    // than its 569-px box, so "34 35" wraps to a third line the box cuts.
    // Box, font and text are all the design's: the cut is in the design.
    {"Form10", "Label4 "},
};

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

}

class TextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(qobject_cast<DesignStyle *>(QApplication::style()));
        m_folder = std::make_unique<TestProgramFolder>();
        WindowCatalog::registerWindows();
        ParameterRows::readDatabase(appState());
    }
    void cleanup() { unloadAllWindows(); }
    void cleanupTestCase()
    {
        unloadAllWindows();
        m_folder.reset();
    }

    void everyTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextWhole()
    {
        QFETCH(QString, window);
        useShippedHistory();
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        const QPointer<QWidget> shown = WindowRegistry::instance().show(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QStringList cut;
        for (const QString &found : cutOnEveryView(*shown))
            if (!excepted(window, found))
                cut << found;
        if (!cut.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut in %1:\n  %2").arg(window, cut.join(QStringLiteral("\n  ")))));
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
    std::unique_ptr<TestProgramFolder> m_folder;
};

QTEST_MAIN(TextFitTest)
#include "TextFit_test.moc"
