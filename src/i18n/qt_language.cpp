#include "i18n/qt_language.h"

#include <array>

namespace ostrel {

std::string QtLanguageCode(int language) {
    // In the catalogue's column order.
    static constexpr std::array<const char*, 15> kCodes = {"",   "fr",      "es",    "it", "pt",
                                                           "de", "fi",      "pt_BR", "pl", "nl",
                                                           "fa", "sr_Latn", "sr",    "ru", "el"};
    if (language < 0 || language >= static_cast<int>(kCodes.size())) {
        return {};
    }
    return kCodes[static_cast<std::size_t>(language)];
}

}  // namespace ostrel
