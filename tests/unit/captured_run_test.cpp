#include "platform/captured_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace ostrel {
namespace {

const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";

TEST(RunAndCaptureTest, OutputAndErrorInOneBufferUpToItsCapacity) {
    const std::vector<std::string> both = {kFakeTool, "line", "on output",        "exec",
                                           "/bin/sh", "-c",   "echo on error >&2"};
    CaptureResult result = RunAndCapture(both, 4096);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.output, "on output\non error\n");

    const std::vector<std::string> long_ = {kFakeTool, "bytes", "10000"};
    result = RunAndCapture(long_, 4096);
    EXPECT_EQ(result.output, std::string(4096, 'a'));

    const std::vector<std::string> missing = {"/nonexistent/crc32", "x"};
    result = RunAndCapture(missing, 4096);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.output.empty());
    EXPECT_FALSE(result.error.empty());
}

TEST(RunAndCaptureTest, TicksWhileTheProgramIsQuietAndACancelEndsIt) {
    std::atomic<bool> cancel{false};
    int ticks = 0;
    CaptureWatch watch;
    watch.interval = std::chrono::milliseconds(20);
    watch.cancel = &cancel;
    watch.tick = [&](pid_t pid) {
        EXPECT_GT(pid, 0);
        if (++ticks == 3) {
            cancel = true;
        }
    };
    const std::vector<std::string> hang = {kFakeTool, "line", "started", "hang"};
    const auto before = std::chrono::steady_clock::now();
    const CaptureResult result = RunAndCapture(hang, 4096, watch);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.output, "started\n");
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace ostrel
