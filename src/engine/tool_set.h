// The files the program depends on, and their check at start-up.
#pragma once

#include <span>
#include <string>

namespace ostrel {

struct ToolFile {
    const char* folder;    // "" for the program's folder, else "third party"
    const char* fileName;  // as named in the missing-file message
    bool checkedAtStart;
};

// In the order of the start-up check. The library line of the Windows tool
// set has no file here and is left out.
std::span<const ToolFile> ToolSet();

// The full path of a tool file in the program's folder (letter case ignored).
std::string ToolFilePath(const ToolFile& file);
std::string ToolPathByName(const std::string& folder, const std::string& fileName);

// The first tool of the start-up check that is missing, or nullptr.
const ToolFile* FirstMissingTool();

// Checks every file in order; at the first missing one shows catalogue message
// 246 with its bare name and returns false: the program must then end.
bool CheckToolSet();

}  // namespace ostrel
