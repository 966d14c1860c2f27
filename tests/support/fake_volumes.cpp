#include "support/fake_volumes.h"

#include <filesystem>
#include <fstream>

namespace ostrel::test {

namespace fs = std::filesystem;

namespace {

// The mount table's escape of a space.
std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ') {
            out += "\\040";
        } else {
            out += c;
        }
    }
    return out;
}

// udev's escape of a space in a link name.
std::string LinkName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == ' ') {
            out += "\\x20";
        } else {
            out += c;
        }
    }
    return out;
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

}  // namespace

FakeVolumes::FakeVolumes(const TempDir& dir) : dir_(dir), table_(dir.File("mountinfo")) {
    fs::create_directories(dir.File("sys/dev/block"));
    fs::create_directories(dir.File("dev/disk/by-label"));
    fs::create_directories(dir.File("dev/disk/by-uuid"));
    lines_ = {"22 28 0:21 / /proc rw,relatime - proc proc rw",
              "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw",
              "26 24 0:24 / /dev/shm rw,relatime - tmpfs tmpfs rw",
              "32 23 0:29 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw"};
    Rewrite();
}

std::string FakeVolumes::Add(const FakeVolume& volume) {
    const int index = next_++;
    const std::string disk =
        volume.disk.empty() ? "sd" + std::string(1, static_cast<char>('b' + index)) : volume.disk;
    const std::string partition = disk + "1";
    const std::string majorMinor = "8:" + std::to_string(16 * (index + 1) + 1);
    const fs::path diskFolder = fs::path(dir_.File("sys/devices/fake")) / disk;
    WriteText(diskFolder / "removable", volume.removable ? "1" : "0");
    WriteText(diskFolder / "queue" / "logical_block_size", std::to_string(volume.sectorBytes));
    WriteText(diskFolder / partition / "partition", "1");
    fs::create_symlink("../../devices/fake/" + disk + "/" + partition,
                       dir_.File("sys/dev/block/" + majorMinor));
    WriteText(dir_.File("dev/" + partition), "");
    if (!volume.label.empty()) {
        fs::create_symlink("../../" + partition,
                           dir_.File("dev/disk/by-label/" + LinkName(volume.label)));
    }
    if (!volume.uuid.empty()) {
        fs::create_symlink("../../" + partition, dir_.File("dev/disk/by-uuid/" + volume.uuid));
    }
    const std::string root = dir_.File("media/" + volume.name);
    if (volume.createRoot) {
        fs::create_directories(root);
    }
    lines_.push_back(std::to_string(100 + index) + " 28 " + majorMinor + " / " + Escaped(root) +
                     " rw,relatime shared:1 - " + volume.fileSystem + " /dev/" + partition + " rw");
    Rewrite();
    return root;
}

void FakeVolumes::AddRaw(const std::string& mountPoint, const std::string& type,
                         const std::string& source) {
    lines_.push_back("300 28 0:99 / " + mountPoint + " rw - " + type + " " + source + " rw");
    Rewrite();
}

void FakeVolumes::Remove(const std::string& root) {
    const std::string needle = " " + Escaped(root) + " ";
    std::erase_if(lines_, [&needle](const std::string& line) {
        return line.find(needle) != std::string::npos;
    });
    Rewrite();
}

DriveSources FakeVolumes::Sources() const {
    DriveSources sources;
    sources.mountTable = table_;
    sources.sysRoot = dir_.File("sys");
    sources.devRoot = dir_.File("dev");
    return sources;
}

void FakeVolumes::Rewrite() const {
    std::ofstream out(table_, std::ios::trunc);
    for (const std::string& line : lines_) {
        out << line << "\n";
    }
}

}  // namespace ostrel::test
