// Files of the codecs. InputFile reads at offsets (any thread may read);
// OutputFile writes a staged file (staged_output.h) that gets the final name
// only on Commit(), once it is on the disk, so a failed or interrupted run
// leaves nothing half-written and never harms an older file of that name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "staged_output/staged_output.h"

namespace ostrel::codec {

class InputFile {
  public:
    explicit InputFile(const std::string& path);  // a regular file, or CodecError
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::uint64_t size() const { return size_; }
    const std::string& path() const { return path_; }
    int fd() const { return fd_; }

    // Reads exactly out.size() bytes at `offset`; CodecError when the file
    // ends first or the read fails.
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

  private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

class OutputFile {
  public:
    // Refuses (CodecError) when `path` names the input file, whatever the
    // spelling (same device and inode), a folder, or another special file
    // than a character device. A character device (/dev/null) is written
    // straight into, never replaced by a file of that name.
    OutputFile(const std::string& path, const InputFile& input);
    ~OutputFile();  // discards the file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Append(std::span<const std::uint8_t> data);  // at the end
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> data);
    void AppendZeros(std::uint64_t count);

    // Gives the file its final size at once, its disk space taken now
    // (CodecError when there is not enough), so that workers can write their
    // parts anywhere in it at the same time with WriteWithin.
    void Reserve(std::uint64_t size);
    // Writes inside the reserved size; any thread may call it concurrently.
    void WriteWithin(std::uint64_t offset, std::span<const std::uint8_t> data) const;
    // The same, leaving out the `piece`-sized parts of `data` that are all
    // zeros: a reserved file reads zeros there already, and the kernel copies
    // into one file for one writer at a time.
    void WriteWithinSkippingZeros(std::uint64_t offset, std::span<const std::uint8_t> data,
                                  std::size_t piece) const;
    std::uint64_t size() const { return size_; }

    // Puts the file on the disk and gives it its final name, checking every
    // error: once it returns, what the output was made from may go.
    void Commit();

  private:
    std::string path_;
    std::optional<tools::StagedOutput> staged_;  // empty for a device
    int device_fd_ = -1;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace ostrel::codec
