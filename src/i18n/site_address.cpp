#include "i18n/site_address.h"

#include <cstdlib>

#include "platform/paths.h"

namespace ostrel {

namespace {

constexpr std::string_view kSchemeMark = "://";

// The setting as given, without trailing slashes.
std::string SiteSetting() {
    const char* site = std::getenv("OSTREL_SITE");
    std::string setting =
        site != nullptr && *site != '\0' ? site : std::string(kDefaultSiteAddress);
    while (setting.size() > 1 && setting.back() == '/') {
        setting.pop_back();
    }
    return setting;
}

}  // namespace

std::string SiteAddress() {
    std::string site = SiteSetting();
    if (const auto mark = site.find(kSchemeMark); mark != std::string::npos) {
        site.erase(0, mark + kSchemeMark.size());
    }
    return site;
}

std::string SiteRootUrl() {
    const std::string site = SiteSetting();
    return site.find(kSchemeMark) != std::string::npos ? site : "https://" + site;
}

std::string ContactAddress() {
    std::string domain = SiteAddress();
    if (const auto slash = domain.find('/'); slash != std::string::npos) {
        domain.resize(slash);
    }
    // A port after the host ("127.0.0.1:8080", "[::1]:8080") is no part of it.
    if (const auto colon = domain.rfind(':');
        colon != std::string::npos && colon + 1 < domain.size() &&
        domain.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
        (domain.find(']') == std::string::npos || domain.find(']') < colon)) {
        domain.resize(colon);
    }
    if (domain.starts_with("www.")) {
        domain.erase(0, 4);
    }
    return "contact@" + domain;
}

std::string ExpandSiteAddress(std::string_view text) {
    std::string expanded(text);
    if (expanded.find('{') == std::string::npos) {
        return expanded;
    }
    expanded = ReplaceAll(std::move(expanded), "{site}", SiteAddress());
    expanded = ReplaceAll(std::move(expanded), "{contact}", ContactAddress());
    return expanded;
}

}  // namespace ostrel
