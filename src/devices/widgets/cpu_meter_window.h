// The CPU meter window (TF_VUMeter): the machine's total load and the load
// of the tools of up to two running jobs, refreshed once a second while the
// window is shown.
//
// The job engine tells the meter which jobs to follow:
//   meter.FollowInFreeSlot(job);          // a job starts: A when free, else B
//   ...
//   meter.Release(job);                   // the job ended: its slot empties
// A slot reads its job's tool process id at every tick (the id arrives after
// the job starts); the job record must outlive its slot, so release it before
// the record goes. Slot A without a job shows the machine's idle share; the
// third gauge is shown only while slot B holds a job.
#pragma once

#include <QDialog>
#include <array>

#include "devices/cpu_usage.h"

class QLabel;
class QTimer;

namespace ostrel {

class TCGauge;
class tache;

enum class MeterSlot { kA, kB };

class TF_VUMeter : public QDialog {
    Q_OBJECT

  public:
    explicit TF_VUMeter(QWidget* parent = nullptr);

    // Slot `slot` follows `job` (replacing what it followed); its gauge is
    // labelled with the job's format name and hinted with its input path.
    void Follow(MeterSlot slot, const tache& job);
    // Slot A when it is empty, else slot B; returns the slot taken.
    MeterSlot FollowInFreeSlot(const tache& job);
    // The slot that follows `job` becomes empty; nothing when none does.
    void Release(const tache& job);
    void Empty(MeterSlot slot);
    const tache* SlotJob(MeterSlot slot) const;

    // Shows the window beside `main` where the screen has room, else over
    // `cover` (its banner), so that it hides none of the running job's
    // controls (the meter buttons of the job pages).
    void ShowBeside(const QWidget& main, const QRect& cover);

    // One refresh of the three gauges (the timer's tick).
    void TimerVUTimer();

    TCGauge* Gauge(int index) const { return gauges_.at(static_cast<std::size_t>(index - 1)); }
    QLabel* Caption(int index) const { return captions_.at(static_cast<std::size_t>(index - 1)); }
    QTimer* TimerVU() const { return timerVU_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ShowSlot(MeterSlot slot);

    std::array<TCGauge*, 3> gauges_{};
    std::array<QLabel*, 3> captions_{};
    QTimer* timerVU_;
    CCpuUsage totalSampler_;
    CCpuUsage slotASampler_;
    CCpuUsage slotBSampler_;
    const tache* slotA_ = nullptr;
    const tache* slotB_ = nullptr;
};

}  // namespace ostrel
