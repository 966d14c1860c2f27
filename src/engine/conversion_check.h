// Reading a finished conversion back before anything of the user's is let go:
// the image side is checksummed as it stands, the container side is decoded
// by our own crc32 tool (every core, nothing written), and the two CRC-32s
// must be equal. The single-file pages and the batch both ask this.
//
//   if (CanVerify(job.formatCode)) {
//       const VerificationResult r = VerifyConversion(job.inputPath, job.outputPath,
//                                                     job.formatCode, job.direction);
//       if (r.verdict != Verdict::kVerified) { /* keep the input, the task failed */ }
//   }
//
// Blocking (a few seconds for a whole image): call it from a worker thread,
// or use BackgroundVerification (background_verification.h) on the UI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace ostrel {

enum class Verdict {
    kVerified,    // both CRCs read and equal
    kMismatch,    // both read, and they differ: the output is not the input's image
    kUnreadable,  // a side could not be read or decoded (see `reason`), or the check stopped
};

struct VerificationResult {
    Verdict verdict = Verdict::kUnreadable;
    std::uint32_t inputCrc = 0;   // of the input's image (decoded for a container)
    std::uint32_t outputCrc = 0;  // of the output's image
    // kUnreadable: the tool's own line ("Cannot decode ...: damaged CSO file ..."),
    // or why it could not run.
    std::string reason;
    // The input's side was read with the sectors a lossy compression left
    // out as zeros (`inputCrc` is of that image).
    bool lostAreasZeroed = false;
    // An extraction only: the archive holds other entries besides the image,
    // which deleting the archive would lose.
    bool archiveHoldsMore = false;
};

// CSO, DAX and JSO conversions, both ways, and the extraction of an image
// from a RAR archive.
bool CanVerify(int formatCode);

// Compression: the input is the ISO, the output the container; decompression
// the other way round. An extraction (format RAR): the input is the archive,
// the output the extracted file, whose size and CRC-32 must be the ones the
// archive stores for that entry (unrar's "lt" listing, beside the program);
// the listing also tells whether the archive holds anything else. The output
// is read from the disk, not from the page cache. `cancel`, when set during
// the check, ends its tools at once (the verdict is then kUnreadable). Runs
// "third party/crc32" beside the program, twice at the same time. `scanReport`
// is Skelda's report of the compression (lost_sectors.h): the sectors it left
// out count as zeros on the input's side, and a report that does not list
// them all leaves the output unverified.
VerificationResult VerifyConversion(const std::string& input, const std::string& output,
                                    int formatCode, int direction,
                                    const std::atomic<bool>* cancel = nullptr,
                                    const std::string& scanReport = {});

// "1A2B3C4D": eight upper-case hexadecimal digits, as the crc32 tool prints.
std::string CrcText(std::uint32_t crc);

}  // namespace ostrel
