#include "platform/session_actions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <atomic>

namespace ostrel::session {

namespace {

std::atomic<bool> quitRequested{false};

QDBusInterface ScreenSaver(const char* path) {
    return QDBusInterface("org.freedesktop.ScreenSaver", path, "org.freedesktop.ScreenSaver",
                          QDBusConnection::sessionBus());
}

QDBusInterface Login1() {
    return QDBusInterface("org.freedesktop.login1", "/org/freedesktop/login1",
                          "org.freedesktop.login1.Manager", QDBusConnection::systemBus());
}

// True when some program holds a blocking shutdown inhibitor.
bool ShutdownInhibited() {
    QDBusInterface login = Login1();
    if (!login.isValid()) {
        return false;
    }
    const QDBusMessage reply = login.call("ListInhibitors");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    bool inhibited = false;
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        if (what.split(':').contains("shutdown") && mode == "block") {
            inhibited = true;
        }
    }
    list.endArray();
    return inhibited;
}

}  // namespace

void Wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProcessEvents() {
    QCoreApplication::processEvents();
}

void SetScreenSaverActive(bool active) {
    for (const char* path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"}) {
        QDBusInterface saver = ScreenSaver(path);
        if (saver.isValid()) {
            const QDBusReply<bool> reply = saver.call("SetActive", active);
            if (reply.isValid()) {
                return;
            }
        }
    }
}

bool IsScreenSaverActive() {
    for (const char* path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"}) {
        QDBusInterface saver = ScreenSaver(path);
        if (saver.isValid()) {
            const QDBusReply<bool> reply = saver.call("GetActive");
            if (reply.isValid()) {
                return reply.value();
            }
        }
    }
    return false;
}

void MoveCursorToTopLeft() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QCursor::setPos(0, 0);
    }
}

void MonitorStandby() {
    const QString xset = QStandardPaths::findExecutable("xset");
    if (!xset.isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        QProcess::startDetached(xset, {"dpms", "force", "standby"});
    }
}

void Hibernate() {
    QDBusInterface login = Login1();
    if (login.isValid()) {
        login.call("Hibernate", false);
    }
}

void PowerOff(bool force) {
    if (!force && ShutdownInhibited()) {
        return;
    }
    QDBusInterface login = Login1();
    if (login.isValid()) {
        login.call("PowerOff", false);
    }
}

void QuitApplication() {
    quitRequested = true;
    QCoreApplication::quit();
}

bool QuitRequested() {
    return quitRequested.load();
}

void CancelQuit() {
    quitRequested = false;
}

}  // namespace ostrel::session
