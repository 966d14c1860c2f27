// page-shots FOLDER OUT [LANGUAGE...]: starts Ostrel's windows as the program
// does, with FOLDER as the program's folder (tool files, a settings file and
// the built skins are put there), and writes a PNG of every main-window page,
// every options tab and every other window into OUT for each language index
// given (all sixteen when none is). Persian is shown right to left.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListView>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "app/compressor_options_window.h"
#include "app/main_window.h"
#include "app/periphery.h"
#include "app/popup_windows.h"
#include "app/shell.h"
#include "app/skelda_output_window.h"
#include "app/tool_usage_window.h"
#include "batch/batch_list.h"
#include "batch/widgets/detached_grid_window.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "devices/widgets/drive_chooser.h"
#include "devices/widgets/file_details_window.h"
#include "engine/job_result.h"
#include "engine/tool_set.h"
#include "engine/verification_text.h"
#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/language_chooser.h"
#include "platform/captured_run.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"

namespace {

constexpr int kPersian = 10;

class Answering final : public ostrel::Dialogs {
  public:
    int Message(const std::string& text, int, unsigned) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return ostrel::kResultOk;
    }
};

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void Shoot(QWidget& window, const QString& out, const QString& name) {
    Settle();
    const QString file = out + "/" + name + ".png";
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

// The tool tip of `control` as the pointer over it shows it.
void ShootToolTip(QWidget& control, const QString& out, const QString& name) {
    QToolTip::showText(control.mapToGlobal(control.rect().center()), control.toolTip(), &control);
    Settle();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            Shoot(*widget, out, name);
        }
    }
    QToolTip::hideText();
}

void ShowAndShoot(QWidget* window, const QString& out, const QString& name) {
    if (window == nullptr) {
        return;
    }
    window->show();
    window->adjustSize();
    Shoot(*window, out, name);
    window->hide();
}

