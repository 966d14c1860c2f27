// What the desktop sees of the program's work, against stand-ins for its
// services on a private bus: the notification at the end of a job or a
// batch in the background, the title and launcher progress, and the sleep
// lock held while a tool runs, given back at a pause, a stop and the end
// (before the completion action); and nothing fails without the services.
#include <QCheckBox>
#include <QComboBox>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "app/batch/files.h"
#include "app/batch/page.h"
#include "app/job_pages/pair.h"
#include "batch/batch_list.h"
#include "batch/batch_run.h"
#include "engine/completion_actions.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "platform/desktop_buses.h"
#include "shell_fixture.h"
#include "support/desktop_stand_ins.h"
#include "support/iso_image.h"
#include "support/recording_system_actions.h"
#include "support/systemd_stand_in.h"
#include "ui/widgets/gauge.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 30000;
const std::string kAppUri = "application://org.ostrel.Ostrel.desktop";

class DesktopPresenceTest : public ShellTest {
  protected:
    void TearDown() override {
        shell_.reset();
        SetDesktopBusesForTesting(std::nullopt);
        desktop_.reset();
        ShellTest::TearDown();
    }

    // The program, its desktop on the test's bus with these services on it.
    void StartWith(DesktopServices services) {
        ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon did not start";
        desktop_ = std::make_unique<DesktopStandIns>(bus_.address(), services);
        ASSERT_TRUE(desktop_->Ready());
        session_ = bus_.Connect();
        SetDesktopBusesForTesting(DesktopBuses{session_, bus_.Connect()});
        if (!fs::exists(folder_.File("sluv"))) {
            InstallRealTools();
        }
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        Controls().options.confirmStop->setChecked(false);
        // The result window of a finished job or batch is read and closed.
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (shell_ && shell_->F_Results->isVisible()) {
                shell_->F_Results->Button1()->click();
            }
        });
        closer_.start(20);
        dialogs_.messages.clear();
    }

    MainFormControls& Controls() const { return Main().Controls(); }
    JobPages& Jobs() const { return *shell_->jobs; }
    BatchPage& Batch() const { return *shell_->batch; }

    // The program's notifications and launcher signals sent so far have arrived.
    void Settle() const {
        session_.call(QDBusMessage::createMethodCall(
            "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications", "GetServerInformation"));
    }

    void InBackground(bool background) const {
        QApplication::setActiveWindow(background ? nullptr : &Main());
    }

    std::string Image(const std::string& name, uint32_t seed = 1) const {
        const IsoEntry entries[] = {
            IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 200000, IsoFill::kText, seed),
            IsoEntry::Filled("PSP_GAME/USRDIR/DATA.BIN", 100000, IsoFill::kZeros),
        };
        return WriteIsoImage(data_.File(name), entries).path;
    }

    // The CSO tool replaced by a shell script with this body.
    void ReplaceCiso(const std::string& body) const {
        const std::string path = folder_.File("third party/ciso");
        fs::remove(path);
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }

    // A CSO tool that says once that it is at `percent`, then waits to be ended.
    void ToolStuckAt(int percent) const {
        ReplaceCiso("printf 'compress %3d%% average rate  50%%\\r' " + std::to_string(percent) +
                    "\nexec sleep 60\n");
    }

    void StartCompression(const std::string& output) const {
        Controls().compression.job.input.edit->setText(QString::fromStdString(Image("game.iso")));
        Controls().compression.job.output.edit->setText(QString::fromStdString(output));
        Jobs().Compression().Go();
    }

    // The last launcher signal's properties.
    std::string LastLauncherUpdate() const {
        Settle();
        const std::vector<DesktopCall> updates = desktop_->Calls("Update");
        if (updates.empty()) {
            return {};
        }
        EXPECT_EQ(updates.back().args.front(), kAppUri);
        return updates.back().args.back();
    }

    std::string Title() const { return Main().windowTitle().toStdString(); }

    // Every lock has been given back. The stand-in's own copy of a lock it
    // has just handed out may take a moment to go with its answer.
    bool LocksGivenBack() const {
        return QTest::qWaitFor([this] { return desktop_->InhibitorsHeld() == 0; }, kWaitMs);
    }

    PrivateBus bus_;
    std::unique_ptr<DesktopStandIns> desktop_;
    QDBusConnection session_{QString()};
    QTimer closer_;
    TempDir data_;
    RecordingSystemActions system_;
};

