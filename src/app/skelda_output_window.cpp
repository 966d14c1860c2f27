#include "app/skelda_output_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/widgets/screen_place.h"

namespace ostrel {

TF_Skelda::TF_Skelda(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      view_(new QTextEdit(this)),
      clear_(new QPushButton("C", this)),
      bitBtn1_(new QPushButton("S", this)) {
    setObjectName("F_Skelda");
    setWindowTitle("Skelda");
    view_->setObjectName("RE_Skelda");
    clear_->setObjectName("BB_Clear");
    bitBtn1_->setObjectName("BitBtn1");
    view_->setReadOnly(true);
    view_->setLineWrapMode(QTextEdit::NoWrap);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(8);
    view_->setFont(fixed);
    view_->setFixedHeight(72);
    for (QPushButton* button : {clear_, bitBtn1_}) {
        button->setFixedSize(24, 24);
    }
    // The second button has no action; it is kept out of sight.
    bitBtn1_->hide();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(clear_);
    buttons->addWidget(bitBtn1_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(clear_, &QPushButton::clicked, this, &TF_Skelda::BB_ClearClick);
    resize(560, 90);
}

void TF_Skelda::BB_ClearClick() {
    view_->clear();
}

void TF_Skelda::PlaceBeside(const QWidget& main, const QRect& cover) {
    // The height of the view as set now; the width as the user left it.
    resize(width(), sizeHint().height());
    ostrel::PlaceBeside(*this, main, cover);
}

void TF_Skelda::enterEvent(QEnterEvent* event) {
    view_->setFixedHeight(kExpandedViewHeight);
    adjustSize();
    MoveOnScreen(*this, pos());
    QWidget::enterEvent(event);
}

void TF_Skelda::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known once shown: the place is checked again with it.
    MoveOnScreenOnceShown(*this, pos());
}

}  // namespace ostrel
