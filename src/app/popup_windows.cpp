#include "app/popup_windows.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "app/compressor_options_window.h"
#include "app/tool_usage_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/widgets/screen_place.h"
#include "ui/widgets/window_transparency.h"

namespace ostrel {

namespace {

constexpr QPoint kPointerOffset(64, 32);
constexpr int kUsageMaxWidth = 512;
constexpr int kUsageMaxHeight = 280;

const char* const kFormatOfTool[] = {"", "CSO", "DAX", "JSO", ""};

}  // namespace

PopupWindows::PopupWindows(MainFormControls& controls, PopupWindowSet windows,
                           bool transparencyWorks)
    : controls_(controls), windows_(windows) {
    connect(controls.compression.advanced, &QToolButton::clicked, this, [this] {
        ShowCompressorOptions(controls_.compression.format->currentIndex(),
                              controls_.compression.level->value());
    });
    connect(controls.batch.advanced, &QToolButton::clicked, this, [this] {
        ShowCompressorOptions(controls_.batch.format->currentIndex(),
                              controls_.batch.level->value());
    });
    OptionsPageControls& options = controls.options;
    connect(options.cisoMore, &QToolButton::clicked, this,
            [this] { ShowToolUsage(controls_.options.ciso->isChecked() ? 1 : 4); });
    connect(options.daxMore, &QToolButton::clicked, this, [this] { ShowToolUsage(2); });
    connect(options.jisoMore, &QToolButton::clicked, this, [this] { ShowToolUsage(3); });
    if (windows_.pop != nullptr) {
        connect(windows_.pop, &TF_Pop::closing, this, &PopupWindows::ReturnGroups);
    }
    if (TF_VUMeter* meter = windows_.meter) {
        for (QToolButton* button : {controls.compression.job.meter,
                                    controls.decompression.job.meter, controls.batch.meter}) {
            connect(button, &QToolButton::clicked, meter, [this, meter] {
                meter->ShowBeside(*windows_.mainForm, controls_.banner.Area());
            });
        }
    }

    const auto reason = [] { return CatalogueText(Msg::kNoTransparency); };
    const struct {
        QSlider* slider;
        std::vector<QWidget*> windows;
    } sliders[] = {
        {options.mainTransparency, {windows_.mainForm}},
        {options.batchTransparency, {windows_.detach}},
        {options.meterTransparency, {windows_.meter}},
        {options.optionsTransparency, {windows_.pop, windows_.pop2}},
    };
    for (const auto& slider : sliders) {
        // Owned by its slider.
        new TransparencySlider(*slider.slider, slider.windows, transparencyWorks, reason);
    }
}

QPoint PopupWindows::NearPointer() {
    return QCursor::pos() - kPointerOffset;
}

void PopupWindows::ShowCompressorOptions(int format, int level) {
    TF_Pop* pop = windows_.pop;
    if (pop == nullptr || !borrowed_.empty()) {
        return;
    }
    OptionsPageControls& options = controls_.options;
    QGroupBox* group = format == 1   ? options.daxGroup
                       : format == 2 ? options.jisoGroup
                                     : options.cisoGroup;
    auto* home = qobject_cast<QBoxLayout*>(group->parentWidget()->layout());
    GroupPlace place{group, home, 0, 0, {}};
    if (home != nullptr) {
        place.index = home->indexOf(group);
        place.stretch = home->stretch(place.index);
        place.alignment = home->itemAt(place.index)->alignment();
    }
    // The level the page's jobs run with, not the one last chosen here: the
    // page's spinner may have changed since. Set without the user's
    // activation, it is not copied back into the spinners.
    QComboBox* levels = format == 1   ? options.daxLevel
                        : format == 2 ? options.jisoLevel
                                      : options.cisoLevel;
    if (level >= 1 && level <= levels->count()) {
        levels->setCurrentIndex(level - 1);
    }
    borrowed_.push_back(place);
    pop->layout()->addWidget(group);
    group->show();
    pop->adjustSize();
    MoveOnScreenOnceShown(*pop, NearPointer());
    pop->exec();
    // A close that did not pass through the pop-up's own end still returns it.
    ReturnGroups();
}

void PopupWindows::ReturnGroups() {
    for (const GroupPlace& place : borrowed_) {
        if (place.layout != nullptr) {
            place.layout->insertWidget(place.index, place.group, place.stretch, place.alignment);
        }
        place.group->show();
    }
    borrowed_.clear();
}

void PopupWindows::PrepareToolUsage(int tool) {
    TF_Pop2* pop2 = windows_.pop2;
    if (pop2 == nullptr || tool < 1 || tool > 4) {
        return;
    }
    QLabel* label = pop2->Label1();
    label->setText(QString::fromStdString(CatalogueText(Msg::kToolUsageBefore + tool)));
    label->adjustSize();
    pop2->setWindowTitle(QString(" ") + kFormatOfTool[tool]);
    const int menu = pop2->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pop2);
    const int width = std::min(label->width() + 40, kUsageMaxWidth);
    const int height = std::min(menu + label->height() + 32, kUsageMaxHeight);
    pop2->resize(std::max(width, pop2->minimumWidth()), std::max(height, pop2->minimumHeight()));
}

void PopupWindows::ShowToolUsage(int tool) {
    TF_Pop2* pop2 = windows_.pop2;
    if (pop2 == nullptr) {
        return;
    }
    PrepareToolUsage(tool);
    MoveOnScreenOnceShown(*pop2, NearPointer());
    pop2->exec();
}

}  // namespace ostrel
