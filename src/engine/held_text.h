// A text target that can be held on a fixed text (a paused job's "Paused"):
// what the job writes meanwhile is kept, not shown, and the latest of it
// shows again once the hold ends. A text the job wrote just before it was
// held cannot then overwrite the hold.
#pragma once

#include <string>

#include "engine/display_targets.h"

namespace ostrel {

class HeldText final : public TextTarget {
  public:
    explicit HeldText(TextTarget& shown) : shown_(shown) {}

    void SetText(const std::string& text) override {
        latest_ = text;
        if (!held_) {
            shown_.SetText(text);
        }
    }
    std::string Text() const override { return shown_.Text(); }
    void SetVisible(bool visible) override { shown_.SetVisible(visible); }

    void Hold(const std::string& text) {
        if (!held_) {
            latest_ = shown_.Text();
            held_ = true;
        }
        shown_.SetText(text);
    }
    void Release() {
        if (held_) {
            held_ = false;
            shown_.SetText(latest_);
        }
    }
    // Ends a hold and empties the text (a job stopped or failed).
    void Clear() {
        held_ = false;
        latest_.clear();
        shown_.SetText({});
    }

  private:
    TextTarget& shown_;
    std::string latest_;
    bool held_ = false;
};

}  // namespace ostrel
