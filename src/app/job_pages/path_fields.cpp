#include "app/job_pages/path_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

#include "engine/formats.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/locale_names.h"
#include "ui/path_names.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/path_completion.h"

namespace ostrel {

namespace {

constexpr int kOutputCaption = 3;   // "Output µ filename"
constexpr int kChooseImage = 32;    // "Choose an µ image file"
constexpr int kChooseImageOf = 34;  // "Choose a CSO, DAX or JSO image file"

QString Text(int slot) {
    return QString::fromStdString(CatalogueText(slot));
}

QString FormatName(int index) {
    return QString::fromStdString(FormatNameOfCode(FormatCodeOfIndex(index)));
}

}  // namespace

PathFields::PathFields(QWidget& mainForm, MainFormControls& controls)
    : QObject(&mainForm), form_(mainForm), controls_(controls) {
    JobPageControls& comp = controls_.compression.job;
    JobPageControls& dec = controls_.decompression.job;
    OptionsPageControls& options = controls_.options;
    for (const PathEdit* path : {&comp.input, &comp.output, &dec.input, &dec.output}) {
        Watch(*path, false);
    }
    for (const PathEdit* path : {&controls_.batch.outputFolder, &options.isoFolder,
                                 &options.csoFolder, &options.tempFolder, &options.pspIsoFolder}) {
        Watch(*path, true);
    }
    connect(comp.input.edit, &QLineEdit::textChanged, this, [this] { InputChanged(true); });
    connect(dec.input.edit, &QLineEdit::textChanged, this, [this] { InputChanged(false); });
    connect(controls_.compression.format, &QComboBox::currentIndexChanged, this,
            &PathFields::FormatChanged);
    connect(controls_.compression.format, &QComboBox::activated, this, &PathFields::FormatChosen);
    connect(comp.open, &QToolButton::clicked, this, [this] { ChooseInputFile(true); });
    connect(dec.open, &QToolButton::clicked, this, [this] { ChooseInputFile(false); });
    connect(comp.save, &QToolButton::clicked, this, [this] { ChooseOutputFile(true); });
    connect(dec.save, &QToolButton::clicked, this, [this] { ChooseOutputFile(false); });
}

void PathFields::Watch(const PathEdit& path, bool foldersOnly) {
    QLineEdit* edit = path.edit;
    completions_[edit] = new PathCompletion(path, foldersOnly, this);
    const auto hint = [edit] { edit->setToolTip(PathHint(edit->text(), FormatSize)); };
    connect(edit, &QLineEdit::textChanged, this, hint);
    hint();
    edit->installEventFilter(this);
}

PathCompletion* PathFields::CompletionOf(const QLineEdit* edit) const {
    const auto found = completions_.find(edit);
    return found != completions_.end() ? found->second : nullptr;
}

QString PathFields::OutputExtension(bool compression) const {
    if (!compression) {
        return ".iso";
    }
    return QString::fromStdString(
        ExtensionOfFormatIndex(controls_.compression.format->currentIndex()));
}

QString PathFields::DefaultFolderFor(const QString& extension) const {
    const OptionsPageControls& options = controls_.options;
    return (extension == ".iso" ? options.isoFolder : options.csoFolder).edit->text();
}

void PathFields::InputChanged(bool compression) {
    const OptionsPageControls& options = controls_.options;
    const JobPageControls& page =
        compression ? controls_.compression.job : controls_.decompression.job;
    const QString input = page.input.edit->text();
    if (!FileExistsW(LocalBytes(input)) || options.autoFill->isChecked()) {
        return;
    }
    // Compression writes into the compressed images' folder, decompression
    // into the ISO images' one.
    const QString home = (compression ? options.csoFolder : options.isoFolder).edit->text();
    std::optional<QString> defaultFolder;
    if (options.backToFolder->isChecked() && !home.isEmpty()) {
        defaultFolder = home;
    }
    if (const std::optional<QString> output = OutputNameFor(
            input, page.output.edit->text(), OutputExtension(compression), defaultFolder)) {
        page.output.edit->setText(*output);
    }
}

void PathFields::FormatChanged(int index) {
    const JobPageControls& page = controls_.compression.job;
    QString caption = Text(kOutputCaption);
    caption.replace(QStringLiteral("µ"), FormatName(index));
    page.output.label->setText(caption);
}

void PathFields::FormatChosen(int index) {
    QLineEdit* output = controls_.compression.job.output.edit;
    if (!output->text().isEmpty()) {
        output->setText(ReplaceExtension(output->text(),
                                         QString::fromStdString(ExtensionOfFormatIndex(index))));
    }
}

void PathFields::ChooseInputFile(bool compression) {
    const JobPageControls& page =
        compression ? controls_.compression.job : controls_.decompression.job;
    QString title;
    QString filter;
    QString extension;
    if (compression) {
        title = Text(kChooseImage).replace(QStringLiteral("µ"), "ISO");
        filter = FilterOfKind("ISO", "*.iso");
        extension = ".iso";
    } else {
        title = Text(kChooseImageOf);
        filter = FilterOfKind("CSO, DAX, JSO", "*.cso;*.dax;*.jso");
        extension = ".cso";
    }
    const DialogStart start = InputDialogStart(page.input.edit->text(), DefaultFolderFor(extension),
                                               controls_.options.backToFolder->isChecked());
    const DialogChoice choice = RunOpenDialog(&form_, title, filter, start.Path(), false);
    if (choice.result == 0 || !AcceptToolPath(choice.files.constFirst())) {
        return;
    }
    page.input.edit->setText(choice.files.constFirst());
}

void PathFields::ChooseOutputFile(bool compression) {
    const JobPageControls& page =
        compression ? controls_.compression.job : controls_.decompression.job;
    const QString name =
        compression ? FormatName(controls_.compression.format->currentIndex()) : "ISO";
    const QString extension = OutputExtension(compression);
    const QString title = Text(kChooseImage).replace(QStringLiteral("µ"), name);
    const QString filter = FilterOfKind(name, "*" + extension);
    const DialogStart start =
        OutputDialogStart(page.input.edit->text(), page.output.edit->text(), extension,
                          DefaultFolderFor(extension), controls_.options.backToFolder->isChecked());
    const std::optional<QString> chosen =
        RunSaveDialog(&form_, title, filter, start.Path(), extension);
    if (!chosen || !AcceptToolPath(*chosen)) {
        return;
    }
    page.output.edit->setText(*chosen);
}

bool PathFields::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && CompletionOf(edit)) {
            const QString folder = ContainingFolder(edit->text());
            if (!folder.isEmpty()) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            }
        }
    }
    return false;
}

}  // namespace ostrel
