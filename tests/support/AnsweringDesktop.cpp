/*
 * Stands in for the message boxes and the program starter while it lives, recording each shown
 * text in messages with its prefix and answering every question yes. The constructor saves the
 * current ones before putting itself in their place, and the destructor restores them and clears
 * the prompt and file hooks.
 */
#include "support/AnsweringDesktop.h"

#include "platform/Dialogs.h"
#include "platform/InputPrompt.h"

AnsweringDesktop::AnsweringDesktop(std::vector<const char *> promptAnswers)
    : m_boxes(&MessageBoxes::current()), m_starter(&ProgramStarter::current()), m_answers(std::move(promptAnswers))
{
    MessageBoxes::replace(this);
    ProgramStarter::replace(this);
    InputPrompt::setHook([this](const QString &, const QString &) -> std::optional<QString> {
        if (m_answers.empty())
            return std::nullopt;
        // Answers are used in turn and wrap around: with {"7", nullptr}, prompts get "7", then a
        // cancel, then "7" again.
        const char *answer = m_answers[m_prompts++ % m_answers.size()];
        if (!answer)
            return std::nullopt;
        return QString::fromLatin1(answer);
    });
    Dialogs::setFileHook([](const Dialogs::FileRequest &, bool) { return QString(); });
}

AnsweringDesktop::~AnsweringDesktop()
{
    MessageBoxes::replace(m_boxes);
    ProgramStarter::replace(m_starter);
    InputPrompt::setHook({});
    Dialogs::setFileHook({});
}

bool AnsweringDesktop::askYesNo(QWidget *, const QString &, const QString &text)
{
    messages << QStringLiteral("asked: ") + text;
    return true;
}

void AnsweringDesktop::inform(QWidget *, const QString &, const QString &text)
{
    messages << QStringLiteral("told: ") + text;
}

void AnsweringDesktop::warn(QWidget *, const QString &, const QString &text)
{
    messages << QStringLiteral("warned: ") + text;
}
