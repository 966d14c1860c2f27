// Where skins are found: each skin is a folder of its own under one of the
// skin roots, and the list entry of a skin is a space and the folder's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

inline constexpr const char* kDefaultSkinEntry = " tovesk3";

// The roots, first to last: the program folder's "skins", the data folder's
// "skins" (for skins a user adds to an installed program) and the shared
// folder's "skins" (ShareFolder()). A skin found in an
// earlier root hides one of the same name in a later root.
std::vector<std::string> SkinRoots();

// " " + name for every skin folder of `roots`, sorted, each name once.
// Hidden folders (a leading '.') are no skins.
std::vector<std::string> ListSkinEntries(const std::vector<std::string>& roots);
std::vector<std::string> ListSkinEntries();

// The folder of the skin `name` in the first root that holds it; when none
// does, where the first root would hold it, so that reading its files fails.
std::string FindSkinFolder(std::string_view name, const std::vector<std::string>& roots);
std::string FindSkinFolder(std::string_view name);

// The skin's name from its list entry: the entry without its first character.
std::string SkinNameOfEntry(std::string_view entry);

}  // namespace ostrel
