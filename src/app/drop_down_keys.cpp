#include "app/drop_down_keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <algorithm>

namespace ostrel {

namespace {

constexpr int kDropDownCap = 2048;
constexpr int kTextMargin = 8;

// A key press that types a character (letters, digits, space, signs).
bool TypesCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void Fit(QComboBox& combo) {
    combo.view()->setMinimumWidth(DropDownKeys::DropDownWidth(combo, kDropDownCap));
}

}  // namespace

DropDownKeys::DropDownKeys(MainFormControls& controls) {
    const CompressionPageControls& comp = controls.compression;
    const JobPageControls& dec = controls.decompression.job;
    const BatchPageControls& batch = controls.batch;
    const OptionsPageControls& options = controls.options;
    for (QComboBox* combo :
         {comp.format, batch.format, comp.job.after, batch.after, dec.after, comp.job.priority,
          batch.priority, dec.priority, batch.tasks, options.cisoLevel, options.daxLevel,
          options.daxNc, options.jisoAlgorithm, options.jisoBlocks, options.jisoLevel,
          options.jisoThreshold, options.skeldaThreshold, options.cisoQuality, options.delay}) {
        SwallowTyping(combo);
    }
    for (QComboBox* combo : {comp.format, comp.job.priority, comp.job.after, dec.priority,
                             dec.after, batch.format, batch.priority, batch.after, batch.tasks}) {
        FitOnFocus(combo);
    }
    QComboBox* delay = options.delay;
    connect(delay, &QComboBox::currentIndexChanged, this, [delay] { Fit(*delay); });
}

int DropDownKeys::DropDownWidth(const QComboBox& combo, int cap) {
    const QFontMetrics metrics(combo.view()->font());
    int widest = 0;
    for (int item = 0; item < combo.count(); ++item) {
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(item)));
    }
    return std::min(std::max(combo.width(), widest + kTextMargin), cap);
}

void DropDownKeys::SwallowTyping(QComboBox* combo) {
    combo->installEventFilter(this);
    combo->view()->installEventFilter(this);
}

void DropDownKeys::FitOnFocus(QComboBox* combo) {
    combo->installEventFilter(this);
    fitted_.push_back(combo);
}

bool DropDownKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypesCharacter(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (const auto found = std::find(fitted_.begin(), fitted_.end(), watched);
            found != fitted_.end()) {
            Fit(**found);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
