// The drive chooser (TF_Drive), a window that drops down under the Options
// page's PSP drive drop-down: a table
// of the mounted volumes, a header row and one row per volume with the first
// eight columns of the drive table. Moving the mouse over a volume selects
// its row; a click on it (or Enter) chooses it; a click elsewhere or Escape
// closes the chooser.
#pragma once

#include <QColor>
#include <QDialog>

#include "devices/drive_table.h"

class QTableWidget;

namespace ostrel {

class TF_Drive : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Drive(QWidget* parent = nullptr);
    QTableWidget* StringGrid1() const { return grid_; }

    // Fills the grid (row 0 the header) and sizes it: each column as wide as
    // its widest text plus 8 pixels, the height room for the header and five
    // volumes; a scroll bar and its width beyond five.
    void ShowTable(const DriveTable& table);
    // Cells on `background`, the header row on `header`.
    void SetColours(QColor background, QColor header);
    // Shows the chooser with its top-left corner at the bottom-left corner
    // of `anchor`, moved left or above it as far as it takes to stay on the
    // screen. A chooser wider than the screen narrows its mount points.
    void PopUpUnder(const QWidget& anchor);

  signals:
    // The volume of table row `row` (0 the first volume) was chosen.
    void driveChosen(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FitWidth(int roomWidth);
    void Choose(int gridRow);

    QTableWidget* grid_;
    QColor background_ = Qt::white;
    QColor header_ = QColor(0xF0, 0xF0, 0xF0);
};

}  // namespace ostrel
