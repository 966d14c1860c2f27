// A labelled path edit: a caption above a line edit, the edit's browse
// buttons beside it, and the hidden completion list that later lies over the
// edit while the user types.
#pragma once

#include <QString>
#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ostrel {

struct PathEdit {
    QWidget* box = nullptr;  // the whole group, to put into a layout
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* completion = nullptr;
};

// Makes the edit `name` (its label is named name + "_EditLabel", its
// completion list "CBE_" + name) with the given buttons after it.
PathEdit MakePathEdit(QWidget* parent, const QString& name,
                      std::initializer_list<QToolButton*> buttons = {});

// A small picture button of the path edits (open, save, folder, meter).
QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& toolTip = {});

// The caption label of a labelled edit (the label whose buddy it is), or nullptr.
QLabel* EditLabelOf(const QLineEdit* edit);

}  // namespace ostrel
