#include "devices/widgets/file_details_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "devices/crc32_check.h"
#include "engine/ui_bridge.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/skin_palette.h"

namespace ostrel {

namespace {

constexpr int kBorderWidth = 10;
// Wide enough for the facts of every language; longer texts wrap.
constexpr int kTextWidth = 420;

QLabel* PlainLabel(QWidget* parent, const char* name, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return QString::fromStdString(text);
}

}  // namespace

TF_Details::TF_Details(QWidget* parent, std::function<std::string()> tool)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      tool_(std::move(tool)),
      file_(PlainLabel(this, "L_Details_File", false)),
      names_(PlainLabel(this, "L_Details_Names", false)),
      values_(PlainLabel(this, "L_Details_Values", false)),
      verdict_(PlainLabel(this, "L_Details_Verdict", true)),
      rules_(PlainLabel(this, "L_Details_Rules", true)),
      gauge_(new TCGauge(TCGauge::Kind::kHorizontalBar, this)),
      checkText_(PlainLabel(this, "L_Details_Check", true)),
      checkButton_(new QPushButton(this)),
      closeButton_(new QPushButton(this)) {
    setObjectName("F_Details");
    gauge_->setObjectName("CG_Details");
    gauge_->setFixedHeight(20);
    checkButton_->setObjectName("B_Details_Check");
    closeButton_->setObjectName("B_Details_Close");
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    // One column each: a line in a right-to-left language keeps to the
    // column's edge instead of running to the far side.
    for (QLabel* column : {names_, values_}) {
        column->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    }
    for (QLabel* wrapped : {verdict_, rules_, checkText_}) {
        wrapped->setFixedWidth(kTextWidth);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(file_);
    auto* facts = new QHBoxLayout;
    facts->addWidget(names_, 0, Qt::AlignTop);
    facts->addWidget(values_, 1, Qt::AlignTop);
    layout->addLayout(facts);
    layout->addWidget(verdict_);
    layout->addWidget(rules_);
    layout->addWidget(gauge_);
    layout->addWidget(checkText_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(checkButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    connect(checkButton_, &QPushButton::clicked, this,
            [this] { Checking() ? StopCheck() : StartCheck(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    ApplyTexts();
}

TF_Details::~TF_Details() {
    // The worker is waited for; what it had queued finds the window gone.
    check_.reset();
}

std::function<std::string()> TF_Details::DefaultTool() {
    return [] { return Crc32ToolPath(); };
}

void TF_Details::ApplyTexts() {
    setWindowTitle(QString::fromStdString(CatalogueText(Msg::kDetailsTitle)));
    closeButton_->setText(QString::fromStdString(ListField(CaptionText(Msg::kButtonCaptions), 2)));
    SetCheckButton();
    if (!path_.empty()) {
        ShowFacts();
    }
}

void TF_Details::SetCheckButton() {
    checkButton_->setText(
        QString::fromStdString(CaptionText(Checking() ? Msg::kCheckStop : Msg::kCheck)));
    checkButton_->setEnabled(facts_.IsContainer());
}

void TF_Details::ShowFile(const std::string& path, QWidget* owner) {
    StopCheck();
    path_ = path;
    outcome_.reset();
    facts_ = ReadFileFacts(tool_(), path);
    ApplyTexts();
    checkText_->clear();
    gauge_->SetProgress(0);
    gauge_->hide();
    adjustSize();
    if (owner != nullptr && !isVisible()) {
        const QRect frame = owner->frameGeometry();
        move(frame.x() + (frame.width() - width()) / 2,
             frame.y() + (frame.height() - height()) / 2);
    }
    show();
    raise();
    activateWindow();
}

void TF_Details::ShowFacts() {
    const QString shown = QFile::decodeName(QByteArray::fromStdString(path_));
    file_->setText(ShownPath(fontMetrics().elidedText(shown, Qt::ElideMiddle, kTextWidth)));
    file_->setToolTip(shown);
    if (!facts_.read) {
        names_->clear();
        values_->clear();
        verdict_->show();
        verdict_->setText(QString::fromStdString(facts_.error));
        verdict_->setPalette(palette());
        rules_->hide();
        return;
    }
    const FactTexts texts = FactLines(facts_);
    names_->setText(QString::fromStdString(texts.names));
    values_->setText(QString::fromStdString(texts.values));
    if (!facts_.IsContainer()) {
        verdict_->hide();
        rules_->hide();
        return;
    }
    // A check that answered knows more than the index (every block's header).
    if (outcome_ && outcome_->ran) {
        ShowVerdict(outcome_->playsOnPsp, outcome_->rules);
    } else {
        ShowVerdict(facts_.playsOnPsp, facts_.rules);
    }
}

void TF_Details::ShowVerdict(bool plays, const std::vector<FileRule>& rules) {
    verdict_->show();
    verdict_->setText(QString::fromStdString(VerdictText(plays)));
    // Green or red: the deep shade on light skins, the light one on dark
    // skins; black or white only when neither reads.
    const QColor background = palette().color(QPalette::Window);
    const QColor deep = plays ? QColor(0x1B, 0x8A, 0x1B) : QColor(0xD0, 0x10, 0x10);
    const QColor light = plays ? QColor(0x6F, 0xE0, 0x6F) : QColor(0xFF, 0x7A, 0x7A);
    QColor shown = ReadableOn(background, deep);
    if (shown != deep) {
        shown = ReadableOn(background, light);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shown);
    verdict_->setPalette(colours);
    const std::vector<std::string> lines = RuleTexts(rules, facts_);
    rules_->setText(Joined(lines));
    rules_->setVisible(!lines.empty());
}

void TF_Details::StartCheck() {
    if (Checking() || !facts_.IsContainer()) {
        return;
    }
    const std::uint64_t generation = ++generation_;
    QPointer<TF_Details> self(this);
    const auto post = [self](std::function<void(TF_Details&)> work) {
        ApplicationBridge().Post([self, work = std::move(work)] {
            if (self) {
                work(*self);
            }
        });
    };
    check_ = std::make_unique<FileCheck>(
        tool_(), path_,
        [post, generation](int percent) {
            post([generation, percent](TF_Details& w) { w.CheckProgress(generation, percent); });
        },
        [post, generation](const CheckOutcome& outcome) {
            post([generation, outcome](TF_Details& w) { w.CheckAnswered(generation, outcome); });
        });
    gauge_->SetProgress(0);
    gauge_->show();
    checkText_->setText(QString::fromStdString(CatalogueText(Msg::kChecking)));
    SetCheckButton();
}

void TF_Details::StopCheck() {
    if (!check_) {
        return;
    }
    ++generation_;  // whatever the worker queued is not wanted now
    check_.reset();
    CheckOutcome stopped;
    stopped.stopped = true;
    checkText_->setText(Joined(CheckTexts(stopped)));
    SetCheckButton();
}

void TF_Details::CheckProgress(std::uint64_t generation, int percent) {
    if (generation == generation_ && check_) {
        gauge_->SetProgress(percent);
    }
}

void TF_Details::CheckAnswered(std::uint64_t generation, const CheckOutcome& outcome) {
    if (generation != generation_ || !check_) {
        return;
    }
    check_.reset();
    outcome_ = std::make_unique<CheckOutcome>(outcome);
    if (outcome.ran) {
        gauge_->SetProgress(100);
    }
    checkText_->setText(Joined(CheckTexts(outcome)));
    ShowFacts();
    SetCheckButton();
    emit checkEnded();
}

void TF_Details::hideEvent(QHideEvent* event) {
    StopCheck();
    QDialog::hideEvent(event);
}

}  // namespace ostrel
