// The job pages' drop-down lists open wide enough for their longest entry
// when they take the focus; the Options page's delay list when it changes.
#pragma once

#include <QObject>
#include <vector>

#include "app/page_controls.h"

class QComboBox;

namespace ostrel {

class DropDownWidths : public QObject {
    Q_OBJECT

  public:
    explicit DropDownWidths(MainFormControls& controls);

    // The width of the opened list: the list's own width or its longest
    // entry + 8 pixels, whichever is wider, at most `cap`.
    static int DropDownWidth(const QComboBox& combo, int cap);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QComboBox*> fitted_;
};

}  // namespace ostrel
