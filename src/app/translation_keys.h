// The hot keys that write the translators' files into the program's data
// folder: Ctrl+Alt+L the current language, Ctrl+Shift+L English beside it,
// Ctrl+Alt+Shift+B what Portuguese and Brazilian share, Ctrl+Alt+Shift+L
// what English and the current language share.
#pragma once

namespace ostrel {

class HotKeys;

void SetTranslationExports(HotKeys& keys);

}  // namespace ostrel
