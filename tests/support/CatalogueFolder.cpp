/*
 * Registers every catalogue window and reads the parameter rows into the shared state when made;
 * going, and in reset before registering anew, it unloads every window.
 */
#include "support/CatalogueFolder.h"

#include "history/AppState.h"
#include "shell/ParameterRows.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"

CatalogueFolder::CatalogueFolder()
{
    WindowCatalog::registerWindows();
    ParameterRows::readDatabase(appState());
}

CatalogueFolder::~CatalogueFolder()
{
    unloadAllWindows();
}

void CatalogueFolder::reset()
{
    unloadAllWindows();
    WindowCatalog::registerWindows();
}
