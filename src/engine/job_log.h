// The per-job log: the tool's captured output, written when it has ended.
#pragma once

#include <ctime>
#include <string>

namespace ostrel {

class tache;

// "log_" + yyyymmdd + "_" + hhmmss + ".txt" for the local time `when`.
std::string JobLogName(std::time_t when);

// Writes the job's captured output to a log in `folder`, named for `when`:
// lines of at most 79 characters, each followed by a line feed, line breaks
// of the capture folded into one. A name already taken (two jobs ending in
// one second) gets "_2", "_3", ... before ".txt" instead of being
// overwritten. Returns the file written, empty when none could be created.
std::string WriteJobLog(const tache& job, const std::string& folder, std::time_t when);

// The same in the program's data folder, at the present moment.
std::string WriteJobLog(const tache& job);

}  // namespace ostrel
