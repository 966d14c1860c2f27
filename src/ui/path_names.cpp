#include "ui/path_names.h"

#include <QStringList>

#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/locale_names.h"
#include "platform/paths.h"

namespace ostrel {

namespace {

constexpr int kFilterText = 61;

bool IsFolder(const QString& path) {
    return DirectoryExistsW(LocalBytes(path));
}

QString WithSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith('/')) {
        folder += '/';
    }
    return folder;
}

QString FileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

QString FolderPart(const QString& path) {
    return path.left(path.lastIndexOf('/') + 1);
}

QString BaseNameOf(const QString& path) {
    const QString name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

QString ReplaceExtension(const QString& path, const QString& extension) {
    if (path.isEmpty()) {
        return {};
    }
    return FolderPart(path) + BaseNameOf(path) + extension;
}

std::optional<QString> OutputNameFor(const QString& input, const QString& output,
                                     const QString& extension,
                                     const std::optional<QString>& defaultFolder) {
    if (IsFolder(input)) {
        return std::nullopt;
    }
    QString folder;
    if (defaultFolder) {
        folder = WithSlash(*defaultFolder);
    } else if (const QString outputFolder = FolderPart(output);
               !outputFolder.isEmpty() && IsFolder(outputFolder)) {
        folder = outputFolder;
    } else {
        folder = FolderPart(input);
    }
    return folder + BaseNameOf(input) + extension;
}

QString PathHint(const QString& text, const std::function<std::string(int64_t)>& sizeText) {
    const std::string path = LocalBytes(text);
    if (FileExistsW(path)) {
        return FileNamePart(text) + " (" + QString::fromStdString(sizeText(GetFileSize64(path))) +
               ")";
    }
    if (DirectoryExistsW(path)) {
        return text;
    }
    return " Use drag&drop ;-) ";
}

QString ContainingFolder(const QString& text) {
    return FolderPart(text);
}

QString CleanExtensionList(const QString& text, int* cursor) {
    QString clean;
    int newCursor = 0;
    const int oldCursor = cursor != nullptr ? *cursor : 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool keep =
            c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep) {
            clean += c.toUpper();
            if (i < oldCursor) {
                ++newCursor;
            }
        }
    }
    if (!clean.isEmpty() && !clean.startsWith('.')) {
        clean.prepend('.');
        ++newCursor;
    }
    if (cursor != nullptr) {
        *cursor = newCursor;
    }
    return clean;
}

QString QtDialogFilter(const QString& catalogueFilter) {
    const QStringList parts = catalogueFilter.split('~');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The patterns in the description's brackets are shown as Qt lists them.
        if (const qsizetype open = description.lastIndexOf('(');
            open > 0 && description.endsWith(')')) {
            description = description.left(open).trimmed();
        }
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == "*.*") {
                pattern = "*";
            }
        }
        if (description.isEmpty() || patterns.isEmpty()) {
            continue;
        }
        filters << description + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

QString FilterOfKind(const QString& kind, const QString& patterns) {
    QString filter = QString::fromStdString(CatalogueText(kFilterText));
    filter.replace(QStringLiteral("µ"), kind);
    filter.replace('#', patterns);
    return filter;
}

QString DialogStart::Path() const {
    if (fileName.isEmpty()) {
        return folder;
    }
    return WithSlash(folder) + fileName;
}

DialogStart InputDialogStart(const QString& input, const QString& defaultFolder,
                             bool forceDefault) {
    DialogStart start;
    start.folder = FolderPart(input);
    if ((forceDefault || start.folder.isEmpty()) && !defaultFolder.isEmpty()) {
        start.folder = defaultFolder;
    }
    return start;
}

DialogStart OutputDialogStart(const QString& input, const QString& output, const QString& extension,
                              const QString& defaultFolder, bool forceDefault) {
    DialogStart start;
    if (!input.isEmpty()) {
        start.folder = FolderPart(input);
        start.fileName = BaseNameOf(input) + extension;
    }
    if (const QString outputFolder = FolderPart(output);
        !outputFolder.isEmpty() && IsFolder(outputFolder)) {
        start.folder = outputFolder;
    }
    if (UpperExtension(LocalBytes(input)) == ".RAR") {
        start.fileName = FileNamePart(output);
    }
    if ((forceDefault || start.folder.isEmpty()) && !defaultFolder.isEmpty()) {
        start.folder = defaultFolder;
    }
    return start;
}

}  // namespace ostrel
