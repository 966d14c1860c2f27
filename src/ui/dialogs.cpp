#include "ui/dialogs.h"

#include <atomic>

namespace ostrel {

namespace {

class NoDialogs final : public Dialogs {
  public:
    int Message(const std::string&, int, unsigned) override { return kResultFailed; }
};

NoDialogs noDialogs;
std::atomic<Dialogs*> current{&noDialogs};

}  // namespace

int ModalResultOfButton(MsgButton button) {
    switch (button) {
        case kBtnYes:
            return kResultYes;
        case kBtnNo:
            return kResultNo;
        case kBtnOk:
            return kResultOk;
        case kBtnCancel:
            return kResultCancel;
        case kBtnAbort:
            return kResultAbort;
        case kBtnRetry:
            return kResultRetry;
        case kBtnIgnore:
            return kResultIgnore;
        case kBtnAll:
            return kResultAll;
        case kBtnNoToAll:
            return kResultNoToAll;
        case kBtnYesToAll:
            return kResultYesToAll;
        case kBtnHelp:
            return kResultNone;
    }
    return kResultNone;
}

int CaptionFieldOfResult(int modalResult) {
    switch (modalResult) {
        case kResultYes:
            return 0;
        case kResultNo:
            return 1;
        case kResultOk:
            return 2;
        case kResultCancel:
            return 3;
        case kResultAbort:
            return 4;
        case kResultRetry:
            return 5;
        case kResultIgnore:
            return 6;
        case kResultAll:
            return 7;
        case kResultNoToAll:
            return 8;
        case kResultYesToAll:
            return 9;
        default:
            return 10;
    }
}

Dialogs& CurrentDialogs() {
    return *current.load();
}

Dialogs* SetDialogs(Dialogs* dialogs) {
    Dialogs* previous = current.exchange(dialogs != nullptr ? dialogs : &noDialogs);
    return previous == &noDialogs ? nullptr : previous;
}

int ShowMessageBox(const std::string& text, int kind, unsigned buttons) {
    return CurrentDialogs().Message(text, kind, buttons);
}

int ShowNotice(const std::string& text) {
    return ShowMessageBox(text, kMsgCustom, kBtnOk);
}

bool AskYesNo(const std::string& text) {
    return ShowMessageBox(text, kMsgConfirmation, kBtnYes | kBtnNo) == kResultYes;
}

}  // namespace ostrel
