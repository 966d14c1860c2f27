// Deleting a file of the user's: to the freedesktop trash, or for good.
#pragma once

#include <string>

namespace ostrel {

// Deletes `path` (to the trash unless `forGood`), asking first when `askFirst`.
// A failed attempt is repeated up to three more times, 500 ms apart; when the
// last one fails, catalogue message 94 reports the path and the error number.
// Declining the question leaves the file where it is. True when the file is
// gone (or was not there).
bool DeleteFileWithRetry(const std::string& path, bool forGood, bool askFirst);

}  // namespace ostrel
