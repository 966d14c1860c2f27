#include "devices/system_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

constexpr int64_t kMiB = 1024 * 1024;
constexpr int64_t kGiB = 1024 * kMiB;

TEST(FreeSpaceTest, WholeMebibytesRoundedHalfToEven) {
    const struct {
        int64_t freeBytes;
        int64_t totalBytes;
        std::optional<int> percent;
    } cases[] = {
        {3 * kGiB, 10 * kGiB, 30},   {1 * kMiB, 8 * kMiB, 12},  // 12.5 goes to the even 12
        {3 * kMiB, 8 * kMiB, 38},                               // 37.5 goes to the even 38
        {kMiB - 1, 10 * kMiB, 0},  // less than a mebibyte free counts as none
        {10 * kGiB, 10 * kGiB, 100}, {-1, -1, std::nullopt},  // a volume that does not answer
        {0, kMiB - 1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FreeSpacePercent(c.freeBytes, c.totalBytes), c.percent)
            << c.freeBytes << " of " << c.totalBytes;
    }
}

TEST(SystemReportTest, TheFirstToolThatStartsWritesTheReport) {
    const test::TempDir dir;
    const std::string ours = std::string(OSTREL_TEST_TOOL_DIR) + "/systeminfo";
    SystemReport report = RunSystemReport({dir.File("missing"), ours});
    EXPECT_TRUE(report.ran);
    EXPECT_NE(report.text.find("Host Name: "), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("Volume: /"), std::string::npos) << report.text;

    report = RunSystemReport({dir.File("missing"), dir.File("also-missing")});
    EXPECT_FALSE(report.ran);
    EXPECT_EQ(report.missingTool, dir.File("missing"));
    EXPECT_TRUE(report.text.empty());
}

}  // namespace
}  // namespace ostrel
