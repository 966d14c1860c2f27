// Files dropped on the main window. On the Compression and Decompression
// pages the last one goes into the output field under the cursor, or else
// into the input field; a RAR archive dropped on the Decompression page is
// listed at once. The Batch page searches them or, on its output folder,
// takes their folder; on the Options page a folder field under the cursor
// takes the folder of the last one.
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
    // when the page shown takes no drops (the About and System pages, the
    // Options page outside its folder fields).
    bool Drop(const QStringList& paths, QPoint globalPos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool DropOnOptions(const QStringList& paths, QPoint globalPos);

    QWidget& form_;
    MainFormControls& controls_;
    JobPages& jobs_;
};

// The folder a dropped item gives a folder field: a folder as it is, a file
// the folder it lies in; either way with a final "/".
QString FolderOfDroppedItem(const QString& item);

}  // namespace ostrel
