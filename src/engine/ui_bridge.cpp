#include "engine/ui_bridge.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <mutex>

namespace ostrel {

UiBridge::UiBridge(QObject* parent) : QObject(parent) {}

void UiBridge::Synchronize(const std::function<void()>& work) {
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    // If the bridge goes away first, Qt releases the waiting caller.
    QMetaObject::invokeMethod(
        this, [&work] { work(); }, Qt::BlockingQueuedConnection);
}

void UiBridge::Post(std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

UiBridge& ApplicationBridge() {
    static std::mutex mutex;
    static QPointer<UiBridge> bridge;
    std::lock_guard lock(mutex);
    if (bridge.isNull()) {
        QCoreApplication* application = QCoreApplication::instance();
        // Owned by the application, which frees it when it ends.
        bridge = new UiBridge();
        bridge->moveToThread(application->thread());
        bridge->setParent(application);
    }
    return *bridge;
}

}  // namespace ostrel
