// Drop-down lists whose choice only the mouse and the navigation keys change:
// typing a letter would otherwise pick the first entry starting with it
// (typing "sh" into the after-completion list chose "Shutdown computer").
#pragma once

class QComboBox;

namespace ostrel {

// Typed characters reach neither the list nor its open pop-up; arrow keys,
// Page Up/Down, Home/End, Enter, Escape, Tab and shortcuts work as before.
void IgnoreTyping(QComboBox& combo);

}  // namespace ostrel
