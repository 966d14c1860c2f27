#include "settings/own_settings.h"

#include <QSettings>
#include <QString>

#include "platform/file_info.h"
#include "platform/program_paths.h"
#include "settings/settings_lines.h"

namespace ostrel {

namespace {

constexpr const char* kVerifyCompression = "Compression/Verify";
constexpr const char* kNotifyInBackground = "Desktop/NotifyInBackground";

QString PathOf(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

std::string OwnSettingsPath() {
    return DataFolder() + "/" + std::string(kOwnSettingsFileName);
}

OwnSettings LoadOwnSettings(const std::string& path) {
    OwnSettings settings;
    // Only a regular file of a sane size is read (Qt would block on a FIFO
    // and read a device until memory runs out).
    if (FileExistsW(path) && !settings_lines::ReadWholeFile(path)) {
        return settings;
    }
    const QSettings file(PathOf(path), QSettings::IniFormat);
    settings.verifyCompression =
        file.value(kVerifyCompression, settings.verifyCompression).toBool();
    settings.notifyInBackground =
        file.value(kNotifyInBackground, settings.notifyInBackground).toBool();
    return settings;
}

bool SaveOwnSettings(const OwnSettings& settings, const std::string& path) {
    if (IsSpecialFile(path)) {
        return false;  // never replaced by our file
    }
    QSettings file(PathOf(path), QSettings::IniFormat);
    file.setValue(kVerifyCompression, settings.verifyCompression);
    file.setValue(kNotifyInBackground, settings.notifyInBackground);
    file.sync();
    // A malformed earlier file reads as a format error, yet the sync has
    // written the new one over it: only a failed write is a failure.
    return file.status() != QSettings::AccessError;
}

}  // namespace ostrel
