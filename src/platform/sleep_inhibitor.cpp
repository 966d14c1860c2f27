#include "platform/sleep_inhibitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

namespace ostrel {

namespace {

// logind and the screen saver answer at once; a job must not wait on a bus
// that hangs.
constexpr int kCallTimeoutMs = 2000;

}  // namespace

SleepInhibitor::SleepInhibitor(DesktopBuses buses, QString who)
    : buses_(std::move(buses)), who_(std::move(who)) {}

SleepInhibitor::~SleepInhibitor() {
    Release();
}

void SleepInhibitor::Hold(const QString& why) {
    if (held_) {
        return;
    }
    held_ = HoldWithLogind(why) || HoldWithScreenSaver(why);
}

bool SleepInhibitor::HoldWithLogind(const QString& why) {
    QDBusConnection& bus = buses_.system;
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                       "org.freedesktop.login1.Manager", "Inhibit");
    call << QString("sleep") << who_ << why << QString("block");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const auto descriptor = reply.arguments().first().value<QDBusUnixFileDescriptor>();
    if (!descriptor.isValid()) {
        return false;
    }
    // Our own copy: the message's closes with it.
    lock_.Reset(fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 0));
    return lock_.valid();
}

bool SleepInhibitor::HoldWithScreenSaver(const QString& why) {
    QDBusConnection& bus = buses_.session;
    if (!bus.isConnected()) {
        return false;
    }
    // The same two paths the screen saver's other calls try.
    for (const char* path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.ScreenSaver", path, "org.freedesktop.ScreenSaver", "Inhibit");
        call << who_ << why;
        const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            cookie_ = reply.arguments().first().toUInt();
            saverPath_ = path;
            return true;
        }
    }
    return false;
}

void SleepInhibitor::Release() {
    if (!held_) {
        return;
    }
    held_ = false;
    lock_.Reset();
    if (cookie_) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.ScreenSaver", saverPath_, "org.freedesktop.ScreenSaver", "UnInhibit");
        call << *cookie_;
        // Nothing to wait for: the inhibition ends when the call lands.
        buses_.session.send(call);
        cookie_.reset();
    }
}

}  // namespace ostrel
