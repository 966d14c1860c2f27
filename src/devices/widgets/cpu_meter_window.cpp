#include "devices/widgets/cpu_meter_window.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/formats.h"
#include "engine/tache.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/screen_place.h"

namespace ostrel {

namespace {

int ToolLoad(CCpuUsage& sampler, const tache* job, int processors) {
    const pid_t pid = job != nullptr ? job->toolPid.load() : 0;
    return sampler.ProcessCpuLoad(pid) / processors;
}

}  // namespace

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
    for (int i = 0; i < 3; ++i) {
        auto* gauge = new TCGauge(TCGauge::Kind::kVerticalBar, panel);
        gauge->setObjectName("CG_VUMeter" + QString::number(i + 1));
        gauge->setFixedSize(32, 102);
        auto* label = new QLabel(panel);
        label->setObjectName("L_VUMeter" + QString::number(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(gauge, 0, i, Qt::AlignHCenter);
        grid->addWidget(label, 1, i, Qt::AlignHCenter);
        gauges_[static_cast<std::size_t>(i)] = gauge;
        captions_[static_cast<std::size_t>(i)] = label;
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
    connect(timerVU_, &QTimer::timeout, this, &TF_VUMeter::TimerVUTimer);
    // Two more timers of the form that stay off.
    for (const char* name : {"TimerVUMeter", "Timer1"}) {
        auto* idle = new QTimer(this);
        idle->setObjectName(name);
    }
}

void TF_VUMeter::Follow(MeterSlot slot, const tache& job) {
    (slot == MeterSlot::kA ? slotA_ : slotB_) = &job;
    ShowSlot(slot);
}

MeterSlot TF_VUMeter::FollowInFreeSlot(const tache& job) {
    const MeterSlot slot = slotA_ == nullptr ? MeterSlot::kA : MeterSlot::kB;
    Follow(slot, job);
    return slot;
}

void TF_VUMeter::Release(const tache& job) {
    if (slotA_ == &job) {
        Empty(MeterSlot::kA);
    }
    if (slotB_ == &job) {
        Empty(MeterSlot::kB);
    }
}

void TF_VUMeter::Empty(MeterSlot slot) {
    (slot == MeterSlot::kA ? slotA_ : slotB_) = nullptr;
    ShowSlot(slot);
}

const tache* TF_VUMeter::SlotJob(MeterSlot slot) const {
    return slot == MeterSlot::kA ? slotA_ : slotB_;
}

void TF_VUMeter::ShowSlot(MeterSlot slot) {
    const int index = slot == MeterSlot::kA ? 2 : 3;
    const tache* job = SlotJob(slot);
    if (job != nullptr) {
        Caption(index)->setText(QString::fromStdString(FormatNameOfCode(job->formatCode)));
        Gauge(index)->setToolTip(
            ShownPath(QFile::decodeName(QByteArray::fromStdString(job->inputPath))));
    } else {
        Caption(index)->setText(QString::fromStdString(CatalogueText(Msg::kIdleProcessCaption)));
        Gauge(index)->setToolTip(QString::fromStdString(CatalogueText(Msg::kIdleProcessHint)));
    }
    if (slot == MeterSlot::kB) {
        Gauge(3)->setVisible(job != nullptr);
        Caption(3)->setVisible(job != nullptr);
    }
}

void TF_VUMeter::ShowBeside(const QWidget& main, const QRect& cover) {
    PlaceBeside(*this, main, cover);
    show();
    raise();
    // Measured once shown: only then has the window its panel's size.
    PlaceBeside(*this, main, cover);
}

void TF_VUMeter::TimerVUTimer() {
    // The slots' captions again: a change of language writes the idle
    // process's caption over a job's.
    ShowSlot(MeterSlot::kA);
    ShowSlot(MeterSlot::kB);
    const int processors = ProcessorCount();
    Gauge(1)->SetProgress(totalSampler_.TotalCpuLoad());
    Gauge(2)->SetProgress(ToolLoad(slotASampler_, slotA_, processors));
    // Slot B's sampler reads at every tick, also while its gauge is hidden,
    // so that its previous value stays current.
    Gauge(3)->SetProgress(ToolLoad(slotBSampler_, slotB_, processors));
}

void TF_VUMeter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    timerVU_->start();
}

void TF_VUMeter::hideEvent(QHideEvent* event) {
    timerVU_->stop();
    QDialog::hideEvent(event);
}

}  // namespace ostrel
