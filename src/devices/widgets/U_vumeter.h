// The CPU meter window: total load and the load of up to two jobs' tools.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace ostrel {

class TCGauge;

class TF_VUMeter : public QDialog {
    Q_OBJECT

  public:
    explicit TF_VUMeter(QWidget* parent = nullptr);

    TCGauge* Gauge(int index) const;  // 1..3
    QLabel* Caption(int index) const;
    QTimer* TimerVU() const { return timerVU_; }

  private:
    QTimer* timerVU_;
};

}  // namespace ostrel
