#pragma once

// The part of a long test's cases this run takes, from TEST_PART "k/n" (the
// k-th of n, counting from 1; without it, all): every n-th case from the
// k-th. tests/CMakeLists.txt runs a test named there as so many parts.
struct TestPart
{
    int number = 1;
    int of = 1;

    // Whether the case of that index (counting from 0) is this part's.
    bool takes(int index) const { return index % of == number - 1; }
};

TestPart testPart();
