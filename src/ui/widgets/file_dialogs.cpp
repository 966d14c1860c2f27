#include "ui/widgets/file_dialogs.h"

#include <QFileDialog>

#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/locale_names.h"
#include "ui/dialogs.h"
#include "ui/path_names.h"

namespace ostrel {

namespace {

constexpr int kPathNotEightBit = 62;
constexpr int kFolderMissing = 166;
constexpr int kFolderNotEightBit = 167;

// Sets the dialog's folder and, when `start` names a file, the file.
void StartAt(QFileDialog& dialog, const QString& start) {
    if (start.isEmpty()) {
        return;
    }
    if (DirectoryExistsW(LocalBytes(start))) {
        dialog.setDirectory(start);
        return;
    }
    const QString folder = FolderPart(start);
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    dialog.selectFile(start.mid(start.lastIndexOf('/') + 1));
}

class QtFileDialogs final : public FileDialogs {
  public:
    QStringList Open(QWidget* owner, const QString& title, const QString& filter,
                     const QString& start, bool several) override {
        QFileDialog dialog(owner, title);
        dialog.setObjectName("OpenDialog");
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
        StartAt(dialog, start);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }

    QString Save(QWidget* owner, const QString& title, const QString& filter, const QString& start,
                 const QString& suffix) override {
        QFileDialog dialog(owner, title);
        dialog.setObjectName("SaveDialog");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(filter);
        if (!suffix.isEmpty()) {
            dialog.setDefaultSuffix(suffix.startsWith('.') ? suffix.mid(1) : suffix);
        }
        StartAt(dialog, start);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }

    QString Folder(QWidget* owner, const QString& title, const QString& start) override {
        QFileDialog dialog(owner, title);
        dialog.setObjectName("FolderDialog");
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!start.isEmpty() && DirectoryExistsW(LocalBytes(start))) {
            dialog.setDirectory(start);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
};

QtFileDialogs qtDialogs;
FileDialogs* current = &qtDialogs;

void ShowWithPath(int slot, const QString& path) {
    ShowNotice(CatalogueText(slot) + path.toStdString() + "\n");
}

}  // namespace

FileDialogs& CurrentFileDialogs() {
    return *current;
}

FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
    FileDialogs* previous = current;
    current = dialogs != nullptr ? dialogs : &qtDialogs;
    return previous;
}

std::optional<QString> BrowseForFolder(QWidget* owner, const QString& title, const QString& start) {
    QString folder = CurrentFileDialogs().Folder(owner, title, start);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    if (folder.size() > 1 && folder.endsWith('/')) {
        folder.chop(1);
    }
    if (!RoundTripsThroughLocale(folder)) {
        ShowWithPath(kFolderNotEightBit, folder);
        return std::nullopt;
    }
    if (!DirectoryExistsW(LocalBytes(folder))) {
        ShowWithPath(kFolderMissing, folder);
        return std::nullopt;
    }
    return folder;
}

DialogChoice RunOpenDialog(QWidget* owner, const QString& title, const QString& catalogueFilter,
                           const QString& start, bool several) {
    DialogChoice choice;
    choice.files =
        CurrentFileDialogs().Open(owner, title, QtDialogFilter(catalogueFilter), start, several);
    if (!several && choice.files.size() > 1) {
        choice.files = choice.files.mid(0, 1);
    }
    choice.result = choice.files.isEmpty() ? 0 : choice.files.size() == 1 ? 1 : 2;
    return choice;
}

std::optional<QString> RunSaveDialog(QWidget* owner, const QString& title,
                                     const QString& catalogueFilter, const QString& start,
                                     const QString& suffix) {
    const QString path =
        CurrentFileDialogs().Save(owner, title, QtDialogFilter(catalogueFilter), start, suffix);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

bool AcceptToolPath(const QString& path) {
    if (RoundTripsThroughLocale(path)) {
        return true;
    }
    ShowWithPath(kPathNotEightBit, path);
    return false;
}

}  // namespace ostrel
