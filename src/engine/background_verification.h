// VerifyConversion on a thread of its own, for the UI thread, which never
// waits on it:
//
//   check_ = std::make_unique<BackgroundVerification>(
//       *this, VerificationOrder{input, output, format, direction},
//       [this](const VerificationResult& r) { check_.reset(); Continue(r); });
//
// `done` runs on `context`'s thread once the check has ended, never after
// this object is gone; `context` must outlive the object (its owner usually
// is the context). Destroying the object ends a running check (its tools are
// stopped) and waits for the thread; `done` itself may destroy it.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/conversion_check.h"

namespace ostrel {

struct VerificationOrder {
    std::string input;
    std::string output;
    int formatCode = 0;
    int direction = 0;
    // Skelda's scan report of a compression (what it left out as zeros).
    std::string scanReport;
};

class BackgroundVerification {
  public:
    using Done = std::function<void(const VerificationResult&)>;

    BackgroundVerification(QObject& context, VerificationOrder order, Done done);
    ~BackgroundVerification();
    BackgroundVerification(const BackgroundVerification&) = delete;
    BackgroundVerification& operator=(const BackgroundVerification&) = delete;

  private:
    std::atomic<bool> cancel_{false};
    // Cleared when this object goes: a result already on its way is dropped.
    std::shared_ptr<std::atomic<bool>> wanted_;
    std::thread thread_;
};

}  // namespace ostrel
