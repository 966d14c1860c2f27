#include "devices/widgets/crc_labels.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "devices/crc32_check.h"
#include "engine/ui_bridge.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

constexpr int kWidestAnswer = 280;

}  // namespace

struct CrcLabels::Link {
    QLabel* label;
    QLineEdit* edit;
    std::unique_ptr<T_CRC32> check;
    uint64_t generation = 0;  // of the check whose texts the label takes
};

CrcLabels::CrcLabels(std::vector<CrcLink> links, std::function<std::string()> tool)
    : tool_(std::move(tool)) {
    for (const CrcLink& link : links) {
        links_.push_back(std::make_unique<Link>(Link{link.label, link.edit, nullptr}));
        link.label->installEventFilter(this);
        const std::size_t index = links_.size() - 1;
        connect(link.edit, &QLineEdit::textChanged, this, [this, index] { Forget(index); });
    }
}

CrcLabels::~CrcLabels() {
    // Every tool still running is ended and its worker waited for; what they
    // had queued for the labels finds this object gone and is dropped.
    for (auto& link : links_) {
        link->check.reset();
    }
}

std::function<std::string()> CrcLabels::DefaultTool() {
    return [] { return Crc32ToolPath(); };
}

bool CrcLabels::Running(const QLabel* label) const {
    for (const auto& link : links_) {
        if (link->label == label) {
            return link->check && !link->check->Finished();
        }
    }
    return false;
}

void CrcLabels::StartCrc32(const std::string& path, QLabel* label) {
    for (std::size_t index = 0; index < links_.size(); ++index) {
        Link& link = *links_[index];
        if (link.label != label) {
            continue;
        }
        // An older check of this link ends first: its answer is not wanted.
        link.check.reset();
        const uint64_t generation = ++link.generation;
        QPointer<CrcLabels> self(this);
        link.check = std::make_unique<T_CRC32>(
            tool_(), path, [self, index, generation](const Crc32Update& update) {
                ApplicationBridge().Post([self, index, generation, update] {
                    if (self) {
                        self->Show(index, generation, update);
                    }
                });
            });
        return;
    }
}

void CrcLabels::Forget(std::size_t index) {
    // A checksum shown beside another path than the one now in the edit would
    // pass for that file's; a check still running for the old path is not wanted.
    Link& link = *links_.at(index);
    link.check.reset();
    ++link.generation;
    link.label->setText(QString::fromStdString(CatalogueText(Msg::kCalculateCrc)));
    link.label->setToolTip({});
}

void CrcLabels::Show(std::size_t index, uint64_t generation, const Crc32Update& update) {
    Link& link = *links_.at(index);
    if (generation != link.generation) {
        return;
    }
    // The answer as the tool gave it, less the line end it closes with (a
    // second, empty line would lift the link off its edit's line); one that
    // would widen the page (an error naming a long path) is cut short, whole
    // in the tool tip.
    QString text = QString::fromStdString(update.label);
    while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    const QFontMetrics metrics(link.label->font());
    if (metrics.horizontalAdvance(text.trimmed()) > kWidestAnswer) {
        link.label->setText(metrics.elidedText(text.trimmed(), Qt::ElideRight, kWidestAnswer));
        link.label->setToolTip(text.trimmed());
    } else {
        link.label->setText(text);
        link.label->setToolTip({});
    }
    if (!update.notice.empty()) {
        ShowNotice(update.notice);
    }
}

void CrcLabels::Clicked(Link& link) {
    StartCrc32(QFile::encodeName(link.edit->text()).toStdString(), link.label);
}

bool CrcLabels::eventFilter(QObject* watched, QEvent* event) {
    for (auto& link : links_) {
        if (link->label != watched || !link->label->isEnabled()) {
            continue;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                link->label->rect().contains(mouse->position().toPoint())) {
                Clicked(*link);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                Clicked(*link);
                return true;
            }
            if (key == Qt::Key_Escape && Running(link->label)) {
                Forget(static_cast<std::size_t>(&link - links_.data()));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
