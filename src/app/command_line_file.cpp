#include "app/command_line_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTabWidget>

#include "app/main_window.h"
#include "engine/file_argument.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "i18n/widgets/language_chooser.h"
#include "platform/file_info.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

// The one the build rendered beside the shared files (a build tree or a
// portable copy).
QString RenderedIcon() {
    const QString rendered = QString::fromStdString(ShareFolder()) +
                             "/../icons/hicolor/256x256/apps/" + kApplicationId + ".png";
    return QFile::exists(rendered) ? QFileInfo(rendered).absoluteFilePath() : QString();
}

}  // namespace

void OpenCommandLineFile(const QStringList& arguments, Shell& shell) {
    MainFormControls& controls = shell.F_MainForm->Controls();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith('-')) {
            continue;
        }
        // The tools run in another folder: the path must not depend on ours.
        const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(argument));
        // As for a dropped file: a missing file or a folder leaves the page
        // as it was, so that no new input is paired with the last output.
        if (!FileExistsW(QFile::encodeName(path).toStdString())) {
            ShowNotice(CatalogueText(Msg::kDroppedFileMissing));
            return;
        }
        const bool decompress = PageForFileArgument(QFile::encodeName(path).toStdString()) ==
                                ArgumentPage::kDecompression;
        JobPageControls& page = decompress ? controls.decompression.job : controls.compression.job;
        page.input.edit->setText(path);
        const auto shown =
            static_cast<int>(decompress ? MainPage::kDecompression : MainPage::kCompression);
        controls.pages->setCurrentIndex(shown);
        shell.F_Langue->SetPageOnConfirm(shown);
        return;
    }
}

void BringToFront(Shell& shell) {
    for (QWidget* window : {static_cast<QWidget*>(shell.F_MainForm.get()),
                            static_cast<QWidget*>(shell.F_Langue.get())}) {
        if (window == nullptr || !window->isVisible()) {
            continue;
        }
        if (window->isMinimized()) {
            window->showNormal();
        }
        window->raise();
        window->activateWindow();
    }
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

void SetApplicationIdentity() {
    QGuiApplication::setDesktopFileName(kApplicationId);
    // The installed icon theme's, else the one the build rendered.
    QIcon icon = QIcon::fromTheme(kApplicationId);
    if (icon.isNull()) {
        const QString rendered = RenderedIcon();
        if (!rendered.isEmpty()) {
            icon = QIcon(rendered);
        }
    }
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(icon);
    }
}

QString ApplicationIconName() {
    const QString rendered = QIcon::hasThemeIcon(kApplicationId) ? QString() : RenderedIcon();
    return rendered.isEmpty() ? QString(kApplicationId) : rendered;
}

}  // namespace ostrel
