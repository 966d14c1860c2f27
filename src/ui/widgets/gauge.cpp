#include "ui/widgets/gauge.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "ui/widgets/skin_palette.h"

namespace ostrel {

TCGauge::TCGauge(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setMinimumSize(kind == Kind::kHorizontalBar ? QSize(60, 16) : QSize(16, 16));
}

void TCGauge::SetProgress(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent != progress_) {
        progress_ = percent;
        update();
    }
}

void TCGauge::SetColors(QColor foreground, QColor background) {
    foreground_ = foreground;
    background_ = background;
    update();
}

void TCGauge::SetShowText(bool show) {
    showText_ = show;
    update();
}

QSize TCGauge::sizeHint() const {
    switch (kind_) {
        case Kind::kHorizontalBar:
            return {200, 20};
        case Kind::kVerticalBar:
            return {32, 102};
        case Kind::kPie:
            return {108, 108};
    }
    return {};
}

void TCGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::kPie);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    const QString label = QString::number(progress_) + "%";
    if (kind_ == Kind::kPie) {
        const int side = std::min(area.width(), area.height());
        const QRect circle(area.x() + (area.width() - side) / 2,
                           area.y() + (area.height() - side) / 2, side, side);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(background_);
        painter.drawEllipse(circle);
        painter.setBrush(foreground_);
        // Clockwise from twelve o'clock, in sixteenths of a degree.
        painter.drawPie(circle, 90 * 16, -progress_ * 360 * 16 / 100);
    } else {
        // The frame follows the text colour, so it shows on dark skins too.
        const QColor text = palette().color(QPalette::WindowText);
        QColor frame = background_;
        frame.setRed((frame.red() + text.red()) / 2);
        frame.setGreen((frame.green() + text.green()) / 2);
        frame.setBlue((frame.blue() + text.blue()) / 2);
        painter.setPen(frame);
        painter.setBrush(background_);
        painter.drawRect(area);
        QRect filled = area.adjusted(1, 1, 0, 0);
        if (kind_ == Kind::kHorizontalBar) {
            filled.setWidth(filled.width() * progress_ / 100);
        } else {
            const int height = filled.height() * progress_ / 100;
            filled.setTop(filled.bottom() - height + 1);
        }
        painter.fillRect(filled, foreground_);
        if (showText_) {
            // Black where black reads, else white: over the fill and over the rest.
            painter.setClipRegion(QRegion(rect()).subtracted(filled));
            painter.setPen(ReadableOn(background_, Qt::black));
            painter.drawText(rect(), Qt::AlignCenter, label);
            painter.setClipRect(filled);
            painter.setPen(ReadableOn(foreground_, Qt::black));
            painter.drawText(rect(), Qt::AlignCenter, label);
        }
        return;
    }
    if (showText_) {
        painter.setPen(ReadableOn(progress_ < 50 ? background_ : foreground_, Qt::black));
        painter.drawText(rect(), Qt::AlignCenter, label);
    }
}

}  // namespace ostrel
