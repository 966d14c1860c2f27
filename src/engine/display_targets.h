// What a job shows its progress on. The pages implement these for their
// controls; a job holds non-owning pointers, any of which may be absent.
// Every call happens on the UI thread.
#pragma once

#include <string>

namespace ostrel {

class TextTarget {
  public:
    virtual ~TextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class GaugeTarget {
  public:
    virtual ~GaugeTarget() = default;
    virtual void SetProgress(int percent) = 0;
    virtual int Progress() const = 0;
};

// A pie drawn from a start angle to an end angle, in degrees.
class PieTarget {
  public:
    virtual ~PieTarget() = default;
    virtual void SetAngles(int startAngle, int endAngle) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// A window that can be shown, hidden and captioned (the Skelda scan window).
class WindowTarget {
  public:
    virtual ~WindowTarget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace ostrel
