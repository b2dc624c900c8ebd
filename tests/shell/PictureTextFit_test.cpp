// Every analysis and probe window of the catalogue, on the shipped history
// at the range it opens with and at one ending 2019104, on each tab and each
// view its option buttons choose, at the span it opens with and at every
// span and zoom its arrows and keys reach: every text its pictures draw
// (legends, titles, scale and value labels) stands whole inside its picture
// and clear of the other texts, and no value under or among the axis labels.
#include "history/AppState.h"
#include "platform/DesignLook.h"
#include "platform/Dialogs.h"
#include "platform/InputPrompt.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/CatalogueFolder.h"
#include "support/PictureTextFit.h"
#include "support/RecordingDesktop.h"
#include "support/TestPart.h"
#include "support/WindowViews.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the user does on each view, one step at a time: the arrows down to
// the smallest span and up past the picture's right edge, the numbers the
// up and down arrows step through, and (where bound) the zoom keys.
struct Step
{
    const char *arrow; // an arrow button's name, or nothing for a key
    Qt::Key key;
    int times;
};
const Step Steps[] = {
    {"left", Qt::Key_unknown, 45}, {"right", Qt::Key_unknown, 60}, {"left", Qt::Key_unknown, 20},
    {"up", Qt::Key_unknown, 36},   {"down", Qt::Key_unknown, 36},   {nullptr, Qt::Key_Up, 3},
    {nullptr, Qt::Key_Down, 6},    {nullptr, Qt::Key_Escape, 1},
};

QString viewName(const QWidget &window)
{
    QStringList parts;
    for (const QTabBar *strip : window.findChildren<QTabBar *>())
        if (strip->isVisible() && strip->window() == &window)
            parts << QStringLiteral("tab %1").arg(strip->currentIndex());
    return parts.join(u' ');
}

class Sweep
{
public:
    explicit Sweep(QWidget &window) : m_window(&window) {}

    void check(const QString &step)
    {
        if (!m_window)
            return;
        // The first of each kind, with the view and the step that showed it.
        for (const TextCut &found : cutPictureTexts(*m_window))
            if (!m_seen.contains(found.kind)) {
                m_seen << found.kind;
                m_cut << found.line + QStringLiteral("  [") + viewName(*m_window) + u' ' + step + u']';
            }
    }

    void workTheView()
    {
        check(QStringLiteral("as shown"));
        for (const Step &step : Steps)
            for (int i = 1; i <= step.times && m_window; ++i) {
                if (step.arrow) {
                    auto *arrow = m_window->findChild<QToolButton *>(QString::fromLatin1(step.arrow));
                    if (!arrow || !arrow->isVisible() || !arrow->isEnabled())
                        break;
                    arrow->click();
                    check(QStringLiteral("%1 x%2").arg(QLatin1String(step.arrow)).arg(i));
                } else {
                    QTest::keyClick(m_window, step.key);
                    check(QStringLiteral("key %1 x%2").arg(QKeySequence(step.key).toString()).arg(i));
                }
            }
    }

    // Then each push button but 关闭, for the views and charts they bring.
    void pressButtons()
    {
        if (!m_window)
            return;
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *button : m_window->findChildren<QPushButton *>())
            if (button->window() == m_window && button->text() != QStringLiteral("关闭"))
                buttons << button;
        for (const QPointer<QPushButton> &button : buttons) {
            if (!m_window || !button || !button->isVisible() || !button->isEnabled())
                continue;
            button->click();
            check(QStringLiteral("button ") + button->objectName());
        }
    }

    QStringList cut() const { return m_cut; }

private:
    QPointer<QWidget> m_window;
    QStringList m_seen;
    QStringList m_cut;
};

}

class PictureTextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(qobject_cast<DesignStyle *>(QApplication::style()));
        m_catalogue = std::make_unique<CatalogueFolder>();
    }
    void cleanup() { unloadAllWindows(); }
    void cleanupTestCase() { m_catalogue.reset(); }

    void everyDrawnTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("rangeEnd");
        // The windows this run sweeps, on the range the program opens with
        // and on one ending at an earlier draw (an issue; 0: the newest).
        const TestPart part = testPart();
        int index = 0;
        for (const int end : {0, 2019104})
            for (const QString &name : analysisAndProbeWindows())
                if (part.takes(index++))
                    QTest::addRow("%s to %d", qPrintable(name), end) << name << end;
    }
    void everyDrawnTextWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, rangeEnd);
        useShippedHistory();
        if (rangeEnd)
            endRangeAt(rangeEnd);
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        const QPointer<QWidget> shown = WindowRegistry::instance().show(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Prompts take a number, file dialogs are cancelled.
        InputPrompt::setHook([](const QString &, const QString &) { return std::optional<QString>(u"5"_s); });
        Dialogs::setFileHook([](const Dialogs::FileRequest &, bool) { return QString(); });
        Sweep sweep(*shown);
        visitEveryView(*shown, [&sweep] {
            sweep.workTheView();
            sweep.pressButtons();
        });
        InputPrompt::setHook({});
        Dialogs::setFileHook({});
        const QStringList cut = sweep.cut();
        if (!cut.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 texts cut in %2:\n  %3")
                                 .arg(cut.size())
                                 .arg(window, cut.join(QStringLiteral("\n  ")))));
    }

private:
    std::unique_ptr<CatalogueFolder> m_catalogue;
};

QTEST_MAIN(PictureTextFitTest)
#include "PictureTextFit_test.moc"
