// Notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus):
//
//   DesktopNotifications notifications(bus);
//   QObject::connect(&notifications, &DesktopNotifications::actionInvoked, ...);
//   notifications.Send({"Ostrel", "org.ostrel.Ostrel", "Compression completed",
//                       "game.cso - 52.3 % - 1 min", "Show the window", "org.ostrel.Ostrel"});
//
// Sending never waits and never fails: where no service answers, nothing
// shows and nothing is reported. actionInvoked follows a click on the action
// of a notification sent here (not on another program's).
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QString>

namespace ostrel {

struct DesktopNotice {
    QString appName;
    QString icon;  // an icon theme name or an absolute file path
    QString title;
    QString body;
    QString actionLabel;   // empty: no action
    QString desktopEntry;  // the desktop entry's name, without ".desktop"
};

class DesktopNotifications : public QObject {
    Q_OBJECT

  public:
    explicit DesktopNotifications(QDBusConnection bus, QObject* parent = nullptr);

    void Send(const DesktopNotice& notice);

  signals:
    void actionInvoked();

  private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id, uint reason);

  private:
    QDBusConnection bus_;
    // The notifications of ours the service has shown and not yet closed.
    QSet<uint> shown_;
};

}  // namespace ostrel
