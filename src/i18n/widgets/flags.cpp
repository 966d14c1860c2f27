#include "i18n/widgets/flags.h"

#include <QPainter>
#include <QPolygon>
#include <initializer_list>

namespace ostrel {

namespace {

using Colours = std::initializer_list<QColor>;

void Stripes(QPainter& painter, Colours colours, bool vertical) {
    const int count = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& colour : colours) {
        if (vertical) {
            painter.fillRect(kFlagWidth * i / count, 0, kFlagWidth / count + 1, kFlagHeight,
                             colour);
        } else {
            painter.fillRect(0, kFlagHeight * i / count, kFlagWidth, kFlagHeight / count + 1,
                             colour);
        }
        ++i;
    }
}

void NordicCross(QPainter& painter, QColor field, QColor cross) {
    painter.fillRect(0, 0, kFlagWidth, kFlagHeight, field);
    painter.fillRect(16, 0, 10, kFlagHeight, cross);
    painter.fillRect(0, 15, kFlagWidth, 10, cross);
}

void UnionFlag(QPainter& painter) {
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    painter.fillRect(0, 0, kFlagWidth, kFlagHeight, blue);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawLine(0, 0, kFlagWidth, kFlagHeight);
    painter.drawLine(0, kFlagHeight, kFlagWidth, 0);
    painter.setPen(QPen(red, 3));
    painter.drawLine(0, 0, kFlagWidth, kFlagHeight);
    painter.drawLine(0, kFlagHeight, kFlagWidth, 0);
    painter.fillRect(24, 0, 12, kFlagHeight, Qt::white);
    painter.fillRect(0, 14, kFlagWidth, 12, Qt::white);
    painter.fillRect(26, 0, 8, kFlagHeight, red);
    painter.fillRect(0, 16, kFlagWidth, 8, red);
}

void Brazil(QPainter& painter) {
    painter.fillRect(0, 0, kFlagWidth, kFlagHeight, QColor(0x00, 0x9C, 0x3B));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xDF, 0x00));
    painter.drawPolygon(QPolygon({QPoint(30, 4), QPoint(56, 20), QPoint(30, 36), QPoint(4, 20)}));
    painter.setBrush(QColor(0x00, 0x27, 0x76));
    painter.drawEllipse(QPoint(30, 20), 9, 9);
}

void Greece(QPainter& painter) {
    const QColor blue(0x0D, 0x5E, 0xAF);
    for (int stripe = 0; stripe < 9; ++stripe) {
        painter.fillRect(0, kFlagHeight * stripe / 9, kFlagWidth, kFlagHeight / 9 + 1,
                         stripe % 2 == 0 ? blue : QColor(Qt::white));
    }
    painter.fillRect(0, 0, 22, 22, blue);
    painter.fillRect(9, 0, 4, 22, Qt::white);
    painter.fillRect(0, 9, 22, 4, Qt::white);
}

}  // namespace

QPixmap LanguageFlag(int language) {
    QPixmap flag(kFlagWidth, kFlagHeight);
    flag.fill(Qt::lightGray);
    QPainter painter(&flag);
    const QColor red(0xCE, 0x11, 0x26);
    const QColor white(Qt::white);
    switch (language) {
        case 0:
            UnionFlag(painter);
            break;
        case 1:
            Stripes(painter, Colours{QColor(0x00, 0x23, 0x95), white, QColor(0xED, 0x29, 0x39)},
                    true);
            break;
        case 2:
            Stripes(painter,
                    Colours{QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0x00),
                            QColor(0xF1, 0xBF, 0x00), QColor(0xAA, 0x15, 0x1B)},
                    false);
            break;
        case 3:
            Stripes(painter, Colours{QColor(0x00, 0x92, 0x46), white, red}, true);
            break;
        case 4:
            Stripes(painter,
                    Colours{QColor(0x04, 0x6A, 0x38), QColor(0xDA, 0x29, 0x1C),
                            QColor(0xDA, 0x29, 0x1C)},
                    true);
            break;
        case 5:
            Stripes(painter, Colours{Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)},
                    false);
            break;
        case 6:
            NordicCross(painter, white, QColor(0x00, 0x35, 0x80));
            break;
        case 7:
            Brazil(painter);
            break;
        case 8:
            Stripes(painter, Colours{white, QColor(0xDC, 0x14, 0x3C)}, false);
            break;
        case 9:
            Stripes(painter, Colours{QColor(0xAE, 0x1C, 0x28), white, QColor(0x21, 0x46, 0x8B)},
                    false);
            break;
        case 10:
            Stripes(painter, Colours{QColor(0x23, 0x9F, 0x40), white, QColor(0xDA, 0x00, 0x00)},
                    false);
            break;
        case 11:
        case 12:
            Stripes(painter, Colours{QColor(0xC6, 0x36, 0x3C), QColor(0x0C, 0x40, 0x76), white},
                    false);
            break;
        case 13:
            Stripes(painter, Colours{white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)},
                    false);
            break;
        case 14:
            Greece(painter);
            break;
        default:
            painter.setPen(Qt::darkGray);
            painter.drawText(flag.rect(), Qt::AlignCenter, "[ ]");
            break;
    }
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, kFlagWidth - 1, kFlagHeight - 1);
    return flag;
}

}  // namespace ostrel
