#include "batch/widgets/results_grid.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/shown_path.h"
#include "ui/widgets/skin_palette.h"

namespace ostrel {

namespace {

constexpr int kBarWidth = 102;  // the bar's box, inside a 106-pixel column
constexpr int kBarHeight = 15;

}  // namespace

ResultsGridPainter::ResultsGridPainter(TaskOfRow taskOfRow, Colour colour, Now now, QObject* parent)
    : QStyledItemDelegate(parent),
      taskOfRow_(std::move(taskOfRow)),
      colour_(std::move(colour)),
      now_(std::move(now)),
      cellFont_("Tahoma"),
      barFont_("Arial") {
    cellFont_.setPixelSize(11);
    barFont_.setPixelSize(13);
    barFont_.setItalic(true);
}

int ResultsGridPainter::TextWidth(const QString& text) const {
    return QFontMetrics(cellFont_).horizontalAdvance(text);
}

void ResultsGridPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QRect cell = option.rect;
    const int row = index.row();
    const int column = index.column();
    painter->save();
    painter->setClipRect(cell);
    const QColor background = colour_(row == 0 ? 5 : 6);
    painter->fillRect(cell, background);

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        QRect area = cell.adjusted(2, 0, 0, 0);
        int flags = Qt::TextSingleLine | Qt::AlignVCenter;
        if (column == 0 && row > 0) {
            // The path's end (its file name) stays in view.
            area.adjust(0, 0, -2, 0);
            flags |= Qt::AlignRight;
        } else {
            flags |= Qt::AlignHCenter;
        }
        painter->setFont(cellFont_);
        painter->setPen(ReadableOn(background, row == 0 ? colour_(7) : QColor(Qt::black)));
        painter->drawText(area, flags, column == 0 && row > 0 ? ShownPath(text) : text);
        painter->restore();
        return;
    }
    if (row < 1) {
        painter->restore();
        return;
    }
    const BatchRun::RowTask task = taskOfRow_(row);
    if (!task.inTable) {
        painter->restore();
        return;
    }
    if (column == 1) {
        PaintBar(painter, cell, BarPercent(task.present ? &task.live : nullptr));
    } else if (task.present) {
        std::string live;
        if (column == 2) {
            live = LiveRatioText(task.live);
        } else if (column == 3) {
            live = LiveRemainingText(task.live, now_());
        } else if (column == 5) {
            live = LiveEstimateText(task.live);
        }
        PaintCentred(painter, cell, QString::fromStdString(live));
    }
    painter->restore();
}

void ResultsGridPainter::PaintBar(QPainter* painter, const QRect& cell, int percent) const {
    const QColor back = colour_(3);
    const QColor fill = colour_(4);
    const QRect box(cell.left() + 2, cell.top() + 2, kBarWidth, kBarHeight);
    painter->fillRect(box, back);
    painter->setPen(Qt::black);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QRect filled(box.left() + 1, box.top() + 1, percent, kBarHeight - 2);
    painter->fillRect(filled, fill);

    // The percentage shows in the bar's background colour over the fill and
    // in the fill's colour elsewhere, so it reads at any progress.
    const QString text = QString::number(percent) + "%";
    painter->setFont(barFont_);
    const QFontMetrics metrics(barFont_);
    const QRect textArea(cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2,
                         cell.top() + (cell.height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(text), metrics.height());
    painter->save();
    painter->setClipRect(filled.intersected(cell));
    painter->setPen(back);
    painter->drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
    painter->save();
    QRegion rest(cell);
    rest -= QRegion(filled);
    painter->setClipRegion(rest);
    painter->setPen(fill.darker(115));
    painter->drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

void ResultsGridPainter::PaintCentred(QPainter* painter, const QRect& cell,
                                      const QString& text) const {
    if (text.isEmpty()) {
        return;
    }
    painter->setFont(cellFont_);
    painter->setPen(Qt::black);
    painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace ostrel
