// How the batch's results grids paint their cells: the written texts of a
// row, and in its empty cells the live state of the row's task (the bar with
// its inverted percentage, the ratio, the remaining time, the estimated size),
// read from the task record at every paint. Both grids (the page's and the
// detached one) use it; only the header's colour differs.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <functional>

#include "batch/batch_run.h"

namespace ostrel {

class ResultsGridPainter : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using TaskOfRow = std::function<BatchRun::RowTask(int row)>;
    // Skin colours 1..8 as they are now.
    using Colour = std::function<QColor(int index)>;
    using Now = std::function<int64_t()>;

    // The header row takes skin colour 5, as every table header does.
    ResultsGridPainter(TaskOfRow taskOfRow, Colour colour, Now now, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The font of written cells, and of the bar's percentage.
    const QFont& CellFont() const { return cellFont_; }
    const QFont& BarFont() const { return barFont_; }
    // A text's width in the written cells' font.
    int TextWidth(const QString& text) const;

  private:
    void PaintBar(QPainter* painter, const QRect& cell, int percent) const;
    void PaintCentred(QPainter* painter, const QRect& cell, const QString& text) const;

    TaskOfRow taskOfRow_;
    Colour colour_;
    Now now_;
    QFont cellFont_;
    QFont barFont_;
};

}  // namespace ostrel
