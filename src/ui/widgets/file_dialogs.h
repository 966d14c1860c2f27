// The file and folder dialogs of the path edits and the batch page, behind a
// seam so that tests answer them, and the checks every chosen path passes.
//
//   std::optional<QString> folder = BrowseForFolder(&mainForm, title, edit->text());
//   DialogChoice files = RunOpenDialog(&mainForm, title, catalogueFilter, start, true);
//
// Filters are given in the catalogue's form ("ISO files (*.iso)~*.iso~...",
// see ui/path_names.h). A cancelled dialog gives nothing and shows nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ostrel {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen files (one unless `several`); empty when cancelled. `start`
    // is a folder or a file path to begin with. Only existing files are taken.
    virtual QStringList Open(QWidget* owner, const QString& title, const QString& filter,
                             const QString& start, bool several) = 0;
    // The path to write, empty when cancelled; no question about replacing a
    // file (the job asks). A name typed without extension takes `suffix`.
    virtual QString Save(QWidget* owner, const QString& title, const QString& filter,
                         const QString& start, const QString& suffix) = 0;
    // An existing folder, empty when cancelled.
    virtual QString Folder(QWidget* owner, const QString& title, const QString& start) = 0;
};

// Qt's dialogs until tests install others.
FileDialogs& CurrentFileDialogs();
// Installs `dialogs` (not owned) and returns the previous one; nullptr
// restores Qt's dialogs.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);

// The folder dialog: the chosen folder without a trailing "/" (the root
// stays "/"). A folder whose name does not survive the locale's encoding is
// refused with message 167, one that is gone (a removed medium) with message
// 166, each followed by the path.
std::optional<QString> BrowseForFolder(QWidget* owner, const QString& title,
                                       const QString& start = {});

struct DialogChoice {
    int result = 0;  // 0 nothing chosen, 1 one file, 2 several
    QStringList files;
};
DialogChoice RunOpenDialog(QWidget* owner, const QString& title, const QString& catalogueFilter,
                           const QString& start, bool several);
std::optional<QString> RunSaveDialog(QWidget* owner, const QString& title,
                                     const QString& catalogueFilter, const QString& start,
                                     const QString& suffix = {});

// True when the path may be used; else shows message 62 with the path and
// returns false. For the files the tools are handed.
bool AcceptToolPath(const QString& path);

}  // namespace ostrel
