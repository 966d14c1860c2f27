// Qt's own texts (the file dialogs' "Look in", the buttons' "Cancel", ...) in
// the catalogue's language, from the translation files installed with Qt.
#pragma once

namespace ostrel {

// Replaces Qt's translation with the one of `language`; a language Qt has no
// file for keeps Qt's English texts. Needs the application object.
void UseQtTranslations(int language);

}  // namespace ostrel
