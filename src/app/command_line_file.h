// What the command line asks of a started program: "ostrel FILE" shows the
// page for the file with its path in the input field (the output is then
// proposed as for a typed path).
#pragma once

#include <QStringList>

#include "app/shell.h"

namespace ostrel {

// `arguments` as QCoreApplication::arguments() gives them (the program's own
// name first, Qt's options removed). The first other argument is the file;
// options ("-x", "--x") are ignored. Nothing happens without one. A file
// that does not exist, or a folder, is refused with a notice. The page
// stays shown when the language chooser of a first start is confirmed.
void OpenCommandLineFile(const QStringList& arguments, Shell& shell);

// Brings the program to the user: the main window, the language chooser
// over it when shown, and any box open over them.
void BringToFront(Shell& shell);

// The name desktops match the program's windows with (its desktop entry's,
// without ".desktop"), and its window icon.
inline constexpr char kApplicationId[] = "org.ostrel.Ostrel";
void SetApplicationIdentity();

// The program's icon for other programs to show: the path of the one the
// build rendered when the icon theme has none (a build tree, a portable
// copy), else its name in the icon theme.
QString ApplicationIconName();

}  // namespace ostrel
