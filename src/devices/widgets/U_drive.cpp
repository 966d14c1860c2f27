#include "devices/widgets/U_drive.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrel {

TF_Drive::TF_Drive(QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), grid_(new QTableWidget(1, 8, this)) {
    setObjectName("F_Drive");
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(18);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    resize(560, 120);
}

}  // namespace ostrel
