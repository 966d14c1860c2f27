#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace ostrel {

namespace {

// How long a second start waits for the running program: it may itself be
// starting (the lock is taken before its windows are built).
constexpr int kAnswerMs = 30000;
constexpr int kRetryMs = 100;
// The running program's answer once it has taken a command line.
constexpr char kTaken = 'y';

QStringList WithAbsoluteFile(QStringList arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].isEmpty() && !arguments[i].startsWith('-')) {
            arguments[i] = QDir::cleanPath(QDir::current().absoluteFilePath(arguments[i]));
        }
    }
    return arguments;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& dataFolder)
    : dataFolder_(dataFolder), lock_(QString::fromStdString(LockPath(dataFolder))) {
    // Only a lock whose process is gone is stale, however long it is held.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

std::string SingleInstance::LockPath(const std::string& dataFolder) {
    return dataFolder + "/ostrel.lock";
}

QString SingleInstance::SocketName(const std::string& dataFolder) {
    // In the user's own runtime folder, named after the data folder (which
    // may be too long for a socket's path).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(dataFolder), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return folder + "/ostrel-" + QString::fromLatin1(hash);
}

SingleInstance::Start SingleInstance::Claim(const QStringList& arguments) {
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        if (lock_.tryLock(0)) {
            Listen();
            return Start::kFirst;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            // No lock can be had here (a read-only folder): run unguarded,
            // as before there was a lock.
            return Start::kFirst;
        }
        if (HandOver(WithAbsoluteFile(arguments))) {
            return Start::kHandedOver;
        }
        if (deadline.hasExpired()) {
            return Start::kNoAnswer;
        }
        // The running program has its lock but is not listening yet.
        QThread::msleep(kRetryMs);
    }
}

bool SingleInstance::HandOver(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(dataFolder_));
    if (!socket.waitForConnected(kRetryMs * 10)) {
        return false;
    }
    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out << arguments;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerMs)) {
        return false;
    }
    // The answer comes once the running program's event loop has taken it.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(kAnswerMs)) {
            return false;
        }
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

void SingleInstance::Listen() {
    const QString name = SocketName(dataFolder_);
    // Ours now: a socket left there belongs to a program that died.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) {
        return;  // later starts then find nobody to hand over to, and say so
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                QDataStream in(socket);
                in.startTransaction();
                QStringList arguments;
                in >> arguments;
                if (!in.commitTransaction()) {
                    return;  // the rest is still on its way
                }
                QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
                // Taken: the other start may end now, even while this program
                // still starts (a reminder may wait for its OK).
                socket->putChar(kTaken);
                socket->flush();
                socket->disconnectFromServer();
                pending_.push_back(arguments);
                // Outside the socket's signal: opening a file may show a box.
                QTimer::singleShot(0, &server_, [this] { DeliverPending(); });
            });
        }
    });
}

void SingleInstance::DeliverPending() {
    // Only a window that exists takes a file: until then they wait here.
    if (!receiver_) {
        return;
    }
    for (const QStringList& arguments : std::exchange(pending_, {})) {
        receiver_(arguments);
    }
}

void SingleInstance::SetReceiver(std::function<void(const QStringList&)> receiver) {
    receiver_ = std::move(receiver);
    DeliverPending();
}

}  // namespace ostrel
