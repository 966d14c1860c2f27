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

void PlaceBeside(QWidget& window, const QWidget& main, const QRect& cover) {
    // Room for the title bar's buttons beside the title.
    constexpr int kTitleBarButtons = 96;
    const int titleWidth =
        window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
    if (window.width() < titleWidth && window.maximumWidth() >= titleWidth) {
        window.resize(titleWidth, window.height());
    }
    const QRect frame = main.frameGeometry();
    const QSize size = window.frameGeometry().size();
    QPoint place(cover.center().x() - size.width() / 2, cover.top());
    if (const QScreen* screen = main.screen()) {
        const QRect room = screen->availableGeometry();
        if (room.right() - frame.right() >= size.width()) {
            place = QPoint(frame.right() + 1, frame.top());
        } else if (frame.left() - room.left() >= size.width()) {
            place = QPoint(frame.left() - size.width(), frame.top());
        }
    }
    MoveOnScreen(window, place);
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
