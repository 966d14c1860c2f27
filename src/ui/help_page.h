// Where the help page is: "help/index.html" in the program's folder (a
// portable tree), else "../share/ostrel/help/index.html" beside it (the build
// tree and an installation).
#pragma once

#include <string>

namespace ostrel {

// The first of the two places that holds the page; empty when neither does.
std::string HelpPagePath();

// Where the page would be in an installed tree, for a message naming it.
std::string InstalledHelpPagePath();

}  // namespace ostrel
