#include "support/desktop_stand_ins.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QStringList>
#include <atomic>

namespace ostrel::test {

namespace {

std::string Text(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::MapType) {
            QStringList entries;
            argument.beginMap();
            while (!argument.atEnd()) {
                QString key;
                QDBusVariant inner;
                argument.beginMapEntry();
                argument >> key >> inner;
                argument.endMapEntry();
                entries << key + "=" + inner.variant().toString();
            }
            argument.endMap();
            entries.sort();
            return entries.join("|").toStdString();
        }
        QStringList items;
        argument >> items;
        return items.join("|").toStdString();
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QStringList entries;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            entries << it.key() + "=" + it.value().toString();
        }
        return entries.join("|").toStdString();
    }
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join("|").toStdString();
    }
    return value.toString().toStdString();
}

}  // namespace

struct DesktopStandIns::Shared {
    mutable std::mutex mutex;
    std::vector<DesktopCall> calls;
    // The read ends of the pipes whose write ends went out as logind locks.
    std::vector<int> lockReadEnds;
    uint nextId = 0;
    ~Shared() {
        for (const int fd : lockReadEnds) {
            ::close(fd);
        }
    }
};

// Answers the three services' methods on their object paths.
class DesktopStandIns::Service : public QDBusVirtualObject {
  public:
    explicit Service(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        DesktopCall call;
        call.member = message.member().toStdString();
        for (const QVariant& argument : message.arguments()) {
            call.args.push_back(Text(argument));
        }
        QDBusMessage reply;
        std::lock_guard lock(shared_->mutex);
        const QString interface = message.interface();
        if (message.member() == "GetServerInformation") {
            // Not kept: tests call it to let what was sent before arrive.
            connection.send(
                message.createReply(QVariantList{"stand-in", "ostrel tests", "1", "1.2"}));
            return true;
        }
        if (interface == "org.freedesktop.Notifications" && message.member() == "Notify") {
            reply = message.createReply(QVariant::fromValue(++shared_->nextId));
        } else if (interface == "org.freedesktop.login1.Manager" && message.member() == "Inhibit") {
            int ends[2];
            // Close-on-exec: a tool the program starts meanwhile must not
            // keep a copy of the lock.
            if (::pipe2(ends, O_CLOEXEC) != 0) {
                return false;
            }
            shared_->lockReadEnds.push_back(ends[0]);
            // The message carries its own copy of the write end.
            reply = message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1])));
            ::close(ends[1]);
        } else if (interface == "org.freedesktop.ScreenSaver" && message.member() == "Inhibit") {
            reply = message.createReply(QVariant::fromValue(++shared_->nextId));
        } else if (interface == "org.freedesktop.ScreenSaver" && message.member() == "UnInhibit") {
            reply = message.createReply();
        } else {
            return false;
        }
        shared_->calls.push_back(call);
        connection.send(reply);
        return true;
    }

  private:
    std::shared_ptr<Shared> shared_;
};

void LauncherListener::Update(const QString& uri, const QVariantMap& properties) {
    std::lock_guard lock(shared_->mutex);
    shared_->calls.push_back({"Update", {uri.toStdString(), Text(properties)}});
}

DesktopStandIns::DesktopStandIns(const std::string& address, DesktopServices services)
    : shared_(std::make_shared<Shared>()) {
    static std::atomic<int> count{0};
    connectionName_ = QString("desktop-stand-ins-%1").arg(++count);
    thread_.start();
    service_ = new Service(shared_);
    service_->moveToThread(&thread_);
    listener_ = new LauncherListener(shared_);
    listener_->moveToThread(&thread_);
    const QString busAddress = QString::fromStdString(address);
    QMetaObject::invokeMethod(
        service_,
        [this, busAddress, services] {
            QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
            bool ready = bus.isConnected() &&
                         bus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry",
                                     "Update", listener_, SLOT(Update(QString, QVariantMap)));
            const struct {
                bool wanted;
                const char* service;
                const char* path;
            } owned[] = {
                {services.notifications, "org.freedesktop.Notifications",
                 "/org/freedesktop/Notifications"},
                {services.logind, "org.freedesktop.login1", "/org/freedesktop/login1"},
                {services.screenSaver, "org.freedesktop.ScreenSaver",
                 "/org/freedesktop/ScreenSaver"},
            };
            for (const auto& one : owned) {
                if (one.wanted) {
                    ready = ready && bus.registerVirtualObject(one.path, service_) &&
                            bus.registerService(one.service);
                }
            }
            ready_ = ready;
        },
        Qt::BlockingQueuedConnection);
}

DesktopStandIns::~DesktopStandIns() {
    QMetaObject::invokeMethod(
        service_,
        [this] {
            QDBusConnection bus(connectionName_);
            for (const char* path : {"/org/freedesktop/Notifications", "/org/freedesktop/login1",
                                     "/org/freedesktop/ScreenSaver"}) {
                bus.unregisterObject(path);
            }
            QDBusConnection::disconnectFromBus(connectionName_);
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete listener_;
    delete service_;
}

std::vector<DesktopCall> DesktopStandIns::Calls() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->calls;
}

std::vector<DesktopCall> DesktopStandIns::Calls(const std::string& member) const {
    std::vector<DesktopCall> some;
    for (DesktopCall& call : Calls()) {
        if (call.member == member) {
            some.push_back(std::move(call));
        }
    }
    return some;
}

int DesktopStandIns::InhibitorsHeld() const {
    std::lock_guard lock(shared_->mutex);
    int held = 0;
    for (const int fd : shared_->lockReadEnds) {
        // A lock is given back when every copy of its write end is closed:
        // the read end then reports the end of the pipe.
        pollfd watched{fd, POLLIN, 0};
        held += ::poll(&watched, 1, 0) == 0 ? 1 : 0;
    }
    return held;
}

void DesktopStandIns::InvokeAction(uint id) {
    QMetaObject::invokeMethod(
        service_,
        [this, id] {
            QDBusMessage signal = QDBusMessage::createSignal(
                "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
            signal << id << QString("default");
            QDBusConnection(connectionName_).send(signal);
        },
        Qt::BlockingQueuedConnection);
}

}  // namespace ostrel::test
