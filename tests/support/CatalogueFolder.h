#pragma once

#include "support/TestProgramFolder.h"

// What a test that opens the windows of the catalogue starts from, as the
// program does: a program folder, every window registered and the
// parameters the start reads from the database. Made once for the test
// program; going, it unloads every window.
class CatalogueFolder
{
public:
    CatalogueFolder();
    ~CatalogueFolder();
    CatalogueFolder(const CatalogueFolder &) = delete;
    CatalogueFolder &operator=(const CatalogueFolder &) = delete;

    // After a test: every window unloaded, the catalogue registered anew
    // (a test may have put a window of its own in a name's place).
    static void reset();

private:
    TestProgramFolder m_folder;
};
