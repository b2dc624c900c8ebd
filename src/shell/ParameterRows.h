#pragma once

#include "history/AppState.h"

#include <QList>
#include <QVariant>

// The parameter rows of table 参数: row 1 fields 1..9 are the score
// weights, row 2 fields 1..3 the strength periods, row 3 fields 1..3 the
// KDJ parameters; field 0 is the row's number and is never read.
namespace ParameterRows {

inline const QString Query = QStringLiteral("select 参数.* from 参数 ");

// Empties the three lists, then fills each from its row; a list stops at its
// first field that cannot be read (NULL, missing or not a number).
void apply(const QList<QVariantList> &rows, AppState &state);

// Opens the parameter database (data/fnc.db, kept open for the run) and
// reads the rows; without the database the lists stay empty.
void readDatabase(AppState &state);

}
