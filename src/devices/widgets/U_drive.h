// The drive chooser that drops down under the PSP drive combo.
#pragma once

#include <QDialog>

class QTableWidget;

namespace ostrel {

class TF_Drive : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Drive(QWidget* parent = nullptr);
    QTableWidget* StringGrid1() const { return grid_; }

  private:
    QTableWidget* grid_;
};

}  // namespace ostrel
