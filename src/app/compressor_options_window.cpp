#include "app/compressor_options_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace ostrel {

TF_Pop::TF_Pop(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setObjectName("F_Pop");
    setWindowTitle(" Advanced options ");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TF_Pop::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Pop::done(int) {
    emit closing();
    QDialog::done(QDialog::Rejected);
}

}  // namespace ostrel
