// The layout of the About page, of the System information page and of the
// banner above the pages.
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/form_parts.h"
#include "app/pages.h"
#include "i18n/site_address.h"
#include "platform/version.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

QLabel* LinkLabel(QWidget* parent, const QString& name, const QString& text) {
    QLabel* link = MakeLabel(parent, name, text);
    link->setProperty("tag", 1);
    link->setCursor(Qt::PointingHandCursor);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    return link;
}

}  // namespace

BannerControls BuildBanner(QWidget* banner) {
    // The logos and the banner picture make one picture: mirrored, it would
    // fall apart into three tiles with seams.
    banner->setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QLabel* left = MakeLabel(banner, "I_Logo_Gauche");
    left->setPixmap(BuiltInPicture("Image1"));
    QLabel* middle = MakeLabel(banner, "I_Banniere");
    middle->setPixmap(BuiltInPicture("Image3"));
    middle->setFixedSize(380, 100);
    QLabel* right = MakeLabel(banner, "I_Logo_Droite");
    right->setPixmap(BuiltInPicture("Image2"));
    // Version and mail sit on the banner picture; a skin moves them.
    QLabel* title = MakeLabel(middle, "L_Titre", "Ostrel");
    QFont big = title->font();
    big.setPointSize(26);
    big.setBold(true);
    title->setFont(big);
    title->adjustSize();
    title->move((380 - title->width()) / 2, 18);
    QLabel* version = MakeLabel(middle, "L_Version",
                                QString::fromUtf8(kBannerVersion.data(), kBannerVersion.size()));
    version->adjustSize();
    version->move(300, 10);
    QLabel* mail = LinkLabel(middle, "L_Mail", QString::fromStdString(ContactAddress()));
    mail->adjustSize();
    // White on the built-in banner; a skin gives them its text and link colours.
    for (QLabel* label : {title, version, mail}) {
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
    }
    mail->move((380 - mail->width()) / 2, 72);
    row->addStretch();
    row->addWidget(left);
    row->addWidget(middle);
    row->addWidget(right);
    row->addStretch();
    return {banner, left, middle, right, title, version, mail};
}

AboutPageControls BuildAboutPage(QWidget* page) {
    AboutPageControls c;
    c.page = page;
    // A designed page: fixed places over its background picture; the
    // translator credits are laid out from (88, 225) down.
    QLabel* background = MakeLabel(page, "I_Propos");
    background->setPixmap(BuiltInPicture("Image19"));
    background->setGeometry(0, 0, 562, 440);
    background->lower();
    c.background = background;
    // Captions and values above the credits, which start at y = 225.
    auto* top = new QWidget(page);
    top->setObjectName("P_Propos_Haut");
    // Laid out over the page's picture as drawn: each value just after its
    // caption, whatever the reading order of the program.
    top->setLayoutDirection(Qt::LeftToRight);
    top->setGeometry(0, 0, 880, 218);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(8, 10, 8, 4);
    grid->setVerticalSpacing(6);
    const char* captions[] = {"L_Propos_Version_", "L_Propos_Web_", "L_Propos_Mail_",
                              "L_Propos_Outils_"};
    for (int row = 0; row < 4; ++row) {
        QLabel* label = MakeLabel(top, captions[row]);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(label, row, 0);
    }
    c.version = MakeLabel(top, "L_Propos_Version");
    grid->addWidget(c.version, 0, 1);
    const QString site = QString::fromStdString(SiteAddress());
    c.web = LinkLabel(top, "L_Propos_Web", site);
    grid->addWidget(c.web, 1, 1, Qt::AlignLeft);
    c.mail = LinkLabel(top, "L_Propos_Mail", "tovesk3");
    grid->addWidget(c.mail, 2, 1, Qt::AlignLeft);
    QLabel* tools = MakeLabel(top, "L_Propos_Credits1");
    c.tools = tools;
    tools->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(tools, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    auto* update = new QPushButton(top);
    update->setObjectName("B_Options_Update");
    grid->addWidget(update, 0, 2, 2, 1, Qt::AlignTop);
    c.update = update;
    auto* donate = new QToolButton(top);
    donate->setObjectName("BB_Paypal");
    donate->setText("Donate");
    donate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    donate->setIcon(page->style()->standardIcon(QStyle::SP_DialogYesButton));
    grid->addWidget(donate, 2, 2, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
    c.donate = donate;

    // The credits' caption stays left of their column and wraps when long.
    QLabel* credits = MakeLabel(page, "L_Propos_Credits_");
    QFont bold = credits->font();
    bold.setBold(true);
    credits->setFont(bold);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits->setGeometry(8, 225, 78, 48);
    c.creditsCaption = credits;
    return c;
}

InfoSysPageControls BuildInfoSysPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* memo = new QTextEdit(page);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    memo->setLineWrapMode(QTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    memo->setFont(fixed);
    memo->setMinimumSize(550, 281);
    layout->addWidget(memo, 1);

    auto* bottom = new QHBoxLayout;
    auto* drives = new QTableWidget(1, 10, page);
    drives->setObjectName("SG_InfoSys");
    drives->horizontalHeader()->hide();
    drives->verticalHeader()->hide();
    drives->verticalHeader()->setMinimumSectionSize(1);
    drives->verticalHeader()->setDefaultSectionSize(18);
    drives->setSelectionBehavior(QAbstractItemView::SelectRows);
    drives->setEditTriggers(QAbstractItemView::NoEditTriggers);
    drives->setMinimumWidth(406);
    drives->setFixedHeight(150);
    for (int column = 0; column < 10; ++column) {
        drives->setItem(0, column, new QTableWidgetItem);
    }
    bottom->addWidget(drives, 1);
    QGroupBox* free = MakeGroup(page, "GB_FreeSpace");
    auto* freeLayout = new QVBoxLayout(free);
    auto* pie = new TCGauge(TCGauge::Kind::kPie, free);
    pie->setObjectName("CGauge1");
    pie->setFixedSize(108, 108);
    freeLayout->addWidget(pie, 0, Qt::AlignCenter);
    bottom->addWidget(free);
    layout->addLayout(bottom);
    return {page, memo, drives, pie, free};
}

}  // namespace ostrel
