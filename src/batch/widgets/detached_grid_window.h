// The detached grid window (TF_Detach): the batch progress in a resizable
// window whose grid shows the rows of the Batch page's results grid (the same
// model, drawn the same way).
#pragma once

#include <QDialog>

class QAbstractItemModel;
class QTableView;

namespace ostrel {

class TF_Detach : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Detach(QWidget* parent = nullptr);
    QTableView* SG_Lots_Detach() const { return grid_; }

    // Shows the rows of `model` (the page's grid's): the first column 140
    // and the second 106 pixels wide, the header row 17 high.
    void ShowRowsOf(QAbstractItemModel* model);

  private:
    QTableView* grid_;
};

}  // namespace ostrel
