// The completion list of a path edit: while the user types, the content of
// the folder being typed drops down under the edit, folders first, with the
// first entry that begins with the typed text selected.
//
//   auto* completion = new PathCompletion(path, /*foldersOnly=*/true, owner);
//
// Keys while the list is open: Up and Down move the selection, Escape closes
// it, Tab or Enter take the selected entry into the edit (a folder gets its
// "/" and its content is listed at once; a file closes the list). Tab and
// Enter with nothing selected close the list and do their usual work. A
// click on an entry puts its path into the edit. The edit keeps the keyboard
// all along; the list closes when the edit loses the focus, is hidden, or
// its window moves.
//
// The entries live in the edit's hidden list (PathEdit::completion, named
// "CBE_" + the edit's name), whose current index is the selection; what
// drops down is a view of it.
#pragma once

#include <QObject>

#include "ui/completion_list.h"
#include "ui/widgets/path_edit.h"

class QListView;

namespace ostrel {

class PathCompletion : public QObject {
    Q_OBJECT

  public:
    PathCompletion(const PathEdit& path, bool foldersOnly, QObject* parent);

    bool IsOpen() const;
    // The list that drops down (a window of its own, "Popup_" + edit name).
    QListView* Popup() const { return popup_; }
    QComboBox* List() const { return path_.completion; }

    // Lists the typed folder when it changed, selects the matching entry
    // and opens the list when it has any entry.
    void Refresh();
    void Close();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(int key);
    void Take(int row, bool descend);
    void Select(int row);
    void Open();

    PathEdit path_;
    CompletionList entries_;
    QListView* popup_;
    QWidget* watchedWindow_ = nullptr;
};

}  // namespace ostrel
