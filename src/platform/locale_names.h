// Names that can travel as 8-bit text. Paths are bytes, the windows hold
// text: a name whose bytes do not come back unchanged from the locale's
// encoding cannot be shown, typed back or handed to a tool, so it is refused
// or skipped wherever it turns up.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ostrel {

// The bytes decode in the locale's encoding and encode back to themselves.
bool RoundTripsThroughLocale(std::string_view bytes);
// The text encodes in the locale's encoding and decodes back to itself.
bool RoundTripsThroughLocale(const QString& text);

// The path's bytes in the locale's encoding, and back.
std::string LocalBytes(const QString& text);
QString LocalText(std::string_view bytes);

}  // namespace ostrel
