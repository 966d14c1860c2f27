#include "ui/widgets/picture_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ostrel {

PictureButton::PictureButton(const QString& baseName, QSize pictureSize, QWidget* parent)
    : PictureButton(baseName + "_Panel", baseName + "_Image", baseName + "_Caption", pictureSize,
                    parent) {}

PictureButton::PictureButton(const QString& panelName, const QString& imageName,
                             const QString& captionName, QSize pictureSize, QWidget* parent)
    : QFrame(parent), image_(new QLabel(this)), caption_(new QLabel(this)) {
    setObjectName(panelName);
    image_->setObjectName(imageName);
    caption_->setObjectName(captionName);
    image_->setTextFormat(Qt::PlainText);
    caption_->setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);

    image_->setFixedSize(pictureSize);
    image_->setAlignment(Qt::AlignCenter);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);

    // The caption sits on the lower edge of the picture, as on a printed button.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(image_, 0, 0, Qt::AlignCenter);
    layout->addWidget(caption_, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    image_->installEventFilter(this);
    caption_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureButton::SetPicture(const QPixmap& picture) {
    image_->setPixmap(picture);
}

void PictureButton::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

QString PictureButton::Caption() const {
    return caption_->text();
}

void PictureButton::Click() {
    if (isEnabled()) {
        emit clicked();
    }
}

void PictureButton::Press(bool down) {
    if (pressed_ == down) {
        return;
    }
    pressed_ = down;
    setFrameShadow(down ? QFrame::Sunken : QFrame::Raised);
    // The parts move one pixel right and down while the button is held.
    const int shift = down ? 1 : 0;
    layout()->setContentsMargins(3 + shift, 3 + shift, 3 - shift, 3 - shift);
}

bool PictureButton::HandleMouse(QWidget* target, QEvent* event) {
    if (!isEnabled()) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        Press(true);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && pressed_) {
        Press(false);
        // Released over the part that was pressed (or the panel): a click.
        const QPoint at = mouse->globalPosition().toPoint();
        if (target->rect().contains(target->mapFromGlobal(at)) ||
            rect().contains(mapFromGlobal(at))) {
            emit clicked();
        }
        return true;
    }
    return false;
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == image_ || watched == caption_) &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease)) {
        return HandleMouse(static_cast<QWidget*>(watched), event);
    }
    return QFrame::eventFilter(watched, event);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (!HandleMouse(this, event)) {
        QFrame::mousePressEvent(event);
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!HandleMouse(this, event)) {
        QFrame::mouseReleaseEvent(event);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Space or Enter presses a focused button, as with any push button.
    const int key = event->key();
    if (isEnabled() && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        Press(false);
    }
    QFrame::changeEvent(event);
}

}  // namespace ostrel
