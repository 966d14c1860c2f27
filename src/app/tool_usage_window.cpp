#include "app/tool_usage_window.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ostrel {

TF_Pop2::TF_Pop2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint),
      scrollBox1_(new QScrollArea(this)),
      label1_(new QLabel) {
    setObjectName("F_Pop2");
    scrollBox1_->setObjectName("ScrollBox1");
    label1_->setObjectName("Label1");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(8);
    scrollBox1_->setFont(fixed);
    label1_->setFont(fixed);
    label1_->setTextFormat(Qt::PlainText);
    label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scrollBox1_->setWidget(label1_);
    scrollBox1_->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(scrollBox1_);
    setMinimumSize(120, 60);
}

void TF_Pop2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ostrel
