// The width of a drop-down's list: wide enough for its longest entry.
#pragma once

class QComboBox;

namespace ostrel {

// The widest of `ownWidth` and the longest entry's text width, plus 8
// pixels (48 when the entries have pictures), never more than `cap`.
int DropDownWidth(const QComboBox& combo, int ownWidth, int cap);

// Gives the combo's list that width (from the combo's own width) and
// returns it.
int FitDropDownWidth(QComboBox& combo, int cap);

}  // namespace ostrel
