// The product's web site: one setting, used by the credits, the bug-report
// texts, the update check and the links. OSTREL_SITE overrides the default.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::string_view kDefaultSiteAddress = "www.ostrel.org";

// The site's address without a scheme, e.g. "www.ostrel.org". OSTREL_SITE
// may name a scheme ("http://127.0.0.1:8080"); it is left out here.
std::string SiteAddress();

// The site's root as a URL without a trailing slash: the scheme OSTREL_SITE
// names, else https.
std::string SiteRootUrl();

// The contact address shown beside the site: "contact@" + the site's host
// without "www." and without a port.
std::string ContactAddress();

// Replaces "{site}" and "{contact}" in a catalogue text by the two addresses.
std::string ExpandSiteAddress(std::string_view text);

}  // namespace ostrel
