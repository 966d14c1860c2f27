#include "engine/widgets/control_targets.h"

#include <QLabel>
#include <QTextEdit>

#include "ui/widgets/gauge.h"
#include "ui/widgets/ratio_pie.h"

namespace ostrel {

void LabelTarget::SetText(const std::string& text) {
    if (label_) {
        label_->setText(QString::fromStdString(text));
    }
}

std::string LabelTarget::Text() const {
    return label_ ? label_->text().toStdString() : "";
}

void LabelTarget::SetVisible(bool visible) {
    if (label_) {
        label_->setVisible(visible);
    }
}

void TextViewTarget::SetText(const std::string& text) {
    if (view_) {
        view_->setPlainText(QString::fromStdString(text));
    }
}

std::string TextViewTarget::Text() const {
    return view_ ? view_->toPlainText().toStdString() : "";
}

void TextViewTarget::SetVisible(bool visible) {
    if (view_) {
        view_->setVisible(visible);
    }
}

void GaugeControlTarget::SetProgress(int percent) {
    if (gauge_) {
        gauge_->SetProgress(percent);
    }
}

int GaugeControlTarget::Progress() const {
    return gauge_ ? gauge_->Progress() : 0;
}

void PieControlTarget::SetAngles(int startAngle, int endAngle) {
    if (pie_) {
        pie_->SetAngles(startAngle, endAngle);
    }
}

void PieControlTarget::SetVisible(bool visible) {
    if (pie_) {
        pie_->setVisible(visible);
    }
}

void WindowControlTarget::Show() {
    if (window_) {
        window_->show();
    }
}

void WindowControlTarget::Hide() {
    if (window_) {
        window_->hide();
    }
}

void WindowControlTarget::SetCaption(const std::string& caption) {
    if (window_) {
        window_->setWindowTitle(QString::fromStdString(caption));
    }
}

}  // namespace ostrel
