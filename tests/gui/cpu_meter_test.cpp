// The CPU meter window: its slots, its ticks against real processes and its
// timer.
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "devices/widgets/cpu_meter_window.h"
#include "engine/tache.h"
#include "i18n/catalogue.h"
#include "support/busy_process.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"

namespace ostrel::test {
namespace {

class MeterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        CurrentLanguage = 0;
    }
    static std::unique_ptr<tache> Job(const char* input, int formatCode, pid_t tool) {
        auto job = std::make_unique<tache>(input, "out", kDirectionCompress);
        job->formatCode = formatCode;
        job->toolPid = tool;
        return job;
    }
    static void Wait() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }
    // Ticks after each wait until `shown` holds, for a few seconds at most: on
    // a loaded machine one interval may give a busy process too small a share
    // of a processor to show on a gauge of all processors.
    bool TickUntil(const std::function<bool()>& shown) {
        for (int tick = 0; tick < 25; ++tick) {
            Wait();
            meter_.TimerVUTimer();
            if (shown()) {
                return true;
            }
        }
        return false;
    }
    TF_VUMeter meter_;
};

TEST_F(MeterTest, FirstTickReadsZeroLaterTicksTheBusyToolsLoad) {
    BusyProcess busy;
    const auto job = Job("/games/game.iso", kFormatCso, busy.Pid());
    meter_.Follow(MeterSlot::kA, *job);
    EXPECT_EQ(meter_.Caption(2)->text(), "CSO");
    EXPECT_EQ(meter_.Gauge(2)->toolTip(), ShownPath(QString("/games/game.iso")));
    meter_.Caption(2)->setText("SIP");  // as a change of language writes it
    meter_.TimerVUTimer();
    EXPECT_EQ(meter_.Caption(2)->text(), "CSO") << "the tick puts the job's caption back";
    EXPECT_EQ(meter_.Gauge(1)->Progress(), 0);
    EXPECT_EQ(meter_.Gauge(2)->Progress(), 0);
    // Its share of all processors, and the machine's load.
    EXPECT_TRUE(TickUntil([&] {
        return meter_.Gauge(2)->Progress() > 0 && meter_.Gauge(1)->Progress() > 0;
    })) << "tool "
        << meter_.Gauge(2)->Progress() << ", machine " << meter_.Gauge(1)->Progress();

    // The tool is gone: its gauge reads 0, nothing else happens.
    busy.Stop();
    Wait();
    meter_.TimerVUTimer();
    EXPECT_EQ(meter_.Gauge(2)->Progress(), 0);
}

TEST_F(MeterTest, AnEmptySlotAShowsTheIdleShare) {
    EXPECT_EQ(meter_.Caption(2)->text(), "");  // texts are applied by the shell
    const auto job = Job("a.iso", kFormatJso, -1);
    meter_.Follow(MeterSlot::kA, *job);
    meter_.Release(*job);
    EXPECT_EQ(meter_.SlotJob(MeterSlot::kA), nullptr);
    EXPECT_EQ(meter_.Caption(2)->text(), "SIP");
    EXPECT_EQ(meter_.Gauge(2)->toolTip(), "System Idle Process");
    BusyProcess busy;  // keeps the total above zero
    meter_.TimerVUTimer();
    Wait();
    meter_.TimerVUTimer();
    // The idle share and the total load make the whole.
    EXPECT_NEAR(meter_.Gauge(1)->Progress() + meter_.Gauge(2)->Progress(), 100, 15);
}

TEST_F(MeterTest, TwoTasksTakeBothSlotsAndTheThirdGaugeFollowsSlotB) {
    meter_.show();
    const auto first = Job("first.iso", kFormatCso, -1);
    const auto second = Job("second.iso", kFormatDax, -1);
    EXPECT_EQ(meter_.FollowInFreeSlot(*first), MeterSlot::kA);
    EXPECT_FALSE(meter_.Gauge(3)->isVisible());
    EXPECT_EQ(meter_.FollowInFreeSlot(*second), MeterSlot::kB);
    EXPECT_TRUE(meter_.Gauge(3)->isVisible());
    EXPECT_TRUE(meter_.Caption(3)->isVisible());
    EXPECT_EQ(meter_.Caption(3)->text(), "DAX");
    EXPECT_EQ(meter_.Gauge(3)->toolTip(), ShownPath(QString("second.iso")));
    // The first ends: slot A shows the idle process, slot B keeps the second.
    meter_.Release(*first);
    EXPECT_EQ(meter_.Caption(2)->text(), "SIP");
    EXPECT_EQ(meter_.SlotJob(MeterSlot::kB), second.get());
    meter_.TimerVUTimer();
    EXPECT_TRUE(meter_.Gauge(3)->isVisible());
    meter_.Release(*second);
    EXPECT_FALSE(meter_.Gauge(3)->isVisible());
    EXPECT_FALSE(meter_.Caption(3)->isVisible());
}

TEST_F(MeterTest, TheTimerRunsOnlyWhileTheWindowIsShown) {
    EXPECT_FALSE(meter_.TimerVU()->isActive());
    EXPECT_EQ(meter_.TimerVU()->interval(), 1000);
    const QWidget main;
    meter_.ShowBeside(main, QRect());
    EXPECT_TRUE(meter_.isVisible());
    EXPECT_TRUE(meter_.TimerVU()->isActive());
    EXPECT_TRUE(meter_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    meter_.close();
    EXPECT_FALSE(meter_.TimerVU()->isActive());
}

}  // namespace
}  // namespace ostrel::test
