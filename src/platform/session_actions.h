// Requests to the desktop session and the machine: screen saver, monitor,
// power, and the program's own end. Failures are ignored by design: none of
// these may stop the program.
#pragma once

namespace ostrel::session {

void Wait(int milliseconds);
void ProcessEvents();

// org.freedesktop.ScreenSaver on the session bus.
void SetScreenSaverActive(bool active);
bool IsScreenSaverActive();

void MoveCursorToTopLeft();

// DPMS standby of the monitor (xset on X11).
void MonitorStandby();

// logind on the system bus. A power-off that is not forced first looks for
// shutdown inhibitors and leaves the machine on when a program holds one.
void Hibernate();
void PowerOff(bool force);

// Ends the run loop; QuitRequested() stays true afterwards so that windows
// about to be shown modally close at once.
void QuitApplication();
bool QuitRequested();
// A window refused to close: the program goes on, and so do its windows.
void CancelQuit();

}  // namespace ostrel::session
