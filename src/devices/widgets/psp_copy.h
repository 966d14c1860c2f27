// Sending a finished output to the PSP's ISO folder.
#pragma once

#include <string>

class QWidget;

namespace ostrel {

// Copies `outputPath` into `pspFolder` and tells the user the outcome with
// catalogue message 177 (no such folder), 178 (done), 321 (the PSP is full:
// how much more room the file needs) or 179 (failed or cancelled). A file of that name already
// there is replaced only when the user agrees; a large file shows a progress dialog that can cancel
// the copy.
void CopyToPsp(const std::string& outputPath, const std::string& pspFolder, QWidget* parent);

}  // namespace ostrel
