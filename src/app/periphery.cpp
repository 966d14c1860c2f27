#include "app/periphery.h"

#include <QTabWidget>

#include "app/drop_down_widths.h"
#include "app/hot_keys.h"
#include "app/main_window.h"
#include "app/popup_windows.h"
#include "devices/widgets/crc_labels.h"
#include "i18n/catalogue.h"
#include "i18n/translation_export.h"
#include "platform/program_paths.h"
#include "ui/widgets/owner_drawn_tabs.h"

namespace ostrel {

namespace {

std::string InDataFolder(const char* name) {
    return DataFolder() + "/" + name;
}

// The translators' files of the four export keys, for the language of the moment.
void ConnectExports(HotKeys& keys) {
    constexpr int kEnglish = 0;
    constexpr int kPortuguese = 4;
    constexpr int kBrazilian = 7;
    keys.SetExport(HotKeyAction::kExportLanguage,
                   [] { ExportLanguage(CurrentLanguage, InDataFolder(kLanguageExportFile)); });
    keys.SetExport(HotKeyAction::kExportWithEnglish, [] {
        ExportAgainstEnglish(CurrentLanguage, InDataFolder(kAgainstEnglishExportFile));
    });
    keys.SetExport(HotKeyAction::kExportBrazilianDiff, [] {
        ExportEqualTexts(kPortuguese, kBrazilian, InDataFolder(kEqualTextsExportFile));
    });
    keys.SetExport(HotKeyAction::kExportEnglishDiff, [] {
        ExportEqualTexts(kEnglish, CurrentLanguage, InDataFolder(kEqualTextsExportFile));
    });
}

}  // namespace

Periphery::Periphery(TF_MainForm& mainForm, PeripheryWindows windows, bool transparencyWorks) {
    MainFormControls& controls = mainForm.Controls();
    hotKeys_ = std::make_unique<HotKeys>(mainForm, controls);
    dropDownWidths_ = std::make_unique<DropDownWidths>(controls);
    popups_ = std::make_unique<PopupWindows>(
        controls,
        PopupWindowSet{&mainForm, windows.pop, windows.pop2, windows.meter, windows.detach},
        transparencyWorks);
    ConnectExports(*hotKeys_);
    const JobPageControls& comp = controls.compression.job;
    const JobPageControls& dec = controls.decompression.job;
    crc_ = std::make_unique<CrcLabels>(std::vector<CrcLink>{{comp.inputCrc, comp.input.edit},
                                                            {comp.outputCrc, comp.output.edit},
                                                            {dec.inputCrc, dec.input.edit},
                                                            {dec.outputCrc, dec.output.edit}});
    OwnerDrawnTabs::Install(*controls.pages);
    OwnerDrawnTabs::Install(*controls.options.tabs);
}

Periphery::~Periphery() = default;

}  // namespace ostrel
