// The nine path edits of the main window at work, and the open and save
// buttons of the Compression and Decompression pages.
//
// Every edit: its hint says what the path names; a completion list drops
// down while typing; a double click opens the containing folder in the
// desktop's file manager. An input file typed, dropped or chosen names the
// output (unless the Options page says not to): the input's base name with
// the output format's extension, in the default folder when the Options page
// forces it. The Compression page's format renames the output and relabels
// it ("Output DAX filename").
#pragma once

#include <QObject>
#include <map>

#include "app/page_controls.h"

namespace ostrel {

class PathCompletion;

class PathFields : public QObject {
    Q_OBJECT

  public:
    PathFields(QWidget& mainForm, MainFormControls& controls);

    // The completion list of one of the nine edits.
    PathCompletion* CompletionOf(const QLineEdit* edit) const;

    // The buttons' flows (BB_x_Open, BB_x_Save).
    void ChooseInputFile(bool compression);
    void ChooseOutputFile(bool compression);

    // The Compression page's format changed to combo position `index`, by
    // the user or by the settings: the output's label names it.
    void FormatChanged(int index);
    // The user chose the format at `index`: the output takes its extension.
    // A name restored from the settings keeps the extension it was saved with.
    void FormatChosen(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Watch(const PathEdit& path, bool foldersOnly);
    void InputChanged(bool compression);
    QString OutputExtension(bool compression) const;
    QString DefaultFolderFor(const QString& extension) const;

    QWidget& form_;
    MainFormControls& controls_;
    std::map<const QLineEdit*, PathCompletion*> completions_;
};

}  // namespace ostrel
