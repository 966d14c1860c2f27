#include "app/options/rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "ui/path_names.h"
#include "ui/widgets/file_dialogs.h"

namespace ostrel {

OptionsPage::OptionsPage(QWidget& mainForm, MainFormControls& controls)
    : QObject(&mainForm), form_(mainForm), controls_(controls), options_(controls.options) {
    connect(options_.skelda, &QRadioButton::toggled, this, &OptionsPage::ApplyToolChoice);
    connect(options_.cisoEstimation, &QCheckBox::toggled, this, [this](bool on) {
        options_.cisoQuality->setEnabled(on);
        options_.cisoQualityLabel->setEnabled(on);
    });
    connect(options_.skeldaExtensions, &QLineEdit::textChanged, this,
            &OptionsPage::CleanExtensions);
    for (QComboBox* level : {options_.cisoLevel, options_.daxLevel, options_.jisoLevel}) {
        connect(level, &QComboBox::activated, this, &OptionsPage::CopyLevel);
    }
    const std::pair<QToolButton*, QLineEdit*> folders[] = {
        {options_.chooseIsoFolder, options_.isoFolder.edit},
        {options_.chooseCsoFolder, options_.csoFolder.edit},
        {options_.choosePspFolder, options_.pspIsoFolder.edit}};
    for (const auto& [button, edit] : folders) {
        connect(button, &QToolButton::clicked, this,
                [this, edit = edit] { ChooseDefaultFolder(edit); });
    }
    ApplyToolChoice();
}

void OptionsPage::ApplyToolChoice() {
    const bool skelda = options_.skelda->isChecked();
    for (QWidget* widget : options_.skeldaOnly) {
        widget->setEnabled(skelda);
    }
    const bool quality = skelda && options_.cisoEstimation->isChecked();
    options_.cisoQuality->setEnabled(quality);
    options_.cisoQualityLabel->setEnabled(quality);
    if (!skelda) {
        options_.cisoEstimation->setEnabled(false);
    }
}

void OptionsPage::ChooseDefaultFolder(QLineEdit* edit) {
    if (const std::optional<QString> folder = BrowseForFolder(&form_, QString(), edit->text())) {
        edit->setText(*folder);
    }
}

void OptionsPage::CleanExtensions() {
    QLineEdit* edit = options_.skeldaExtensions;
    int cursor = edit->cursorPosition();
    const QString clean = CleanExtensionList(edit->text(), &cursor);
    if (clean != edit->text()) {
        edit->setText(clean);
        edit->setCursorPosition(cursor);
    }
}

void OptionsPage::CopyLevel(int index) {
    controls_.compression.level->setValue(index + 1);
    controls_.batch.level->setValue(index + 1);
}

}  // namespace ostrel
