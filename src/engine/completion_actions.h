// What the machine does once a job has ended well, and the screen saver that
// can accompany a job.
#pragma once

#include <string>

namespace ostrel {

// Positions of the after-completion combos.
inline constexpr int kAfterStay = 0;
inline constexpr int kAfterScreenSaver = 1;
inline constexpr int kAfterQuit = 2;
inline constexpr int kAfterMonitorStandby = 3;
inline constexpr int kAfterStandbyComputer = 4;
inline constexpr int kAfterShutdown = 5;

// Every system request the actions make goes through this, so that tests see
// what was asked without sleeping or switching anything off.
class SystemActions {
  public:
    virtual ~SystemActions() = default;
    virtual void Wait(int milliseconds) = 0;
    virtual void ProcessEvents() = 0;
    virtual void StartScreenSaver() = 0;
    virtual bool IsScreenSaverActive() = 0;
    virtual void StopScreenSaver() = 0;
    virtual void MoveCursorToTopLeft() = 0;
    virtual void MonitorStandby() = 0;
    virtual void Hibernate() = 0;
    // `force`: go ahead even when another program holds a shutdown inhibitor.
    virtual void PowerOff(bool force) = 0;
    virtual void QuitApplication() = 0;
    // True once the program has been asked to end: windows about to be shown
    // modally are not shown then.
    virtual bool QuitRequested() = 0;
    // The quit did not happen (the main window refused to close): later
    // windows show again.
    virtual void CancelQuit() = 0;
};

// The actions in use; nullptr restores the real ones.
SystemActions& CurrentSystemActions();
SystemActions* SetSystemActions(SystemActions* actions);

// The shutdown helper: `isNT` tells whether the "OS" variable says
// "Windows_NT" (privileges are only a matter there; on Linux the session's
// power service decides who may switch the machine off).
class CLogoff {
  public:
    CLogoff();
    bool isNT;
    void PowerOffForced();
    void PowerOff();
};

// Performs the action of a combo position; `forceShutdown` is the state of
// the option that closes other programs at power-off.
void RunCompletionAction(int position, bool forceShutdown);

void StartScreenSaver();
void EndScreenSaver();
bool IsScreenSaverRunning();
void CloseScreenSaver();

}  // namespace ostrel
