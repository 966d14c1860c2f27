#include "listing.h"

#include <cstdio>

#include "archive_reader.h"
#include "entry_names.h"
#include "exit_codes.h"
#include "output.h"
#include "stored_checksum.h"

namespace ostrel::unrar {

namespace {

// Calls `each` for every entry; the exit code.
template <typename Each>
int ForEachEntry(const CommandLine& commandLine, Each each) {
    std::string error;
    const auto reader = ArchiveReader::Open(commandLine.archive, error);
    if (!reader) {
        PrintError(error);
        return kExitOpen;
    }
    EntryInfo entry;
    for (;;) {
        switch (reader->Next(entry)) {
            case ReadStep::End:
                return kExitOk;
            case ReadStep::Failed:
                if (reader->FailedOnEncryption()) {
                    PrintError(commandLine.archive + " is encrypted: passwords are not supported");
                    return kExitEncrypted;
                }
                PrintError(commandLine.archive + " is damaged: " + reader->ErrorText());
                return kExitDamaged;
            case ReadStep::Entry:
                if (!each(*reader, entry)) {
                    return kExitDamaged;
                }
                break;
        }
    }
}

const char* KindWord(EntryKind kind) {
    switch (kind) {
        case EntryKind::File:
            return "file";
        case EntryKind::Folder:
            return "folder";
        case EntryKind::Symlink:
        case EntryKind::HardLink:
            return "link";
        case EntryKind::Other:
            break;
    }
    return "other";
}

}  // namespace

int ListArchive(const CommandLine& commandLine) {
    return ForEachEntry(commandLine, [](ArchiveReader&, const EntryInfo& entry) {
        if (entry.kind == EntryKind::File && !entry.path.empty() && FitsOnOneLine(entry.path)) {
            PrintLine(entry.path);
        }
        return true;
    });
}

int ListArchiveTechnical(const CommandLine& commandLine) {
    return ForEachEntry(commandLine, [&](ArchiveReader& reader, const EntryInfo& entry) {
        const StoredCrc stored =
            StoredDataCrc(reader.fd(), reader.HeaderPosition(),
                          reader.IsRar5() ? RarVersion::Rar5 : RarVersion::Rar4);
        if (stored.damaged) {
            PrintError(commandLine.archive +
                       " is damaged: a block size passes the end of any file");
            return false;
        }
        std::string line = KindWord(entry.kind);
        line += ' ';
        line += entry.size ? std::to_string(*entry.size) : "-";
        line += ' ';
        if (stored.crc) {
            char crc[9];
            std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(*stored.crc));
            line += crc;
        } else {
            line += '-';
        }
        line += ' ';
        for (const char c : entry.path) {
            line += c == '\n' || c == '\r' ? '?' : c;
        }
        PrintLine(line);
        return true;
    });
}

}  // namespace ostrel::unrar
