#include "devices/widgets/drive_chooser.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "devices/widgets/drive_cell_painter.h"

namespace ostrel {

namespace {

constexpr int kRowHeight = 18;
constexpr int kShownDrives = 5;
// The mount point column gives way to keep the chooser on the screen, down
// to this width.
constexpr int kNarrowestPathColumn = 60;

}  // namespace

TF_Drive::TF_Drive(QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint),
      grid_(new QTableWidget(1, kChooserColumns, this)) {
    setObjectName("F_Drive");
    // A one-pixel black frame around the grid.
    QPalette frame = palette();
    frame.setColor(QPalette::Window, Qt::black);
    setPalette(frame);
    setAutoFillBackground(true);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    // A row holds its grid line.
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight + 1);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setItemDelegate(
        new DriveCellPainter([this](bool headerRow) { return headerRow ? header_ : background_; },
                             Qt::ElideMiddle, grid_));
    grid_->setMouseTracking(true);
    grid_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(grid_);
    resize(560, 120);
}

void TF_Drive::SetColours(QColor background, QColor header) {
    background_ = background;
    header_ = header;
    grid_->viewport()->update();
}

void TF_Drive::ShowTable(const DriveTable& table) {
    const int rows = static_cast<int>(table.rows.size()) + 1;
    grid_->clearContents();
    grid_->setRowCount(rows);
    const auto put = [this](int row, int column, const std::string& text) {
        auto* cell = new QTableWidgetItem(QString::fromStdString(text));
        grid_->setItem(row, column, cell);
    };
    for (int column = 0; column < kChooserColumns; ++column) {
        put(0, column, table.header[column]);
        for (int row = 1; row < rows; ++row) {
            put(row, column, table.rows[row - 1].cells[column]);
        }
    }
    // Measured in the font the cells will be painted with.
    ensurePolished();
    grid_->ensurePolished();
    const QFontMetricsF metrics(grid_->viewport()->font());
    int tableWidth = 0;
    for (int column = 0; column < kChooserColumns; ++column) {
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            const qreal advance = metrics.horizontalAdvance(grid_->item(row, column)->text());
            widest = std::max(widest, static_cast<int>(std::ceil(advance)) + 1);
        }
        // The cell is its column less the grid line.
        grid_->setColumnWidth(column, widest + 8 + 1);
        tableWidth += widest + 8 + 1;
    }
    int height = (kRowHeight + 1) * std::min(rows, kShownDrives + 1);
    if (rows > kShownDrives + 1) {
        // Room for the scroll bar, in the last column and the grid.
        const int bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        grid_->setColumnWidth(kChooserColumns - 1, grid_->columnWidth(kChooserColumns - 1) + bar);
        tableWidth += bar;
    }
    grid_->setFixedSize(tableWidth, height);
    grid_->clearSelection();
    grid_->scrollToTop();
    adjustSize();
}

void TF_Drive::PopUpUnder(const QWidget& anchor) {
    QPoint place = anchor.mapToGlobal(QPoint(0, anchor.height()));
    // Kept on the screen: long mount points make a wide table.
    if (const QScreen* screen = anchor.screen()) {
        const QRect room = screen->availableGeometry();
        FitWidth(room.width());
        place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - width())));
        if (place.y() + height() > room.bottom() + 1) {
            place.setY(std::max(room.top(), anchor.mapToGlobal(QPoint(0, 0)).y() - height()));
        }
    }
    move(place);
    show();
    raise();
    activateWindow();
    grid_->setFocus();
}

void TF_Drive::FitWidth(int roomWidth) {
    const int excess = width() - roomWidth;
    if (excess <= 0) {
        return;
    }
    const int path = grid_->columnWidth(0);
    const int narrowed = std::max(kNarrowestPathColumn, path - excess);
    if (narrowed >= path) {
        return;
    }
    grid_->setColumnWidth(0, narrowed);
    grid_->setFixedWidth(grid_->width() - (path - narrowed));
    adjustSize();
}

void TF_Drive::Choose(int gridRow) {
    if (gridRow < 1) {
        return;  // the header row chooses nothing
    }
    hide();
    emit driveChosen(gridRow - 1);
}

bool TF_Drive::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_->viewport()) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        const int row = grid_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        if (row >= 1) {
            grid_->selectRow(row);
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        Choose(grid_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
        return true;
    }
    return false;
}

void TF_Drive::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Choose(grid_->currentRow());
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ostrel
