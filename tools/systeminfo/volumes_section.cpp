// Mounted volumes with their sizes. statvfs on a network mount whose server is
// gone can block for good, so every volume is asked on a thread of its own and
// the report waits a few seconds at most: a volume that has not answered by
// then is shown as not responding and the report still ends.
#include <sys/statvfs.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "report.h"
#include "size_text.h"
#include "text_files.h"
#include "volumes.h"

namespace ostrel::systeminfo {

namespace {

constexpr auto kAnswerTime = std::chrono::seconds(3);

struct SizeQuery {
    std::mutex lock;
    std::condition_variable done;
    std::size_t pending = 0;
    std::vector<std::optional<struct statvfs>> answers;
    std::vector<bool> answered;
};

std::string VolumeText(const MountedVolume& volume, const std::optional<struct statvfs>& sizes,
                       bool answered) {
    std::string text = volume.mountPoint + " (" + volume.fileSystem + ", " + volume.source + "): ";
    if (!answered) {
        return text + "not responding";
    }
    if (!sizes) {
        return text + "size unknown";
    }
    const std::uint64_t unit = sizes->f_frsize != 0 ? sizes->f_frsize : sizes->f_bsize;
    return text + SizeText(sizes->f_blocks * unit) + ", " + SizeText(sizes->f_bavail * unit) +
           " free";
}

}  // namespace

void AddVolumes(ReportLines& lines) {
    const auto volumes = ParseMountInfo(ReadTextFile("/proc/self/mountinfo").value_or(""));
    // Shared with threads that may outlive this function.
    const auto query = std::make_shared<SizeQuery>();
    query->pending = volumes.size();
    query->answers.resize(volumes.size());
    query->answered.resize(volumes.size(), false);
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        std::thread([query, i, path = volumes[i].mountPoint] {
            struct statvfs sizes {};
            const bool ok = ::statvfs(path.c_str(), &sizes) == 0;
            const std::lock_guard guard(query->lock);
            if (ok) {
                query->answers[i] = sizes;
            }
            query->answered[i] = true;
            --query->pending;
            query->done.notify_all();
        }).detach();
    }
    std::unique_lock guard(query->lock);
    query->done.wait_for(guard, kAnswerTime, [&] { return query->pending == 0; });
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const auto& sizes = query->answers[i];
        if (query->answered[i] && sizes && sizes->f_blocks == 0) {
            continue;  // nothing stored there: a bind of a special file or the like
        }
        lines.emplace_back("Volume", VolumeText(volumes[i], sizes, query->answered[i]));
    }
}

}  // namespace ostrel::systeminfo
