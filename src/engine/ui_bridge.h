// How worker threads reach the UI thread: a blocking call for every display
// change, and a queued call for the end of a worker. The bridge object lives
// in the UI thread; the UI thread never waits on a worker.
#pragma once

#include <QObject>
#include <functional>

namespace ostrel {

class UiBridge : public QObject {
    Q_OBJECT
  public:
    // Made in (or moved to) the thread that is to run the calls.
    explicit UiBridge(QObject* parent = nullptr);

    // Runs `work` in the bridge's thread and returns when it is done. Called
    // from that thread itself, it simply runs it.
    void Synchronize(const std::function<void()>& work);

    // Queues `work` for the bridge's thread and returns at once.
    void Post(std::function<void()> work);
};

// The program-wide bridge, living in the application's main thread. A
// QCoreApplication must exist.
UiBridge& ApplicationBridge();

}  // namespace ostrel
