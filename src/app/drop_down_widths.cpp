#include "app/drop_down_widths.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <algorithm>

namespace ostrel {

namespace {

constexpr int kDropDownCap = 2048;
constexpr int kTextMargin = 8;

void Fit(QComboBox& combo) {
    combo.view()->setMinimumWidth(DropDownWidths::DropDownWidth(combo, kDropDownCap));
}

}  // namespace

DropDownWidths::DropDownWidths(MainFormControls& controls) {
    const CompressionPageControls& comp = controls.compression;
    const JobPageControls& dec = controls.decompression.job;
    const BatchPageControls& batch = controls.batch;
    fitted_ = {comp.format,  comp.job.priority, comp.job.after, dec.priority, dec.after,
               batch.format, batch.priority,    batch.after,    batch.tasks};
    for (QComboBox* combo : fitted_) {
        combo->installEventFilter(this);
    }
    QComboBox* delay = controls.options.delay;
    connect(delay, &QComboBox::currentIndexChanged, this, [delay] { Fit(*delay); });
}

int DropDownWidths::DropDownWidth(const QComboBox& combo, int cap) {
    const QFontMetrics metrics(combo.view()->font());
    int widest = 0;
    for (int item = 0; item < combo.count(); ++item) {
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(item)));
    }
    return std::min(std::max(combo.width(), widest + kTextMargin), cap);
}

bool DropDownWidths::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (const auto found = std::find(fitted_.begin(), fitted_.end(), watched);
            found != fitted_.end()) {
            Fit(**found);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
