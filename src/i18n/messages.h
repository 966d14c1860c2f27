// Names for the catalogue slots the program's code shows. The catalogue holds
// the texts (every language); code names the slot here rather than writing
// its number.
#pragma once

namespace ostrel::Msg {

// Single jobs
inline constexpr int kPause = 21;               // "Pause" (the Pause button's caption)
inline constexpr int kPlay = 23;                // "Play"
inline constexpr int kTaskCancelled = 36;       // a job the user stopped
inline constexpr int kCompressionResults = 37;  // the result window's names
inline constexpr int kDecompressionResults = 38;
inline constexpr int kOutputIsInput = 39;
inline constexpr int kInputMissing = 40;
inline constexpr int kInputEmpty = 41;
inline constexpr int kBothPathsNeeded = 42;
inline constexpr int kOverwriteOutput = 43;  // question
inline constexpr int kConfirmStop = 44;      // question
inline constexpr int kInputTooLarge = 78;
inline constexpr int kUnknownFormat = 139;
inline constexpr int kFileLocked = 270;  // %s: the path
inline constexpr int kCommandLineTooLong = 300;
inline constexpr int kMarkerInPath = 301;

// Drops and paths
inline constexpr int kPathNotEightBit = 62;  // followed by the path
inline constexpr int kDroppedFileMissing = 63;

// Archives
inline constexpr int kArchiveEmpty = 200;
inline constexpr int kArchiveHasNoIso = 201;
inline constexpr int kArchiveHasSeveralIsos = 202;
inline constexpr int kArchiveIsoFoundBefore = 203;  // + the entry + kArchiveIsoFoundAfter
inline constexpr int kArchiveIsoFoundAfter = 204;

// CPU meter
inline constexpr int kIdleProcessHint = 162;     // "System Idle Process"
inline constexpr int kIdleProcessCaption = 163;  // "SIP"

// Credits
inline constexpr int kTranslatorCredits = 107;

}  // namespace ostrel::Msg
