#include "ui/update_check.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "i18n/site_address.h"

namespace ostrel {
namespace {

TEST(UpdateCheckTest, TheTwoMarkersOfTheVersionPage) {
    const struct {
        const char* page;
        const char* current;
        const char* beta;
    } cases[] = {
        {"<p>Version Curr 0.4.1 rruC</p><p>Version Beta 0.5.0 ateB</p>", "0.4.1", "0.5.0"},
        {"Version Curr 0.4.1 rruC", "0.4.1", ""},
        {"Version Beta 0.5.0 ateB", "", "0.5.0"},
        {"<html>Not found</html>", "", ""},
        {"version curr 0.4.1 rruc", "", ""},        // markers are case-sensitive
        {"rruC before Version Curr 1.0 ", "", ""},  // no closing marker after it
        {"Version Curr rruC", "", ""},
        {"Version Curr 0.4.0.10\nrruC", "0.4.0.10", ""},
    };
    for (const auto& c : cases) {
        const SiteVersions site = ReadSiteVersions(c.page);
        EXPECT_EQ(site.current, c.current) << c.page;
        EXPECT_EQ(site.beta, c.beta) << c.page;
    }
}

TEST(UpdateCheckTest, AVersionIsOneShortLine) {
    // A page can hold anything between the markers; the result window shows it.
    const std::string huge(100000, '9');
    EXPECT_EQ(ReadSiteVersions("Version Curr " + huge + " rruC").current, huge.substr(0, 32));
    EXPECT_EQ(ReadSiteVersions("Version Beta 0.5\n" + huge + "\n ateB").beta, "0.5");
    // Cut before a character, never inside one (each "é" is two bytes).
    std::string accents;
    for (int i = 0; i < 20; ++i) {
        accents += "\u00e9";
    }
    EXPECT_EQ(ReadSiteVersions("Version Curr x" + accents + " rruC").current,
              "x" + accents.substr(0, 30));
}

TEST(UpdateCheckTest, DottedVersionsCompareAsNumbers) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"0.4.0.3", "0.4.1", -1},      {"0.4.0.3", "0.4.0.10", -1}, {"0.4.0.10", "0.4.0.3", 1},
        {"0.4.0.3", "0.4.0.3", 0},     {"0.4.0.3", "0.4.0.2", 1},   {"0.4.1", "0.4.1.0", 0},
        {"0.4.0.3", "0.4.0.03", 0},    {"1.0", "0.99.99", 1},       {"0.5.0b", "0.5.0a", 1},
        {"0.4.0.3", "0.5.0-beta", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    }
    // One order for all: a letter comes after its number and before the next
    // number, so no three versions go round in a circle.
    const char* ascending[] = {"0.4",      "0.4.0.3",  "0.4.0.9",   "0.4.0.9a",
                               "0.4.0.9b", "0.4.0.10", "0.4.0.10a", "0.4.1",
                               "0.4.1b",   "1.0",      "1.0.x",     "10"};
    const int count = static_cast<int>(std::size(ascending));
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            EXPECT_EQ(CompareVersions(ascending[i], ascending[j]), (i > j) - (i < j))
                << ascending[i] << " vs " << ascending[j];
        }
    }
    EXPECT_FALSE(IsNewerVersion("0.4.0.9b", "0.4.0.10"));
    EXPECT_TRUE(IsNewerVersion("0.4.0.10", "0.4.0.3"));
    EXPECT_FALSE(IsNewerVersion("0.4.0.3", "0.4.0.3"));
    EXPECT_FALSE(IsNewerVersion("", "0.4.0.3"));
    EXPECT_EQ(VersionValues("0.4.0.3", {"0.4.1", ""}), "\n : 0.4.0.3\n : 0.4.1\n : \n\n");
}

TEST(UpdateCheckTest, AddressesFollowTheSiteSetting) {
    unsetenv("OSTREL_SITE");
    EXPECT_EQ(VersionPageUrl(), "https://www.ostrel.org/version.php");
    EXPECT_EQ(DonateUrl(), "https://www.ostrel.org/#donate");
    EXPECT_EQ(MailUrl(), "mailto:contact@ostrel.org");
    setenv("OSTREL_SITE", "http://127.0.0.1:8080/", 1);
    EXPECT_EQ(SiteAddress(), "127.0.0.1:8080");
    EXPECT_EQ(VersionPageUrl(), "http://127.0.0.1:8080/version.php");
    EXPECT_EQ(ContactAddress(), "contact@127.0.0.1");
    setenv("OSTREL_SITE", "example.net", 1);
    EXPECT_EQ(SiteRootUrl(), "https://example.net");
    unsetenv("OSTREL_SITE");
}

}  // namespace
}  // namespace ostrel
