// Keeps the machine from going to sleep while a job runs: a logind inhibitor
// (org.freedesktop.login1.Manager.Inhibit on the system bus, what "sleep",
// mode "block"), or where logind does not answer, the session's screen saver
// inhibition (org.freedesktop.ScreenSaver.Inhibit), which desktops also
// honour for idle sleep.
//
//   SleepInhibitor inhibitor(buses, "Ostrel");
//   inhibitor.Hold("A PSP image conversion is running");
//   ...
//   inhibitor.Release();
//
// Hold asks once until Release; a failure to get either leaves nothing held
// and reports nothing: a job runs all the same. The calls wait a short
// while at most. Release gives the lock back at once; so does the object's
// end.
#pragma once

#include <QString>
#include <optional>

#include "platform/desktop_buses.h"
#include "platform/unique_fd.h"

namespace ostrel {

class SleepInhibitor {
  public:
    SleepInhibitor(DesktopBuses buses, QString who);
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    void Hold(const QString& why);
    void Release();
    bool Held() const { return held_; }

  private:
    bool HoldWithLogind(const QString& why);
    bool HoldWithScreenSaver(const QString& why);

    DesktopBuses buses_;
    QString who_;
    bool held_ = false;
    // logind's lock lasts as long as this descriptor stays open.
    UniqueFd lock_;
    // The screen saver's cookie and the path that gave it.
    std::optional<uint> cookie_;
    QString saverPath_;
};

}  // namespace ostrel
