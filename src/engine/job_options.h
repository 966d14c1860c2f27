// Every option of the Options page that a job uses, as one value. The
// Options page yields it (ReadJobOptions in app/options/values.h); the pages
// and the batch read it when a job starts and again when it ends, and hand
// it on. Nothing here knows a control.
#pragma once

#include <string>

#include "engine/command_line.h"

namespace ostrel {

struct JobOptions {
    // What the command lines take (the tool choice and its switches).
    ToolOptions tool;

    bool askBeforeOverwrite = true;  // an existing output is asked about first
    bool allowHighPriority = false;  // without it "high" starts as "normal"
    bool killBeforeQuit = true;      // closing stops running jobs first
    bool forceShutdown = true;       // power-off closes other programs
    bool confirmStop = true;         // Stop asks first
    bool confirmDelete = true;       // deleting a file asks first
    bool deleteForGood = false;      // rather than to the trash
    bool deleteIncomplete = true;    // a failed job's output is removed
    std::string pspIsoFolder;        // where "send to the PSP" copies
};

}  // namespace ostrel
