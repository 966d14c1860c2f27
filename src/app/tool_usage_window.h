// The tool usage window (TF_Pop2, opened by the "···" of the Options page): a
// tool's own usage screen in a fixed-pitch font.
#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace ostrel {

class TF_Pop2 : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Pop2(QWidget* parent = nullptr);
    QLabel* Label1() const { return label1_; }
    QScrollArea* ScrollBox1() const { return scrollBox1_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QScrollArea* scrollBox1_;
    QLabel* label1_;
};

}  // namespace ostrel
