// The skins on disk: one entry per skin folder, a space and the folder name.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

inline constexpr const char* kDefaultSkinEntry = " tovesk3";

// The folders that hold skins: the installed share folder beside bin, then
// the program's own "skins" folder.
std::vector<std::string> SkinFolders();

// " " + name for every skin folder found, sorted, without repeats.
std::vector<std::string> SkinEntries();

}  // namespace ostrel
