#pragma once

#include <QtGlobal>

// The number of set bits of a word, by halving sums in the word itself: the
// build targets processors without a counting instruction, where the library
// count is a call.
inline int bitCount(quint64 x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}
