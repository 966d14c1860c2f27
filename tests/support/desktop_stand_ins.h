// Stand-ins for the desktop's services on a test's private bus: the
// notification service, logind's manager and the screen saver, each owned
// only when asked for, and a listener for the launcher entry's signal. They
// answer from a thread of their own, so that blocking calls of the program
// under test get their answers.
//
//   PrivateBus bus;
//   DesktopStandIns desktop(bus.address(), {.notifications = true, .logind = true});
//   ... desktop.Calls()           // "Notify", "Inhibit", "Update" ... with their arguments
//   desktop.InhibitorsHeld()      // logind locks whose descriptor is still open
//   desktop.InvokeAction(id)      // the user clicks a notification's action
//
// The notification service also answers GetServerInformation (not kept):
// once a call to it on a connection returns, whatever that connection sent
// before has arrived.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QThread>
#include <QVariantMap>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ostrel::test {

class LauncherListener;

struct DesktopServices {
    bool notifications = false;
    bool logind = false;
    bool screenSaver = false;
};

// One call or signal that reached the stand-ins, its arguments as text:
// lists joined with "|", maps as "key=value" joined with "|" (sorted).
struct DesktopCall {
    std::string member;
    std::vector<std::string> args;
};

class DesktopStandIns {
  public:
    DesktopStandIns(const std::string& address, DesktopServices services);
    ~DesktopStandIns();
    DesktopStandIns(const DesktopStandIns&) = delete;
    DesktopStandIns& operator=(const DesktopStandIns&) = delete;

    // Every service asked for owns its name, and the listener listens.
    bool Ready() const { return ready_; }
    std::vector<DesktopCall> Calls() const;
    // Only the calls (or signals) of one name.
    std::vector<DesktopCall> Calls(const std::string& member) const;
    // logind locks handed out whose descriptor the program still holds open.
    int InhibitorsHeld() const;
    // ActionInvoked(id, "default") from the notification service.
    void InvokeAction(uint id);

    struct Shared;
    class Service;

  private:
    std::shared_ptr<Shared> shared_;
    QThread thread_;
    Service* service_ = nullptr;
    LauncherListener* listener_ = nullptr;
    QString connectionName_;
    bool ready_ = false;
};

// Receives the launcher entry's signal for the stand-ins (a slot needs a QObject).
class LauncherListener : public QObject {
    Q_OBJECT

  public:
    explicit LauncherListener(std::shared_ptr<DesktopStandIns::Shared> shared)
        : shared_(std::move(shared)) {}

  public slots:
    void Update(const QString& uri, const QVariantMap& properties);

  private:
    std::shared_ptr<DesktopStandIns::Shared> shared_;
};

}  // namespace ostrel::test
