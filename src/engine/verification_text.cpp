#include "engine/verification_text.h"

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/paths.h"

namespace ostrel {

std::string VerificationSummary(const VerificationResult& result) {
    const std::string in = CrcText(result.inputCrc);
    const std::string out = CrcText(result.outputCrc);
    switch (result.verdict) {
        case Verdict::kVerified:
            return ReplaceAll(
                CatalogueText(result.lostAreasZeroed ? Msg::kVerifiedLostAreas : Msg::kVerified),
                "%s", in + " = " + out);
        case Verdict::kMismatch:
            return ReplaceAll(CatalogueText(Msg::kVerifyMismatch), "%s", in + " \u2260 " + out);
        case Verdict::kUnreadable:
            break;
    }
    return CatalogueText(Msg::kVerifyFailed);
}

VerificationLines VerificationResultLines(const VerificationResult& result, bool deletionHeld) {
    VerificationLines lines;
    lines.names = "\n" + CatalogueText(Msg::kVerification);
    lines.values = "\n : " + VerificationSummary(result);
    if (result.verdict == Verdict::kUnreadable && !result.reason.empty()) {
        lines.names += "\n";
        lines.values += "\n   " + result.reason;
    }
    if (deletionHeld && (result.verdict != Verdict::kVerified || result.archiveHoldsMore)) {
        lines.names += "\n";
        lines.values +=
            "\n   " + CatalogueText(result.archiveHoldsMore ? Msg::kArchiveKept : Msg::kInputKept);
    }
    return lines;
}

}  // namespace ostrel
