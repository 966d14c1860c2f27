// The code of Qt's own translation file for a catalogue language.
#pragma once

#include <string>

namespace ostrel {

// "fr", "pt_BR", ... for the catalogue's languages; "" for English and the
// Debug column, whose Qt texts stay as Qt writes them.
std::string QtLanguageCode(int language);

}  // namespace ostrel
