#include "ui/widgets/screen_place.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ostrel {

void MoveOnScreen(QWidget& window, QPoint place) {
    // The screen that holds the place, or else the window's (a place above or
    // left of the screen's edge is on none).
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        const QSize size = window.frameGeometry().size();
        place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width())));
        place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height())));
    }
    window.move(place);
}

void MoveOnScreenOnceShown(QWidget& window, QPoint place) {
    MoveOnScreen(window, place);
    QTimer::singleShot(0, &window, [shown = QPointer<QWidget>(&window), place] {
        if (shown && shown->isVisible()) {
            MoveOnScreen(*shown, place);
        }
    });
}

}  // namespace ostrel
