#include "extraction.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "archive_reader.h"
#include "common/unique_fd.h"
#include "entry_names.h"
#include "exit_codes.h"
#include "output.h"
#include "staged_output/staged_output.h"
#include "stored_checksum.h"

namespace ostrel::unrar {

namespace {

constexpr std::size_t kCopyBlock = 1024 * 1024;

bool WriteAll(int fd, std::span<const std::byte> bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(done));
    }
    return true;
}

std::string WriteFailure(const std::string& target, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return "Disk full: cannot write " + target;
    }
    return "Cannot write " + target + ": " + std::strerror(error);
}

// The user's own destination is created when missing, as the folder the
// program derives from an entry inside a subfolder may not exist yet.
int OpenDestination(const std::string& destination, std::string& error) {
    std::error_code ignored;
    std::filesystem::create_directories(destination, ignored);
    const int fd = ::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open the destination folder " + destination + ": " + std::strerror(errno);
    }
    return fd;
}

const char* RefusalOf(EntryKind kind) {
    switch (kind) {
        case EntryKind::File:
            return nullptr;
        case EntryKind::Folder:
            return "is a folder";
        case EntryKind::Symlink:
            return "is a symbolic link";
        case EntryKind::HardLink:
            return "is a hard link";
        case EntryKind::Other:
            return "is not a plain file";
    }
    return "is not a plain file";
}

int WriteEntry(ArchiveReader& reader, const EntryInfo& entry, const CommandLine& commandLine,
               const std::string& fileName) {
    std::string error;
    const tools::UniqueFd folder(OpenDestination(commandLine.destination, error));
    if (folder.get() < 0) {
        PrintError(error);
        return kExitCreate;
    }
    const std::string target = commandLine.destination + "/" + fileName;
    struct stat existing {};
    if (::fstatat(folder.get(), fileName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        // An entry named like its own archive must not replace the archive.
        struct stat archive {};
        if (::fstat(reader.fd(), &archive) == 0 && archive.st_dev == existing.st_dev &&
            archive.st_ino == existing.st_ino) {
            PrintError("Cannot extract " + entry.path + " over its own archive " +
                       commandLine.archive);
            return kExitCreate;
        }
        if (!commandLine.replaceExisting) {
            PrintError(target + " already exists and was kept");
            return kExitCreate;
        }
    }
    int errorNumber = 0;
    auto output = tools::StagedOutput::Create(folder.get(), fileName, errorNumber);
    if (!output) {
        PrintError("Cannot create " + target + ": " + std::strerror(errorNumber));
        return kExitCreate;
    }

    const StoredCrc stored = StoredDataCrc(reader.fd(), reader.HeaderPosition(),
                                           reader.IsRar5() ? RarVersion::Rar5 : RarVersion::Rar4);
    if (stored.damaged) {
        PrintError(entry.path +
                   " cannot be extracted, the archive is damaged: a block size "
                   "passes the end of any file");
        return kExitDamaged;
    }
    const std::optional<std::uint32_t>& expectedCrc = stored.crc;
    std::uint32_t crc = 0;
    PrintLine("Extracting " + fileName);
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(kCopyBlock);
    const std::int64_t total = entry.size.value_or(0);
    std::int64_t written = 0;
    int shownPercent = -1;
    for (;;) {
        const ssize_t got = reader.Read({buffer.get(), kCopyBlock});
        if (got < 0) {
            PrintError(entry.path +
                       " cannot be extracted, the archive is damaged: " + reader.ErrorText());
            return kExitDamaged;
        }
        if (got == 0) {
            break;
        }
        if (!WriteAll(output->fd(), {buffer.get(), static_cast<std::size_t>(got)}, errorNumber)) {
            PrintError(WriteFailure(target, errorNumber));
            return kExitWrite;
        }
        crc = libdeflate_crc32(crc, buffer.get(), static_cast<std::size_t>(got));
        written += got;
        if (total > 0) {
            const int percent =
                static_cast<int>(std::min<std::int64_t>(100, written * 100 / total));
            if (percent != shownPercent) {
                PrintProgress(percent);
                shownPercent = percent;
            }
        }
    }
    if (expectedCrc && *expectedCrc != crc) {
        PrintError(entry.path + " cannot be extracted, the archive is damaged: CRC error");
        return kExitDamaged;
    }
    if (entry.modified) {
        output->SetModified(*entry.modified);
    }
    errorNumber = output->Commit();
    if (errorNumber != 0) {
        if (errorNumber == EISDIR || errorNumber == ENOTEMPTY || errorNumber == EEXIST) {
            PrintError("Cannot replace " + target + ": a folder of that name is in the way");
            return kExitCreate;
        }
        PrintError(WriteFailure(target, errorNumber));
        return kExitWrite;
    }
    PrintLine("All OK");
    return kExitOk;
}

}  // namespace

int ExtractEntry(const CommandLine& commandLine) {
    std::string error;
    const auto reader = ArchiveReader::Open(commandLine.archive, error);
    if (!reader) {
        PrintError(error);
        return kExitOpen;
    }
    // A name can match a folder or a link before it matches the file the user
    // means, so a refusal is only reported when no plain file matches at all.
    std::string refusal;
    int refusalCode = kExitOk;
    const auto refuse = [&](std::string text, int code) {
        if (refusal.empty()) {
            refusal = std::move(text);
            refusalCode = code;
        }
    };
    EntryInfo entry;
    for (;;) {
        switch (reader->Next(entry)) {
            case ReadStep::End:
                if (!refusal.empty()) {
                    PrintError(refusal);
                    return refusalCode;
                }
                PrintError("No entry named " + commandLine.entry + " in " + commandLine.archive);
                return kExitNoSuchEntry;
            case ReadStep::Failed:
                if (!refusal.empty()) {
                    PrintError(refusal);
                    return refusalCode;
                }
                if (reader->FailedOnEncryption()) {
                    PrintError(commandLine.archive + " is encrypted: passwords are not supported");
                    return kExitEncrypted;
                }
                PrintError(commandLine.archive + " is damaged: " + reader->ErrorText());
                return kExitDamaged;
            case ReadStep::Entry:
                break;
        }
        if (!EntryMatches(entry.path, commandLine.entry)) {
            continue;
        }
        if (const char* reason = RefusalOf(entry.kind)) {
            refuse(entry.path + " " + reason + " and is not extracted", kExitCreate);
            continue;
        }
        if (entry.encrypted) {
            refuse(entry.path + " is encrypted: passwords are not supported", kExitEncrypted);
            continue;
        }
        const std::string fileName = OutputFileName(entry.path);
        if (fileName.empty()) {
            refuse(entry.path + " has no file name to extract to", kExitCreate);
            continue;
        }
        return WriteEntry(*reader, entry, commandLine, fileName);
    }
}

}  // namespace ostrel::unrar
