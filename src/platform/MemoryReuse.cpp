#include "platform/MemoryReuse.h"

// Any C library header says whether the library is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    // Left to itself the C library adapts both limits to the blocks freed
    // so far, so whether a window's memory is returned on closing depends
    // on which windows were open before. Fixed limits make it the same
    // every time: blocks below 16 MB come from the heap, and up to 64 MB of
    // freed heap stay for reuse.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
