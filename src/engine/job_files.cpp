#include "engine/job_files.h"

#include <unistd.h>

#include <QString>

#include "i18n/messages.h"
#include "platform/file_info.h"

namespace ostrel {

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a).toCaseFolded() == QString::fromUtf8(b).toCaseFolded();
}

}  // namespace

bool SameJobFile(const std::string& a, const std::string& b) {
    return SameNameIgnoringCase(a, b) || IsSameFile(a, b);
}

int CheckJobFiles(const tache& job) {
    return CheckJobFiles(job.inputPath, job.outputPath);
}

int CheckJobFiles(const std::string& inputPath, const std::string& outputPath) {
    if (SameJobFile(outputPath, inputPath)) {
        return kJobFilesSameFile;
    }
    if (!FileExistsW(inputPath)) {
        return kJobFilesInputMissing;
    }
    const int64_t size = GetFileSize64(inputPath);
    if (size <= 0) {
        return kJobFilesInputEmpty;
    }
    // Its size is known, but the tool could not read it: say so, rather than
    // calling it empty or passing it for one another program holds.
    if (access(inputPath.c_str(), R_OK) != 0) {
        return kJobFilesInputUnreadable;
    }
    if (size >= kInputSizeLimit) {
        return kJobFilesInputTooLarge;
    }
    return kJobFilesOk;
}

int MessageOfJobFilesResult(int result) {
    switch (result) {
        case kJobFilesSameFile:
            return Msg::kOutputIsInput;
        case kJobFilesInputMissing:
            return Msg::kInputMissing;
        case kJobFilesInputEmpty:
            return Msg::kInputEmpty;
        case kJobFilesInputTooLarge:
            return Msg::kInputTooLarge;
        case kJobFilesInputUnreadable:
            return Msg::kInputUnreadable;
        default:
            return -1;
    }
}

}  // namespace ostrel
