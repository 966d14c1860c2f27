#include "support/systemd_stand_in.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <fstream>

namespace ostrel::test {

namespace {

constexpr int kStartMs = 10000;

// The properties of an a(sv) argument that the stand-in understands.
void ReadProperties(const QDBusArgument& list, ManagerCall& call) {
    list.beginArray();
    while (!list.atEnd()) {
        QString name;
        QDBusVariant value;
        list.beginStructure();
        list >> name >> value;
        list.endStructure();
        const QVariant inner = value.variant();
        if (name == "CPUWeight") {
            call.cpuWeight = inner.toULongLong();
        } else if (name == "PIDs") {
            const QDBusArgument pids = inner.value<QDBusArgument>();
            pids.beginArray();
            while (!pids.atEnd()) {
                uint pid = 0;
                pids >> pid;
                call.pids.push_back(pid);
            }
            pids.endArray();
        }
    }
    list.endArray();
}

}  // namespace

PrivateBus::PrivateBus() {
    const std::string config = folder_.File("bus.conf");
    std::ofstream(config) << "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:path="
                          << folder_.File("socket")
                          << "</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n";
    daemon_.setProgram("dbus-daemon");
    daemon_.setArguments(
        {"--nofork", "--print-address=1", "--config-file=" + QString::fromStdString(config)});
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    daemon_.start();
    if (!daemon_.waitForStarted(kStartMs)) {
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!daemon_.canReadLine() && waited.elapsed() < kStartMs) {
        daemon_.waitForReadyRead(100);
    }
    address_ = daemon_.readLine().trimmed().toStdString();
}

PrivateBus::~PrivateBus() {
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(kStartMs)) {
            daemon_.kill();
            daemon_.waitForFinished(kStartMs);
        }
    }
}

QDBusConnection PrivateBus::Connect() const {
    // Qt hands back an existing connection of the same name, whatever bus
    // it was made to: every connection gets a name of its own.
    static std::atomic<int> count{0};
    return QDBusConnection::connectToBus(QString::fromStdString(address_),
                                         QString("private-bus-%1").arg(++count));
}

// Answers the manager's two methods on its object path.
class StandInManager::Object : public QDBusVirtualObject {
  public:
    explicit Object(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.systemd1.Manager") {
            return false;
        }
        const QList<QVariant> args = message.arguments();
        ManagerCall call;
        call.method = message.member().toStdString();
        QDBusMessage reply;
        std::lock_guard lock(shared_->mutex);
        if (message.member() == "StartTransientUnit" && args.size() == 4) {
            call.unit = args[0].toString().toStdString();
            call.mode = args[1].toString().toStdString();
            ReadProperties(args[2].value<QDBusArgument>(), call);
            if (shared_->refuseStarts) {
                reply = message.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                                 "refused by the test");
            } else {
                shared_->units.push_back(call.unit);
                reply = message.createReply(QVariant::fromValue(QDBusObjectPath(
                    "/org/freedesktop/systemd1/job/" + QString::number(shared_->units.size()))));
            }
        } else if (message.member() == "SetUnitProperties" && args.size() == 3) {
            call.unit = args[0].toString().toStdString();
            call.runtime = args[1].toBool();
            ReadProperties(args[2].value<QDBusArgument>(), call);
            const bool known = std::find(shared_->units.begin(), shared_->units.end(), call.unit) !=
                               shared_->units.end();
            reply = known ? message.createReply()
                          : message.createErrorReply("org.freedesktop.systemd1.NoSuchUnit",
                                                     "no such unit");
        } else {
            reply = message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                             message.member());
        }
        shared_->calls.push_back(call);
        connection.send(reply);
        return true;
    }

  private:
    std::shared_ptr<Shared> shared_;
};

StandInManager::StandInManager(const std::string& address) : shared_(std::make_shared<Shared>()) {
    static std::atomic<int> count{0};
    connectionName_ = QString("stand-in-manager-%1").arg(++count);
    thread_.start();
    object_ = new Object(shared_);
    object_->moveToThread(&thread_);
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromStdString(address), connectionName_);
    ready_ = bus.isConnected() && bus.registerVirtualObject("/org/freedesktop/systemd1", object_) &&
             bus.registerService("org.freedesktop.systemd1");
}

StandInManager::~StandInManager() {
    {
        QDBusConnection bus(connectionName_);
        bus.unregisterObject("/org/freedesktop/systemd1");
    }
    QDBusConnection::disconnectFromBus(connectionName_);
    thread_.quit();
    thread_.wait();
    delete object_;
}

std::vector<ManagerCall> StandInManager::Calls() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->calls;
}

void StandInManager::RefuseStarts() {
    std::lock_guard lock(shared_->mutex);
    shared_->refuseStarts = true;
}

}  // namespace ostrel::test
