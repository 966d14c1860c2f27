#include "ui/widgets/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <map>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/widgets/skin_palette.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

QMessageBox::Icon IconOfKind(int kind) {
    switch (kind) {
        case kMsgWarning:
            return QMessageBox::Warning;
        case kMsgError:
            return QMessageBox::Critical;
        case kMsgInformation:
            return QMessageBox::Information;
        case kMsgConfirmation:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::ButtonRole RoleOfResult(int result) {
    switch (result) {
        case kResultYes:
        case kResultYesToAll:
        case kResultAll:
            return QMessageBox::YesRole;
        case kResultNo:
        case kResultNoToAll:
            return QMessageBox::NoRole;
        case kResultOk:
            return QMessageBox::AcceptRole;
        case kResultCancel:
        case kResultAbort:
            return QMessageBox::RejectRole;
        case kResultNone:
            return QMessageBox::HelpRole;
        default:
            return QMessageBox::ActionRole;
    }
}

void CentreOn(QWidget* box, const QWidget* on) {
    if (on == nullptr || !on->isVisible()) {
        return;
    }
    const QRect frame = on->frameGeometry();
    box->move(frame.center() - box->rect().center());
}

}  // namespace

void QtDialogs::SetSkin(TF_Skin* skin) {
    skin_ = skin;
}

void QtDialogs::CloseAll() {
    closed_ = true;
    for (const QPointer<QDialog>& box : open_) {
        if (box != nullptr) {
            box->reject();
        }
    }
}

int QtDialogs::Message(const std::string& text, int kind, unsigned buttons) {
    if (QApplication::instance() == nullptr || closed_) {
        return kResultFailed;
    }
    QWidget* active = QApplication::activeWindow();
    QMessageBox box(IconOfKind(kind), QApplication::applicationDisplayName(),
                    QString::fromStdString(text), QMessageBox::NoButton,
                    active != nullptr ? active : mainWindow_);
    box.setObjectName("MessageBox");
    // Paths and tools' lines are shown as they are, with their line breaks,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (skin_ != nullptr) {
        box.setPalette(SkinPalette(skin_->Colours()));
    }
    const std::string captions = CaptionText(Msg::kButtonCaptions);
    static constexpr std::array<MsgButton, 11> order = {
        kBtnYes,    kBtnNo,  kBtnOk,      kBtnCancel,   kBtnAbort, kBtnRetry,
        kBtnIgnore, kBtnAll, kBtnNoToAll, kBtnYesToAll, kBtnHelp};
    std::map<QAbstractButton*, int> results;
    for (MsgButton button : order) {
        if ((buttons & button) == 0) {
            continue;
        }
        const int result = ModalResultOfButton(button);
        const std::string caption = ListField(captions, CaptionFieldOfResult(result));
        QPushButton* pushed = box.addButton(QString::fromStdString(caption), RoleOfResult(result));
        results[pushed] = result;
    }
    if (results.empty()) {
        return kResultFailed;
    }
    box.adjustSize();
    CentreOn(&box, mainWindow_);
    CentreOn(&box, active);
    open_.emplace_back(&box);
    box.exec();
    open_.pop_back();
    const auto found = results.find(box.clickedButton());
    return found != results.end() ? found->second : kResultCancel;
}

}  // namespace ostrel
