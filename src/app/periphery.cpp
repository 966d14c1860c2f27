#include "app/periphery.h"

#include <QGroupBox>
#include <QTabWidget>

#include "app/drop_down_widths.h"
#include "app/file_details_links.h"
#include "app/hot_keys.h"
#include "app/main_window.h"
#include "app/popup_windows.h"
#include "app/web_links.h"
#include "devices/widgets/crc_labels.h"
#include "devices/widgets/system_page.h"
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
    const JobPageControls& comp = controls.compression.job;
    const JobPageControls& dec = controls.decompression.job;
    crc_ = std::make_unique<CrcLabels>(std::vector<CrcLink>{{comp.inputCrc, comp.input.edit},
                                                            {comp.outputCrc, comp.output.edit},
                                                            {dec.inputCrc, dec.input.edit},
                                                            {dec.outputCrc, dec.output.edit}});
    system_ = std::make_unique<SystemPage>(controls.infoSys, *controls.pages, windows.skin);
    links_ = std::make_unique<WebLinks>(controls, windows.results, &mainForm);
    if (windows.details != nullptr) {
        details_ = std::make_unique<FileDetailsLinks>(controls, *windows.details, mainForm);
    }
    OwnerDrawnTabs::Install(*controls.pages);
    OwnerDrawnTabs::Install(*controls.options.tabs);
}

Periphery::~Periphery() = default;

}  // namespace ostrel
