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

    void Wait(int ms) override { calls.push_back("wait " + std::to_string(ms)); }
    void ProcessEvents() override { calls.push_back("events"); }
    void StartScreenSaver() override { calls.push_back("screensaver on"); }
    bool IsScreenSaverActive() override { return screenSaverActive; }
    void StopScreenSaver() override { calls.push_back("screensaver off"); }
    void MoveCursorToTopLeft() override { calls.push_back("cursor 0,0"); }
    void MonitorStandby() override { calls.push_back("monitor standby"); }
    void Hibernate() override { calls.push_back("hibernate"); }
    void PowerOff(bool force) override {
        calls.push_back(force ? "power off forced" : "power off");
    }
    void QuitApplication() override {
        calls.push_back("quit");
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
    SystemActions* previous_;
};

}  // namespace ostrel::test
