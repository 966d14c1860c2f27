#include "engine/files_in_use.h"

#include <algorithm>
#include <utility>

#include "engine/job_files.h"

namespace ostrel {

FilesInUse::Registration::Registration(Registration&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), key_(other.key_) {}

FilesInUse::Registration& FilesInUse::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        registry_ = std::exchange(other.registry_, nullptr);
        key_ = other.key_;
    }
    return *this;
}

void FilesInUse::Registration::Release() {
    if (registry_ != nullptr) {
        std::exchange(registry_, nullptr)->Remove(key_);
    }
}

FilesInUse::Registration FilesInUse::Register(std::vector<std::string> paths) {
    std::erase_if(paths, [](const std::string& path) { return path.empty(); });
    std::lock_guard lock(mutex_);
    const uint64_t key = nextKey_++;
    entries_.push_back(Entry{key, std::move(paths)});
    return Registration(this, key);
}

std::optional<std::string> FilesInUse::Holder(const std::string& path) const {
    if (path.empty()) {
        return std::nullopt;
    }
    // Copied out first: the identity test reads the disk, which is too slow
    // to do under the lock.
    const std::vector<std::string> held = Paths();
    for (const std::string& candidate : held) {
        if (SameJobFile(candidate, path)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::string> FilesInUse::Paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const Entry& entry : entries_) {
        paths.insert(paths.end(), entry.paths.begin(), entry.paths.end());
    }
    return paths;
}

void FilesInUse::Remove(uint64_t key) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

FilesInUse& RunningJobFiles() {
    static FilesInUse registry;
    return registry;
}

}  // namespace ostrel
