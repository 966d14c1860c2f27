#include "codec/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "codec/codec_error.h"
#include "staged_output/staged_output.h"

namespace ostrel::codec {

InputFile::InputFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        ThrowSystemError("cannot open input " + path, errno);
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        ::close(fd_);
        ThrowSystemError("cannot read input " + path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw CodecError("input " + path + " is not a regular file");
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

InputFile::~InputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void InputFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError("cannot read input", errno);
        }
        if (got == 0) {
            throw CodecError("input ends unexpectedly (truncated file)");
        }
        done += static_cast<std::size_t>(got);
    }
}

OutputFile::OutputFile(const std::string& path, const InputFile& input) : path_(path) {
    if (path.empty()) {
        throw CodecError("no output file name");
    }
    struct stat input_info {};
    struct stat output_info {};
    if (::fstat(input.fd(), &input_info) == 0 && ::stat(path.c_str(), &output_info) == 0) {
        if (input_info.st_dev == output_info.st_dev && input_info.st_ino == output_info.st_ino) {
            throw CodecError("the output " + path + " is the input file itself");
        }
        if (S_ISDIR(output_info.st_mode)) {
            throw CodecError("the output " + path + " is a folder");
        }
        if (S_ISCHR(output_info.st_mode)) {
            device_fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (device_fd_ < 0) {
                ThrowSystemError("cannot open output " + path, errno);
            }
            fd_ = device_fd_;
            return;
        }
        if (!S_ISREG(output_info.st_mode)) {
            throw CodecError("the output " + path + " is not a regular file");
        }
    }
    int error = 0;
    staged_ = tools::StagedOutput::CreateFor(path, error);
    if (!staged_) {
        ThrowSystemError("cannot create output " + path, error);
    }
    fd_ = staged_->fd();
}

OutputFile::~OutputFile() {  // an uncommitted staged file is discarded with staged_
    if (device_fd_ >= 0) {
        ::close(device_fd_);
    }
}

void OutputFile::WriteWithin(std::uint64_t offset, std::span<const std::uint8_t> data) const {
    if (offset > size_ || data.size() > size_ - offset) {
        throw CodecError("write beyond the reserved size of " + path_);
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put = ::pwrite(fd_, data.data() + done, data.size() - done,
                                     static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError("cannot write output " + path_, errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

namespace {

bool AllZeros(std::span<const std::uint8_t> data) {
    return std::all_of(data.begin(), data.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

void OutputFile::WriteWithinSkippingZeros(std::uint64_t offset, std::span<const std::uint8_t> data,
                                          std::size_t piece) const {
    std::size_t run_start = 0;  // of the pieces still to write
    for (std::size_t at = 0; at < data.size(); at += piece) {
        const auto part = data.subspan(at, std::min(piece, data.size() - at));
        if (AllZeros(part)) {
            if (at > run_start) {
                WriteWithin(offset + run_start, data.subspan(run_start, at - run_start));
            }
            run_start = at + part.size();
        }
    }
    if (data.size() > run_start) {
        WriteWithin(offset + run_start, data.subspan(run_start));
    }
}

void OutputFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> data) {
    if (offset + data.size() > size_) {
        size_ = offset + data.size();
    }
    WriteWithin(offset, data);
}

void OutputFile::Reserve(std::uint64_t size) {
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        throw CodecError("output too large: " + std::to_string(size) + " bytes");
    }
    if (!staged_) {  // a device takes what it is given where it is given
        size_ = size;
        return;
    }
    // A damaged header may claim terabytes: refuse what cannot fit before
    // preallocating, which would fill the disk first and fail then.
    struct statvfs volume {};
    // (Some network and FUSE filesystems report no size at all: no check.)
    if (::fstatvfs(fd_, &volume) == 0 && volume.f_blocks > 0 && volume.f_frsize > 0 &&
        size / volume.f_frsize > static_cast<std::uint64_t>(volume.f_bavail)) {
        throw CodecError("not enough room for the output " + path_ + ": " + std::to_string(size) +
                         " bytes needed, " +
                         std::to_string(std::uint64_t{volume.f_bavail} * volume.f_frsize) +
                         " free");
    }
    const auto length = static_cast<off_t>(size);
    if (size > 0 && ::fallocate(fd_, 0, 0, length) != 0) {
        const int error = errno;
        // Filesystems without preallocation get a file of that size whose
        // space is taken as it is written.
        if (error != EOPNOTSUPP && error != ENOSYS && error != EINVAL) {
            ThrowSystemError(
                "cannot reserve " + std::to_string(size) + " bytes for the output " + path_, error);
        }
    }
    if (::ftruncate(fd_, length) != 0) {
        ThrowSystemError("cannot size output " + path_, errno);
    }
    size_ = size;
}

void OutputFile::Append(std::span<const std::uint8_t> data) {
    WriteAt(size_, data);
}

void OutputFile::AppendZeros(std::uint64_t count) {
    static const std::vector<std::uint8_t> zeros(64 * 1024, 0);
    while (count > 0) {
        const std::size_t step =
            count < zeros.size() ? static_cast<std::size_t>(count) : zeros.size();
        Append(std::span(zeros.data(), step));
        count -= step;
    }
}

void OutputFile::Commit() {
    fd_ = -1;
    if (!staged_) {
        const int device = std::exchange(device_fd_, -1);
        if (::close(device) != 0) {
            ThrowSystemError("cannot finish output " + path_, errno);
        }
        return;
    }
    if (const int error = staged_->Commit(); error != 0) {
        ThrowSystemError("cannot finish output " + path_, error);
    }
}

}  // namespace ostrel::codec
