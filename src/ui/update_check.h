// The update check's reading of the product site's version page and the
// program's web addresses.
//
//   const SiteVersions site = ReadSiteVersions(body);   // "Version Curr 0.4.1 rruC ..."
//   if (site.current.empty() && site.beta.empty()) { /* message 152 */ }
//   if (IsNewerVersion(site.current, kProgramVersion)) { /* show the site link */ }
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The last published and the last beta version as the page gives them. A
// page holds "Version Curr " + version + one character + "rruC" and
// "Version Beta " + version + one character + "ateB"; a version whose
// markers are missing (or out of order) is empty. Markers are case-sensitive.
// A version is one line of at most 32 bytes: a longer one is cut.
struct SiteVersions {
    std::string current;
    std::string beta;
};
SiteVersions ReadSiteVersions(std::string_view page);

// Compares dotted versions part by part, numbers as numbers ("0.4.0.10" is
// above "0.4.0.3"), letters after a number after that number ("0.4.0.9" <
// "0.4.0.9b" < "0.4.0.10"); a missing part counts as 0. The order is
// transitive. Negative, zero or positive like strcmp.
int CompareVersions(std::string_view a, std::string_view b);

// True when `site` names a later version than `ours`; an empty one never does.
bool IsNewerVersion(std::string_view site, std::string_view ours);

// The values column of the result window: a line feed, then " : " and our
// version, the current and the beta one, each on its line, and two line feeds.
std::string VersionValues(std::string_view ours, const SiteVersions& site);

// Addresses on the product site.
std::string VersionPageUrl();  // the site + "/version.php"
std::string DonateUrl();       // the site + "/#donate"
std::string SkeldaSiteUrl();   // the Skelda tool's page
std::string MailUrl();         // "mailto:" + the contact address

}  // namespace ostrel
