#include "ui/widgets/window_transparency.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSlider>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace ostrel {

namespace {

// An X11 compositing manager owns the selection _NET_WM_CM_S<screen>.
bool X11HasCompositor() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    int screen = 0;
    if (const char* display = std::getenv("DISPLAY")) {
        if (const char* dot = std::strrchr(display, '.'); dot != nullptr && dot[1] != '\0') {
            screen = std::atoi(dot + 1);
        }
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_get_selection_owner_cookie_t ownerCookie =
        xcb_get_selection_owner(connection, atom->atom);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr), &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

}  // namespace

bool DesktopShowsTransparency() {
    if (QGuiApplication::platformName() == "xcb") {
        return X11HasCompositor();
    }
    return false;
}

double OpacityOfAlpha(int alpha) {
    return static_cast<double>(std::clamp(alpha, 0, 255)) / 255.0;
}

TransparencySlider::TransparencySlider(QSlider& slider, std::vector<QWidget*> windows,
                                       bool supported, std::function<std::string()> reason)
    : QObject(&slider),
      slider_(slider),
      windows_(std::move(windows)),
      reason_(std::move(reason)),
      supported_(supported) {
    connect(&slider, &QSlider::valueChanged, this, &TransparencySlider::Apply);
    Apply(slider.value());
    if (!supported_) {
        slider.setEnabled(false);
        if (reason_) {
            slider.setToolTip(QString::fromStdString(reason_()));
        }
        slider.installEventFilter(this);
    }
}

void TransparencySlider::Apply(int alpha) const {
    for (QWidget* window : windows_) {
        if (window != nullptr) {
            window->setWindowOpacity(OpacityOfAlpha(alpha));
        }
    }
}

bool TransparencySlider::eventFilter(QObject* watched, QEvent* event) {
    // The reason in the language of the moment, just before the tip shows.
    if (watched == &slider_ && event->type() == QEvent::ToolTip && reason_) {
        slider_.setToolTip(QString::fromStdString(reason_()));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
