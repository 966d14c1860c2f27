// The main window's small windows as its buttons and sliders open them: the
// compressor options pop-up (the "···" of the Compression and Batch pages),
// the tool usage pop-up (the "···" of the Options page), the CPU meter (the
// meter buttons of the job pages) and the transparency of the windows.
#pragma once

#include <QObject>
#include <vector>

#include "app/page_controls.h"

class QBoxLayout;
class QGroupBox;
class QWidget;

namespace ostrel {

class TF_Pop;
class TF_Pop2;
class TF_VUMeter;

// The windows this part opens or fades; any may be null.
struct PopupWindowSet {
    QWidget* mainForm = nullptr;
    TF_Pop* pop = nullptr;
    TF_Pop2* pop2 = nullptr;
    TF_VUMeter* meter = nullptr;
    QWidget* detach = nullptr;  // the detached batch progress window
};

class PopupWindows : public QObject {
    Q_OBJECT

  public:
    // `transparencyWorks` tells whether the desktop shows transparent
    // windows; without it the sliders are disabled with their reason.
    PopupWindows(MainFormControls& controls, PopupWindowSet windows, bool transparencyWorks);

    // The options group of format 0 CSO, 1 DAX or 2 JSO in the pop-up, shown
    // modally near the pointer with `level` (1 to 9, the opening page's) in
    // its level list; the group goes back to the Options page when the pop-up
    // closes.
    void ShowCompressorOptions(int format, int level);
    // Tool 1 ciso, 2 daxcr, 3 jiso, 4 skelda: its usage screen, shown modally
    // near the pointer.
    void ShowToolUsage(int tool);
    // Label and size the usage pop-up for `tool` without showing it.
    void PrepareToolUsage(int tool);

    // Where the pop-ups open: 64 pixels left of and 32 above the pointer.
    static QPoint NearPointer();

  private:
    // Where a borrowed group box sat on the Options page.
    struct GroupPlace {
        QGroupBox* group = nullptr;
        QBoxLayout* layout = nullptr;
        int index = 0;
        int stretch = 0;
        Qt::Alignment alignment;
    };
    void ReturnGroups();

    MainFormControls& controls_;
    PopupWindowSet windows_;
    std::vector<GroupPlace> borrowed_;
};

}  // namespace ostrel
