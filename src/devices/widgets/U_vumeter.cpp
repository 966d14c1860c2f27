#include "devices/widgets/U_vumeter.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/widgets/gauge.h"

namespace ostrel {

TF_VUMeter::TF_VUMeter(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      timerVU_(new QTimer(this)) {
    setObjectName("F_VUMeter");
    setWindowTitle(" CPU Usage");
    auto* panel = new QWidget(this);
    panel->setObjectName("P_VUMeter");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(18);  // gauges 50 pixels apart from left to left
    for (int i = 1; i <= 3; ++i) {
        auto* gauge = new TCGauge(TCGauge::Kind::kVerticalBar, panel);
        gauge->setObjectName("CG_VUMeter" + QString::number(i));
        gauge->setFixedSize(32, 102);
        auto* label = new QLabel(panel);
        label->setObjectName("L_VUMeter" + QString::number(i));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(gauge, 0, i - 1, Qt::AlignHCenter);
        grid->addWidget(label, 1, i - 1, Qt::AlignHCenter);
    }
    // The third gauge follows a second batch task; none at start.
    Gauge(3)->hide();
    Caption(3)->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel);

    timerVU_->setObjectName("TimerVU");
    timerVU_->setInterval(1000);
    // Two more timers of the form that stay off.
    for (const char* name : {"TimerVUMeter", "Timer1"}) {
        auto* idle = new QTimer(this);
        idle->setObjectName(name);
    }
}

TCGauge* TF_VUMeter::Gauge(int index) const {
    return findChild<TCGauge*>("CG_VUMeter" + QString::number(index));
}

QLabel* TF_VUMeter::Caption(int index) const {
    return findChild<QLabel*>("L_VUMeter" + QString::number(index));
}

}  // namespace ostrel
