#include "ui/widgets/shown_path_items.h"

#include "ui/shown_path.h"

namespace ostrel {

QString ShownPathItems::displayText(const QVariant& value, const QLocale& locale) const {
    return ShownPath(QStyledItemDelegate::displayText(value, locale));
}

}  // namespace ostrel
