// The sectors a lossy Skelda compression wrote as zeros ("Do not write",
// the lost areas), from the scan report it leaves:
//
//   NC areas: 0 sectors not compressed; lost areas: 32 sectors not written
//   Lost sectors: 120-149,300-301
//
// The output of such a compression decodes to the input with exactly those
// sectors zeroed; that is what its check compares (crc32 --zeroed).
#pragma once

#include <string>

namespace ostrel {

struct LostSectors {
    // "120-149,300-301" as crc32 --zeroed takes it; empty when nothing was
    // left out (or the report says nothing of it: the output must then equal
    // the input).
    std::string ranges;
    // Set when the report says sectors were left out but does not list them
    // all, or lists them in a form that does not add up: the output cannot
    // be checked.
    std::string problem;
};

LostSectors LostSectorsOf(const std::string& scanReport);

}  // namespace ostrel
