// The progress shown on the program's launcher entry (the dock or panel
// icon), through the com.canonical.Unity.LauncherEntry signal that the
// common docks and panels read on the session bus:
//
//   LauncherEntry entry(bus, "application://org.ostrel.Ostrel.desktop");
//   entry.ShowProgress(42);   // progress 0.42, progress-visible true
//   entry.Clear();            // progress-visible false
//
// A signal goes out only when what it says changes. Where no session bus
// exists nothing is sent.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace ostrel {

class LauncherEntry {
  public:
    LauncherEntry(QDBusConnection bus, QString appUri);

    // 0 to 100.
    void ShowProgress(int percent);
    void Clear();

  private:
    void Update(std::optional<int> percent);

    QDBusConnection bus_;
    QString appUri_;
    QString path_;
    // What the last signal said: no progress shown.
    std::optional<int> shown_;
    bool sent_ = false;
};

}  // namespace ostrel
