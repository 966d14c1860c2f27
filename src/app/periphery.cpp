#include "app/periphery.h"

#include <QTabWidget>

#include "app/drop_down_widths.h"
#include "app/hot_keys.h"
#include "app/main_window.h"
#include "app/popup_windows.h"
#include "ui/widgets/owner_drawn_tabs.h"

namespace ostrel {

Periphery::Periphery(TF_MainForm& mainForm, PeripheryWindows windows, bool transparencyWorks) {
    MainFormControls& controls = mainForm.Controls();
    hotKeys_ = std::make_unique<HotKeys>(mainForm, controls);
    dropDownWidths_ = std::make_unique<DropDownWidths>(controls);
    popups_ = std::make_unique<PopupWindows>(
        controls,
        PopupWindowSet{&mainForm, windows.pop, windows.pop2, windows.meter, windows.detach},
        transparencyWorks);
    OwnerDrawnTabs::Install(*controls.pages);
    OwnerDrawnTabs::Install(*controls.options.tabs);
}

Periphery::~Periphery() = default;

}  // namespace ostrel
