#include "batch/widgets/detached_grid_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "i18n/catalogue.h"

namespace ostrel {

TF_Detach::TF_Detach(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      grid_(new QTableView(this)) {
    setObjectName("F_Detach");
    // Captioned once, in the language of its creation.
    setWindowTitle(QString::fromStdString(CatalogueText(77)));
    grid_->setObjectName("SG_Lots_Detach");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->horizontalHeader()->setDefaultSectionSize(83);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->verticalHeader()->setDefaultSectionSize(19);
    grid_->setShowGrid(true);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(grid_);
    resize(672 + 20, 200 + 20);
}

void TF_Detach::ShowRowsOf(QAbstractItemModel* model) {
    grid_->setModel(model);
    grid_->setColumnWidth(0, 140);
    grid_->setColumnWidth(1, 106);
    grid_->setRowHeight(0, 17);
}

}  // namespace ostrel
