// The main window's drop-down lists that keep their choice while the user
// types: the format, priority, after-completion and task-count lists of the
// job pages and the level, area, algorithm, block, threshold and delay lists
// of the Options page.
#pragma once

#include <vector>

class QComboBox;

namespace ostrel {

struct MainFormControls;

std::vector<QComboBox*> TypeProofChoiceLists(const MainFormControls& controls);

// Every one of them ignores typed characters.
void MakeChoiceListsTypeProof(const MainFormControls& controls);

}  // namespace ostrel
