#include "batch/widgets/detached_list_window.h"

#include <QVBoxLayout>

namespace ostrel {

TF_Fichiers::TF_Fichiers(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
    setObjectName("F_Fichiers");
    setWindowTitle(" Files for batch ");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    setMinimumSize(320, 160);
    resize(525 + 2 * kBorderWidth, 220 + 2 * kBorderWidth);
}

void TF_Fichiers::done(int result) {
    // The close box passes through here too (a dialog's close rejects it);
    // Escape rejects it without a close event, and the list would stay in
    // a hidden window, out of reach.
    emit closing();
    QDialog::done(result);
}

}  // namespace ostrel
