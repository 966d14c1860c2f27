#include "platform/desktop_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace ostrel {

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kInterface[] = "org.freedesktop.Notifications";
// The action's key: "default" is also what a click on the notification
// itself invokes.
constexpr char kDefaultAction[] = "default";

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        return;
    }
    // From whichever connection owns the service's name now.
    bus_.connect(QString(), kPath, kInterface, "ActionInvoked", this,
                 SLOT(OnActionInvoked(uint, QString)));
    bus_.connect(QString(), kPath, kInterface, "NotificationClosed", this,
                 SLOT(OnClosed(uint, uint)));
}

void DesktopNotifications::Send(const DesktopNotice& notice) {
    if (!bus_.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    QStringList actions;
    if (!notice.actionLabel.isEmpty()) {
        actions << kDefaultAction << notice.actionLabel;
    }
    QVariantMap hints;
    if (!notice.desktopEntry.isEmpty()) {
        hints.insert("desktop-entry", notice.desktopEntry);
    }
    call << notice.appName << uint(0) << notice.icon << notice.title << notice.body << actions
         << hints << int(-1);
    // No service, or one that does not answer: the notification is lost,
    // quietly. Nothing waits for the answer.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isValid()) {
                    shown_.insert(reply.value());
                }
                finished->deleteLater();
            });
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action) {
    if (shown_.contains(id) && action == kDefaultAction) {
        emit actionInvoked();
    }
}

void DesktopNotifications::OnClosed(uint id, uint /*reason*/) {
    shown_.remove(id);
}

}  // namespace ostrel
