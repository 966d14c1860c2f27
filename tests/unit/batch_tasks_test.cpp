// The batch's task table, the outputs' names and the guard that keeps two
// tasks from writing over each other or over an input.
#include "batch/batch_tasks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "i18n/catalogue.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

TEST(PlanTask, DirectionAndOutputFollowTheExtension) {
    struct Case {
        const char* input;
        const char* folder;
        int format;
        const char* output;
        int direction;
    };
    const Case cases[] = {
        {"/in/game.iso", "/out/", 0, "/out/game.cso", 1},
        {"/in/GAME.ISO", "/out/", 1, "/out/GAME.dax", 1},
        {"/in/game.iso", "", 2, "/in/game.jso", 1},
        {"/in/packed.CsO", "/out/", 0, "/out/packed.iso", 2},
        {"/in/a.b.dax", "", 0, "/in/a.b.iso", 2},
        {"/in.d/game.jso", "/o/", 2, "/o/game.iso", 2},
    };
    for (const Case& c : cases) {
        const TaskPlan plan = PlanTask(c.input, c.folder, c.format);
        EXPECT_EQ(plan.output, c.output) << c.input;
        EXPECT_EQ(plan.direction, c.direction) << c.input;
    }
}

std::unique_ptr<tache> Job(int n) {
    return std::make_unique<tache>("/in/" + std::to_string(n) + ".iso",
                                   "/out/" + std::to_string(n) + ".cso", 1);
}

TEST(BatchTable, ReleasesTasksOnceInListOrderAndSkipsRefusedOnes) {
    BatchTable table;
    table.Add(Job(0), 3 * 1048576);
    table.AddRefused("/in/r.iso", "/out/0.cso", 1, 5 * 1048576, "Same output as 0.iso");
    table.Add(Job(2), 100);
    table.Add(Job(3), 2 * 1048576 + 5);
    EXPECT_EQ(table.FirstStartCount(0), 1u);
    EXPECT_EQ(table.FirstStartCount(1), 2u);
    EXPECT_EQ(table.At(2).sizeMiB, 1);  // never less than one
    EXPECT_EQ(table.At(2).job->inputSizeMiB, 1);
    EXPECT_EQ(table.At(3).sizeMiB, 2);

    std::vector<std::size_t> order;
    for (int i = 0; i < 2; ++i) {
        const auto next = table.NextWaiting();
        ASSERT_TRUE(next);
        table.MarkReleased(*next);
        order.push_back(*next);
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 2}));
    // Released but not yet marked running by its runner: still not waiting.
    EXPECT_EQ(table.At(0).job->state.load(), kStateCreated);
    EXPECT_EQ(table.NextWaiting(), 3u);
    // A task stopped while waiting is no longer waiting.
    table.At(3).job->state = kStateStopped;
    EXPECT_FALSE(table.NextWaiting());
    EXPECT_FALSE(table.Over());
    for (std::size_t i : {0u, 2u, 3u}) {
        table.Collect(i);
    }
    EXPECT_TRUE(table.Over());
}

TEST(BatchTable, TheGaugeWeighsEveryTaskByItsSize) {
    BatchTable table;
    table.Add(Job(0), 10 * 1048576);
    table.Add(Job(1), 30 * 1048576);
    table.AddRefused("/in/x.iso", "/out/x.cso", 1, 60 * 1048576, "refused");
    // A refused task never runs: it is no part of the work, done or not.
    EXPECT_EQ(table.GaugeMaximum(), 100 * 40);
    EXPECT_EQ(table.GaugeProgress(), 0);
    table.At(0).job->percent = 50;
    table.At(1).job->percent = 120;  // never more than 100
    EXPECT_EQ(table.GaugeProgress(), 50 * 10 + 100 * 30);
    table.Collect(0);
    EXPECT_EQ(table.GaugeProgress(), 100 * 10 + 100 * 30);

    // A stopped task keeps what it reached; one stopped while waiting, none.
    table.At(1).job->percent = 40;
    table.At(1).job->processInfo.exitStatus = kExitStoppedByUser;
    table.Collect(1);
    EXPECT_EQ(table.GaugeProgress(), 100 * 10 + 40 * 30);

    BatchTable waiting;
    waiting.Add(Job(0), 10 * 1048576);
    waiting.At(0).job->state = kStateStopped;
    waiting.Collect(0);
    EXPECT_EQ(waiting.GaugeProgress(), 0);
}

class OutputClaimsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    test::TempDir dir_;
};

TEST_F(OutputClaimsTest, TwoInputsOfOneNameIntoOneFolderRefuseTheSecond) {
    std::filesystem::create_directories(dir_.File("a"));
    std::filesystem::create_directories(dir_.File("b"));
    const std::string a = dir_.Write("a/x.iso", "one");
    const std::string b = dir_.Write("b/x.iso", "two");
    const std::string out = dir_.path() + "/out/";
    OutputClaims claims;
    claims.AddInput(a, 0);
    claims.AddInput(b, 1);
    claims.AddInput(a, 2);  // the same entry listed twice
    EXPECT_FALSE(claims.Claim(PlanTask(a, out, 0).output, 0));
    const auto clash = claims.Claim(PlanTask(b, out, 0).output, 1);
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->conflict, OutputClaims::Conflict::kSameOutput);
    EXPECT_EQ(clash->other, 0u);
    EXPECT_EQ(ClashReason(clash->conflict, a), "Same output as x.iso");
    EXPECT_TRUE(claims.Claim(PlanTask(a, out, 0).output, 2));
    // Another spelling of the same place changes nothing.
    EXPECT_TRUE(claims.Claim(dir_.path() + "/a/../out/./X.CSO", 3));
}

TEST_F(OutputClaimsTest, NoTaskWritesOverTheInputOfAnyOtherTask) {
    // game.iso compresses to game.cso, which the list also holds as an input
    // to decompress back to game.iso: each would replace the other's input.
    const std::string iso = dir_.Write("game.iso", "image");
    const std::string cso = dir_.Write("game.cso", "packed");
    const std::string other = dir_.Write("other.dax", "dax");
    OutputClaims claims;
    claims.AddInput(iso, 0);
    claims.AddInput(cso, 1);
    claims.AddInput(other, 2);
    const auto first = claims.Claim(PlanTask(iso, "", 0).output, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->conflict, OutputClaims::Conflict::kOverwritesInput);
    EXPECT_EQ(first->other, 1u);
    EXPECT_EQ(ClashReason(first->conflict, cso),
              "Would overwrite game.cso, the input of another task");
    const auto second = claims.Claim(PlanTask(cso, "", 0).output, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->other, 0u);
    EXPECT_FALSE(claims.Claim(PlanTask(other, "", 0).output, 2));
}

TEST_F(OutputClaimsTest, AHardLinkOrASymlinkIsTheSameFile) {
    const std::string input = dir_.Write("in.iso", "image");
    ASSERT_EQ(link(input.c_str(), dir_.File("hard.cso").c_str()), 0);
    std::filesystem::create_symlink(input, dir_.File("soft.cso"));
    OutputClaims claims;
    claims.AddInput(input, 0);
    const auto hard = claims.Claim(dir_.File("hard.cso"), 1);
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->conflict, OutputClaims::Conflict::kOverwritesInput);
    EXPECT_TRUE(claims.Claim(dir_.File("soft.cso"), 2));
    EXPECT_FALSE(claims.Claim(dir_.File("free.cso"), 3));
}

}  // namespace
}  // namespace ostrel
