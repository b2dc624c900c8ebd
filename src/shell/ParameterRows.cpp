/*
 * Fills three parameter lists of AppState from the rows of the parameter table, in table order.
 * apply only maps rows onto lists; readDatabase opens the database and hands its rows to it.
 */
#include "shell/ParameterRows.h"

#include "platform/Database.h"
#include "platform/ProgramFolder.h"

namespace ParameterRows {

// Resets every cell first, then reads fields 1..N-1 into the same indices, leaving index 0 empty.
// A NULL or missing field gives isNull, so ok stays false and reading stops there.
template<size_t N>
static void readList(const QVariantList &row, std::array<Cell, N> &list)
{
    list.fill(Cell());
    for (size_t field = 1; field < N; ++field) {
        const QVariant value = row.value(qsizetype(field));
        bool ok = false;
        const double number = value.isNull() ? 0 : value.toDouble(&ok);
        if (!ok)
            return;
        list[field] = Cell(number);
    }
}

void apply(const QList<QVariantList> &rows, AppState &state)
{
    // A missing row gives an empty list, so that parameter list stays all empty.
    readList(rows.value(0), state.ScoreWeights);
    readList(rows.value(1), state.RsiPeriods);
    readList(rows.value(2), state.KdjParams);
}

void readDatabase(AppState &state)
{
    Database::open(ProgramFolder::file({QStringLiteral("data"), QStringLiteral("fnc.db")}));
    apply(Database::rows(Query), state);
}

}
