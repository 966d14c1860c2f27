#include "ui/widgets/ratio_pie.h"

#include <QPainter>
#include <algorithm>

namespace ostrel {

RatioPie::RatioPie(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(64, 64);
}

void RatioPie::SetAngles(int startAngle, int endAngle) {
    start_ = startAngle;
    end_ = endAngle;
    update();
}

void RatioPie::SetColour(QColor colour) {
    colour_ = colour;
    update();
}

void RatioPie::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(colour_);
    const int side = std::min(width(), height()) - 1;
    const QRect circle(0, 0, side, side);
    // Counter-clockwise sweep from start to end; equal-modulo angles mean a
    // full disc, as the pie of the original drew it.
    int span = ((end_ - start_) % 360 + 360) % 360;
    if (span == 0 || (start_ == 360 && end_ == 359)) {
        span = 360;
    }
    if (span == 360) {
        painter.drawEllipse(circle);
    } else {
        painter.drawPie(circle, start_ * 16, span * 16);
    }
}

}  // namespace ostrel
