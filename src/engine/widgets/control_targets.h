// The page controls a job shows its progress on, seen as display targets.
// Each adapter holds a guarded pointer: a control that is gone takes nothing.
#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/display_targets.h"

class QLabel;
class QTextEdit;

namespace ostrel {

class TCGauge;
class RatioPie;

class LabelTarget final : public TextTarget {
  public:
    explicit LabelTarget(QLabel* label) : label_(label) {}
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetVisible(bool visible) override;

  private:
    QPointer<QLabel> label_;
};

class TextViewTarget final : public TextTarget {
  public:
    explicit TextViewTarget(QTextEdit* view) : view_(view) {}
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetVisible(bool visible) override;

  private:
    QPointer<QTextEdit> view_;
};

class GaugeControlTarget final : public GaugeTarget {
  public:
    explicit GaugeControlTarget(TCGauge* gauge) : gauge_(gauge) {}
    void SetProgress(int percent) override;
    int Progress() const override;

  private:
    QPointer<TCGauge> gauge_;
};

class PieControlTarget final : public PieTarget {
  public:
    explicit PieControlTarget(RatioPie* pie) : pie_(pie) {}
    void SetAngles(int startAngle, int endAngle) override;
    void SetVisible(bool visible) override;

  private:
    QPointer<RatioPie> pie_;
};

class WindowControlTarget final : public WindowTarget {
  public:
    explicit WindowControlTarget(QWidget* window) : window_(window) {}
    void Show() override;
    void Hide() override;
    void SetCaption(const std::string& caption) override;

  private:
    QPointer<QWidget> window_;
};

}  // namespace ostrel
