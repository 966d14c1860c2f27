// One running program per data folder (so per user, and per portable copy):
// the first start holds a lock file there and listens on a local socket; a
// later start hands its command line to it and ends, so that two programs
// never save the same settings file over each other.
//
//   SingleInstance instance(DataFolder());
//   if (instance.Claim(QCoreApplication::arguments()) == SingleInstance::Start::kHandedOver)
//       return 0;                          // the running program opens the file
//   ... build the windows ...
//   instance.SetReceiver([](const QStringList& arguments) { /* open, raise */ });
//
// A lock left by a program that died (a crash, kill -9) is taken over: the
// lock file names its process, which no longer runs.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

class SingleInstance {
  public:
    explicit SingleInstance(const std::string& dataFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Start {
        kFirst,       // no other program runs: go on (the lock is ours)
        kHandedOver,  // the running program took the arguments: end with 0
        kNoAnswer,    // one runs but took nothing: end with a message
    };

    // `arguments` as QCoreApplication::arguments() gives them; a relative file
    // argument is made absolute first (the running program has its own
    // current folder).
    Start Claim(const QStringList& arguments);

    // Called on the UI thread with each command line another start handed
    // over; those that came before are handed out at once.
    void SetReceiver(std::function<void(const QStringList&)> receiver);

    // The lock file and the socket's name for `dataFolder`.
    static std::string LockPath(const std::string& dataFolder);
    static QString SocketName(const std::string& dataFolder);

  private:
    bool HandOver(const QStringList& arguments);
    void Listen();
    void DeliverPending();

    std::string dataFolder_;
    QLockFile lock_;
    QLocalServer server_;
    std::vector<QStringList> pending_;
    std::function<void(const QStringList&)> receiver_;
};

}  // namespace ostrel
