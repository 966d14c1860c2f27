#include "engine/completion_actions.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/session_actions.h"

namespace ostrel {

namespace {

std::atomic<SystemActions*> overridden{nullptr};

// The real actions, through the desktop session's services.
class SessionSystemActions final : public SystemActions {
  public:
    void Wait(int milliseconds) override { session::Wait(milliseconds); }
    void ProcessEvents() override { session::ProcessEvents(); }
    void StartScreenSaver() override { session::SetScreenSaverActive(true); }
    bool IsScreenSaverActive() override { return session::IsScreenSaverActive(); }
    void StopScreenSaver() override { session::SetScreenSaverActive(false); }
    void MoveCursorToTopLeft() override { session::MoveCursorToTopLeft(); }
    void MonitorStandby() override { session::MonitorStandby(); }
    void Hibernate() override { session::Hibernate(); }
    void PowerOff(bool force) override { session::PowerOff(force); }
    void QuitApplication() override { session::QuitApplication(); }
    bool QuitRequested() override { return session::QuitRequested(); }
    void CancelQuit() override { session::CancelQuit(); }
};

// Reads "OS" into a buffer of 100 characters, as the original check did.
bool OsIsWindowsNt() {
    const char* os = std::getenv("OS");
    if (os == nullptr) {
        return false;
    }
    char buffer[100] = {};
    std::strncpy(buffer, os, sizeof buffer - 1);
    return std::strcmp(buffer, "Windows_NT") == 0;
}

}  // namespace

SystemActions& CurrentSystemActions() {
    static SessionSystemActions session;
    SystemActions* actions = overridden.load();
    return actions != nullptr ? *actions : session;
}

SystemActions* SetSystemActions(SystemActions* actions) {
    return overridden.exchange(actions);
}

CLogoff::CLogoff() : isNT(OsIsWindowsNt()) {}

void CLogoff::PowerOffForced() {
    CurrentSystemActions().PowerOff(true);
}

void CLogoff::PowerOff() {
    CurrentSystemActions().PowerOff(false);
}

void RunCompletionAction(int position, bool forceShutdown) {
    CLogoff logoff;
    SystemActions& system = CurrentSystemActions();
    switch (position) {
        case kAfterScreenSaver:
            system.Wait(500);
            system.StartScreenSaver();
            break;
        case kAfterQuit:
            system.Wait(500);
            system.QuitApplication();
            break;
        case kAfterMonitorStandby:
            system.Wait(750);
            system.MonitorStandby();
            break;
        case kAfterStandbyComputer:
            system.Wait(1000);
            system.Hibernate();
            break;
        case kAfterShutdown:
            system.Wait(1500);
            if (forceShutdown) {
                logoff.PowerOffForced();
            } else {
                logoff.PowerOff();
            }
            break;
        default:
            break;
    }
}

void StartScreenSaver() {
    SystemActions& system = CurrentSystemActions();
    system.Wait(500);
    system.StartScreenSaver();
    system.Wait(100);
}

bool IsScreenSaverRunning() {
    return CurrentSystemActions().IsScreenSaverActive();
}

void CloseScreenSaver() {
    CurrentSystemActions().StopScreenSaver();
}

void EndScreenSaver() {
    SystemActions& system = CurrentSystemActions();
    if (IsScreenSaverRunning()) {
        CloseScreenSaver();
    }
    system.MoveCursorToTopLeft();
    system.Wait(500);
    system.ProcessEvents();
    system.Wait(500);
}

}  // namespace ostrel
