// A condition-list file (.fzl, .fsk: groups, tail groups, together/apart)
// as the list dialogs load it, then the tests the front filter run builds
// from the list text.
#include "FuzzSupport.h"

#include "platform/TextFile.h"
#include "workbench/ConditionList.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::write(QStringLiteral("pf/list.fzl"), data, size);
    const QStringList lines = TextFile::readLines(path);
    if (lines.isEmpty())
        return 0;
    const QStringList items = ConditionList::items(lines.first());
    for (const QString &item : items)
        (void)ConditionList::shownGroup(item);
    const QString text = ConditionList::listText(items);
    const ConditionList::GroupTest numbers(text, ConditionList::GroupTest::Match::Number);
    const ConditionList::GroupTest tails(text, ConditionList::GroupTest::Match::Tail);
    const ConditionList::RelationTest relations(text);
    const int tickets[][5] = {{1, 2, 3, 4, 5}, {3, 11, 18, 25, 31}, {35, 34, 33, 32, 31}, {0, 0, 0, 0, 0},
                              {-1, 36, 99, 1000000, 7}};
    for (const int *front : tickets) {
        (void)numbers.passes(front);
        (void)tails.passes(front);
        (void)relations.passes(front);
    }
    return 0;
}
