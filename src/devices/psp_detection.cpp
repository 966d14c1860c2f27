#include "devices/psp_detection.h"

#include <filesystem>

#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/paths.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "MEMSTICK.IND";
constexpr std::string_view kIsoFolder = "ISO";

constexpr int kNoUsbDriveText = 181;
constexpr int kFoundText = 182;
constexpr int kNoIsoFolderText = 183;
constexpr int kNoPspText = 184;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (joined.empty() || joined.back() != '/') {
        joined += '/';
    }
    joined += name;
    return joined;
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name,
                                                 bool wantFolder) {
    // The exact spelling first: it needs no listing.
    const std::string exact = JoinPath(folder, name);
    if (wantFolder ? DirectoryExistsW(exact) : FileExistsW(exact)) {
        return exact;
    }
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (!SameIgnoringCase(entry, name)) {
            continue;
        }
        const std::string path = JoinPath(folder, entry);
        if (wantFolder ? DirectoryExistsW(path) : FileExistsW(path)) {
            return path;
        }
    }
    return std::nullopt;
}

PspDetection DetectPsp(const std::vector<RemovableVolume>& removable) {
    PspDetection detection;
    if (removable.empty() || (removable.size() == 1 && removable.front().floppy)) {
        return detection;
    }
    detection.outcome = PspDetection::Outcome::kNoPsp;
    for (const RemovableVolume& volume : removable) {
        if (volume.floppy || !FindEntryIgnoringCase(volume.root, kMarker, false)) {
            continue;
        }
        detection.outcome = PspDetection::Outcome::kFound;
        detection.root = volume.root;
        detection.isoFolder = FindEntryIgnoringCase(volume.root, kIsoFolder, true);
        break;
    }
    return detection;
}

std::string PspIsoFolderOfRoot(std::string_view root) {
    return JoinPath(root, std::string(kIsoFolder) + "/");
}

std::vector<std::string> DetectionMessages(const PspDetection& detection) {
    switch (detection.outcome) {
        case PspDetection::Outcome::kNoUsbDrive:
            return {CatalogueText(kNoUsbDriveText)};
        case PspDetection::Outcome::kNoPsp:
            return {CatalogueText(kNoPspText)};
        case PspDetection::Outcome::kFound:
            break;
    }
    // The texts name a drive letter: "%c:" takes the mount point, "\ISO" the
    // folder as this system writes it.
    std::vector<std::string> messages{ReplaceAll(CatalogueText(kFoundText), "%c:", detection.root)};
    if (!detection.isoFolder) {
        messages.push_back(ReplaceAll(CatalogueText(kNoIsoFolderText), "\\ISO", "/ISO"));
    }
    return messages;
}

}  // namespace ostrel
