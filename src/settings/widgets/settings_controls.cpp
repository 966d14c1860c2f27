#include "settings/widgets/settings_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

#include "settings/settings_file.h"

namespace ostrel {

namespace {

QString NameOf(std::string_view control) {
    return QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size()));
}

template <class T>
T* Find(const QWidget& root, std::string_view control) {
    return root.findChild<T*>(NameOf(control));
}

// The line edit called `control`, or the one inside the widget of that name
// (a labelled edit may wrap its line edit).
QLineEdit* FindEdit(const QWidget& root, std::string_view control) {
    if (auto* direct = Find<QLineEdit>(root, control)) {
        return direct;
    }
    if (auto* holder = Find<QWidget>(root, control)) {
        return holder->findChild<QLineEdit*>();
    }
    return nullptr;
}

// The language chooser's controls: in the main window once its group box has
// moved there, in the chooser's own window before.
template <class T>
T* FindAnywhere(const QWidget& mainForm, std::string_view control) {
    if (T* found = Find<T>(mainForm, control)) {
        return found;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &mainForm) {
            continue;
        }
        if (T* found = Find<T>(*window, control)) {
            return found;
        }
    }
    return nullptr;
}

std::string ToStd(const QString& text) {
    return text.toStdString();
}
QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A text field's control is a line edit or a drop-down (the PSP drive);
// the drop-down is asked first, as an editable one holds a line edit too.
void ApplyText(QWidget& mainForm, std::string_view control, const std::string& value) {
    if (auto* combo = Find<QComboBox>(mainForm, control)) {
        // A drop-down list filled later (the PSP drive) would drop the saved
        // text; it comes back as an entry of its own until the list is rebuilt.
        const QString text = FromStd(value);
        if (!combo->isEditable() && !text.isEmpty() && combo->findText(text) < 0) {
            combo->addItem(text);
        }
        combo->setCurrentText(text);
    } else if (auto* edit = FindEdit(mainForm, control)) {
        edit->setText(FromStd(value));
    }
}

void CaptureText(const QWidget& mainForm, std::string_view control, std::string& value) {
    if (auto* combo = Find<QComboBox>(mainForm, control)) {
        value = ToStd(combo->currentText());
    } else if (auto* edit = FindEdit(mainForm, control)) {
        value = ToStd(edit->text());
    }
}

void ApplyNumber(QWidget& mainForm, const SettingsField& field, int value) {
    switch (field.kind) {
        case FieldKind::Tick:
        case FieldKind::Selected:
            // Unticking the selected radio button of a group does nothing;
            // its partner's tick in the same pass moves the selection.
            if (auto* button = Find<QAbstractButton>(mainForm, field.control)) {
                button->setChecked(value != 0);
            }
            break;
        case FieldKind::EntryIndex:
            // An index the list does not have (a hand-edited file) keeps
            // the current selection.
            if (auto* combo = Find<QComboBox>(mainForm, field.control);
                combo != nullptr && value >= -1 && value < combo->count()) {
                combo->setCurrentIndex(value);
            }
            break;
        case FieldKind::Value:
            if (auto* spin = Find<QSpinBox>(mainForm, field.control)) {
                spin->setValue(value);
            }
            break;
        case FieldKind::Position:
            if (auto* slider = Find<QAbstractSlider>(mainForm, field.control)) {
                slider->setValue(value);
            }
            break;
        default:
            break;
    }
}

void CaptureNumber(const QWidget& mainForm, const SettingsField& field, int& value) {
    switch (field.kind) {
        case FieldKind::Tick:
        case FieldKind::Selected:
            if (auto* button = Find<QAbstractButton>(mainForm, field.control)) {
                value = button->isChecked() ? 1 : 0;
            }
            break;
        case FieldKind::EntryIndex:
            if (auto* combo = Find<QComboBox>(mainForm, field.control)) {
                value = combo->currentIndex();
            }
            break;
        case FieldKind::Value:
            if (auto* spin = Find<QSpinBox>(mainForm, field.control)) {
                value = spin->value();
            }
            break;
        case FieldKind::Position:
            if (auto* slider = Find<QAbstractSlider>(mainForm, field.control)) {
                value = slider->value();
            }
            break;
        default:
            break;
    }
}

