#pragma once

#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"

#include <QStringList>

// Message boxes that answer questions with a set answer and keep what they
// were asked to show; in place for their lifetime.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    explicit RecordingMessageBoxes(bool answerYes = true)
        : answer(answerYes), m_before(&MessageBoxes::current())
    {
        MessageBoxes::replace(this);
    }
    ~RecordingMessageBoxes() override { MessageBoxes::replace(m_before); }

    bool askYesNo(QWidget *, const QString &title, const QString &text) override
    {
        questions.append({title, text});
        return answer;
    }
    void inform(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({title, text});
    }
    void warn(QWidget *parent, const QString &title, const QString &text) override { inform(parent, title, text); }

    QStringList texts() const
    {
        QStringList shown;
        for (const Shown &message : messages)
            shown << message.text;
        return shown;
    }

    bool answer;
    QList<Shown> questions;
    QList<Shown> messages;

private:
    MessageBoxes *m_before;
};

// A program starter that starts nothing and keeps what it was asked to do;
// in place for its lifetime.
class RecordingProgramStarter : public ProgramStarter
{
public:
    explicit RecordingProgramStarter(bool succeeds = true)
        : succeed(succeeds)
    {
        ProgramStarter::replace(this);
    }
    ~RecordingProgramStarter() override { ProgramStarter::replace(nullptr); }

    bool startProgram(const QString &program, const QString &) override
    {
        started << program;
        return succeed;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return succeed;
    }
    bool openFile(const QString &path) override
    {
        files << path;
        return succeed;
    }
    void endProgram() override { ++ended; }

    bool succeed;
    QStringList started;
    QStringList opened;
    QStringList files;
    int ended = 0;
};
