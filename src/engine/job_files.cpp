#include "engine/job_files.h"

#include <QString>

#include "platform/file_info.h"

namespace ostrel {

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a).toCaseFolded() == QString::fromUtf8(b).toCaseFolded();
}

}  // namespace

int CheckJobFiles(const tache& job) {
    if (SameNameIgnoringCase(job.outputPath, job.inputPath) ||
        IsSameFile(job.outputPath, job.inputPath)) {
        return kJobFilesSameFile;
    }
    if (!FileExistsW(job.inputPath)) {
        return kJobFilesInputMissing;
    }
    const int64_t size = GetFileSize64(job.inputPath);
    if (size <= 0) {
        return kJobFilesInputEmpty;
    }
    if (size >= kInputSizeLimit) {
        return kJobFilesInputTooLarge;
    }
    return kJobFilesOk;
}

int MessageOfJobFilesResult(int result) {
    switch (result) {
        case kJobFilesSameFile:
            return 39;
        case kJobFilesInputMissing:
            return 40;
        case kJobFilesInputEmpty:
            return 41;
        case kJobFilesInputTooLarge:
            return 78;
        default:
            return -1;
    }
}

}  // namespace ostrel
