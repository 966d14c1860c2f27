#include "ui/widgets/path_completion.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <algorithm>

#include "ui/widgets/drop_down_width.h"
#include "ui/widgets/shown_path_items.h"

namespace ostrel {

namespace {

constexpr int kVisibleRows = 12;

}  // namespace

PathCompletion::PathCompletion(const PathEdit& path, bool foldersOnly, QObject* parent)
    : QObject(parent), path_(path), entries_(foldersOnly), popup_(new QListView(path.edit)) {
    // A window of its own that never takes the keyboard from the edit.
    popup_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    popup_->setAttribute(Qt::WA_ShowWithoutActivating);
    popup_->setObjectName("Popup_" + path.edit->objectName());
    popup_->setFocusPolicy(Qt::NoFocus);
    popup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup_->setSelectionMode(QAbstractItemView::SingleSelection);
    popup_->setUniformItemSizes(true);
    popup_->setModel(path_.completion->model());
    popup_->setItemDelegate(new ShownPathItems(popup_));
    popup_->hide();
    connect(popup_, &QListView::pressed, this,
            [this](const QModelIndex& index) { Take(index.row(), false); });
    connect(path_.edit, &QLineEdit::textEdited, this, &PathCompletion::Refresh);
    path_.edit->installEventFilter(this);
}

bool PathCompletion::IsOpen() const {
    return popup_->isVisible();
}

void PathCompletion::Refresh() {
    const QString text = path_.edit->text();
    if (text.isEmpty()) {
        Close();
        return;
    }
    QComboBox* list = path_.completion;
    if (entries_.Follow(text)) {
        list->clear();
        const QIcon folder = path_.edit->style()->standardIcon(QStyle::SP_DirIcon);
        const QIcon file = path_.edit->style()->standardIcon(QStyle::SP_FileIcon);
        for (const CompletionEntry& entry : entries_.Entries()) {
            list->addItem(entry.folder ? folder : file, entry.path);
        }
    }
    Select(entries_.MatchOf(text));
    if (list->count() > 0) {
        Open();
    } else {
        Close();
    }
}

void PathCompletion::Select(int row) {
    QComboBox* list = path_.completion;
    list->setCurrentIndex(row);
    if (row < 0) {
        popup_->clearSelection();
        popup_->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = list->model()->index(row, 0);
    popup_->setCurrentIndex(index);
    popup_->scrollTo(index);
}

void PathCompletion::Open() {
    QLineEdit* edit = path_.edit;
    const int width = DropDownWidth(*path_.completion, edit->width(), edit->width());
    const int rows = std::min(path_.completion->count(), kVisibleRows);
    const int rowHeight = std::max(popup_->sizeHintForRow(0), edit->fontMetrics().height());
    popup_->resize(width, rows * rowHeight + 2 * popup_->frameWidth());
    popup_->move(edit->mapToGlobal(QPoint(0, edit->height())));
    if (!popup_->isVisible()) {
        popup_->show();
    }
    popup_->raise();
    if (QWidget* window = edit->window(); window != watchedWindow_) {
        if (watchedWindow_ != nullptr) {
            watchedWindow_->removeEventFilter(this);
        }
        watchedWindow_ = window;
        watchedWindow_->installEventFilter(this);
    }
}

void PathCompletion::Close() {
    popup_->hide();
}

void PathCompletion::Take(int row, bool descend) {
    const std::vector<CompletionEntry>& entries = entries_.Entries();
    if (row < 0 || row >= static_cast<int>(entries.size())) {
        return;
    }
    const CompletionEntry entry = entries[row];
    QLineEdit* edit = path_.edit;
    if (entry.folder && descend) {
        edit->setText(entry.path.endsWith('/') ? entry.path : entry.path + "/");
        Refresh();
    } else {
        edit->setText(entry.path);
        Close();
    }
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

bool PathCompletion::KeyPressed(int key) {
    if (!IsOpen()) {
        return false;
    }
    const int row = path_.completion->currentIndex();
    switch (key) {
        case Qt::Key_Escape:
            Close();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (row < 0) {
                Close();
                return false;
            }
            Take(row, true);
            return true;
        case Qt::Key_Up:
            if (row > 0) {
                Select(row - 1);
            }
            return true;
        case Qt::Key_Down:
            if (row + 1 < path_.completion->count()) {
                Select(row + 1);
            }
            return true;
        default:
            return false;
    }
}

bool PathCompletion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == path_.edit) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return KeyPressed(static_cast<QKeyEvent*>(event)->key());
            case QEvent::FocusOut:
            case QEvent::Hide:
                Close();
                break;
            default:
                break;
        }
    } else if (watched == watchedWindow_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Hide:
            case QEvent::WindowDeactivate:
                Close();
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace ostrel
