// The program's message box, behind a small seam so that tests answer it.
#pragma once

#include <string>

namespace ostrel {

// Kinds of message.
inline constexpr int kMsgWarning = 0;
inline constexpr int kMsgError = 1;
inline constexpr int kMsgInformation = 2;
inline constexpr int kMsgConfirmation = 3;
inline constexpr int kMsgCustom = 4;

// Buttons, combined as a set.
enum MsgButton : unsigned {
    kBtnYes = 1u << 0,
    kBtnNo = 1u << 1,
    kBtnOk = 1u << 2,
    kBtnCancel = 1u << 3,
    kBtnAbort = 1u << 4,
    kBtnRetry = 1u << 5,
    kBtnIgnore = 1u << 6,
    kBtnAll = 1u << 7,
    kBtnNoToAll = 1u << 8,
    kBtnYesToAll = 1u << 9,
    kBtnHelp = 1u << 10,
};

// Modal results.
inline constexpr int kResultNone = 0;
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;
inline constexpr int kResultAbort = 3;
inline constexpr int kResultRetry = 4;
inline constexpr int kResultIgnore = 5;
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;
inline constexpr int kResultAll = 8;
inline constexpr int kResultNoToAll = 9;
inline constexpr int kResultYesToAll = 10;
inline constexpr int kResultFailed = -1;

// The modal result a button gives, and the field of catalogue message 282
// that captions it (a button without a result takes field 10).
int ModalResultOfButton(MsgButton button);
int CaptionFieldOfResult(int modalResult);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows the text and returns the pressed button's modal result, or -1
    // when the box cannot be built.
    virtual int Message(const std::string& text, int kind, unsigned buttons) = 0;
    // The program is ending: boxes that are open close as if cancelled and
    // later ones fail at once, so that nothing keeps it waiting.
    virtual void CloseAll() {}
};

// The dialogs in use; until one is installed every box "fails" with -1.
Dialogs& CurrentDialogs();
// Installs `dialogs` (not owned) and returns the previous one; nullptr resets.
Dialogs* SetDialogs(Dialogs* dialogs);

int ShowMessageBox(const std::string& text, int kind, unsigned buttons);

// Notices are custom boxes with OK; questions are confirmations with Yes and No.
int ShowNotice(const std::string& text);
bool AskYesNo(const std::string& text);

}  // namespace ostrel
