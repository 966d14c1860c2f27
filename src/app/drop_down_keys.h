// The drop-down lists whose choice only the mouse or the arrow keys change:
// typed characters are swallowed (in the list and in its opened pop-up), so
// a letter never picks an entry by its first character. The job pages'
// lists also open wide enough for their longest entry.
#pragma once

#include <QObject>
#include <vector>

#include "app/page_controls.h"

class QComboBox;

namespace ostrel {

class DropDownKeys : public QObject {
    Q_OBJECT

  public:
    explicit DropDownKeys(MainFormControls& controls);

    // The width of the opened list: the list's own width or its longest
    // entry + 8 pixels, whichever is wider, at most `cap`.
    static int DropDownWidth(const QComboBox& combo, int cap);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SwallowTyping(QComboBox* combo);
    void FitOnFocus(QComboBox* combo);

    std::vector<QComboBox*> fitted_;
};

}  // namespace ostrel
