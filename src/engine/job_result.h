// What a finished single job tells its user: the tool's last words, the
// ratio and the values of the result window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/tache.h"

namespace ostrel {

// What a failed tool said when it printed nothing.
inline constexpr char kNoToolLine[] = "Error!";

// The last non-empty line of the captured output (line feeds and carriage
// returns both end lines; trailing breaks are ignored); kNoToolLine when
// there is none.
std::string LastOutputLine(const tache& job);

// The signal that ended the tool (or its relay), read from the job's exit
// code as the relay gives it (128 + the signal); 0 when none did.
int KillingSignal(int exitCode);

// Why a tool that did not succeed failed, in the user's words: "the tool was
// killed (signal N)" when a signal ended it (its last line is then only
// progress), else its last line as LastOutputLine gives it.
std::string ToolFailureText(const tache& job, int exitCode);

// Rounded to one decimal (halves to even) and written in its shortest form
// with up to 15 significant digits and the locale's decimal separator.
std::string FormatOneDecimal(double value);

// The compressed size over the uncompressed one, in percent: output/input for
// a compression, input/output for a decompression; 0 when a size is unknown.
double ResultRatio(int direction, int64_t inputSize, int64_t outputSize);

// The four value lines of the result window.
std::string ResultValues(int64_t inputSize, int64_t outputSize, double ratio,
                         int64_t elapsedSeconds);

// The remaining-time label at the end: "Elapsed time: " and the duration.
std::string ElapsedText(int64_t elapsedSeconds);

}  // namespace ostrel