TEST_F(DesktopPresenceTest, AJobEndsWithANotificationOnlyInTheBackground) {
    StartWith({.notifications = true, .logind = true});
    // Whether the lock was still held when the completion action came.
    int heldAtAction = -1;
    system_.onCall = [&](const std::string& call) {
        if (call == "hibernate") {
            heldAtAction = desktop_->InhibitorsHeld();
        }
    };
    Controls().compression.job.after->setCurrentIndex(kAfterStandbyComputer);
    struct Case {
        const char* name;
        bool background;
        bool ticked;
        bool notified;
    };
    const Case cases[] = {
        {"in the background", true, true, true},
        {"in the foreground", false, true, false},
        {"in the background, not wanted", true, false, false},
    };
    size_t notices = 0;
    size_t locks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controls().options.notifyInBackground->setChecked(c.ticked);
        InBackground(c.background);
        heldAtAction = -1;
        const std::string output = data_.File("game.cso");
        fs::remove(output);
        StartCompression(output);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Jobs().Compression().Job() == nullptr; }, kWaitMs));
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_GT(fs::file_size(output), 0u);

        const std::vector<DesktopCall> inhibits = desktop_->Calls("Inhibit");
        ASSERT_EQ(inhibits.size(), ++locks);
        EXPECT_EQ(inhibits.back().args,
                  (std::vector<std::string>{"sleep", "Ostrel",
                                            CatalogueText(Msg::kSleepInhibitReason), "block"}));
        EXPECT_EQ(heldAtAction, 0) << "the lock goes before the machine is put to sleep";
        EXPECT_TRUE(LocksGivenBack());
        EXPECT_EQ(LastLauncherUpdate(), "progress-visible=false");
        EXPECT_EQ(Title(), " Ostrel ");

        const std::vector<DesktopCall> notifies = desktop_->Calls("Notify");
        if (!c.notified) {
            EXPECT_EQ(notifies.size(), notices);
            continue;
        }
        ASSERT_EQ(notifies.size(), ++notices);
        const std::vector<std::string>& args = notifies.back().args;
        ASSERT_EQ(args.size(), 8u);
        EXPECT_EQ(args[0], "Ostrel");
        EXPECT_EQ(args[1], "0");
        EXPECT_NE(args[2].find("org.ostrel.Ostrel"), std::string::npos) << args[2];
        EXPECT_EQ(args[3], CatalogueText(Msg::kCompressionCompleted));
        EXPECT_EQ(args[4].rfind("game.cso - ", 0), 0u) << args[4];
        EXPECT_NE(args[4].find(" % - "), std::string::npos) << args[4];
        EXPECT_EQ(args[5], "default|" + CatalogueText(Msg::kShowWindow));
        EXPECT_EQ(args[6], "desktop-entry=org.ostrel.Ostrel");
        EXPECT_EQ(args[7], "-1");

        // Its action brings the window back.
        InBackground(true);
        desktop_->InvokeAction(static_cast<uint>(notices));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == &Main(); }, kWaitMs));
    }
}

TEST_F(DesktopPresenceTest, APauseAndAStopGiveTheLockBackAndThePageSaysPaused) {
    StartWith({.notifications = true, .logind = true});
    ToolStuckAt(10);
    InBackground(true);
    SingleJobPage& page = Jobs().Compression();
    QLabel* remaining = Controls().compression.job.remaining;
    StartCompression(data_.File("game.cso"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Controls().compression.job.gauge->Progress() == 10; },
                                kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Title() == "10 % - Compression - Ostrel"; }, kWaitMs));
    EXPECT_EQ(LastLauncherUpdate(), "progress=0.1|progress-visible=true");
    EXPECT_EQ(desktop_->InhibitorsHeld(), 1);
    const QString running = remaining->text();

    page.Pause();
    EXPECT_TRUE(LocksGivenBack());
    EXPECT_EQ(remaining->text().toStdString(), CatalogueText(Msg::kPaused));
    EXPECT_EQ(Title(), "10 % - Compression - Ostrel");

    page.Pause();
    EXPECT_EQ(desktop_->Calls("Inhibit").size(), 2u);
    EXPECT_EQ(desktop_->InhibitorsHeld(), 1);
    EXPECT_EQ(remaining->text(), running);

    page.Stop();
    EXPECT_TRUE(LocksGivenBack());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Job() == nullptr; }, kWaitMs));
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kTaskCancelled)});
    EXPECT_TRUE(remaining->text().isEmpty()) << "a stopped job has no time left";
    EXPECT_EQ(Title(), " Ostrel ");
    EXPECT_EQ(LastLauncherUpdate(), "progress-visible=false");
    const std::vector<DesktopCall> notifies = desktop_->Calls("Notify");
    ASSERT_EQ(notifies.size(), 1u);
    EXPECT_EQ(notifies[0].args[3], "Task cancelled by user");
    EXPECT_EQ(notifies[0].args[4], "game.cso");

    // A tool that fails: its last words, as the message box says them.
    ReplaceCiso("echo 'ciso: error: the disk is full'\nexit 1\n");
    InBackground(true);
    StartCompression(data_.File("failed.cso"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Job() == nullptr; }, kWaitMs));
    EXPECT_TRUE(LocksGivenBack());
    Settle();
    const std::vector<DesktopCall> failed = desktop_->Calls("Notify");
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[1].args[3], CatalogueText(Msg::kCompressionFailed));
    EXPECT_EQ(failed[1].args[4], dialogs_.messages.back());
    EXPECT_NE(failed[1].args[4].find("the disk is full"), std::string::npos);
}

