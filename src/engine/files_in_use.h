// The files our own running jobs read and write. Our tools take no locks,
// so another program's lock test cannot see them: a job that starts asks
// this registry too, and is refused when one of its paths is held here.
//
//   FilesInUse::Registration held = RunningJobFiles().Register({input, output});
//   ...                                          // the job runs
//   held = {};                                   // (or its destruction) frees both
//
//   if (auto holder = RunningJobFiles().Holder(path)) refuse(path);
//
// Paths are compared by SameJobFile, as CheckJobFiles compares a job's input
// with its output: the same name ignoring letter case, or one file whatever
// the spelling (device and inode when both exist, else the resolved path). The test runs
// at query time, so an output that appears after registration is still seen.
// Every member may be called from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

class FilesInUse {
  public:
    // Holds its paths in the registry until destroyed or reassigned.
    class Registration {
      public:
        Registration() = default;
        ~Registration() { Release(); }
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        bool Active() const { return registry_ != nullptr; }
        void Release();

      private:
        friend class FilesInUse;
        Registration(FilesInUse* registry, uint64_t key) : registry_(registry), key_(key) {}
        FilesInUse* registry_ = nullptr;
        uint64_t key_ = 0;
    };

    FilesInUse() = default;
    FilesInUse(const FilesInUse&) = delete;
    FilesInUse& operator=(const FilesInUse&) = delete;

    // Empty paths are left out. The registry must outlive the registration.
    [[nodiscard]] Registration Register(std::vector<std::string> paths);

    // The registered path that names the same file as `path`, if any.
    std::optional<std::string> Holder(const std::string& path) const;

    // Every registered path, in registration order.
    std::vector<std::string> Paths() const;

  private:
    struct Entry {
        uint64_t key;
        std::vector<std::string> paths;
    };
    void Remove(uint64_t key);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t nextKey_ = 1;
};

// The program-wide registry: every running job's input and output (both
// single-file pages and the batch's tasks; the runner registers at its start).
FilesInUse& RunningJobFiles();

}  // namespace ostrel
