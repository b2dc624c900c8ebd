#pragma once

#include "workbench/ConditionControls.h"
#include "workbench/WorkbenchState.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QStringList>

// The texts of records 1..SetSize of the current set.
inline QStringList setRecords(WorkbenchState &state)
{
    QStringList texts;
    for (qint64 k = 1; k <= state.SetSize; ++k)
        texts << state.currentSet()->readText(k);
    return texts;
}

// Writes the texts as a ticket file and makes it the current set.
inline bool makeSet(WorkbenchState &state, const QString &path, const QStringList &texts)
{
    auto file = std::make_unique<TicketFile>();
    if (!file->create(path, TicketFile::WorkbenchRecordLength))
        return false;
    for (int k = 0; k < texts.size(); ++k)
        file->writeText(k + 1, texts[k]);
    state.adopt(std::move(file), texts.size());
    return true;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The design values with changes: "name" ticks a switch, "name=text" sets a
// box, "select:name" selects an option button of its group.
inline ControlValues controlValues(const QStringList &changes)
{
    ControlValues values = ControlValues::design();
    for (const QString &change : changes) {
        if (change.startsWith(u"select:"))
            values.select(change.mid(7));
        else if (change.contains(u'='))
            values.setText(change.section(u'=', 0, 0), change.section(u'=', 1));
        else
            values.setChecked(change, true);
    }
    return values;
}
