#include "engine/size_format.h"

#include <QLocale>
#include <charconv>
#include <cmath>

#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

namespace {

// The shortest text of `value` with at most 15 significant digits, written
// with the locale's decimal separator.
std::string ShortestDecimal(double value) {
    // to_chars ignores the C locale, which a Qt program sets from the system.
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    std::string text(digits, end);
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        text.replace(dot, 1, QLocale().decimalPoint().toStdString());
    }
    return text;
}

// `bytes` in units of `unit`, rounded to `scale` steps (10: one decimal).
std::string Scaled(int64_t bytes, double unit, double scale, int unitSlot) {
    const double steps = std::trunc(static_cast<double>(bytes) * scale / unit + 0.5);
    return ShortestDecimal(steps / scale) + CatalogueText(unitSlot);
}

}  // namespace

std::string FormatSize(int64_t bytes) {
    if (bytes < 1250) {
        return std::to_string(bytes) + CatalogueText(Msg::kUnitBytes);
    }
    if (bytes < 1250000) {
        return Scaled(bytes, 1024.0, 10.0, Msg::kUnitKilobytes);
    }
    if (bytes < 1250000000) {
        return Scaled(bytes, 1048576.0, 10.0, Msg::kUnitMegabytes);
    }
    return Scaled(bytes, 1073741824.0, 100.0, Msg::kUnitGigabytes);
}

std::string FormatDuration(int64_t seconds) {
    if (seconds < 60) {
        return std::to_string(seconds) + " sec";
    }
    std::string text = std::to_string(seconds / 60) + " min ";
    if (seconds % 60 != 0) {
        text += std::to_string(seconds % 60) + " s";
    }
    return text;
}

}  // namespace ostrel
