#include "ui/widgets/path_edit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrel {

PathEdit MakePathEdit(QWidget* parent, const QString& name,
                      std::initializer_list<QToolButton*> buttons) {
    PathEdit path;
    path.box = new QWidget(parent);
    path.box->setObjectName(name + "_Box");
    path.label = new QLabel(path.box);
    path.label->setObjectName(name + "_EditLabel");
    path.label->setTextFormat(Qt::PlainText);
    path.edit = new QLineEdit(path.box);
    path.edit->setObjectName(name);
    path.edit->setMinimumWidth(160);
    path.label->setBuddy(path.edit);
    path.completion = new QComboBox(path.box);
    path.completion->setObjectName("CBE_" + name);
    path.completion->hide();

    auto* column = new QVBoxLayout(path.box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(path.label);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(path.edit, 1);
    row->addWidget(path.completion, 1);
    for (QToolButton* button : buttons) {
        button->setParent(path.box);
        row->addWidget(button);
    }
    column->addLayout(row);
    return path;
}

QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(false);
    button->setToolTip(toolTip);
    return button;
}

QLabel* EditLabelOf(const QLineEdit* edit) {
    if (edit == nullptr || edit->parentWidget() == nullptr) {
        return nullptr;
    }
    for (QLabel* label : edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == edit) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace ostrel
