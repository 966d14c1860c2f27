#include "devices/cpu_usage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/busy_process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::BusyProcess;
using test::TempDir;

std::string StatLine(uint64_t user, uint64_t idle, uint64_t system = 0, uint64_t iowait = 0) {
    return "cpu  " + std::to_string(user) + " 0 " + std::to_string(system) + " " +
           std::to_string(idle) + " " + std::to_string(iowait) +
           " 0 0 0 0 0\ncpu0 1 2 3 4 5 6 7 8 0 0\nintr 1\n";
}

std::string PidStat(uint64_t user, uint64_t system, const std::string& name = "ciso") {
    // tpgid (field 8) is -1 for a process without a terminal.
    return "4242 (" + name + ") R 1 4242 4242 0 -1 4194304 120 0 0 0 " + std::to_string(user) +
           " " + std::to_string(system) + " 0 0 20 0 1 0 500 1000 200\n";
}

TEST(CpuUsageParseTest, MachineAndProcessLines) {
    const std::optional<MachineTimes> times =
        ParseMachineTimes("cpu  10 2 3 40 5 6 7 8 100 100\ncpu0 1 1 1 1\n");
    ASSERT_TRUE(times);
    EXPECT_EQ(times->idle, 45u);
    EXPECT_EQ(times->total, 81u);  // the guest times are already in user and nice
    EXPECT_FALSE(ParseMachineTimes("intr 1\n"));
    EXPECT_FALSE(ParseMachineTimes("cpu  1 2\n"));

    EXPECT_EQ(ParseProcessTicks(PidStat(70, 30)), 100u);
    // A command name with spaces and parentheses of its own.
    EXPECT_EQ(ParseProcessTicks(PidStat(5, 6, "a) (b c")), 11u);
    EXPECT_FALSE(ParseProcessTicks("4242 (ciso) R 1 2 3"));
    EXPECT_FALSE(ParseProcessTicks("garbage"));
}

// A /proc of our own and a clock the test moves.
class FakeProcTest : public ::testing::Test {
  protected:
    CpuSources Sources() {
        CpuSources sources;
        sources.procRoot = root_.path();
        sources.nowNanoseconds = [this] { return now_; };
        sources.ticksPerSecond = 100;
        return sources;
    }
    void SetMachine(uint64_t user, uint64_t idle, uint64_t iowait = 0) const {
        root_.Write("stat", StatLine(user, idle, 0, iowait));
    }
    void SetProcess(int pid, uint64_t user, uint64_t system) const {
        std::filesystem::create_directories(root_.File(std::to_string(pid)));
        root_.Write(std::to_string(pid) + "/stat", PidStat(user, system));
    }
    void RemoveProcess(int pid) const {
        std::filesystem::remove_all(root_.File(std::to_string(pid)));
    }

    TempDir root_;
    int64_t now_ = 1'000'000'000;
};

TEST_F(FakeProcTest, TotalLoadStartsAtZeroThenRoundsTheBusyShare) {
    CCpuUsage total(Sources());
    SetMachine(100, 900);
    EXPECT_EQ(total.TotalCpuLoad(), 0);
    // 74.5 % busy rounds up: 51 of 200 ticks idle.
    SetMachine(100 + 149, 900 + 51);
    EXPECT_EQ(total.TotalCpuLoad(), 75);
    // Waiting for input/output counts as idle: all 400 new ticks idle.
    SetMachine(249, 951 + 300, 100);
    EXPECT_EQ(total.TotalCpuLoad(), 0);
    // No tick since the last reading: nothing to show, nothing lost.
    EXPECT_EQ(total.TotalCpuLoad(), 0);
    SetMachine(249 + 100, 1251, 100);
    EXPECT_EQ(total.TotalCpuLoad(), 100);
}

TEST_F(FakeProcTest, ProcessLoadIsTruncatedAgainstOneProcessor) {
    CCpuUsage tool(Sources());
    SetProcess(4242, 10, 5);
    EXPECT_EQ(tool.ProcessCpuLoad(4242), 0);
    // 33 + 0.9 ticks of 100 per second over one second: 33 (no rounding).
    now_ += 1'000'000'000;
    SetProcess(4242, 40, 8);
    EXPECT_EQ(tool.ProcessCpuLoad(4242), 33);
    // Two processors busy for half a second: 200.
    now_ += 500'000'000;
    SetProcess(4242, 140, 8);
    EXPECT_EQ(tool.ProcessCpuLoad(4242), 200);
}

TEST_F(FakeProcTest, GoneUnstartedAndChangedProcessesReadZero) {
    CCpuUsage tool(Sources());
    SetProcess(4242, 10, 0);
    EXPECT_EQ(tool.ProcessCpuLoad(4242), 0);
    now_ += 1'000'000'000;
    RemoveProcess(4242);
    EXPECT_EQ(tool.ProcessCpuLoad(4242), 0);
    EXPECT_EQ(tool.ProcessCpuLoad(-1), 0);  // the tool has not reported its id yet
    // Another process on the same sampler: its first reading is a first sample.
    SetProcess(77, 5000, 0);
    EXPECT_EQ(tool.ProcessCpuLoad(77), 0);
    now_ += 1'000'000'000;
    SetProcess(77, 5050, 0);
    EXPECT_EQ(tool.ProcessCpuLoad(77), 50);
    SetProcess(78, 9000, 0);
    now_ += 1'000'000'000;
    EXPECT_EQ(tool.ProcessCpuLoad(78), 0);
}

TEST_F(FakeProcTest, ProcessZeroIsTheMachinesIdleTime) {
    CCpuUsage idle(Sources());
    SetMachine(0, 1000);
    EXPECT_EQ(idle.ProcessCpuLoad(0), 0);
    // Four processors, one second: 300 of 400 ticks idle reads 300.
    now_ += 1'000'000'000;
    SetMachine(100, 1300);
    EXPECT_EQ(idle.ProcessCpuLoad(0), 300);
}

TEST_F(FakeProcTest, NoProcFolderReadsZero) {
    CpuSources sources = Sources();
    sources.procRoot = root_.File("missing");
    CCpuUsage sampler(sources);
    EXPECT_EQ(sampler.TotalCpuLoad(), 0);
    EXPECT_EQ(sampler.TotalCpuLoad(), 0);
    EXPECT_EQ(sampler.ProcessCpuLoad(0), 0);
    EXPECT_EQ(sampler.ProcessCpuLoad(1), 0);
}

TEST(CpuUsageRealTest, ABusyProcessReadsZeroThenItsLoad) {
    BusyProcess busy;
    ASSERT_GT(busy.Pid(), 0);
    CCpuUsage total;
    CCpuUsage tool;
    CCpuUsage idle;
    EXPECT_EQ(total.TotalCpuLoad(), 0);
    EXPECT_EQ(tool.ProcessCpuLoad(busy.Pid()), 0);
    EXPECT_EQ(idle.ProcessCpuLoad(0), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const int machine = total.TotalCpuLoad();
    const int load = tool.ProcessCpuLoad(busy.Pid());
    const int idleLoad = idle.ProcessCpuLoad(0);
    // Up to one whole processor, less when the machine is crowded.
    EXPECT_GT(load, 0);
    EXPECT_LE(load, 110);
    EXPECT_GT(machine, 0);
    // The idle time shared by the processors is what the machine's load leaves.
    EXPECT_NEAR(idleLoad / ProcessorCount() + machine, 100, 15);

    // Gone: 0, without an error.
    busy.Stop();
    EXPECT_EQ(tool.ProcessCpuLoad(busy.Pid()), 0);
}

}  // namespace
}  // namespace ostrel
