// What the desktop shows of the program's work outside its window: the
// running work's percentage in the window title ("42 % - Compression -
// Ostrel") and on the launcher entry, a notification when a job or a batch
// ends while no window of the program is active (unless the Options page
// says not to), and a sleep inhibitor held while any job's tool runs; a
// pause, a stop or the end of the last job gives it back, before any
// completion action (suspend, power-off) of that end.
//
// The pages tell it when their work changes and how it ended; it reads
// their state and gauges. Without a desktop (no bus, no service) nothing of
// this shows and nothing fails.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "app/work_outcomes.h"
#include "platform/desktop_buses.h"
#include "platform/desktop_notifications.h"
#include "platform/launcher_entry.h"
#include "platform/sleep_inhibitor.h"

class QWidget;

namespace ostrel {

class BatchPage;
class JobPages;
struct MainFormControls;

class DesktopPresence : public QObject {
    Q_OBJECT

  public:
    // `mainForm`, `controls`, `jobs` and `batch` must outlive it.
    DesktopPresence(QWidget& mainForm, MainFormControls& controls, JobPages& jobs, BatchPage& batch,
                    DesktopBuses buses);
    ~DesktopPresence() override;

  private:
    void WorkChanged();
    void ShowProgress();
    void JobEnded(const JobOutcome& outcome);
    void BatchEnding(const BatchOutcome& outcome);
    void BatchClosed();
    void Notify(const std::string& title, const std::string& body);
    void RaiseWindow();

    QWidget& form_;
    MainFormControls& controls_;
    JobPages& jobs_;
    BatchPage& batch_;
    // The title while nothing runs.
    QString restTitle_;
    // The closing batch no longer counts as running work.
    bool batchEnding_ = false;
    QTimer progressTimer_;
    DesktopNotifications notifications_;
    LauncherEntry launcher_;
    SleepInhibitor inhibitor_;
};

}  // namespace ostrel
