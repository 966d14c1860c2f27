// The mounted volumes worth showing, from /proc/self/mountinfo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::systeminfo {

struct MountedVolume {
    std::string mountPoint;
    std::string fileSystem;
    std::string source;
};

// In mount order, one per mount point (the mount on top wins); kernel and
// runtime file systems (proc, cgroup, /run tmpfs, snap images, ...) left out.
std::vector<MountedVolume> ParseMountInfo(std::string_view mountinfo);

}  // namespace ostrel::systeminfo
