// Paints the cells of a drive table (the drive chooser's and the System
// page's): the header row and the volumes on the colours `fill` gives, the
// selected volume highlighted, text on one line 4 pixels in from each side.
// Text too long for its cell is cut at its end, or for the first column in
// the middle when asked (a mount point then keeps its start and its end).
#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace ostrel {

class DriveCellPainter : public QStyledItemDelegate {
  public:
    // The fill of the header row (true) or of a volume's row (false), asked
    // at each paint; an invalid colour leaves the palette's (Button for the
    // header, Base for the volumes).
    using Fill = std::function<QColor(bool headerRow)>;

    DriveCellPainter(Fill fill, Qt::TextElideMode firstColumnElide, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    Fill fill_;
    Qt::TextElideMode firstColumnElide_;
};

}  // namespace ostrel
