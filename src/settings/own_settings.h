// The settings of ours that "vorn.ini" has no line for: they live in
// "ostrel.ini" beside it (Qt's INI format), so that vorn.ini keeps its fixed
// lines and stays readable by what reads it. A missing file or key gives the
// default below; saving goes through a temporary file renamed into place.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::string_view kOwnSettingsFileName = "ostrel.ini";

// Each field with its default; its key in the file is named beside it.
struct OwnSettings {
    bool verifyCompression = false;  // [Compression] Verify: CB_Comp_Verifier
    bool notifyInBackground = true;  // [Desktop] NotifyInBackground: CB_Options_Notifier
};

// DataFolder() + "/ostrel.ini".
std::string OwnSettingsPath();

OwnSettings LoadOwnSettings(const std::string& path = OwnSettingsPath());

// False, silently, when the file cannot be written.
bool SaveOwnSettings(const OwnSettings& settings, const std::string& path = OwnSettingsPath());

}  // namespace ostrel
