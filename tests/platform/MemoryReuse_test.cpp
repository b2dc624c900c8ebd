#include "platform/MemoryReuse.h"

#include <QTest>
#include <cstdlib>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

class MemoryReuseTest : public QObject
{
    Q_OBJECT
private slots:
    // What a closed window freed stays in the process for the next one: a
    // grid's blocks are not handed back when they are freed, and a block
    // of a few megabytes comes from that kept memory, not from the system.
    void freedMemoryStaysForTheNextWindow()
    {
#ifndef __GLIBC__
        QSKIP("Only the GNU C library is told how to keep memory.");
#else
        keepFreedMemoryForReuse();
        std::vector<void *> cells;
        for (int k = 0; k < 4000; ++k)
            cells.push_back(std::malloc(2000));
        const size_t grown = mallinfo2().arena;
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            std::free(*it);
        QVERIFY(mallinfo2().arena >= grown);

        const size_t mapped = mallinfo2().hblks;
        void *grid = std::malloc(4'000'000);
        QCOMPARE(mallinfo2().hblks, mapped);
        std::free(grid);
#endif
    }
};

QTEST_MAIN(MemoryReuseTest)
#include "MemoryReuse_test.moc"
