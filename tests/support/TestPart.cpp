/*
 * Parses TEST_PART as "k/n"; a wrong field count or k outside 1..n gives the default part 1 of 1.
 */
#include "support/TestPart.h"

#include <QByteArray>
#include <QList>

TestPart testPart()
{
    const QList<QByteArray> fields = qgetenv("TEST_PART").split('/');
    if (fields.size() != 2)
        return {};
    const int number = fields[0].toInt();
    const int of = fields[1].toInt();
    if (of < 1 || number < 1 || number > of)
        return {};
    return {number, of};
}
