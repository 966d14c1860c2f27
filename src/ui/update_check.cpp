#include "ui/update_check.h"

#include <algorithm>
#include <vector>

#include "i18n/site_address.h"

namespace ostrel {

namespace {

constexpr std::size_t kMarkerLength = 13;  // "Version Curr " and "Version Beta "
// Far above any real version; a page that gives more is cut to this, so the
// result window keeps its size.
constexpr std::size_t kLongestVersion = 32;

// One line of at most kLongestVersion bytes, cut where a UTF-8 character begins.
std::string Bounded(std::string_view version) {
    version = version.substr(0, version.find_first_of("\r\n"));
    if (version.size() > kLongestVersion) {
        std::size_t end = kLongestVersion;
        while (end > 0 && (static_cast<unsigned char>(version[end]) & 0xC0) == 0x80) {
            --end;
        }
        version = version.substr(0, end);
    }
    return std::string(version);
}

// The text between `open` and the character before `close`.
std::string Between(std::string_view page, std::string_view open, std::string_view close) {
    const auto start = page.find(open);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto from = start + kMarkerLength;
    const auto end = page.find(close, from);
    if (end == std::string_view::npos || end < from + 1) {
        return {};
    }
    return std::string(page.substr(from, end - from - 1));
}

std::vector<std::string_view> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto dot = version.find('.');
        parts.push_back(version.substr(0, dot));
        if (dot == std::string_view::npos) {
            return parts;
        }
        version.remove_prefix(dot + 1);
    }
}

int Sign(int value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// A part is its leading digits, as a number, and what follows them, as text:
// "9" < "9a" < "9b" < "10". A part without digits is the number 0 and its
// text. Every part gets one place in one order, so the order of versions is
// transitive (a part compared sometimes as a number and sometimes as text
// put "0.4.0.9b" above "0.4.0.10", though below "0.4.0.9" < "0.4.0.10").
int ComparePart(std::string_view a, std::string_view b) {
    const auto split = [](std::string_view part) {
        const std::size_t digits =
            std::find_if(part.begin(), part.end(), [](char c) { return c < '0' || c > '9'; }) -
            part.begin();
        std::string_view number = part.substr(0, digits);
        // Leading zeros do not count; then the longer number is the larger.
        number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
        return std::pair{number, part.substr(digits)};
    };
    const auto [numberA, restA] = split(a);
    const auto [numberB, restB] = split(b);
    if (numberA.size() != numberB.size()) {
        return numberA.size() < numberB.size() ? -1 : 1;
    }
    if (const int order = numberA.compare(numberB); order != 0) {
        return Sign(order);
    }
    return Sign(restA.compare(restB));
}

}  // namespace

SiteVersions ReadSiteVersions(std::string_view page) {
    return {Bounded(Between(page, "Version Curr ", "rruC")),
            Bounded(Between(page, "Version Beta ", "ateB"))};
}

int CompareVersions(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> left = Parts(a);
    const std::vector<std::string_view> right = Parts(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::string_view x = i < left.size() ? left[i] : "0";
        const std::string_view y = i < right.size() ? right[i] : "0";
        if (const int order = ComparePart(x, y); order != 0) {
            return order;
        }
    }
    return 0;
}

bool IsNewerVersion(std::string_view site, std::string_view ours) {
    return !site.empty() && CompareVersions(ours, site) < 0;
}

std::string VersionValues(std::string_view ours, const SiteVersions& site) {
    return "\n : " + std::string(ours) + "\n : " + site.current + "\n : " + site.beta + "\n\n";
}

std::string VersionPageUrl() {
    return SiteRootUrl() + "/version.php";
}

std::string DonateUrl() {
    return SiteRootUrl() + "/#donate";
}

std::string SkeldaSiteUrl() {
    return SiteRootUrl() + "/skelda";
}

std::string MailUrl() {
    return "mailto:" + ContactAddress();
}

}  // namespace ostrel
