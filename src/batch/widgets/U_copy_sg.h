// The detached batch progress: a resizable window with its own grid showing
// the rows of the page's results grid.
#pragma once

#include <QDialog>

class QTableWidget;

namespace ostrel {

class TF_Detach : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Detach(QWidget* parent = nullptr);
    QTableWidget* SG_Lots_Detach() const { return grid_; }

  private:
    QTableWidget* grid_;
};

}  // namespace ostrel