// A DAX with NC areas made by the real daxcr, so that the details window
// shows a verdict, a rule and a check's answer; empty when it cannot be made.
std::string SampleDax(const std::filesystem::path& folder) {
    const std::string tools = OSTREL_SHOTS_TOOL_DIR;
    std::filesystem::remove(folder / "third party" / "crc32");
    std::filesystem::create_symlink(tools + "/crc32", folder / "third party" / "crc32");
    std::string image(512 * 1024, '\0');
    std::uint32_t state = 7;
    for (std::size_t i = image.size() / 2; i < image.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        image[i] = static_cast<char>(state >> 24);
    }
    const std::string iso = (folder / "sample.iso").string();
    const std::string dax = (folder / "sample.dax").string();
    std::ofstream(iso, std::ios::binary) << image;
    const std::string argv[] = {tools + "/daxcr", "-l9", "-a", "4000", iso, dax};
    return ostrel::RunAndCapture(argv, 4096).started ? dax : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: page-shots FOLDER OUT [LANGUAGE...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    std::vector<int> languages;
    for (int i = 3; i < argc; ++i) {
        languages.push_back(std::atoi(argv[i]));
    }
    if (languages.empty()) {
        for (int i = 0; i < ostrel::kCatalogueLanguages; ++i) {
            languages.push_back(i);
        }
    }
    for (const ostrel::ToolFile& tool : ostrel::ToolSet()) {
        std::filesystem::create_directories(folder / tool.folder);
        std::ofstream(folder / tool.folder / tool.fileName) << "#!/bin/sh\n";
    }
    // Asked again, so that the chooser shows first; OSTREL_SHOTS_SKIN picks
    // another of the built skins.
    const char* skin = std::getenv("OSTREL_SHOTS_SKIN");
    std::ofstream(folder / "vorn.ini")
        << "1 0 0  " << (skin != nullptr && *skin != '\0' ? skin : "tovesk3") << "  \n";
    ostrel::SetProgramFolderForTesting(folder.string());
    QDir().mkpath(out);
    const std::string sample = SampleDax(folder);

    QApplication app(argc, argv);
    ostrel::SetUpApplication();
    Answering answering;
    ostrel::SetDialogs(&answering);
    const ostrel::ReminderSources quiet{
        [] { return std::chrono::sys_days(std::chrono::year{2007} / 10 / 1); }, [] { return 0; }};
    const std::unique_ptr<ostrel::Shell> shell = ostrel::StartShell(quiet);
    ostrel::TF_MainForm& mainForm = *shell->F_MainForm;
    ostrel::TF_Langue& chooser = *shell->F_Langue;

    // The chooser first, while it still holds its group; then as after OK.
    for (const int language : languages) {
        chooser.CB_Langue()->setCurrentIndex(language);
        chooser.CB_Options_LangueChange(language);
        chooser.CB_RightLeft()->setChecked(language == kPersian);
        const QString tag = QString("%1").arg(language, 2, 10, QChar('0'));
        Shoot(chooser, out, tag + "-chooser");
        chooser.CB_Langue()->showPopup();
        Shoot(*chooser.CB_Langue()->view()->window(), out, tag + "-chooser-list");
        chooser.CB_Langue()->hidePopup();
    }
    chooser.Button1Click();
    // A few files in the batch list, to show how paths read.
    if (auto* list = qobject_cast<ostrel::BatchList*>(mainForm.Controls().batch.files->model())) {
        list->Append({"/home/user/isos/Game One.iso", "/home/user/isos/b.cso"});
    }

    for (const int language : languages) {
        const QString tag = QString("%1").arg(language, 2, 10, QChar('0'));
        chooser.CB_Langue()->setCurrentIndex(language);
        chooser.CB_Options_LangueChange(language);
        chooser.CB_RightLeft()->setChecked(language == kPersian);
        const ostrel::MainFormControls& c = mainForm.Controls();
        for (int page = 0; page < c.pages->count(); ++page) {
            c.pages->setCurrentIndex(page);
            if (page == static_cast<int>(ostrel::MainPage::kOptions)) {
                for (int sheet = 0; sheet < c.options.tabs->count(); ++sheet) {
                    c.options.tabs->setCurrentIndex(sheet);
                    Shoot(mainForm, out, tag + QString("-page%1-%2").arg(page).arg(sheet));
                    if (c.options.tabs->currentWidget()->isAncestorOf(c.options.daxNc)) {
                        ShootToolTip(*c.options.daxNc, out, tag + "-dax-nc-hint");
                    }
                }
            } else {
                Shoot(mainForm, out, tag + QString("-page%1").arg(page));
            }
        }
        ShowAndShoot(shell->F_Wait.get(), out, tag + "-wait");
        ShowAndShoot(shell->F_VUMeter.get(), out, tag + "-vumeter");
        {
            // The window after an extraction whose archive held more and was kept.
            ostrel::VerificationResult kept;
            kept.verdict = ostrel::Verdict::kVerified;
            kept.inputCrc = kept.outputCrc = 0x1A2B3C4Du;
            kept.archiveHoldsMore = true;
            const ostrel::VerificationLines lines = ostrel::VerificationResultLines(kept, true);
            shell->F_Results->Fill(
                QString::fromStdString(ostrel::CatalogueText(38) + lines.names),
                QString::fromStdString(ostrel::ResultValues(734003200, 734003200, 100, 42) +
                                       lines.values));
        }
        ShowAndShoot(shell->F_Results.get(), out, tag + "-results");
        ShowAndShoot(shell->F_Detach.get(), out, tag + "-detach");
        ShowAndShoot(shell->F_Fichiers.get(), out, tag + "-fichiers");
        ShowAndShoot(shell->F_Drive.get(), out, tag + "-drive");
        if (!sample.empty()) {
            ostrel::TF_Details& details = *shell->F_Details;
            details.ShowFile(sample, &mainForm);
            details.StartCheck();
            for (int wait = 0; details.Checking() && wait < 500; ++wait) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
            }
            Shoot(details, out, tag + "-details");
            details.hide();
        }
        // The pop-ups as their buttons open them: filled, and modal.
        ostrel::PopupWindows& popups = shell->periphery->Popups();
        const auto shootModal = [&out](QDialog* popup, const QString& name) {
            QTimer::singleShot(0, popup, [popup, &out, name] {
                Shoot(*popup, out, name);
                popup->reject();
            });
        };
        shootModal(shell->F_Pop.get(), tag + "-pop");
        popups.ShowCompressorOptions(0, shell->F_MainForm->Controls().compression.level->value());
        shootModal(shell->F_Pop2.get(), tag + "-pop2");
        popups.ShowToolUsage(1);
        shootModal(shell->F_Pop2.get(), tag + "-pop2-dax");
        popups.ShowToolUsage(2);
        std::printf("language %d done\n", language);
    }
    ostrel::SetDialogs(nullptr);
    return 0;
}
