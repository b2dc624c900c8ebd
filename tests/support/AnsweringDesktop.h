#pragma once

#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"

#include <QStringList>
#include <vector>

// Answers what windows ask while it is in place, so that nothing blocks and
// nothing starts: questions are answered yes, prompts with the answers
// given in turn (a null answer cancels), file dialogs are cancelled and
// programs are not started. It keeps the messages shown ("asked: ",
// "told: ", "warned: " and the text). The boxes and the starter in place
// before come back afterwards; prompts and file dialogs are the real ones
// again.
class AnsweringDesktop : public MessageBoxes, public ProgramStarter
{
public:
    explicit AnsweringDesktop(std::vector<const char *> promptAnswers);
    ~AnsweringDesktop() override;
    AnsweringDesktop(const AnsweringDesktop &) = delete;
    AnsweringDesktop &operator=(const AnsweringDesktop &) = delete;

    bool askYesNo(QWidget *, const QString &, const QString &text) override;
    void inform(QWidget *, const QString &, const QString &text) override;
    void warn(QWidget *, const QString &, const QString &text) override;
    bool startProgram(const QString &, const QString &) override { return true; }
    bool openUrl(const QUrl &) override { return true; }
    bool openFile(const QString &) override { return true; }
    void endProgram() override {}

    QStringList messages;

private:
    MessageBoxes *m_boxes;
    ProgramStarter *m_starter;
    std::vector<const char *> m_answers;
    size_t m_prompts = 0;
};
