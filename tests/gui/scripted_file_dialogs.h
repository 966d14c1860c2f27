// File and folder dialogs that answer as a test says and remember how they
// were opened.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/widgets/file_dialogs.h"

namespace ostrel::test {

class ScriptedFileDialogs final : public FileDialogs {
  public:
    struct Call {
        QString kind;
        QString title;
        QString filter;
        QString start;
        QString suffix;
    };
    QStringList Open(QWidget*, const QString& title, const QString& filter, const QString& start,
                     bool several) override {
        calls.push_back({several ? "open several" : "open", title, filter, start, {}});
        if (several && !files.isEmpty()) {
            return files;
        }
        return answer.isEmpty() ? QStringList() : QStringList{answer};
    }
    QString Save(QWidget*, const QString& title, const QString& filter, const QString& start,
                 const QString& suffix) override {
        calls.push_back({"save", title, filter, start, suffix});
        return answer;
    }
    QString Folder(QWidget*, const QString& title, const QString& start) override {
        calls.push_back({"folder", title, {}, start, {}});
        return answer;
    }
    std::vector<Call> calls;
    QString answer;     // empty: cancelled
    QStringList files;  // the choice of a dialog that takes several files
};

}  // namespace ostrel::test
