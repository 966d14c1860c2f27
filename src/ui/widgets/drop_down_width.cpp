#include "ui/widgets/drop_down_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>

namespace ostrel {

int DropDownWidth(const QComboBox& combo, int ownWidth, int cap) {
    const QFontMetrics metrics(combo.font());
    int widest = 0;
    bool pictures = false;
    for (int i = 0; i < combo.count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
        pictures = pictures || !combo.itemIcon(i).isNull();
    }
    return std::min(std::max(ownWidth, widest) + (pictures ? 48 : 8), cap);
}

int FitDropDownWidth(QComboBox& combo, int cap) {
    const int width = DropDownWidth(combo, combo.width(), cap);
    combo.view()->setMinimumWidth(width);
    return width;
}

}  // namespace ostrel
