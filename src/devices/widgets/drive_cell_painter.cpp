#include "devices/widgets/drive_cell_painter.h"

#include <QPainter>
#include <utility>

#include "ui/shown_path.h"

namespace ostrel {

DriveCellPainter::DriveCellPainter(Fill fill, Qt::TextElideMode firstColumnElide, QObject* parent)
    : QStyledItemDelegate(parent), fill_(std::move(fill)), firstColumnElide_(firstColumnElide) {}

void DriveCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool header = index.row() == 0;
    const bool selected = option.state.testFlag(QStyle::State_Selected) && !header;
    const QPalette& palette = option.palette;
    QColor colour = selected ? palette.color(QPalette::Highlight) : fill_(header);
    if (!colour.isValid()) {
        colour = palette.color(header ? QPalette::Button : QPalette::Base);
    }
    painter->fillRect(option.rect, colour);
    const QString text = index.data().toString();
    if (text.isEmpty()) {
        return;
    }
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    const QRect inner = option.rect.adjusted(4, 0, -4, 0);
    const Qt::TextElideMode elide = index.column() == 0 ? firstColumnElide_ : Qt::ElideRight;
    const QString fitted = option.fontMetrics.elidedText(text, elide, inner.width());
    painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.column() == 0 && !header ? ShownPath(fitted) : fitted);
}

}  // namespace ostrel
