#include "batch/widgets/wait_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

TF_Wait::TF_Wait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      groupBox1_(new QGroupBox(this)),
      groupBox2_(new QGroupBox(this)),
      label2_(new QLabel(groupBox1_)),
      listBox1_(new QListWidget(groupBox2_)),
      panel1_(new QWidget(this)),
      button1_(new QPushButton("&Ok", panel1_)) {
    setObjectName("F_Wait");
    setWindowTitle(" Please Wait ");
    groupBox1_->setObjectName("GroupBox1");
    groupBox2_->setObjectName("GroupBox2");
    label2_->setObjectName("Label2");
    label2_->setTextFormat(Qt::PlainText);
    listBox1_->setObjectName("ListBox1");
    panel1_->setObjectName("Panel1");
    button1_->setObjectName("Button1");
    button1_->setDefault(true);

    label2_->setFixedWidth(350);
    label2_->setWordWrap(false);
    (new QVBoxLayout(groupBox1_))->addWidget(label2_);
    listBox1_->setFixedSize(350, 81);
    listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    (new QVBoxLayout(groupBox2_))->addWidget(listBox1_);
    auto* buttons = new QHBoxLayout(panel1_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(button1_);
    buttons->addStretch();
    panel1_->hide();

    // Parts stack from the top and the window fits what is visible.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(groupBox1_);
    layout->addWidget(groupBox2_);
    layout->addWidget(panel1_);
    connect(button1_, &QPushButton::clicked, this, &TF_Wait::okPressed);
}

void TF_Wait::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TF_Wait::keyPressEvent(QKeyEvent* event) {
    // Escape would close a dialog; the user cannot end the wait.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ostrel
