#include "i18n/site_address.h"

#include <cstdlib>

#include "platform/paths.h"

namespace ostrel {

std::string SiteAddress() {
    const char* site = std::getenv("OSTREL_SITE");
    if (site != nullptr && *site != '\0') {
        return site;
    }
    return std::string(kDefaultSiteAddress);
}

std::string ContactAddress() {
    std::string domain = SiteAddress();
    if (const auto slash = domain.find('/'); slash != std::string::npos) {
        domain.resize(slash);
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
