#include "archive_reader.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ostrel::unrar {

namespace {

// Large blocks keep reads of multi-gigabyte images streaming.
constexpr std::size_t kBlockSize = 1024 * 1024;

const char* PathOf(struct archive_entry* entry) {
    // UTF-8 first: paths are bytes here and the program speaks UTF-8.
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) {
        return utf8;
    }
    return archive_entry_pathname(entry);
}

EntryKind KindOf(struct archive_entry* entry) {
    if (archive_entry_hardlink(entry) != nullptr) {
        return EntryKind::HardLink;
    }
    switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
            return EntryKind::File;
        case AE_IFDIR:
            return EntryKind::Folder;
        case AE_IFLNK:
            return EntryKind::Symlink;
        default:
            return EntryKind::Other;
    }
}

}  // namespace

std::unique_ptr<ArchiveReader> ArchiveReader::Open(const std::string& path, std::string& error) {
    // Opened here, not by libarchive, so the system's own reason reaches the user.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<ArchiveReader> reader(new ArchiveReader(archive_read_new(), fd));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "Cannot open " + path + ": it is a folder, not an archive";
        return nullptr;
    }
    if (reader->handle_ == nullptr) {
        error = "Out of memory";
        return nullptr;
    }
    archive_read_support_format_rar(reader->handle_);
    archive_read_support_format_rar5(reader->handle_);
    if (archive_read_open_fd(reader->handle_, fd, kBlockSize) != ARCHIVE_OK) {
        error = reader->FailedOnEncryption() ? path + " is encrypted: passwords are not supported"
                                             : path + " is not a RAR archive or is damaged";
        return nullptr;
    }
    return reader;
}

ArchiveReader::~ArchiveReader() {
    if (handle_ != nullptr) {
        archive_read_free(handle_);
    }
    ::close(fd_);
}

ReadStep ArchiveReader::Next(EntryInfo& entry) {
    struct archive_entry* header = nullptr;
    const int status = archive_read_next_header(handle_, &header);
    if (status == ARCHIVE_EOF) {
        return ReadStep::End;
    }
    // A warning still delivers a complete header (an encrypted entry's name,
    // for one); the entry's own flags tell the rest.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
        return ReadStep::Failed;
    }
    const char* path = PathOf(header);
    entry.path = path != nullptr ? path : "";
    entry.kind = KindOf(header);
    entry.encrypted = archive_entry_is_encrypted(header) != 0;
    entry.size.reset();
    if (archive_entry_size_is_set(header)) {
        entry.size = archive_entry_size(header);
    }
    entry.modified.reset();
    if (archive_entry_mtime_is_set(header)) {
        struct timespec when {};
        when.tv_sec = archive_entry_mtime(header);
        when.tv_nsec = archive_entry_mtime_nsec(header);
        entry.modified = when;
    }
    return ReadStep::Entry;
}

ssize_t ArchiveReader::Read(std::span<std::byte> buffer) {
    const la_ssize_t got = archive_read_data(handle_, buffer.data(), buffer.size());
    return got < 0 ? -1 : static_cast<ssize_t>(got);
}

std::int64_t ArchiveReader::HeaderPosition() const {
    return archive_read_header_position(handle_);
}

bool ArchiveReader::IsRar5() const {
    return archive_format(handle_) == ARCHIVE_FORMAT_RAR_V5;
}

std::string ArchiveReader::ErrorText() const {
    const char* text = archive_error_string(handle_);
    return text != nullptr ? text : "unknown error";
}

// libarchive has no error code of its own for this; its RAR readers say
// "encryption" in every such message.
bool ArchiveReader::FailedOnEncryption() const {
    return ErrorText().find("ncrypt") != std::string::npos;
}

}  // namespace ostrel::unrar
