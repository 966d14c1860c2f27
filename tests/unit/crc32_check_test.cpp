#include "devices/crc32_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "i18n/catalogue.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::TempDir;

const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";
const std::string kCrc32 = std::string(OSTREL_TEST_TOOL_DIR) + "/crc32";

TEST(Crc32KeyTest, SignedByteSumModulo227) {
    const struct {
        std::string path;
        int key;
    } cases[] = {
        {"", 0},
        {"a", 97},
        {"/games/game.iso", 1406 % 227},
        // 0xE9 counts as -23: "é" in Latin-1 after "a".
        {"a\xE9", (97 - 23) % 227},
        // Many bytes above 0x7F: a negative sum keeps its sign.
        {std::string(10, '\xC3'), (10 * -61) % 227},
        {"\xFF", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crc32CallKey(c.path), c.key) << c.path;
        EXPECT_GE(Crc32CallKey(c.path), -226);
        EXPECT_LE(Crc32CallKey(c.path), 226);
    }
    // Plain ASCII letters never give a negative key.
    EXPECT_GE(Crc32CallKey(std::string(500, 'z')), 0);
    EXPECT_EQ(Crc32CommandLine("/opt/crc32", std::string(10, '\xC3')),
              (std::vector<std::string>{"/opt/crc32", std::string(10, '\xC3'), "-156"}));
}

// Collects what a check shows, for the test thread to wait on.
class Shown {
  public:
    T_CRC32::Show Sink() {
        return [this](const Crc32Update& update) {
            std::lock_guard lock(mutex_);
            updates_.push_back(update);
            changed_.notify_all();
        };
    }
    // Waits until `done` holds for the updates so far (5 s at most).
    std::vector<Crc32Update> WaitFor(
        const std::function<bool(const std::vector<Crc32Update>&)>& done) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return done(updates_); });
        return updates_;
    }
    std::vector<Crc32Update> All() {
        std::lock_guard lock(mutex_);
        return updates_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Crc32Update> updates_;
};

bool HasResult(const std::vector<Crc32Update>& updates) {
    return !updates.empty() && updates.back().label.starts_with("CRC32: ");
}

class Crc32CheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        CurrentLanguage = 0;
    }
    std::string Check(const std::string& tool, const std::string& path) {
        Shown shown;
        T_CRC32 check(tool, path, shown.Sink());
        const std::vector<Crc32Update> updates = shown.WaitFor(HasResult);
        EXPECT_FALSE(updates.empty());
        if (updates.empty()) {
            return {};
        }
        EXPECT_EQ(updates.front().label, " Please wait ...");
        return updates.back().label;
    }
    TempDir dir_;
};

TEST_F(Crc32CheckTest, KnownVectorsThroughTheRealTool) {
    const struct {
        std::string content;
        const char* crc;
    } vectors[] = {
        {"", "00000000"},
        {"123456789", "CBF43926"},
        {"The quick brown fox jumps over the lazy dog", "414FA339"},
        {std::string(1 << 20, '\0'), "A738EA1C"},
    };
    int n = 0;
    for (const auto& v : vectors) {
        const std::string path = dir_.Write("file" + std::to_string(n++), v.content);
        EXPECT_EQ(Check(kCrc32, path), std::string("CRC32: ") + v.crc + "\n");
    }
}

TEST_F(Crc32CheckTest, AMissingFileSaysSoAndAMissingToolAsksForItsMessage) {
    const std::string missing = dir_.File("gone.iso");
    EXPECT_EQ(Check(kCrc32, missing), "CRC32: No such file or directory: " + missing + "\n");

    Shown shown;
    T_CRC32 check(dir_.File("no-such-tool"), missing, shown.Sink());
    const std::vector<Crc32Update> updates = shown.WaitFor(HasResult);
    ASSERT_TRUE(HasResult(updates));
    EXPECT_EQ(updates.back().label, "CRC32: ");
    EXPECT_NE(updates.back().notice.find(dir_.File("no-such-tool")), std::string::npos);
}

TEST_F(Crc32CheckTest, ALongFileShowsHowMuchTheToolHasRead) {
    // A tool that reads 600 kB of the file, then waits until the test has
    // seen how much it read (or has given up seeing it).
    const std::string file = dir_.Write("big.iso", std::string(1'000'000, 'x'));
    const std::string seen = dir_.File("seen");
    const std::string tool =
        dir_.Write("slow-crc32", "#!/bin/sh\nexec '" + kFakeTool + "' read \"$1\" 600000 await '" +
                                     seen + "' line 1234ABCD\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    // 60 % of the file, and what the tool reads to start (more under a
    // sanitizer's runtime), but never the whole file before it has answered.
    const std::string prefix = " Please wait ... ";
    const auto sawProgress = [&prefix](const std::vector<Crc32Update>& updates) {
        for (const Crc32Update& update : updates) {
            if (update.label.starts_with(prefix) && update.label.ends_with("%")) {
                const int percent = std::stoi(update.label.substr(prefix.size()));
                if (percent >= 60 && percent < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    Shown shown;
    T_CRC32 check(tool, file, shown.Sink());
    shown.WaitFor(sawProgress);
    std::ofstream(seen) << "x";
    const std::vector<Crc32Update> updates = shown.WaitFor(HasResult);
    ASSERT_TRUE(HasResult(updates));
    EXPECT_EQ(updates.back().label, "CRC32: 1234ABCD\n");
    EXPECT_TRUE(sawProgress(updates)) << [&] {
        std::string all;
        for (const Crc32Update& u : updates) all += "[" + u.label + "]";
        return all;
    }();
}

TEST_F(Crc32CheckTest, StopEndsAToolThatNeverEndsAndShowsNothingMore) {
    const std::string tool = dir_.Write("hung", "#!/bin/sh\nexec '" + kFakeTool + "' hang\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    Shown shown;
    auto check = std::make_unique<T_CRC32>(tool, dir_.File("x"), shown.Sink());
    shown.WaitFor([](const auto& updates) { return !updates.empty(); });
    const auto before = std::chrono::steady_clock::now();
    check->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_TRUE(check->Finished());
    const std::vector<Crc32Update> updates = shown.All();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].label, " Please wait ...");
}

}  // namespace
}  // namespace ostrel
