#include "engine/widgets/result_window.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "i18n/site_address.h"
#include "ui/widgets/open_address.h"

namespace ostrel {

TF_Results::TF_Results(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      label1_(new QLabel(this)),
      label2_(new QLabel(this)),
      label3_(new QLabel(this)),
      button1_(new QPushButton("&Ok", this)) {
    setObjectName("F_Results");
    setWindowTitle(" Ostrel");
    label1_->setObjectName("Label1");
    label2_->setObjectName("Label2");
    label3_->setObjectName("Label3");
    // The names and values hold paths and catalogue texts; only the link is markup.
    label1_->setTextFormat(Qt::PlainText);
    label2_->setTextFormat(Qt::PlainText);
    button1_->setObjectName("Button1");
    label3_->setText("<a href=\"site\">Ostrel</a>");
    label3_->setTextFormat(Qt::RichText);
    label3_->setCursor(Qt::PointingHandCursor);
    label3_->hide();
    connect(label3_, &QLabel::linkActivated, this, [this] {
        OpenAddress(QUrl(QString::fromStdString(SiteRootUrl())));
        emit siteClicked();
    });
    connect(button1_, &QPushButton::clicked, this, &TF_Results::Button1Click);
    button1_->setDefault(true);
    Fill({}, {});
}

void TF_Results::Fill(const QString& names, const QString& values) {
    label1_->setText(names);
    label2_->setText(values);
    label1_->adjustSize();
    label2_->adjustSize();
    button1_->adjustSize();
    label3_->adjustSize();
    // The values start where the names end; the window holds both with its
    // border on each side and the button centred below.
    const int width = std::max(label1_->width() + label2_->width() + 2 * kBorderWidth + 10, 160);
    const int textHeight = std::max(label1_->height(), label2_->height());
    label1_->move(kBorderWidth, kBorderWidth);
    label2_->move(kBorderWidth + label1_->width(), kBorderWidth);
    int y = kBorderWidth + textHeight + 8;
    label3_->move((width - label3_->width()) / 2, y);
    if (label3_->isVisibleTo(this)) {
        y += label3_->height() + 6;
    }
    button1_->move((width - button1_->width()) / 2, y);
    setFixedSize(width, y + button1_->height() + kBorderWidth);
}

void TF_Results::Button1Click() {
    reject();
}

void TF_Results::ShowInTurn(const QString& names, const QString& values, QWidget* owner,
                            bool siteLink) {
    waiting_.push_back({names, values, owner, siteLink});
    // One window and one modal loop: a second exec() on the open window would
    // put the new result over the first, and one Ok would close both.
    if (showing_) {
        return;
    }
    showing_ = true;
    const QPointer<TF_Results> self(this);
    while (!waiting_.empty()) {
        const Result result = waiting_.front();
        waiting_.pop_front();
        label3_->setVisible(result.siteLink);
        Fill(result.names, result.values);
        if (result.owner != nullptr) {
            const QRect frame = result.owner->frameGeometry();
            move(frame.x() + (frame.width() - width()) / 2,
                 frame.y() + (frame.height() - height()) / 2);
        }
        exec();
        if (self == nullptr) {
            return;
        }
        label3_->hide();
        if (isVisible()) {
            // The modal loop was ended from outside (the program is ending):
            // nothing more is shown.
            hide();
            waiting_.clear();
        }
    }
    showing_ = false;
}

void ShowResultsWindow(TF_Results& window, const std::string& names, const std::string& values,
                       QWidget* owner, bool siteLink) {
    window.ShowInTurn(QString::fromStdString(names), QString::fromStdString(values), owner,
                      siteLink);
}

}  // namespace ostrel
