#include "ui/completion_list.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_info.h"
#include "platform/locale_names.h"
#include "ui/path_names.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

bool ByName(const CompletionEntry& a, const CompletionEntry& b) {
    return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
}

}  // namespace

namespace {

// The text names a folder to list, not "." or ".." being typed.
bool NamesListedFolder(const QString& text) {
    const QString last = text.mid(text.lastIndexOf('/') + 1);
    return last != "." && last != ".." && DirectoryExistsW(LocalBytes(text));
}

}  // namespace

QString CompletionFolderOf(const QString& text) {
    QString folder = NamesListedFolder(text) ? text : FolderPart(text);
    if (folder.endsWith('/')) {
        folder.chop(1);
    }
    return folder;
}

bool CompletionList::Follow(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QString folder = CompletionFolderOf(text);
    // The typed text names the folder itself, or a name being typed in it.
    const QString typedName =
        NamesListedFolder(text) ? QString() : text.mid(text.lastIndexOf('/') + 1);
    const bool hidden = typedName.startsWith('.');
    const QString shown = folder.isEmpty() ? QStringLiteral("/") : folder;
    if (!text.contains('/') || !DirectoryExistsW(LocalBytes(shown))) {
        return false;
    }
    if (listed_ && folder == folder_ && hidden == hidden_) {
        return false;
    }
    std::vector<CompletionEntry> folders;
    std::vector<CompletionEntry> files;
    std::error_code error;
    for (fs::directory_iterator it(LocalBytes(shown), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == "." || name == ".." || (!hidden && name.front() == '.')) {
            continue;
        }
        const std::string bytes = LocalBytes(folder) + "/" + name;
        if (!RoundTripsThroughLocale(bytes)) {
            continue;
        }
        CompletionEntry entry{LocalText(bytes), DirectoryExistsW(bytes)};
        if (entry.folder) {
            folders.push_back(std::move(entry));
        } else if (!foldersOnly_) {
            files.push_back(std::move(entry));
        }
    }
    std::sort(folders.begin(), folders.end(), ByName);
    std::sort(files.begin(), files.end(), ByName);
    entries_ = std::move(folders);
    entries_.insert(entries_.end(), files.begin(), files.end());
    folder_ = folder;
    hidden_ = hidden;
    listed_ = true;
    return true;
}

int CompletionList::MatchOf(const QString& text) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path.startsWith(text, Qt::CaseInsensitive)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace ostrel
