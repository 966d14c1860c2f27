// SystemActions that only write down what was asked, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/completion_actions.h"

namespace ostrel::test {

class RecordingSystemActions final : public SystemActions {
  public:
    RecordingSystemActions() : previous_(SetSystemActions(this)) {}
    ~RecordingSystemActions() override { SetSystemActions(previous_); }

    std::vector<std::string> calls;
    bool screenSaverActive = false;
    // Runs as each request arrives, with its name, to see what holds then.
    std::function<void(const std::string&)> onCall;

    void Wait(int ms) override { Record("wait " + std::to_string(ms)); }
    void ProcessEvents() override { Record("events"); }
    void StartScreenSaver() override { Record("screensaver on"); }
    bool IsScreenSaverActive() override { return screenSaverActive; }
    void StopScreenSaver() override { Record("screensaver off"); }
    void MoveCursorToTopLeft() override { Record("cursor 0,0"); }
    void MonitorStandby() override { Record("monitor standby"); }
    void Hibernate() override { Record("hibernate"); }
    void PowerOff(bool force) override { Record(force ? "power off forced" : "power off"); }
    void QuitApplication() override {
        Record("quit");
        quitRequested = true;
        if (onQuit) {
            onQuit();
        }
    }
    // What the real quit does besides: the program's windows are asked to close.
    std::function<void()> onQuit;
    bool QuitRequested() override { return quitRequested; }
    void CancelQuit() override { quitRequested = false; }
    bool quitRequested = false;

  private:
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onCall) {
            onCall(call);
        }
    }

    SystemActions* previous_;
};

}  // namespace ostrel::test
