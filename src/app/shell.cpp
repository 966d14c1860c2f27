#include "app/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include "app/batch/page.h"
#include "app/compressor_options_window.h"
#include "app/desktop_presence.h"
#include "app/job_pages/pair.h"
#include "app/job_pages/path_fields.h"
#include "app/main_window.h"
#include "app/options/psp.h"
#include "app/options/rules.h"
#include "app/options/skin_tab.h"
#include "app/own_settings_controls.h"
#include "app/periphery.h"
#include "app/skelda_output_window.h"
#include "app/stop_signals.h"
#include "app/tool_usage_window.h"
#include "app/translation_keys.h"
#include "batch/widgets/detached_grid_window.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "devices/widgets/drive_chooser.h"
#include "devices/widgets/file_details_window.h"
#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/language_chooser.h"
#include "platform/file_info.h"
#include "settings/settings_file.h"
#include "settings/widgets/settings_controls.h"
#include "ui/widgets/skin_window.h"
#include "ui/widgets/window_transparency.h"

namespace ostrel {

namespace {

void RegisterWindows(const Shell& shell) {
    ShellWindows windows;
    windows.mainForm = shell.F_MainForm.get();
    windows.results = shell.F_Results.get();
    windows.wait = shell.F_Wait.get();
    windows.detach = shell.F_Detach.get();
    windows.pop = shell.F_Pop.get();
    windows.pop2 = shell.F_Pop2.get();
    windows.fichiers = shell.F_Fichiers.get();
    windows.vuMeter = shell.F_VUMeter.get();
    windows.drive = shell.F_Drive.get();
    windows.skelda = shell.F_Skelda.get();
    windows.skin = shell.F_Skin.get();
    windows.langue = shell.F_Langue.get();
    windows.credits = &shell.F_MainForm->Credits();
    SetShellWindows(windows);
}

// The chooser's rewrites of the settings file's first line.
void ConnectFirstLine(TF_Langue& chooser, const TF_MainForm& mainForm) {
    QObject::connect(
        &chooser, &TF_Langue::firstLineChanged, &chooser, [&chooser, &mainForm](bool confirmed) {
            if (mainForm.Terminating()) {
                return;
            }
            const int language = std::max(0, chooser.CB_Langue()->currentIndex());
            const int rightToLeft = chooser.CB_RightLeft()->isChecked() ? 1 : 0;
            const std::string skin = mainForm.Controls().options.skins->currentText().toStdString();
            if (confirmed) {
                RewriteLanguageLineOnConfirm(language, rightToLeft, skin);
            } else {
                RewriteLanguageLine(chooser.CB_AskMe()->isChecked() ? 0 : 1, language, rightToLeft,
                                    skin);
            }
        });
}

void AskForLanguage(Shell& shell) {
    shell.F_MainForm->setEnabled(false);
    shell.F_Langue->show();
}

}  // namespace

Shell::Shell() = default;

Shell::~Shell() {
    quit.endsToCome = nullptr;
    // The chooser first; the others after it, the main window last.
    F_Langue.reset();
    SetShellWindows({});
}

std::unique_ptr<Shell> StartShell(const ReminderSources& reminder) {
    auto shell = std::make_unique<Shell>();
    shell->F_Langue = std::make_unique<TF_Langue>();
    shell->F_MainForm = std::make_unique<TF_MainForm>();
    // The tool check and the reminder speak English: no language is read yet.
    shell->terminating = !shell->F_MainForm->FormCreate(reminder);
    shell->F_Results = std::make_unique<TF_Results>();
    shell->F_Wait = std::make_unique<TF_Wait>();
    shell->F_Detach = std::make_unique<TF_Detach>();
    shell->F_Pop = std::make_unique<TF_Pop>();
    shell->F_Pop2 = std::make_unique<TF_Pop2>();
    shell->F_Fichiers = std::make_unique<TF_Fichiers>();
    shell->F_VUMeter = std::make_unique<TF_VUMeter>();
    shell->F_Drive = std::make_unique<TF_Drive>();
    shell->F_Skelda = std::make_unique<TF_Skelda>();
    shell->F_Skin = std::make_unique<TF_Skin>();
    shell->F_Details = std::make_unique<TF_Details>();
    RegisterWindows(*shell);
    TF_Langue& chooser = *shell->F_Langue;
    TF_MainForm& mainForm = *shell->F_MainForm;
    shell->jobs =
        std::make_unique<JobPages>(mainForm,
                                   JobWindows{shell->F_Skin.get(), shell->F_Skelda.get(),
                                              shell->F_VUMeter.get(), shell->F_Results.get()},
                                   shell->quit);
    shell->batch = std::make_unique<BatchPage>(
        mainForm, mainForm.Controls(),
        BatchWindows{shell->F_Skin.get(), shell->F_Skelda.get(), shell->F_VUMeter.get(),
                     shell->F_Results.get(), shell->F_Wait.get(), shell->F_Detach.get(),
                     shell->F_Fichiers.get()},
        shell->quit);
    shell->jobs->SetBatch(shell->batch.get());
    shell->desktop = std::make_unique<DesktopPresence>(mainForm, mainForm.Controls(), *shell->jobs,
                                                       *shell->batch, CurrentDesktopBuses());
    shell->quit.endsToCome = [jobs = shell->jobs.get()] { return jobs->EndsToCome(); };
    // A batch task may not touch a file a single-file job is using.
    shell->batch->SetPathsInUse([jobs = shell->jobs.get()] {
        std::vector<std::string> paths;
        for (const SingleJobPage* page : {&jobs->Compression(), &jobs->Decompression()}) {
            if (const tache* job = page->Job()) {
                paths.push_back(job->inputPath);
                paths.push_back(job->outputPath);
            }
        }
        return paths;
    });
    mainForm.SetJobControl(shell->jobs.get(), &shell->quit);
    shell->skins = std::make_unique<SkinTab>(
        mainForm.Controls(), *shell->F_Skin,
        std::vector<QWidget*>{&mainForm, shell->F_Skelda.get(), shell->F_Detach.get(),
                              shell->F_Drive.get(), shell->F_Fichiers.get(), shell->F_Langue.get(),
                              shell->F_Pop.get(), shell->F_Pop2.get(), shell->F_Results.get(),
                              shell->F_VUMeter.get(), shell->F_Wait.get(), shell->F_Details.get()},
        [&mainForm] { mainForm.RebuildCreditLabels(); });
    mainForm.SetSkinTab(shell->skins.get());
    mainForm.SetSettings(&shell->settings);
    shell->periphery = std::make_unique<Periphery>(
        mainForm,
        PeripheryWindows{shell->F_Pop.get(), shell->F_Pop2.get(), shell->F_VUMeter.get(),
                         shell->F_Detach.get(), shell->F_Results.get(), shell->F_Skin.get(),
                         shell->F_Details.get()},
        DesktopShowsTransparency());
    SetTranslationExports(shell->periphery->Keys());
    MainFormControls& controls = mainForm.Controls();
    shell->paths = new PathFields(mainForm, controls);
    shell->options = new OptionsPage(mainForm, controls);
    shell->psp = new PspOptions(controls.options, *shell->F_Drive, shell->F_Skin.get(),
                                shell->F_Drive.get());
    chooser.SetMainForm(&mainForm, controls.pages, controls.options.languageSlot);
    ConnectFirstLine(chooser, mainForm);

    mainForm.setEnabled(true);
    if (FileExistsW(SettingsPath())) {
        if (const std::optional<LanguageLine> line = ReadLanguageLine()) {
            CurrentLanguage = line->language;
            chooser.CB_Langue()->setCurrentIndex(line->language);
            if (line->rightToLeft != 0) {
                chooser.CB_RightLeft()->setChecked(true);
            }
            ApplyTexts();
            if (line->askFlag != 0) {
                chooser.show();
                mainForm.setEnabled(false);
            } else {
                mainForm.setWindowOpacity(1.0);
                mainForm.setEnabled(true);
                MoveLanguageGroupToOptions(chooser, *controls.options.languageSlot);
                mainForm.PC_Principal()->setCurrentIndex(0);
            }
        } else {
            AskForLanguage(*shell);
        }
    } else {
        AskForLanguage(*shell);
    }
    if (LoadSettings(shell->settings)) {
        ApplySettings(mainForm, shell->settings);
    }
    ApplyOwnSettings(LoadOwnSettings(), controls);
    // Applied again: the fixed selections of the texts win over the settings.
    ApplyTexts();
    shell->stopSignals = std::make_unique<StopSignals>([&mainForm] { mainForm.close(); });
    if (!shell->terminating) {
        mainForm.show();
        if (chooser.isVisible()) {
            chooser.raise();
            chooser.activateWindow();
        }
    }
    return shell;
}

int RunShell(Shell& shell) {
    if (shell.terminating) {
        return 1;
    }
    // Closed already, by a stop signal while a start-up message was up.
    if (shell.F_MainForm->Closed()) {
        return 0;
    }
    return QApplication::exec();
}

}  // namespace ostrel
