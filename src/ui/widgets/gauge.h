// The progress gauge: a horizontal or vertical bar, or a pie, from 0 to 100.
#pragma once

#include <QColor>
#include <QWidget>

namespace ostrel {

class TCGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ Progress WRITE SetProgress)

  public:
    enum class Kind { kHorizontalBar, kVerticalBar, kPie };

    TCGauge(Kind kind, QWidget* parent);

    Kind GaugeKind() const { return kind_; }
    int Progress() const { return progress_; }
    // Clamped to 0..100.
    void SetProgress(int percent);
    void SetColors(QColor foreground, QColor background);
    QColor Foreground() const { return foreground_; }
    QColor Background() const { return background_; }
    void SetShowText(bool show);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    int progress_ = 0;
    bool showText_ = true;
    // The start colours of the skin: sky blue on yellow.
    QColor foreground_{0xA6, 0xCA, 0xF0};
    QColor background_{0xFF, 0xFF, 0x00};
};

}  // namespace ostrel
