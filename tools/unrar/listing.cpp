#include "listing.h"

#include "archive_reader.h"
#include "entry_names.h"
#include "exit_codes.h"
#include "output.h"

namespace ostrel::unrar {

int ListArchive(const CommandLine& commandLine) {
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
                if (entry.kind == EntryKind::File && !entry.path.empty() &&
                    FitsOnOneLine(entry.path)) {
                    PrintLine(entry.path);
                }
                break;
        }
    }
}

}  // namespace ostrel::unrar
