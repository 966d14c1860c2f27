#include "app/hot_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <set>
#include <tuple>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/dialogs.h"
#include "ui/help_page.h"
#include "ui/shown_path.h"
#include "ui/widgets/open_address.h"
#include "ui/widgets/picture_button.h"

namespace ostrel {

namespace {

int QtKey(int key) {
    return key == kKeyF1 ? Qt::Key_F1 : key;  // letters are their own key codes
}

int ExportIndex(HotKeyAction action) {
    switch (action) {
        case HotKeyAction::kExportLanguage:
            return 0;
        case HotKeyAction::kExportWithEnglish:
            return 1;
        case HotKeyAction::kExportBrazilianDiff:
            return 2;
        case HotKeyAction::kExportEnglishDiff:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

HotKeys::HotKeys(QWidget& mainForm, MainFormControls& controls)
    : mainForm_(mainForm), controls_(controls) {
    // Every modifier combination that satisfies at least one row gets its
    // own shortcut, so that a row also runs with more modifiers held.
    std::set<std::tuple<int, bool, bool, bool>> chords;
    for (const HotKeyRow& row : HotKeyTable()) {
        for (int extra = 0; extra < 8; ++extra) {
            chords.emplace(row.chord.key, row.chord.ctrl || (extra & 1) != 0,
                           row.chord.alt || (extra & 2) != 0, row.chord.shift || (extra & 4) != 0);
        }
    }
    for (const auto& [key, ctrl, alt, shift] : chords) {
        const KeyChord chord{key, ctrl, alt, shift};
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, ctrl);
        modifiers.setFlag(Qt::AltModifier, alt);
        modifiers.setFlag(Qt::ShiftModifier, shift);
        auto* shortcut =
            new QShortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(QtKey(key)))), &mainForm);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, chord] { Press(chord); });
    }
}

void HotKeys::SetExport(HotKeyAction action, std::function<void()> run) {
    if (const int index = ExportIndex(action); index >= 0) {
        exports_[static_cast<std::size_t>(index)] = std::move(run);
    }
}

void HotKeys::Press(const KeyChord& chord) {
    const int page = controls_.pages->currentIndex();
    for (const HotKeyAction action : HotKeyActions(chord, page)) {
        if (PictureButton* button = JobButton(action, static_cast<MainPage>(page));
            button != nullptr && !button->isEnabledTo(&mainForm_)) {
            continue;  // Go, Pause and Stop only while their button is enabled
        }
        if (hook_) {
            hook_(action, static_cast<MainPage>(page));
        } else {
            Run(action, static_cast<MainPage>(page));
        }
    }
}

PictureButton* HotKeys::JobButton(HotKeyAction action, MainPage page) const {
    const auto pick = [action](PictureButton* go, PictureButton* pause,
                               PictureButton* stop) -> PictureButton* {
        switch (action) {
            case HotKeyAction::kGo:
                return go;
            case HotKeyAction::kPause:
                return pause;
            case HotKeyAction::kStop:
                return stop;
            default:
                return nullptr;
        }
    };
    switch (page) {
        case MainPage::kCompression: {
            const JobPageControls& c = controls_.compression.job;
            return pick(c.go, c.pause, c.stop);
        }
        case MainPage::kDecompression: {
            const JobPageControls& c = controls_.decompression.job;
            return pick(c.go, c.pause, c.stop);
        }
        case MainPage::kBatch:
            return pick(controls_.batch.go, controls_.batch.pause, controls_.batch.stop);
        default:
            return nullptr;
    }
}

void HotKeys::Run(HotKeyAction action, MainPage page) {
    const bool batch = page == MainPage::kBatch;
    const JobPageControls& job =
        page == MainPage::kDecompression ? controls_.decompression.job : controls_.compression.job;
    switch (action) {
        case HotKeyAction::kHelp:
            OpenHelp();
            return;
        case HotKeyAction::kOpen:
            (batch ? controls_.batch.addFiles : job.open)->click();
            return;
        case HotKeyAction::kSave:
            (batch ? controls_.batch.chooseFolder : job.save)->click();
            return;
        case HotKeyAction::kGo:
        case HotKeyAction::kPause:
        case HotKeyAction::kStop:
            if (PictureButton* button = JobButton(action, page)) {
                button->Click();
            }
            return;
        case HotKeyAction::kAddFolder:
            controls_.batch.addFolder->click();
            return;
        default:
            break;
    }
    if (const int index = ExportIndex(action); index >= 0) {
        if (const auto& run = exports_[static_cast<std::size_t>(index)]) {
            run();
        }
    }
}

void HotKeys::OpenHelp() {
    const std::string page = HelpPagePath();
    if (page.empty()) {
        ShowNotice(ReplaceMark(CatalogueText(Msg::kToolMissing), "%s",
                               ShownPath(InstalledHelpPagePath())));
        return;
    }
    OpenAddress(QUrl::fromLocalFile(QString::fromStdString(page)));
}

}  // namespace ostrel
