// The product's web site: one setting, used by the credits, the bug-report
// texts, the update check and the links. OSTREL_SITE overrides the default.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::string_view kDefaultSiteAddress = "www.ostrel.org";

// The site's address without a scheme, e.g. "www.ostrel.org".
std::string SiteAddress();

// The contact address shown beside the site: "contact@" + the site's domain.
std::string ContactAddress();

// Replaces "{site}" and "{contact}" in a catalogue text by the two addresses.
std::string ExpandSiteAddress(std::string_view text);

}  // namespace ostrel
