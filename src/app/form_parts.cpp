#include "app/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "ui/widgets/path_edit.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Paths, tools' lines and catalogue texts are shown as they are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakePathLabel(QWidget* parent, const QString& name) {
    QLabel* label = MakeLabel(parent, name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(40);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, bool checked, bool enabled) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text, bool checked) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

QComboBox* MakeCombo(QWidget* parent, const QString& name, const QStringList& items, int selected) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QSpinBox* MakeSpin(QWidget* parent, const QString& name, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    return group;
}

QSlider* MakeTransparencySlider(QWidget* parent, const QString& name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(32, 255);
    slider->setTickInterval(16);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(255);
    slider->setMinimumWidth(200);
    return slider;
}

QToolButton* MakePictureToolButton(QWidget* parent, const QString& name, const QString& picture) {
    QToolButton* button = MakeToolButton(parent, name);
    button->setIcon(QIcon(BuiltInPicture(picture)));
    return button;
}

QStringList NumberItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) {
        items << QString::number(n);
    }
    return items;
}

JobButtons MakeJobButtons(QWidget* parent, const QString& goName, const QString& goPicture,
                          const QString& pauseName, const QString& stopName) {
    JobButtons buttons{new PictureButton(goName, QSize(200, 74), parent),
                       new PictureButton(pauseName, QSize(48, 74), parent),
                       new PictureButton(stopName, QSize(74, 74), parent)};
    buttons.go->SetPicture(BuiltInPicture(goPicture));
    buttons.pause->SetPicture(BuiltInPicture("PNGPauseG"));
    buttons.stop->SetPicture(BuiltInPicture("PNGStopG"));
    buttons.pause->setEnabled(false);
    buttons.stop->setEnabled(false);
    return buttons;
}

}  // namespace ostrel
