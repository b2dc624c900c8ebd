#pragma once

// Registers the factory of every window the program has built with the
// window registry, so that the tool bars and other windows show them by name.
namespace WindowCatalog {
void registerWindows();
}
