#include "i18n/widgets/credit_labels.h"

#include <QEvent>
#include <QLabel>
#include <QUrl>
#include <string>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "i18n/widgets/apply_texts.h"
#include "ui/widgets/open_address.h"

namespace ostrel {

namespace {

constexpr int kCreditsLeft = 88;
constexpr int kLineStep = 15;

// A label has no click signal; a link-activated rich text would change its
// caption, so the release of the left button is the click.
class ClickFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            OpenCreditLink(*static_cast<QLabel*>(watched));
            return true;
        }
        return false;
    }
};

QLabel* LinkLabel(QWidget& page, std::string_view caption, QColor colour) {
    auto* link = new QLabel(&page);
    link->setObjectName("CreditLink");
    link->setTextFormat(Qt::PlainText);
    QFont font("Tahoma", 9);
    font.setBold(true);
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, colour);
    link->setPalette(palette);
    link->setAttribute(Qt::WA_TranslucentBackground);
    link->setCursor(Qt::PointingHandCursor);
    link->setText(LabelText(std::string(caption)));
    link->adjustSize();
    link->installEventFilter(new ClickFilter(link));
    return link;
}

}  // namespace

void BuildCreditLabels(QWidget& page, std::span<QLabel*> labels, int left, int top,
                       std::string_view text, QColor linkColour) {
    // The block holds a fixed number of lines; a longer text is cut there
    // rather than written past the block.
    while (!text.empty() && labels.size() >= 2) {
        const size_t feed = text.find('\n');
        const std::string_view line =
            text.substr(0, feed == std::string_view::npos ? text.size() : feed + 1);
        auto* plain = new QLabel(&page);
        plain->setProperty("tag", 1);
        plain->setTextFormat(Qt::PlainText);
        plain->setFont(QFont("Tahoma", 10));
        plain->setAttribute(Qt::WA_TranslucentBackground);
        plain->setText(LabelText(std::string(line)));
        plain->move(left, top);
        labels[0] = plain;
        if (const size_t paren = line.find('('); paren != std::string_view::npos) {
            plain->setText(LabelText(std::string(line.substr(0, paren))));
            plain->adjustSize();
            const size_t end = line.back() == '\n' ? line.size() - 1 : line.size();
            QLabel* link = LinkLabel(page, line.substr(paren, end - paren), linkColour);
            link->move(plain->x() + plain->width() + 6, plain->y());
            link->show();
            labels[1] = link;
        } else {
            plain->adjustSize();
        }
        plain->show();
        if (feed == std::string_view::npos) {
            break;
        }
        labels = labels.subspan(2);
        top += kLineStep;
        text = text.substr(feed + 1);
    }
}

QString CreditLinkAddress(const QString& caption) {
    return "http://" + caption.mid(1, caption.size() - 2);
}

void OpenCreditLink(const QLabel& sender) {
    OpenAddress(QUrl(CreditLinkAddress(sender.text())));
}

void CreditLabels::Rebuild(int top, QColor linkColour) {
    Free();
    if (page_ == nullptr) {
        return;
    }
    CreditLabelBlock built{};
    BuildCreditLabels(*page_, built, kCreditsLeft, top, CatalogueText(Msg::kTranslatorCredits),
                      linkColour);
    for (size_t i = 0; i < built.size(); ++i) {
        labels_[i] = built[i];
    }
    shown_ = true;
}

void CreditLabels::Free() {
    for (QPointer<QLabel>& label : labels_) {
        delete label.data();
        label = nullptr;
    }
    shown_ = false;
}

std::array<QLabel*, 2 * kCreditLines> CreditLabels::Labels() const {
    std::array<QLabel*, 2 * kCreditLines> labels{};
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = labels_[i].data();
    }
    return labels;
}

}  // namespace ostrel
