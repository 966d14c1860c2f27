// Shows every item of a list or table view through ShownPath, for views whose
// items are paths: the model keeps the bare path (what is saved, sorted and
// handed on), only the drawn text is kept left to right.
//
//   list->setItemDelegate(new ShownPathItems(list));
#pragma once

#include <QStyledItemDelegate>

namespace ostrel {

class ShownPathItems : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace ostrel
