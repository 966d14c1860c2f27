#include "engine/background_verification.h"

#include <utility>

namespace ostrel {

BackgroundVerification::BackgroundVerification(QObject& context, VerificationOrder order, Done done)
    : wanted_(std::make_shared<std::atomic<bool>>(true)) {
    thread_ = std::thread([this, &context, order = std::move(order), done = std::move(done),
                           wanted = wanted_]() mutable {
        VerificationResult result = VerifyConversion(order.input, order.output, order.formatCode,
                                                     order.direction, &cancel_, order.scanReport);
        // Queued to the context: dropped by Qt if the context is destroyed
        // before it runs, and by `wanted` if this object is.
        QMetaObject::invokeMethod(
            &context,
            [wanted = std::move(wanted), done = std::move(done), result = std::move(result)] {
                if (wanted->load()) {
                    done(result);
                }
            },
            Qt::QueuedConnection);
    });
}

BackgroundVerification::~BackgroundVerification() {
    wanted_->store(false);
    cancel_.store(true);
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace ostrel
