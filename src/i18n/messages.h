// Names for the catalogue slots the program's code shows. The catalogue holds
// the texts (every language); code names the slot here rather than writing
// its number.
#pragma once

namespace ostrel::Msg {

// Single jobs
inline constexpr int kPause = 21;               // "Pause" (the Pause button's caption)
inline constexpr int kPlay = 23;                // "Play"
inline constexpr int kTaskCancelled = 36;       // a job the user stopped
inline constexpr int kToolKilled = 342;         // %s: the signal that ended the tool
inline constexpr int kCompressionResults = 37;  // the result window's names
inline constexpr int kDecompressionResults = 38;
inline constexpr int kOutputIsInput = 39;
inline constexpr int kInputMissing = 40;
inline constexpr int kInputEmpty = 41;
inline constexpr int kBothPathsNeeded = 42;
inline constexpr int kOverwriteOutput = 43;  // question
inline constexpr int kConfirmStop = 44;      // question
inline constexpr int kInputTooLarge = 78;
inline constexpr int kInputUnreadable = 319;  // an input we may not read
inline constexpr int kUnknownFormat = 139;
inline constexpr int kFileLocked = 270;  // %s: the path
inline constexpr int kCommandLineTooLong = 300;
inline constexpr int kMarkerInPath = 301;

// Options page tool tips
inline constexpr int kPspMisreadsNcAreas = 302;  // DAX NC size and the two media boxes

// Reading a finished conversion back
inline constexpr int kVerifyWhenCompleted = 12;  // the Compression page's check box
inline constexpr int kVerification = 380;        // the result window's name of the check
inline constexpr int kVerified = 381;            // %s: "<input CRC> = <output CRC>"
inline constexpr int kVerifyMismatch = 382;      // %s: "<input CRC> ≠ <output CRC>"
inline constexpr int kVerifyFailed = 383;        // could not be read back
inline constexpr int kInputKept = 384;           // a deletion held back by the check
inline constexpr int kVerifying = 385;           // while the check runs
inline constexpr int kNotVerifiedCell = 386;     // " Not verified ", a batch grid cell
// %s as kVerified: the input read with the lost areas as zeros
inline constexpr int kVerifiedLostAreas = 314;
inline constexpr int kArchiveKept = 338;  // an archive that holds more than its image, kept

// Knowing a file: the details window and the PSP verdict
inline constexpr int kDetails = 356;        // the link and the batch list's menu item
inline constexpr int kDetailsTitle = 357;   // the details window's title
inline constexpr int kFactNames = 358;      // one name a line, in FactLine order
inline constexpr int kPlaysOnPspYes = 359;  // the verdict
inline constexpr int kPlaysOnPspNo = 360;
inline constexpr int kIntact = 361;        // the index's value when sound
inline constexpr int kCheck = 362;         // the check's button
inline constexpr int kCheckStop = 22;      // "Stop", while it runs
inline constexpr int kChecking = 363;      // while the check runs
inline constexpr int kCheckIntact = 364;   // %s: the image's CRC32
inline constexpr int kCheckDamaged = 365;  // %s: the number of damaged blocks
inline constexpr int kCheckMd5 = 366;      // the JSO's MD5 does not match
inline constexpr int kCheckUnseen = 367;   // %s: blocks no check covers
inline constexpr int kCheckStopped = 368;  // the user stopped it
inline constexpr int kCheckFailed = 369;   // %s: the tool's reason
inline constexpr int kPspRules = 370;      // one rule a line, %s: its count or size
inline constexpr int kBlockFaults = 371;   // one fault a line
inline constexpr int kBlockAt = 373;       // %s: "17" or "20-25", then the fault
inline constexpr int kPlaysOnPsp = 374;    // the result window's name of the verdict
inline constexpr int kDamaged = 376;       // the index's value when damaged

// Progress of a running job
inline constexpr int kRemainingTime = 17;  // + the duration
inline constexpr int kMediaInNc = 153;     // a DAX phase line: media file put in the NC area
inline constexpr int kAnalyzingFile = 154;
inline constexpr int kCompressing = 155;
inline constexpr int kNcAreas = 156;

// Drops and paths
inline constexpr int kPathNotEightBit = 62;  // followed by the path
inline constexpr int kDroppedFileMissing = 63;

// Archives
inline constexpr int kArchiveEmpty = 200;
inline constexpr int kArchiveHasNoIso = 201;
inline constexpr int kArchiveHasSeveralIsos = 202;
inline constexpr int kArchiveIsoFoundBefore = 203;  // + the entry + kArchiveIsoFoundAfter
inline constexpr int kArchiveIsoFoundAfter = 204;

// Pop-ups, CRC, the system page and the update check
inline constexpr int kAdvancedOptions = 118;  // the compressor options pop-up's title
inline constexpr int kToolUsageBefore = 133;  // + 1 ciso, 2 daxcr, 3 jiso, 4 skelda
inline constexpr int kVersionNames = 150;     // the result window's names of the check
inline constexpr int kConnectionFailed = 152;
inline constexpr int kCalculateCrc = 283;
inline constexpr int kNoTransparency = 372;       // why the transparency sliders are off
inline constexpr int kNothingOpensAddress = 393;  // %s: the address no program opened

// CPU meter
inline constexpr int kIdleProcessHint = 162;     // "System Idle Process"
inline constexpr int kIdleProcessCaption = 163;  // "SIP"

// Batch
inline constexpr int kChooseFilesTitle = 60;   // "Choose µ files"
inline constexpr int kChooseFilesFilter = 61;  // "µ files (#)~#~All files (*.*)~*.*~"
inline constexpr int kChooseFolderTitle = 64;
inline constexpr int kNoOutputFolder = 88;
inline constexpr int kNoFileSelected = 90;
inline constexpr int kPleaseWait = 95;
inline constexpr int kOutputFolderMissing = 96;
inline constexpr int kStoppedCell = 97;     // " Stopped "
inline constexpr int kSearchFinished = 98;  // " Finished "
inline constexpr int kStoppedAt = 108;      // "Stopped at " + percentage
inline constexpr int kDeleteInput = 109;    // question, Yes / No / No to all / Yes to all
inline constexpr int kSearchUnicode = 113;  // "Unicode : " + path
inline constexpr int kSearchAccess = 114;   // "Access   : " + folder
inline constexpr int kNotAvailable = 157;   // "N/A"
inline constexpr int kListSaved = 180;      // + the file's path
inline constexpr int kRowFailedCode = 330;  // "Failed, code " + exit code
inline constexpr int kRowFailed = 331;      // " Failed "
inline constexpr int kRowNoOutput = 332;
inline constexpr int kRowRefused = 333;     // " Refused "
inline constexpr int kRowSameOutput = 334;  // %s: the other task's input
inline constexpr int kRowOverwritesInput = 335;
inline constexpr int kRowLineTooLong = 336;
inline constexpr int kRowMarkerInPath = 337;
inline constexpr int kRowSkipped = 313;  // " Skipped ": the existing output was kept
// A task the file check refused, one field per reason: the output is the
// input, missing, empty, too large, unreadable.
inline constexpr int kRowFileCheck = 320;

// The desktop: notifications, the window title, sleep
inline constexpr int kCompressionCompleted = 346;  // notification titles
inline constexpr int kDecompressionCompleted = 347;
inline constexpr int kBatchCompleted = 348;
inline constexpr int kCompressionFailed = 349;
inline constexpr int kDecompressionFailed = 350;
inline constexpr int kNotifyInBackground = 351;  // the Options page's check box
inline constexpr int kPaused = 352;              // a paused job's status and batch row
inline constexpr int kSleepInhibitReason = 353;  // why sleep is held off
inline constexpr int kShowWindow = 354;          // the notification's action
inline constexpr int kWorkNames = 355;  // the window title's list: compression|decompression|batch|

// Credits
inline constexpr int kTranslatorCredits = 107;

// Results and sizes
inline constexpr int kSummaryNames = 89;  // its fifth line: "Elapsed time"
inline constexpr int kBytesOpen = 102;    // " bytes ("
inline constexpr int kUnitBytes = 103;    // " B"
inline constexpr int kUnitKilobytes = 104;
inline constexpr int kUnitMegabytes = 105;
inline constexpr int kUnitGigabytes = 106;

// Files
inline constexpr int kDeleteFailed = 94;         // + the path and the error number
inline constexpr int kReadOnlyFileSystem = 343;  // why a deletion failed, after the path
inline constexpr int kAskTrash = 310;            // question, + the path
inline constexpr int kAskDeleteForGood = 311;    // question, + the path
inline constexpr int kToolMissing = 246;         // %s: the tool's file name

// The PSP
inline constexpr int kSendToPsp = 168;  // also the copy's progress caption
inline constexpr int kPspFolderMissing = 177;
inline constexpr int kPspCopyDone = 178;
inline constexpr int kPspCopyFailed = 179;
inline constexpr int kPspFull = 321;     // %s: the space missing, %s: the file's size
inline constexpr int kPspReplace = 312;  // question, %s: the file there

// The message box's button captions, one field per modal result.
inline constexpr int kButtonCaptions = 282;

}  // namespace ostrel::Msg
