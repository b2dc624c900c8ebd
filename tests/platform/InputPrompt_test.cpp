/*
 * Checks that InputPrompt::ask returns the whole text entered in its input dialog, here 40000
 * characters, without shortening it.
 */
#include "platform/InputPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class InputPromptTest : public QObject
{
    Q_OBJECT
private slots:
    // What the user pastes into the prompt's box comes back whole, however long.
    void aLongAnswerComesBackWhole()
    {
        const QString answer = QStringLiteral("1234567890").repeated(4000);
        // The prompt is open only while ask is running, so a zero-delay timer finds the visible
        // dialog from the event loop, pastes the answer into its line edit and accepts it.
        QTimer::singleShot(0, this, [&answer] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *prompt = qobject_cast<QInputDialog *>(window); prompt && prompt->isVisible()) {
                    prompt->findChild<QLineEdit *>()->insert(answer);
                    prompt->accept();
                }
        });
        const std::optional<QString> text =
            InputPrompt::ask(nullptr, QStringLiteral("数字曲线走势线图"), QStringLiteral("输入要查询的数字"));
        QVERIFY(text);
        QCOMPARE(text->size(), answer.size());
        QVERIFY(*text == answer);
    }
};

QTEST_MAIN(InputPromptTest)
#include "InputPrompt_test.moc"
