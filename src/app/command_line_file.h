// What the command line asks of a started program: "ostrel FILE" shows the
// page for the file with its path in the input field (the output is then
// proposed as for a typed path).
#pragma once

#include <QStringList>

#include "app/shell.h"

namespace ostrel {

// `arguments` as QCoreApplication::arguments() gives them (the program's own
// name first, Qt's options removed). The first other argument is the file;
// options ("-x", "--x") are ignored. Nothing happens without one. The page
// stays shown when the language chooser of a first start is confirmed.
void OpenCommandLineFile(const QStringList& arguments, Shell& shell);

// The name desktops match the program's windows with, and its window icon.
void SetApplicationIdentity();

}  // namespace ostrel
