// Files dropped on the Compression and Decompression pages: the last one goes
// into the output field under the cursor, or else into the input field; a RAR
// archive dropped on the Decompression page is listed at once.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include "app/page_controls.h"

class QWidget;

namespace ostrel {

class JobPages;

class PageDrops : public QObject {
    Q_OBJECT

  public:
    PageDrops(QWidget& mainForm, MainFormControls& controls, JobPages& jobs);

    // Handles `paths` dropped at `globalPos` on the page shown. Returns false
    // when the page shown takes no drops here (the batch and options pages).
    bool Drop(const QStringList& paths, QPoint globalPos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& form_;
    MainFormControls& controls_;
    JobPages& jobs_;
};

}  // namespace ostrel
