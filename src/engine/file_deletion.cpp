#include "engine/file_deletion.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

#include "engine/completion_actions.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"

namespace ostrel {

namespace {

// Qt falls back to folders named "files" and "info" in the current folder
// when the home trash cannot be made, so make sure it can before trashing.
bool HomeTrashAvailable() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !data.isEmpty() && QDir().mkpath(data + "/Trash/files") &&
           QDir().mkpath(data + "/Trash/info");
}

// Returns 0 on success, else an error number.
int DeleteOnce(const std::string& path, bool forGood) {
    errno = 0;
    if (forGood) {
        return unlink(path.c_str()) == 0 ? 0 : errno;
    }
    if (!HomeTrashAvailable()) {
        return errno != 0 ? errno : ENOTDIR;
    }
    if (QFile::moveToTrash(QFile::decodeName(path.c_str()))) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// A file on a read-only file system stays, whatever the retries; the trash
// then reports only that it could not move the file away (EXDEV).
bool OnReadOnlyFileSystem(const std::string& path, int error) {
    struct statvfs volume {};
    return error == EROFS ||
           (statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0);
}

}  // namespace

bool DeleteFileWithRetry(const std::string& path, bool forGood, bool askFirst) {
    if (!FileExistsW(path)) {
        return true;
    }
    if (askFirst && !AskYesNo(CatalogueText(forGood ? Msg::kAskDeleteForGood : Msg::kAskTrash) +
                              ShownPath(path))) {
        return false;
    }
    int error = DeleteOnce(path, forGood);
    const bool readOnly = error != 0 && OnReadOnlyFileSystem(path, error);
    for (int retry = 0; error != 0 && !readOnly && retry < 3; ++retry) {
        CurrentSystemActions().Wait(500);
        error = DeleteOnce(path, forGood);
    }
    if (error != 0) {
        const std::string reason = readOnly ? CatalogueText(Msg::kReadOnlyFileSystem)
                                            : "Error code: " + std::to_string(error);
        ShowMessageBox(CatalogueText(Msg::kDeleteFailed) + ShownPath(path) + "\n" + reason,
                       kMsgCustom, kBtnOk);
        return false;
    }
    return true;
}

}  // namespace ostrel
