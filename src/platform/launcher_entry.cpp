#include "platform/launcher_entry.h"

#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>

namespace ostrel {

LauncherEntry::LauncherEntry(QDBusConnection bus, QString appUri)
    : bus_(std::move(bus)),
      appUri_(std::move(appUri)),
      // Readers go by the application's address, not by the sender's path.
      path_("/com/canonical/unity/launcherentry/ostrel") {}

void LauncherEntry::ShowProgress(int percent) {
    Update(std::clamp(percent, 0, 100));
}

void LauncherEntry::Clear() {
    // Nothing to clear before anything was shown.
    if (sent_) {
        Update(std::nullopt);
    }
}

void LauncherEntry::Update(std::optional<int> percent) {
    if (sent_ && shown_ == percent) {
        return;
    }
    if (!bus_.isConnected()) {
        return;
    }
    QVariantMap properties;
    properties.insert("progress-visible", percent.has_value());
    if (percent) {
        properties.insert("progress", *percent / 100.0);
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(path_, "com.canonical.Unity.LauncherEntry", "Update");
    signal << appUri_ << properties;
    bus_.send(signal);
    shown_ = percent;
    sent_ = true;
}

}  // namespace ostrel
