#include "devices/widgets/psp_copy.h"

#include <QApplication>
#include <QProgressDialog>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "devices/file_copy.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"

namespace ostrel {

namespace {

// Below this size a copy is over before a progress window would be read.
constexpr int64_t kProgressThreshold = 32LL << 20;

std::string Joined(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The copy goes beside the file it may replace, so the whole file must fit
// in the free space, whatever is there already.
void ShowFull(int64_t fileSize, int64_t available, int64_t block) {
    const int64_t missing = std::max(fileSize - available, std::max<int64_t>(block, 1));
    std::string text = ReplaceMark(CatalogueText(Msg::kPspFull), "%s", FormatSize(missing));
    ShowMessageBox(ReplaceMark(text, "%s", FormatSize(fileSize)), kMsgCustom, kBtnOk);
}

}  // namespace

void CopyToPsp(const std::string& outputPath, const std::string& pspFolder, QWidget* parent) {
    if (!DirectoryExistsW(pspFolder)) {
        ShowMessageBox(CatalogueText(Msg::kPspFolderMissing), kMsgCustom, kBtnOk);
        return;
    }
    const std::string destination = Joined(pspFolder, FileNameOf(outputPath));
    if (FileExistsW(destination) &&
        !AskYesNo(ReplaceMark(CatalogueText(Msg::kPspReplace), "%s", ShownPath(destination)))) {
        ShowMessageBox(CatalogueText(Msg::kPspCopyFailed), kMsgCustom, kBtnOk);
        return;
    }
    const int64_t fileSize = GetFileSize64(outputPath);
    const QStorageInfo volume(QString::fromStdString(pspFolder));
    const int64_t available = volume.isValid() ? volume.bytesAvailable() : -1;
    if (available >= 0 && fileSize > available) {
        ShowFull(fileSize, available, volume.blockSize());
        return;
    }
    std::unique_ptr<QProgressDialog> dialog;
    if (fileSize >= kProgressThreshold && QApplication::instance() != nullptr) {
        dialog = std::make_unique<QProgressDialog>(
            QString::fromStdString(CatalogueText(Msg::kSendToPsp) + "\n" + destination),
            QApplication::translate("QDialogButtonBox", "Cancel"), 0, 1000, parent);
        dialog->setObjectName("PspCopyProgress");
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
    }
    const int result =
        CopyFileAtomically(outputPath, destination, [&dialog](int64_t copied, int64_t total) {
            if (!dialog) {
                return true;
            }
            dialog->setValue(total > 0 ? static_cast<int>(copied * 1000 / total) : 1000);
            QApplication::processEvents();
            return !dialog->wasCanceled();
        });
    dialog.reset();
    if (result == ENOSPC || result == EDQUOT) {
        // The free space read before was not all usable (a quota, or the
        // volume filled meanwhile).
        ShowFull(fileSize, std::max<int64_t>(available, 0), volume.blockSize());
        return;
    }
    ShowMessageBox(CatalogueText(result == 0 ? Msg::kPspCopyDone : Msg::kPspCopyFailed), kMsgCustom,
                   kBtnOk);
}

}  // namespace ostrel
