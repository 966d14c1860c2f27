#include "app/job_pages/drops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

#include "app/batch/page.h"
#include "app/job_pages/pair.h"
#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"

namespace ostrel {

namespace {

bool Under(const QWidget* widget, QPoint globalPos) {
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return area.contains(globalPos);
}

// The tools take 8-bit names: a name that does not survive the trip through
// the locale's encoding cannot be passed on.
bool TravelsAsBytes(const QString& path) {
    return QFile::decodeName(QFile::encodeName(path)) == path;
}

QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    return paths;
}

}  // namespace

PageDrops::PageDrops(QWidget& mainForm, MainFormControls& controls, JobPages& jobs)
    : QObject(&mainForm), form_(mainForm), controls_(controls), jobs_(jobs) {
    // The path fields leave drops to the window, which knows where they go:
    // an edit of its own would insert the item's address as text.
    for (QLineEdit* edit :
         {controls_.compression.job.input.edit, controls_.compression.job.output.edit,
          controls_.decompression.job.input.edit, controls_.decompression.job.output.edit,
          controls_.batch.outputFolder.edit, controls_.options.isoFolder.edit,
          controls_.options.csoFolder.edit, controls_.options.tempFolder.edit,
          controls_.options.pspIsoFolder.edit}) {
        if (edit != nullptr) {
            edit->setAcceptDrops(false);
        }
    }
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
}

bool PageDrops::Drop(const QStringList& paths, QPoint globalPos) {
    const auto page = static_cast<MainPage>(controls_.pages->currentIndex());
    if (page == MainPage::kBatch && jobs_.Batch() != nullptr) {
        jobs_.Batch()->Drop(paths, globalPos);
        form_.activateWindow();
        return true;
    }
    if (page == MainPage::kOptions) {
        return DropOnOptions(paths, globalPos);
    }
    if (page != MainPage::kCompression && page != MainPage::kDecompression) {
        return false;
    }
    if (paths.isEmpty()) {
        return true;
    }
    const QString path = paths.last();
    const std::string bytes = QFile::encodeName(path).toStdString();
    if (!FileExistsW(bytes)) {
        ShowNotice(CatalogueText(Msg::kDroppedFileMissing));
        return true;
    }
    if (!TravelsAsBytes(path)) {
        ShowNotice(CatalogueText(Msg::kPathNotEightBit) + ShownPath(path).toStdString() + "\n");
        return true;
    }
    const bool compression = page == MainPage::kCompression;
    const JobPageControls& target =
        compression ? controls_.compression.job : controls_.decompression.job;
    QLineEdit* output = target.output.edit;
    QLineEdit* input = target.input.edit;
    if (Under(output, globalPos)) {
        output->setText(path);
    } else {
        input->setText(path);
        if (!compression && FormatCodeOfExtension(bytes) == kFormatRar) {
            jobs_.Decompression().ListArchive(bytes);
        }
    }
    form_.activateWindow();
    return true;
}

bool PageDrops::DropOnOptions(const QStringList& paths, QPoint globalPos) {
    QLineEdit* target = nullptr;
    for (QLineEdit* edit :
         {controls_.options.isoFolder.edit, controls_.options.csoFolder.edit,
          controls_.options.tempFolder.edit, controls_.options.pspIsoFolder.edit}) {
        if (Under(edit, globalPos)) {
            target = edit;
        }
    }
    if (target == nullptr) {
        return false;
    }
    if (!paths.isEmpty()) {
        const QString item = paths.last();
        if (!TravelsAsBytes(item)) {
            ShowNotice(CatalogueText(Msg::kPathNotEightBit) + ShownPath(item).toStdString() + "\n");
        } else {
            target->setText(FolderOfDroppedItem(item));
        }
    }
    form_.activateWindow();
    return true;
}

QString FolderOfDroppedItem(const QString& item) {
    QString folder = item;
    if (!DirectoryExistsW(QFile::encodeName(item).toStdString())) {
        folder = item.left(item.lastIndexOf('/') + 1);
    }
    if (!folder.endsWith('/')) {
        folder += '/';
    }
    return folder;
}

bool PageDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_) {
        return false;
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (move->mimeData() != nullptr && move->mimeData()->hasUrls()) {
            move->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint globalPos = form_.mapToGlobal(drop->position().toPoint());
        if (Drop(LocalPaths(drop->mimeData()), globalPos)) {
            drop->acceptProposedAction();
            return true;
        }
    }
    return false;
}

}  // namespace ostrel
