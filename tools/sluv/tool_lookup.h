// Finds the program a relay command names.
#pragma once

#include <string>
#include <string_view>

namespace sluv {

// The folder of the running relay, without a trailing slash.
std::string OwnFolder();

// An absolute reference is taken as it stands; a relative one is looked up
// in `base`, each component matched ignoring letter case when no exact match
// exists. Returns the path to start (which may not exist).
std::string ResolveTool(std::string_view reference, const std::string& base);

}  // namespace sluv
