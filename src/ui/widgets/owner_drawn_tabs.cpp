#include "ui/widgets/owner_drawn_tabs.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace ostrel {

namespace {

constexpr QPoint kCaptionOffset(4, 3);
constexpr QPoint kCurrentShift(2, 1);

}  // namespace

OwnerDrawnTabs::OwnerDrawnTabs(QTabBar& bar) : QObject(&bar) {
    bar.installEventFilter(this);
    bar.update();
}

OwnerDrawnTabs* OwnerDrawnTabs::Install(QTabWidget& tabs) {
    return new OwnerDrawnTabs(*tabs.tabBar());
}

QPoint OwnerDrawnTabs::CaptionOrigin(const QTabBar& bar, int index) {
    const QRect tab = bar.tabRect(index);
    QPoint origin = kCaptionOffset;
    if (index == bar.currentIndex()) {
        origin += kCurrentShift;
    }
    // Right to left, the offsets count from the tab's right edge.
    if (bar.layoutDirection() == Qt::RightToLeft) {
        return {tab.right() - origin.x(), tab.top() + origin.y()};
    }
    return tab.topLeft() + origin;
}

void OwnerDrawnTabs::Paint(QTabBar& bar) const {
    QPainter painter(&bar);
    const QPalette& palette = bar.palette();
    const QColor fill = palette.color(QPalette::Button);
    const QColor edge = fill.lightness() > 60 ? fill.darker(140) : fill.lighter(180);
    const QFontMetrics metrics(bar.font());
    for (int index = 0; index < bar.count(); ++index) {
        const QRect tab = bar.tabRect(index);
        painter.fillRect(tab, fill);
        painter.setPen(edge);
        // The current tab stays open towards its page.
        const QRect outline = tab.adjusted(0, 0, -1, -1);
        painter.drawLine(outline.topLeft(), outline.topRight());
        painter.drawLine(outline.topLeft(), outline.bottomLeft());
        painter.drawLine(outline.topRight(), outline.bottomRight());
        if (index != bar.currentIndex()) {
            painter.drawLine(outline.bottomLeft(), outline.bottomRight());
        }
        painter.save();
        painter.setClipRect(tab);
        painter.setPen(palette.color(
            bar.isTabEnabled(index) ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QPoint origin = CaptionOrigin(bar, index);
        const QString caption = bar.tabText(index);
        const int width = metrics.size(Qt::TextShowMnemonic, caption).width();
        const int left = bar.layoutDirection() == Qt::RightToLeft ? origin.x() - width : origin.x();
        painter.drawText(QRect(left, origin.y(), width + 1, tab.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         caption);
        painter.restore();
    }
    if (bar.hasFocus() && bar.currentIndex() >= 0) {
        QPen dotted(palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(bar.tabRect(bar.currentIndex()).adjusted(2, 2, -3, -3));
    }
}

bool OwnerDrawnTabs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (auto* bar = qobject_cast<QTabBar*>(watched)) {
            Paint(*bar);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
