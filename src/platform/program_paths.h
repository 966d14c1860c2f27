// Where the program, its tools and its files live.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The folder of the running executable, without a trailing slash.
std::string ProgramFolder();

// The folder for "vorn.ini", job logs and saved lists: the program's folder
// when it is writable and not an installed one (a build tree, a portable
// copy), else $XDG_CONFIG_HOME/ostrel (default ~/.config/ostrel), created on
// demand. Every writer of such a file asks this one function.
std::string DataFolder();

// The program's shared files (skins, help): the installed layout's folder
// when it exists, else the build tree's "../share/ostrel" beside the
// program's folder.
std::string ShareFolder();

// Laid out by `cmake --install`: the share folder holds its marker file.
bool IsInstalledProgram();

// Test hooks: pretend the executable lives elsewhere / reset to the real one.
void SetProgramFolderForTesting(std::string folder);

// Finds `name` in `folder` ignoring letter case; returns the full path of the
// entry found, or folder + "/" + name when there is none.
std::string FindIgnoringCase(std::string_view folder, std::string_view name);

// The tools' folder: ProgramFolder() + "/third party".
std::string ToolFolder();

}  // namespace ostrel
