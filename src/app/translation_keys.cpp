#include "app/translation_keys.h"

#include <string>

#include "app/hot_keys.h"
#include "i18n/catalogue.h"
#include "i18n/translation_export.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr int kEnglish = 0;
constexpr int kPortuguese = 4;
constexpr int kBrazilian = 7;

std::string InDataFolder(const char* name) {
    return DataFolder() + "/" + name;
}

}  // namespace

void SetTranslationExports(HotKeys& keys) {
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

}  // namespace ostrel