TEST_F(DesktopPresenceTest, ABatchHoldsOneLockToItsEndAndNotifiesItsCount) {
    StartWith({.notifications = true, .logind = true});
    BatchPageControls& page = Controls().batch;
    fs::create_directories(data_.File("out"));
    page.outputFolder.edit->setText(QString::fromStdString(data_.File("out")));
    page.tasks->setCurrentIndex(0);
    page.after->setCurrentIndex(kAfterStandbyComputer);
    int heldAtAction = -1;
    system_.onCall = [&](const std::string& call) {
        if (call == "hibernate") {
            heldAtAction = desktop_->InhibitorsHeld();
        }
    };
    InBackground(true);
    Batch().Files().List().Append({Image("one.iso"), Image("two.iso", 2)});
    Batch().Go();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Batch().Run().Running(); }, kWaitMs));
    EXPECT_EQ(desktop_->Calls("Inhibit").size(), 1u) << "held from the first task to the last";
    EXPECT_EQ(heldAtAction, 0);
    EXPECT_EQ(Title(), " Ostrel ");
    EXPECT_EQ(LastLauncherUpdate(), "progress-visible=false");
    std::vector<DesktopCall> notifies = desktop_->Calls("Notify");
    ASSERT_EQ(notifies.size(), 1u);
    EXPECT_EQ(notifies[0].args[3], CatalogueText(Msg::kBatchCompleted));
    EXPECT_EQ(notifies[0].args[4].rfind("2 / 2 - ", 0), 0u) << notifies[0].args[4];

    // Paused, resumed and stopped.
    ToolStuckAt(20);
    page.after->setCurrentIndex(kAfterStay);
    Batch().Files().List().Clear();
    Batch().Files().List().Append({Image("three.iso", 3)});
    InBackground(true);
    Batch().Go();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Batch().Run().TaskOfRow(1).live.percent == 20; }, kWaitMs));
    EXPECT_EQ(desktop_->InhibitorsHeld(), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Title().find(" % - Batch processing - Ostrel") != std::string::npos; },
        kWaitMs))
        << Title();
    Batch().Pause();
    EXPECT_TRUE(LocksGivenBack());
    Batch().Pause();
    EXPECT_EQ(desktop_->InhibitorsHeld(), 1);
    EXPECT_EQ(desktop_->Calls("Inhibit").size(), 3u);
    Batch().Stop();
    EXPECT_TRUE(LocksGivenBack());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Batch().Run().Running(); }, kWaitMs));
    Settle();
    notifies = desktop_->Calls("Notify");
    ASSERT_EQ(notifies.size(), 2u);
    EXPECT_EQ(notifies[1].args[3], "Task cancelled by user");
    EXPECT_EQ(notifies[1].args[4].rfind("0 / 1 - ", 0), 0u) << notifies[1].args[4];
    EXPECT_EQ(Title(), " Ostrel ");
}

TEST_F(DesktopPresenceTest, WithoutTheServicesNothingFailsAndTheScreenSaverStandsInForLogind) {
    struct Case {
        const char* name;
        DesktopServices services;
    };
    const Case cases[] = {
        {"nothing on the bus", {}},
        {"a screen saver only", {.screenSaver = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.services);
        InBackground(true);
        const std::string output = data_.File("game.cso");
        fs::remove(output);
        StartCompression(output);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Jobs().Compression().Job() == nullptr; }, kWaitMs));
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_GT(fs::file_size(output), 0u);
        if (c.services.screenSaver) {
            EXPECT_EQ(
                desktop_->Calls("Inhibit").front().args,
                (std::vector<std::string>{"Ostrel", CatalogueText(Msg::kSleepInhibitReason)}));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !desktop_->Calls("UnInhibit").empty(); }, kWaitMs));
            EXPECT_EQ(desktop_->Calls("UnInhibit").front().args, std::vector<std::string>{"1"});
        } else {
            EXPECT_TRUE(desktop_->Calls("Inhibit").empty());
        }
        closer_.disconnect();
        shell_.reset();
        desktop_.reset();
    }
}

}  // namespace
}  // namespace ostrel::test
