#include "engine/completion_actions.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/recording_system_actions.h"

namespace ostrel {
namespace {

using Calls = std::vector<std::string>;

TEST(CompletionActionsTest, EachPositionWaitsThenAsks) {
    struct Case {
        int position;
        bool force;
        Calls calls;
    };
    const Case cases[] = {
        {kAfterStay, true, {}},
        {kAfterScreenSaver, true, {"wait 500", "screensaver on"}},
        {kAfterQuit, true, {"wait 500", "quit"}},
        {kAfterMonitorStandby, true, {"wait 750", "monitor standby"}},
        {kAfterStandbyComputer, true, {"wait 1000", "hibernate"}},
        {kAfterShutdown, true, {"wait 1500", "power off forced"}},
        {kAfterShutdown, false, {"wait 1500", "power off"}},
        {6, true, {}},
        {-1, true, {}},
    };
    for (const Case& c : cases) {
        test::RecordingSystemActions system;
        RunCompletionAction(c.position, c.force);
        EXPECT_EQ(system.calls, c.calls) << "position " << c.position;
    }
}

TEST(CompletionActionsTest, ScreenSaverAroundAJob) {
    test::RecordingSystemActions system;
    StartScreenSaver();
    EXPECT_EQ(system.calls, (Calls{"wait 500", "screensaver on", "wait 100"}));

    system.calls.clear();
    system.screenSaverActive = true;
    EndScreenSaver();
    EXPECT_EQ(system.calls,
              (Calls{"screensaver off", "cursor 0,0", "wait 500", "events", "wait 500"}));

    system.calls.clear();
    system.screenSaverActive = false;
    EndScreenSaver();
    EXPECT_EQ(system.calls.front(), "cursor 0,0");
}

TEST(CompletionActionsTest, TheNtFlagComesFromTheOsVariable) {
    const char* saved = std::getenv("OS");
    const std::string keep = saved != nullptr ? saved : "";
    setenv("OS", "Windows_NT", 1);
    EXPECT_TRUE(CLogoff().isNT);
    setenv("OS", "Linux", 1);
    EXPECT_FALSE(CLogoff().isNT);
    unsetenv("OS");
    EXPECT_FALSE(CLogoff().isNT);
    if (saved != nullptr) {
        setenv("OS", keep.c_str(), 1);
    }
}

}  // namespace
}  // namespace ostrel
