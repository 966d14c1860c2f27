// What the path edits decide without a window: the output name proposed
// for an input, the hint over an edit, the folder a double click opens, the
// dialogs' starting places and filters, and Skelda's extension list.
//
// Paths are the edits' text; on disk they are the locale's bytes of it
// (platform/locale_names.h). "/" separates folders.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ostrel {

// The part up to and including the last "/"; empty when there is none.
QString FolderPart(const QString& path);
// The file name without its extension (the part from the name's last dot;
// a leading dot starts no extension).
QString BaseNameOf(const QString& path);
// Folder and base name of the path followed by `extension` (".cso"); an
// empty path stays empty.
QString ReplaceExtension(const QString& path, const QString& extension);

// The output name for an input file: the input's base name with
// `extension`, in `defaultFolder` when one is given, else in the output's
// current folder when that exists, else in the input's folder. Nothing when
// the input names a folder.
std::optional<QString> OutputNameFor(const QString& input, const QString& output,
                                     const QString& extension,
                                     const std::optional<QString>& defaultFolder);

// The hint of a path edit: " Use drag&drop ;-) ", or for an existing file
// its name and size ("game.iso (1.2 GB)"), or for an existing folder the
// text itself.
QString PathHint(const QString& text, const std::function<std::string(int64_t)>& sizeText);

// The folder a double click on the edit opens: everything up to and
// including the last "/" (a folder without its trailing "/" opens its
// parent); empty when the text holds no "/".
QString ContainingFolder(const QString& text);

// Skelda's extension list as the user may type it: dots, ASCII letters and
// digits only, upper case, a dot in front ("prx.bin" gives ".PRX.BIN").
// `cursor`, a position in `text`, is moved to the same place in the result.
QString CleanExtensionList(const QString& text, int* cursor = nullptr);

// A dialog filter of the catalogue ("µ files (#)~#~All files (*.*)~*.*~",
// with µ and # already replaced) in Qt's form: "ISO files (*.iso);;All files
// (*)". "*.*" means every file, with or without a dot.
QString QtDialogFilter(const QString& catalogueFilter);
// Message 61 with "µ" and "#" replaced, in the catalogue's form.
QString FilterOfKind(const QString& kind, const QString& patterns);

// Where an open or save dialog starts: a folder and, for saving, a name.
struct DialogStart {
    QString folder;
    QString fileName;
    // The folder and name as one path for the dialog (the folder alone
    // without a name).
    QString Path() const;
};

// The open dialog of an input edit. `defaultFolder` is the default folder
// of the kind of file listed; it is taken when `forceDefault` or when the
// input gives no folder, and only when it is not empty.
DialogStart InputDialogStart(const QString& input, const QString& defaultFolder, bool forceDefault);

// The save dialog of an output edit: the input's folder and base name with
// `extension`; the output's folder instead when it exists; the output's
// name for a RAR input (its entry's name); then the default folder as for
// the open dialog.
DialogStart OutputDialogStart(const QString& input, const QString& output, const QString& extension,
                              const QString& defaultFolder, bool forceDefault);

}  // namespace ostrel
