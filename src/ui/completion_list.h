// The entries a path edit's completion list offers while the user types:
// the content of the folder being typed, folders first.
//
//   CompletionList list(/*foldersOnly=*/false);
//   if (list.Follow(edit->text())) { ...refill the shown list... }
//   int selected = list.MatchOf(edit->text());   // -1: none
//
// The folder of "/home/me/Ga" is "/home/me"; a text that names a folder is
// its own folder. The list is rebuilt only when that folder exists and is not
// the one listed last, so typing within a folder, or in a folder that does
// not exist, keeps the entries. Within each group entries are sorted by name
// without regard to case. Hidden entries (a leading dot) are listed only
// once the typed name starts with a dot. An entry whose path does not
// survive the locale's encoding is skipped.
#pragma once

#include <QString>
#include <vector>

namespace ostrel {

struct CompletionEntry {
    QString path;  // folder + "/" + name
    bool folder = false;
};

class CompletionList {
  public:
    explicit CompletionList(bool foldersOnly) : foldersOnly_(foldersOnly) {}

    // Lists the folder of `text` when it changed; true when the entries did.
    bool Follow(const QString& text);
    // The first entry that begins with `text` without regard to case, or -1.
    int MatchOf(const QString& text) const;

    const std::vector<CompletionEntry>& Entries() const { return entries_; }
    // The folder listed last, without its trailing "/" ("" for the root).
    const QString& Folder() const { return folder_; }

  private:
    bool foldersOnly_;
    bool listed_ = false;
    bool hidden_ = false;
    QString folder_;
    std::vector<CompletionEntry> entries_;
};

// The folder a completion list shows for the typed text, without its
// trailing "/" (the root gives ""): the text itself when it names a folder,
// else its part up to the last "/".
QString CompletionFolderOf(const QString& text);

}  // namespace ostrel
