// A tool that reads one file, run on a thread of its own with its progress
// taken from the kernel's count of the bytes it has read: the shared worker of
// the CRC links and the details window's check.
//
//   FileReadingRun run(argv, path, capacity,
//                      [](int percent) { /* -1 first, then 0..99; on the worker */ },
//                      [](const CaptureResult& result) { /* on the worker */ });
//   ... run.Stop();   // or let it end
//
// `progress` is called with -1 as the worker starts, then with each new share
// of the file read (at most 99: 100 waits for the answer). `done` is called
// once with the tool's captured output, unless Stop comes first. The tool runs
// without a time limit; Stop (or the destructor) ends it and waits for the
// worker, which then reports nothing more.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/captured_run.h"
#include "platform/unique_fd.h"

namespace ostrel {

class FileReadingRun {
  public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(const CaptureResult& result)>;
    FileReadingRun(std::vector<std::string> argv, std::string path, std::size_t capacity,
                   Progress progress, Done done);
    ~FileReadingRun();
    FileReadingRun(const FileReadingRun&) = delete;
    FileReadingRun& operator=(const FileReadingRun&) = delete;

    // Ends the tool and waits for the worker; nothing more is reported.
    void Stop();
    bool Finished() const { return finished_.load(); }

  private:
    void Execute();

    std::vector<std::string> argv_;
    std::string path_;
    std::size_t capacity_;
    Progress progress_;
    Done done_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    UniqueFd wake_;
    std::thread thread_;
};

}  // namespace ostrel
