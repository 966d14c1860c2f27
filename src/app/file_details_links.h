// What opens the details window: the Details link beside the Decompression
// page's input (a click, or Space / Enter on the focused link) with the path
// in that edit, and the Batch list's pop-up menu item with the entry it was
// opened on.
#pragma once

#include <QObject>

#include "app/page_controls.h"

namespace ostrel {

class TF_Details;

class FileDetailsLinks : public QObject {
    Q_OBJECT

  public:
    // Everything given must outlive this object.
    FileDetailsLinks(MainFormControls& controls, TF_Details& details, QWidget& mainForm);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowInput();
    void ShowBatchEntry();

    MainFormControls& controls_;
    TF_Details& details_;
    QWidget& mainForm_;
};

}  // namespace ostrel
