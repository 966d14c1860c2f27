// Window transparency from the sliders of the Options page: a slider from 32
// to 255 gives its windows the opacity value/255 at once. Transparency shows
// only where the desktop composes windows; elsewhere the slider is disabled
// and its tool tip says why (the value still applies, so a saved setting
// takes effect once a compositor runs).
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QSlider;
class QWidget;

namespace ostrel {

// True when the desktop can show transparent windows: an X11 screen with a
// compositing manager, or a Wayland compositor that honours opacity (none
// does for other programs' windows, so Wayland answers false).
bool DesktopShowsTransparency();

// The opacity a slider value gives (32 -> 0.125, 255 -> 1.0).
double OpacityOfAlpha(int alpha);

class TransparencySlider : public QObject {
    Q_OBJECT

  public:
    // `slider` drives the opacity of every window of `windows` (any may be
    // null) and applies its current value now. When `supported` is false the
    // slider is disabled and its tool tip is `reason()`, asked each time the
    // tip shows so that it follows the language.
    TransparencySlider(QSlider& slider, std::vector<QWidget*> windows, bool supported,
                       std::function<std::string()> reason);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Apply(int alpha) const;

    QSlider& slider_;
    std::vector<QWidget*> windows_;
    std::function<std::string()> reason_;
    bool supported_;
};

}  // namespace ostrel
