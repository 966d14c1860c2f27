// Reading a number the way the tools' lines are read everywhere.
#pragma once

#include <string_view>

namespace ostrel {

// An optionally signed decimal integer after optional white space, as the C
// runtime's scan reads it, confined to `text`. Returns false and leaves
// `value` as it was when no digit follows; saturates at the int range.
bool ScanDecimal(std::string_view text, int& value);

}  // namespace ostrel
