// Puts the current language's texts on every translated control and
// switches the reading order. The controls are reached by name through
// tables (one line per control), checked by MissingTextTargets.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace ostrel {

class CreditLabels;

// The program's windows, in which the tables find their controls by name,
// and the About page's credits. Any may be null (tests build only some).
struct ShellWindows {
    QWidget* mainForm = nullptr;
    QWidget* results = nullptr;
    QWidget* wait = nullptr;
    QWidget* detach = nullptr;
    QWidget* pop = nullptr;
    QWidget* pop2 = nullptr;
    QWidget* fichiers = nullptr;
    QWidget* vuMeter = nullptr;
    QWidget* drive = nullptr;
    QWidget* skelda = nullptr;
    QWidget* skin = nullptr;
    QWidget* langue = nullptr;
    CreditLabels* credits = nullptr;
};

void SetShellWindows(const ShellWindows& windows);
const ShellWindows& CurrentShellWindows();

// Every text of the current language onto its control, the fixed selections
// of the drop-downs, and the credits rebuilt.
void ApplyTexts();
void SetRightToLeft(bool on);

// The names of the text tables that lead to no control in the registered
// windows (a window that is missing counts too): empty when all resolve.
std::vector<std::string> MissingTextTargets();

// The skin's colour for links (blue without a skin).
QColor CreditLinkColour();

// A catalogue text as a plain label shows it: a doubled "&" is one "&".
QString LabelText(const std::string& text);

}  // namespace ostrel
