// Job scopes and their CPU weight, against a stand-in manager on a bus of
// the test's own.
#include "platform/cpu_weight_scopes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <memory>
#include <set>

#include "engine/job_scope.h"
#include "support/systemd_stand_in.h"

namespace ostrel {
namespace {

using test::ManagerCall;
using test::PrivateBus;
using test::StandInManager;

class CpuWeightScopesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "cpu_weight_scopes_test";
            static char* argv[] = {name, nullptr};
            app_ = new QCoreApplication(argc, argv);
        }
    }

    void SetUp() override { ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon did not start"; }

    PrivateBus bus_;
    static QCoreApplication* app_;
};

QCoreApplication* CpuWeightScopesTest::app_ = nullptr;

TEST_F(CpuWeightScopesTest, EachPriorityHasItsWeight) {
    EXPECT_EQ(CpuWeightOfPriorityClass(64), 1u);
    EXPECT_EQ(CpuWeightOfPriorityClass(32), 100u);
    EXPECT_EQ(CpuWeightOfPriorityClass(128), 1000u);
    EXPECT_EQ(CpuWeightOfPriorityClass(7), 100u);
}

TEST_F(CpuWeightScopesTest, AScopeStartsWithItsProcessesAndItsWeightGoesBothWays) {
    StandInManager manager(bus_.address());
    ASSERT_TRUE(manager.Ready());
    const CpuWeightScopes scopes(bus_.Connect());
    ASSERT_TRUE(scopes.Available());

    const std::string unit = JobScopeName(4321);
    const pid_t pids[] = {4321, 4322};
    std::string error;
    ASSERT_TRUE(scopes.StartScope(unit, pids, kCpuWeightIdle, &error)) << error;
    for (const uint64_t weight : {kCpuWeightNormal, kCpuWeightHigh, kCpuWeightIdle}) {
        EXPECT_TRUE(scopes.SetWeight(unit, weight, &error)) << error;
    }

    const std::vector<ManagerCall> calls = manager.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "StartTransientUnit");
    EXPECT_EQ(calls[0].unit, unit);
    EXPECT_EQ(calls[0].mode, "fail");
    EXPECT_EQ(calls[0].pids, (std::vector<uint32_t>{4321, 4322}));
    EXPECT_EQ(calls[0].cpuWeight, kCpuWeightIdle);
    const uint64_t weights[] = {kCpuWeightNormal, kCpuWeightHigh, kCpuWeightIdle};
    for (size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].method, "SetUnitProperties");
        EXPECT_EQ(calls[i].unit, unit);
        EXPECT_TRUE(calls[i].runtime) << "the weight goes with the scope";
        EXPECT_EQ(calls[i].cpuWeight, weights[i - 1]);
    }
}

TEST_F(CpuWeightScopesTest, FailuresAreReportedNotHidden) {
    // No manager on the bus: nothing is available and nothing succeeds.
    const CpuWeightScopes lonely(bus_.Connect());
    EXPECT_FALSE(lonely.Available());
    std::string error;
    EXPECT_FALSE(lonely.SetWeight("app-ostrel-1-job2_3.scope", kCpuWeightHigh, &error));
    EXPECT_FALSE(error.empty());

    StandInManager manager(bus_.address());
    ASSERT_TRUE(manager.Ready());
    const CpuWeightScopes scopes(bus_.Connect());
    error.clear();
    EXPECT_FALSE(scopes.SetWeight("app-ostrel-1-job2_3.scope", kCpuWeightHigh, &error))
        << "a unit the manager does not know";
    EXPECT_NE(error.find("NoSuchUnit"), std::string::npos) << error;
    // Accepted, but the processes could not be moved: the scope failed.
    manager.FailScopesAfterStart();
    const pid_t pid = getpid();
    EXPECT_FALSE(scopes.StartScope(JobScopeName(pid), {&pid, 1}, kCpuWeightNormal, &error));
    EXPECT_NE(error.find("is failed"), std::string::npos) << error;
    manager.RefuseStarts();
    EXPECT_FALSE(scopes.StartScope(JobScopeName(pid), {&pid, 1}, kCpuWeightNormal, &error));
    EXPECT_NE(error.find("AccessDenied"), std::string::npos) << error;

    // Not connected at all.
    const CpuWeightScopes nowhere(QDBusConnection::connectToBus("unix:path=/nonexistent", "none"));
    EXPECT_FALSE(nowhere.Available());
}

TEST_F(CpuWeightScopesTest, AJobsScopeStartsAtTheLatestChoiceAndFallsBackToNice) {
    StandInManager manager(bus_.address());
    ASSERT_TRUE(manager.Ready());
    CpuWeightScopes scopes(bus_.Connect());

    // Chosen at idle, switched to high before the tool was known.
    JobScope scoped;
    EXPECT_EQ(scoped.Plan(&scopes, 64), 32) << "the relay starts the tool at normal";
    EXPECT_TRUE(scoped.Change(128));
    EXPECT_EQ(scoped.Attach(100, 101), std::nullopt);
    EXPECT_FALSE(scoped.Unit().empty());
    EXPECT_EQ(scoped.Attach(100, 101), std::nullopt) << "a second call does nothing";
    ASSERT_EQ(manager.Calls().size(), 1u);
    EXPECT_EQ(manager.Calls()[0].cpuWeight, kCpuWeightHigh);
    EXPECT_TRUE(scoped.Change(64));
    EXPECT_EQ(manager.Calls().back().cpuWeight, kCpuWeightIdle);

    // No manager: the relay applies the class, changes are nice values.
    JobScope plain;
    EXPECT_EQ(plain.Plan(nullptr, 64), 64);
    EXPECT_FALSE(plain.Change(32));
    EXPECT_EQ(plain.Attach(100, 101), std::nullopt);

    // The manager refuses: the latest choice is handed back for nice.
    manager.RefuseStarts();
    JobScope refused;
    EXPECT_EQ(refused.Plan(&scopes, 32), 32);
    EXPECT_TRUE(refused.Change(64));
    EXPECT_EQ(refused.Attach(100, 101), 64);
    EXPECT_FALSE(refused.Change(32));
    EXPECT_TRUE(refused.Unit().empty());
}

TEST_F(CpuWeightScopesTest, ScopeNamesAreUniqueAndValidUnitNames) {
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const std::string name = JobScopeName(77);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(name.ends_with(".scope")) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.:"),
                  std::string::npos)
            << name;
    }
}

}  // namespace
}  // namespace ostrel
