// Puts the current language's texts on every translated control, switches
// the reading order, and builds the translator credits of the About page.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <span>
#include <string_view>

class QLabel;
class QWidget;

namespace ostrel {

// The program's windows; ApplyTexts and SetRightToLeft find controls in them
// by name. Any may be null (tests build only some).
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
};

void SetShellWindows(const ShellWindows& windows);
const ShellWindows& CurrentShellWindows();

void ApplyTexts();
void SetRightToLeft(bool on);

// 16 credit lines, each a plain label and an optional link label.
inline constexpr int kCreditLines = 16;
using CreditLabelBlock = std::array<QLabel*, 2 * kCreditLines>;
extern std::unique_ptr<CreditLabelBlock> CreditLabels;

// One label pair per line of `text` on the About page, from (left, top) down
// in steps of 15 pixels. Lines beyond the block's room are left out.
void BuildCreditLabels(std::span<QLabel*> labels, int left, int top, std::string_view text);
void FreeCreditLabels();
// The address a credit link label opens: "http://" + its caption without the
// surrounding parentheses.
QString CreditLinkAddress(const QString& caption);
void OpenCreditLink(const QLabel& sender);

// A catalogue text as a plain label shows it: a doubled "&" is one "&".
QString LabelText(const std::string& text);

}  // namespace ostrel
