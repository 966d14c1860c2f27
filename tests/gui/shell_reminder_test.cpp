// The start-up reminder: its chance grows with the program's age.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "app/reminder.h"

namespace ostrel {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr sys_days kReference = std::chrono::year{2007} / 10 / 1;

TEST(ReminderTest, TheChanceFollowsTheCurve) {
    struct Case {
        sys_days day;
        int chance;
    };
    const Case cases[] = {
        {kReference, 0},
        {sys_days(std::chrono::year{2007} / 10 / 30), 0},
        {kReference + days(300), 50},   // q = 10
        {kReference + days(599), 98},   // q = 19
        {kReference + days(600), 99},   // q = 20
        {kReference + days(1200), 99},  // q = 40: still short of 100
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReminderChance(c.day), c.chance) << (c.day - kReference).count();
    }
}

TEST(ReminderTest, TheDrawsDecideWhetherAndWhichMessageShows) {
    struct Case {
        int days;
        std::vector<int> draws;
        std::optional<int> message;
    };
    const Case cases[] = {
        {300, {49, 4}, 210},        // 49 < 50: shown; not a multiple of three: bug report
        {300, {110 + 49, 3}, 211},  // the draw counts modulo 110; one in three: translation
        {300, {50}, std::nullopt},  // 50 is not below 50
        {600, {98, 0}, 211},       {600, {99}, std::nullopt},
        {10, {0}, std::nullopt},  // never in the first month
    };
    for (const Case& c : cases) {
        size_t next = 0;
        const ReminderSources sources{[&] { return kReference + days(c.days); },
                                      [&] { return c.draws.at(next++); }};
        EXPECT_EQ(DrawReminder(sources), c.message) << c.days << " " << c.draws[0];
        EXPECT_EQ(next, c.draws.size());
    }
}

}  // namespace
}  // namespace ostrel
