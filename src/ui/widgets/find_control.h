// Finding a window's controls by their names.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <string_view>

namespace ostrel {

inline QString ControlName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The control called `name` under `root`, or the first control of kind T
// inside the widget of that name (a labelled edit wraps its line edit).
template <class T>
T* FindControl(const QWidget& root, std::string_view name) {
    const QString objectName = ControlName(name);
    if (T* direct = root.findChild<T*>(objectName)) {
        return direct;
    }
    if (auto* holder = root.findChild<QWidget*>(objectName)) {
        return holder->findChild<T*>();
    }
    return nullptr;
}

// The top-level window called `name` (F_Skelda, F_Results, ...), or nullptr.
inline QWidget* FindWindow(std::string_view name) {
    const QString objectName = ControlName(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace ostrel
