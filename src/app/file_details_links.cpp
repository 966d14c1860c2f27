#include "app/file_details_links.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

#include "devices/widgets/file_details_window.h"

namespace ostrel {

FileDetailsLinks::FileDetailsLinks(MainFormControls& controls, TF_Details& details,
                                   QWidget& mainForm)
    : controls_(controls), details_(details), mainForm_(mainForm) {
    controls_.decompression.inputDetails->installEventFilter(this);
    connect(controls_.batch.details, &QAction::triggered, this, &FileDetailsLinks::ShowBatchEntry);
}

void FileDetailsLinks::ShowInput() {
    // An empty or wrong path opens the window too: the tool's reason shows there.
    const QString path = controls_.decompression.job.input.edit->text();
    details_.ShowFile(QFile::encodeName(path).toStdString(), &mainForm_);
}

void FileDetailsLinks::ShowBatchEntry() {
    const QVariant row = controls_.batch.details->data();
    const QAbstractItemModel* model = controls_.batch.files->model();
    if (!row.isValid() || model == nullptr || row.toInt() >= model->rowCount()) {
        return;
    }
    // The entry's path bytes, as the tools take them.
    const QByteArray path = model->index(row.toInt(), 0).data(Qt::UserRole).toByteArray();
    details_.ShowFile(path.toStdString(), &mainForm_);
}

bool FileDetailsLinks::eventFilter(QObject* watched, QEvent* event) {
    QLabel* link = controls_.decompression.inputDetails;
    if (watched == link && link->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                link->rect().contains(mouse->position().toPoint())) {
                ShowInput();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                ShowInput();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
