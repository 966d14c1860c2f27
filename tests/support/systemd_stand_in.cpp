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
#include <cctype>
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
        const QList<QVariant> args = message.arguments();
        std::lock_guard lock(shared_->mutex);
        if (message.interface() == "org.freedesktop.DBus.Properties" && message.member() == "Get") {
            connection.send(UnitState(message));
            return true;
        }
        if (message.interface() != "org.freedesktop.systemd1.Manager") {
            return false;
        }
        if (message.member() == "GetUnit" && args.size() == 1) {
            const std::string unit = args[0].toString().toStdString();
            connection.send(Known(unit)
                                ? message.createReply(QVariant::fromValue(PathOf(unit)))
                                : message.createErrorReply("org.freedesktop.systemd1.NoSuchUnit",
                                                           "no such unit"));
            return true;
        }
        ManagerCall call;
        call.method = message.member().toStdString();
        QDBusMessage reply;
        if (message.member() == "StartTransientUnit" && args.size() == 4) {
            call.unit = args[0].toString().toStdString();
            call.mode = args[1].toString().toStdString();
            ReadProperties(args[2].value<QDBusArgument>(), call);
            if (shared_->refuseStarts) {
                reply = message.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                                 "refused by the test");
            } else {
                shared_->units.push_back(call.unit);
                if (shared_->failAfterStart) {
                    shared_->failedUnits.push_back(call.unit);
                }
                reply = message.createReply(QVariant::fromValue(QDBusObjectPath(
                    "/org/freedesktop/systemd1/job/" + QString::number(shared_->units.size()))));
            }
        } else if (message.member() == "SetUnitProperties" && args.size() == 3) {
            call.unit = args[0].toString().toStdString();
            call.runtime = args[1].toBool();
            ReadProperties(args[2].value<QDBusArgument>(), call);
            reply = Known(call.unit) ? message.createReply()
                                     : message.createErrorReply(
                                           "org.freedesktop.systemd1.NoSuchUnit", "no such unit");
        } else {
            reply = message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                             message.member());
        }
        shared_->calls.push_back(call);
        connection.send(reply);
        return true;
    }

  private:
    // Under the shared lock.
    bool Known(const std::string& unit) const {
        return std::find(shared_->units.begin(), shared_->units.end(), unit) !=
               shared_->units.end();
    }

    static QDBusObjectPath PathOf(const std::string& unit) {
        QString escaped;
        for (const char c : unit) {
            escaped += std::isalnum(static_cast<unsigned char>(c)) != 0
                           ? QString(QChar(c))
                           : QString("_%1").arg(static_cast<unsigned char>(c), 2, 16, QChar('0'));
        }
        return QDBusObjectPath("/org/freedesktop/systemd1/unit/" + escaped);
    }

    // A unit's ActiveState, under the shared lock.
    QDBusMessage UnitState(const QDBusMessage& message) const {
        for (const std::string& unit : shared_->units) {
            if (PathOf(unit).path() != message.path()) {
                continue;
            }
            const bool failed = std::find(shared_->failedUnits.begin(), shared_->failedUnits.end(),
                                          unit) != shared_->failedUnits.end();
            return message.createReply(
                QVariant::fromValue(QDBusVariant(failed ? "failed" : "active")));
        }
        return message.createErrorReply("org.freedesktop.DBus.Error.UnknownObject", "no unit");
    }

    std::shared_ptr<Shared> shared_;
};

StandInManager::StandInManager(const std::string& address) : shared_(std::make_shared<Shared>()) {
    static std::atomic<int> count{0};
    connectionName_ = QString("stand-in-manager-%1").arg(++count);
    thread_.start();
    object_ = new Object(shared_);
    object_->moveToThread(&thread_);
    // Registered from the object's own thread: Qt gives it helpers there.
    const QString busAddress = QString::fromStdString(address);
    QMetaObject::invokeMethod(
        object_,
        [this, busAddress] {
            QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
            ready_ = bus.isConnected() &&
                     bus.registerVirtualObject("/org/freedesktop/systemd1", object_,
                                               QDBusConnection::SubPath) &&
                     bus.registerService("org.freedesktop.systemd1");
        },
        Qt::BlockingQueuedConnection);
}

StandInManager::~StandInManager() {
    QMetaObject::invokeMethod(
        object_,
        [this] {
            QDBusConnection(connectionName_).unregisterObject("/org/freedesktop/systemd1");
            QDBusConnection::disconnectFromBus(connectionName_);
        },
        Qt::BlockingQueuedConnection);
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

void StandInManager::FailScopesAfterStart() {
    std::lock_guard lock(shared_->mutex);
    shared_->failAfterStart = true;
}

}  // namespace ostrel::test
