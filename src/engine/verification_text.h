// What the user reads about a conversion's check: one line for the result
// window and the batch, in the current language.
#pragma once

#include <string>

#include "engine/conversion_check.h"

namespace ostrel {

// "verified (CRC32 1A2B3C4D = 1A2B3C4D)", "CRC32 mismatch (1A2B3C4D ≠ 5E6F7A8B)"
// or "could not be verified".
std::string VerificationSummary(const VerificationResult& result);

// The lines the check adds to the result window, each starting with a line
// feed: "Verification" and " : " + the summary; when it was not verified, the
// tool's reason and, if the input was to be deleted, that it was kept, each
// on a line of its own under it. An archive that holds more than the image
// is kept even when verified, and the line says why.
struct VerificationLines {
    std::string names;
    std::string values;
};
VerificationLines VerificationResultLines(const VerificationResult& result, bool deletionHeld);

}  // namespace ostrel
