// Where the help page is: "help/index.html" in the program's folder (a
// portable tree), else "../share/ostrel/help/index.html" beside it (the build
// tree and an installation).
#pragma once

#include <string>

namespace ostrel {

// The program folder's help/index.html, else the shared folder's; empty when
// neither exists.
std::string HelpPagePath();

// Where the shared page would be, for a message naming it.
std::string InstalledHelpPagePath();

}  // namespace ostrel