// The batch list goes through the generic model interface, so any list view
// serves: each entry's text, its path's bytes under Qt::UserRole (where the
// model keeps them), and an unchecked mark.
void ApplyFileList(QWidget& mainForm, std::string_view control,
                   const std::vector<std::string>& names) {
    // The list may be in its own window (detached) when the settings apply.
    auto* list = FindAnywhere<QAbstractItemView>(mainForm, control);
    QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    model->removeRows(0, model->rowCount());
    if (names.empty() || !model->insertRows(0, static_cast<int>(names.size()))) {
        return;
    }
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        const QModelIndex index = model->index(i, 0);
        model->setData(index, FromStd(name), Qt::DisplayRole);
        model->setData(index, QByteArray::fromStdString(name), Qt::UserRole);
        model->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CaptureFileList(const QWidget& mainForm, std::string_view control,
                     std::vector<std::string>& names) {
    auto* list = FindAnywhere<QAbstractItemView>(mainForm, control);
    const QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    names.clear();
    names.reserve(static_cast<size_t>(model->rowCount()));
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        const QVariant bytes = model->data(index, Qt::UserRole);
        names.push_back(bytes.typeId() == QMetaType::QByteArray
                            ? bytes.toByteArray().toStdString()
                            : ToStd(model->data(index, Qt::DisplayRole).toString()));
    }
}

void CaptureLanguageLine(const QWidget& mainForm, SettingsSnapshot& s) {
    if (auto* askMe = FindAnywhere<QAbstractButton>(mainForm, "CB_AskMe")) {
        s.askFlag = askMe->isChecked() ? 0 : 1;
    }
    if (auto* language = FindAnywhere<QComboBox>(mainForm, "CB_Langue")) {
        s.language = language->currentIndex();
    }
    if (auto* rightLeft = FindAnywhere<QAbstractButton>(mainForm, "CB_RightLeft")) {
        s.rightToLeft = rightLeft->isChecked() ? 1 : 0;
    }
    if (auto* skins = FindAnywhere<QComboBox>(mainForm, "CB_SKINS")) {
        const int selected = skins->currentIndex();
        s.skinEntry = selected >= 0 ? ToStd(skins->itemText(selected)) : std::string();
    }
}

}  // namespace

void ApplySettings(QWidget& mainForm, const SettingsSnapshot& settings) {
    const auto fields = SettingsFields();
    const auto count =
        std::min<size_t>(fields.size(), static_cast<size_t>(std::max(settings.fieldsRead, 0)));
    for (const SettingsField& field : fields.first(count)) {
        switch (field.kind) {
            case FieldKind::Text:
                ApplyText(mainForm, field.control, settings.*field.text);
                break;
            case FieldKind::FileList:
                ApplyFileList(mainForm, field.control, settings.CLB_Lots_Fichiers);
                break;
            case FieldKind::Reserved:
                break;
            default:
                ApplyNumber(mainForm, field, settings.*field.number);
                break;
        }
    }
}

void CaptureSettings(const QWidget& mainForm, SettingsSnapshot& settings) {
    SettingsSnapshot& s = settings;
    CaptureLanguageLine(mainForm, s);
    for (const SettingsField& field : SettingsFields()) {
        switch (field.kind) {
            case FieldKind::Text:
                CaptureText(mainForm, field.control, s.*field.text);
                break;
            case FieldKind::FileList:
                CaptureFileList(mainForm, field.control, s.CLB_Lots_Fichiers);
                break;
            case FieldKind::Reserved:
                break;
            default:
                CaptureNumber(mainForm, field, s.*field.number);
                break;
        }
    }
}

}  // namespace ostrel
