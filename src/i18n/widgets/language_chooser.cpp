#include "i18n/widgets/language_chooser.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "i18n/catalogue.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/flags.h"
#include "ui/widgets/skin_palette.h"

namespace ostrel {

namespace {

constexpr double kIdleOpacity = 200.0 / 255.0;

constexpr int kItemHeight = 44;

// Entries alternate white and pale grey, each with its flag; the selected
// one is pale blue with bold blue text.
class LanguageDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int text = option.fontMetrics.horizontalAdvance(index.data().toString());
        return {kFlagWidth + text + 32, kItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QRect r = option.rect;
        QColor back = index.row() % 2 == 1 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEE, 0xF3, 0xF4);
        QFont font = option.font;
        QColor text = option.palette.color(QPalette::Text);
        if (selected) {
            back = QColor(0xC5, 0xD1, 0xF8);
            text = QColor(0, 0, 0xFF);
            font.setBold(true);
        }
        // The rows keep their own light colours: a dark skin's light text
        // gives way to one that reads on them.
        text = ReadableOn(back, text);
        const int d = (r.height() - kFlagHeight) / 2;
        painter->save();
        painter->fillRect(r, back);
        painter->setFont(font);
        painter->setPen(text);
        // Laid out left to right, then mirrored for a right-to-left reading.
        const int textLeft = r.left() + kFlagWidth + 2 * d + 8;
        const QRect textArea(textLeft, r.top(), r.right() - textLeft + 1, r.height());
        const QRect flagArea(r.left() + 4, r.top() + d, kFlagWidth, kFlagHeight);
        const Qt::LayoutDirection direction = option.direction;
        painter->drawText(QStyle::visualRect(direction, r, textArea),
                          Qt::AlignVCenter | QStyle::visualAlignment(direction, Qt::AlignLeft),
                          index.data().toString());
        painter->drawPixmap(QStyle::visualRect(direction, r, flagArea), LanguageFlag(index.row()));
        painter->restore();
    }
};

}  // namespace

TF_Langue::TF_Langue(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      group_(new QGroupBox(this)),
      language_(new QComboBox(group_)),
      askMe_(new QCheckBox(group_)),
      rightLeft_(new QCheckBox(group_)),
      button1_(new QPushButton("Ok", this)) {
    setObjectName("F_Langue");
    setWindowTitle(" Choose language ");
    group_->setObjectName("GB_Langue");
    language_->setObjectName("CB_Langue");
    askMe_->setObjectName("CB_AskMe");
    rightLeft_->setObjectName("CB_RightLeft");
    button1_->setObjectName("Button1");
    button1_->setDefault(true);

    group_->setTitle(" Language ");
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        language_->addItem(QIcon(LanguageFlag(language)),
                           QString::fromStdString(Catalogue.At(240, language)));
    }
    language_->setItemDelegate(new LanguageDelegate(language_));
    language_->setMaxVisibleItems(6);
    // A scrolling list of six, not a menu over the whole screen.
    language_->setStyleSheet("QComboBox { combobox-popup: 0; }");
    // A scroll bar tells that there are more than the six shown.
    language_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    language_->setMinimumWidth(220);
    language_->setIconSize(QSize(kFlagWidth / 2, kFlagHeight / 2));
    askMe_->setText("Don't ask me again");
    askMe_->setChecked(true);
    rightLeft_->setText("Write right to left (for Persian)");

    auto* inner = new QVBoxLayout(group_);
    inner->addWidget(language_);
    inner->addWidget(askMe_);
    inner->addWidget(rightLeft_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button1_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group_);
    layout->addLayout(buttons);
    setWindowOpacity(kIdleOpacity);

    // FormCreate: English until a choice is read or made.
    language_->setCurrentIndex(0);
    CurrentLanguage = 0;

    connect(button1_, &QPushButton::clicked, this, &TF_Langue::Button1Click);
    connect(language_, &QComboBox::activated, this, &TF_Langue::CB_Options_LangueChange);
    connect(askMe_, &QCheckBox::clicked, this, &TF_Langue::CB_AskMeClick);
    connect(rightLeft_, &QCheckBox::toggled, this, &TF_Langue::CB_RightLeftClick);
}

void TF_Langue::Button1Click() {
    CurrentLanguage = std::max(0, language_->currentIndex());
    hide();
    ApplyTexts();
    if (askMe_->isChecked()) {
        emit firstLineChanged(true);
    }
    if (mainForm_ != nullptr) {
        mainForm_->setWindowOpacity(1.0);
        if (languageSlot_ != nullptr) {
            MoveLanguageGroupToOptions(*this, *languageSlot_);
        }
        mainForm_->setEnabled(true);
        if (pages_ != nullptr) {
            pages_->setCurrentIndex(pageOnConfirm_);
        }
        mainForm_->raise();
        mainForm_->activateWindow();
    }
    hide();
}

void TF_Langue::CB_Options_LangueChange(int index) {
    CurrentLanguage = std::max(0, index);
    ApplyTexts();
    CB_AskMeClick();
}

void TF_Langue::CB_AskMeClick() {
    emit firstLineChanged(false);
}

void TF_Langue::CB_RightLeftClick() {
    SetRightToLeft(rightLeft_->isChecked());
}

void TF_Langue::closeEvent(QCloseEvent* event) {
    // The close box confirms like OK.
    if (!confirming_) {
        confirming_ = true;
        Button1Click();
        confirming_ = false;
    }
    event->accept();
}

void TF_Langue::reject() {
    // Escape confirms too: the main window must never stay disabled.
    Button1Click();
}

void TF_Langue::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TF_Langue::enterEvent(QEnterEvent* event) {
    setWindowOpacity(1.0);
    QDialog::enterEvent(event);
}

void TF_Langue::leaveEvent(QEvent* event) {
    // The top edge itself counts as outside.
    const QRect frame = frameGeometry();
    const QPoint at = QCursor::pos();
    const bool inside = at.x() >= frame.left() && at.x() < frame.left() + frame.width() &&
                        at.y() > frame.top() && at.y() < frame.top() + frame.height();
    if (!inside) {
        setWindowOpacity(kIdleOpacity);
    }
    QDialog::leaveEvent(event);
}

void MoveLanguageGroupToOptions(TF_Langue& chooser, QWidget& languageSlot) {
    QGroupBox* group = chooser.GB_Langue();
    if (group->parentWidget() == &languageSlot) {
        return;
    }
    chooser.layout()->removeWidget(group);
    group->setParent(&languageSlot);
    if (languageSlot.layout() != nullptr) {
        languageSlot.layout()->addWidget(group);
    }
    group->show();
}

}  // namespace ostrel
