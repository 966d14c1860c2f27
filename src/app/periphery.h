// The main window's periphery, made at start-up beside the job pages: hot
// keys, the drop-downs' widths, the owner-drawn tabs, the pop-up windows,
// the transparency sliders, the CRC links, the System page, the web links,
// the update check and what opens the details window.
#pragma once

#include <memory>

class QWidget;

namespace ostrel {

class CrcLabels;
class DropDownWidths;
class FileDetailsLinks;
class HotKeys;
class PopupWindows;
class SystemPage;
class WebLinks;
class TF_Details;
class TF_MainForm;
class TF_Pop;
class TF_Pop2;
class TF_Results;
class TF_Skin;
class TF_VUMeter;

// The shell's windows the periphery uses besides the main window; any may be
// null.
struct PeripheryWindows {
    TF_Pop* pop = nullptr;
    TF_Pop2* pop2 = nullptr;
    TF_VUMeter* meter = nullptr;
    QWidget* detach = nullptr;
    TF_Results* results = nullptr;
    TF_Skin* skin = nullptr;
    TF_Details* details = nullptr;
};

class Periphery {
  public:
    // `transparencyWorks`: whether the desktop shows transparent windows.
    Periphery(TF_MainForm& mainForm, PeripheryWindows windows, bool transparencyWorks);
    ~Periphery();
    Periphery(const Periphery&) = delete;
    Periphery& operator=(const Periphery&) = delete;

    HotKeys& Keys() { return *hotKeys_; }
    PopupWindows& Popups() { return *popups_; }
    CrcLabels& Crc() { return *crc_; }
    SystemPage& System() { return *system_; }
    WebLinks& Links() { return *links_; }

  private:
    std::unique_ptr<HotKeys> hotKeys_;
    std::unique_ptr<DropDownWidths> dropDownWidths_;
    std::unique_ptr<PopupWindows> popups_;
    std::unique_ptr<CrcLabels> crc_;
    std::unique_ptr<SystemPage> system_;
    std::unique_ptr<WebLinks> links_;
    std::unique_ptr<FileDetailsLinks> details_;
};

}  // namespace ostrel
