#include "batch/widgets/U_detach_fichier.h"

#include <QCloseEvent>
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

void TF_Fichiers::closeEvent(QCloseEvent* event) {
    emit closing();
    QDialog::closeEvent(event);
}

}  // namespace ostrel
