#include "app/main_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/job_control.h"
#include "app/pages.h"
#include "app/skin_list.h"
#include "engine/tool_set.h"
#include "i18n/catalogue.h"
#include "i18n/widgets/apply_texts.h"
#include "settings/settings_file.h"
#include "settings/widgets/settings_controls.h"
#include "ui/dialogs.h"
#include "ui/widgets/picture_button.h"

namespace ostrel {

namespace {

constexpr int kHintHidePauseMs = 7500;

struct Page {
    const char* name;
    void (*build)(QWidget*);
};

void SelectEntry(QComboBox& combo, const QString& entry) {
    const int index = combo.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo.setCurrentIndex(index);
    }
}

}  // namespace

TF_MainForm::TF_MainForm(QWidget* parent)
    : QMainWindow(parent),
      pages_(new QTabWidget(this)),
      popupMenu_(new QMenu(this)),
      debugView_(new QTextEdit(this)),
      dotsTimer_(new QTimer(this)),
      gridTimer_(new QTimer(this)) {
    setObjectName("F_MainForm");
    setWindowTitle(" Ostrel ");
    setEnabled(false);
    setWindowOpacity(1.0);
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    central->setObjectName("MainForm_Client");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* banner = new QWidget(central);
    banner->setObjectName("P_Banniere");
    BuildBanner(banner);
    layout->addWidget(banner);

    pages_->setObjectName("PC_Principal");
    const Page pages[] = {{"TS_Compression", BuildCompressionPage},
                          {"TS_Decompression", BuildDecompressionPage},
                          {"TS_Lots", nullptr},
                          {"TS_Options", BuildOptionsPage},
                          {"TS_Apropos", BuildAboutPage},
                          {"TS_InfoSys", BuildInfoSysPage}};
    popupMenu_->setObjectName("PopupMenu1");
    for (const Page& page : pages) {
        auto* sheet = new QWidget(pages_);
        sheet->setObjectName(page.name);
        if (page.build != nullptr) {
            page.build(sheet);
        } else {
            BuildBatchPage(sheet, popupMenu_);
        }
        pages_->addTab(sheet, QString());
    }
    layout->addWidget(pages_, 1);
    setCentralWidget(central);

    // The full tool output of single jobs is kept here, out of sight.
    debugView_->setObjectName("RE_Debug");
    debugView_->setReadOnly(true);
    debugView_->hide();
    dotsTimer_->setObjectName("Timer_PetitsPoints");
    dotsTimer_->setInterval(250);
    gridTimer_->setObjectName("Timer_RefreshStringGrid");
    gridTimer_->setInterval(500);

    if (auto* preview = findChild<PictureButton*>("Options_Panel_Preview")) {
        connect(preview, &PictureButton::clicked, this, &TF_MainForm::Options_Panel_PreviewClick);
    }
    if (auto* skins = findChild<QComboBox*>("CB_SKINS")) {
        connect(skins, &QComboBox::activated, this,
                [this, skins] { emit skinChanged(skins->currentText()); });
    }

    resize(sizeHint().expandedTo(QSize(920, 680)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(size().boundedTo(area.size()));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TF_MainForm::~TF_MainForm() {
    // The credit labels live on the About page and go with it.
    FreeCreditLabels();
}

bool TF_MainForm::FormCreate(const ReminderSources& reminder) {
    BuildCatalogue();
    if (const std::optional<int> message = DrawReminder(reminder)) {
        ShowMessageBox(CatalogueText(*message), kMsgInformation, kBtnOk);
    }
    if (auto* grid = findChild<QTableWidget*>("SG_Lots_Resultats")) {
        grid->setColumnWidth(1, 106);
        grid->setRowHeight(0, 17);
    }
    if (auto* list = findChild<QListWidget*>("CLB_Lots_Fichiers")) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    for (QWidget* widget : findChildren<QWidget*>()) {
        widget->setToolTipDuration(kHintHidePauseMs);
    }
    terminating_ = !CheckToolSet();
    // Hiding the pointer while typing is a desktop setting on Linux, left to
    // the user; and no start-up page is loaded: the update check fetches
    // its page when asked.
    return !terminating_;
}

void TF_MainForm::FormShow() {
    auto* skins = findChild<QComboBox*>("CB_SKINS");
    if (skins == nullptr) {
        return;
    }
    skins->clear();
    for (const std::string& entry : SkinEntries()) {
        skins->addItem(QString::fromStdString(entry));
    }
    SelectEntry(*skins, kDefaultSkinEntry);
    if (const std::optional<LanguageLine> line = ReadLanguageLine()) {
        SelectEntry(*skins, " " + QString::fromStdString(line->skinName));
    }
    emit skinChanged(skins->currentText());
    Options_Panel_PreviewClick();
}

void TF_MainForm::Options_Panel_PreviewClick() {
    FreeCreditLabels();
    CreditLabels = std::make_unique<CreditLabelBlock>();
    CreditLabels->fill(nullptr);
    BuildCreditLabels(*CreditLabels, 88, 224, CatalogueText(107));
}

void TF_MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool TF_MainForm::FormClose() {
    if (terminating_) {
        return true;
    }
    const bool killFirst = [this] {
        auto* box = findChild<QAbstractButton*>("CB_Options_KillBeforeQuit");
        return box != nullptr && box->isChecked();
    }();
    if (killFirst) {
        bool mayClose = true;
        if (jobs_ != nullptr) {
            if (jobs_->CompressionActive()) {
                jobs_->StopCompression();
                mayClose = false;
                PendingQuit = true;
            }
            if (jobs_->DecompressionActive()) {
                jobs_->StopDecompression();
                mayClose = false;
                PendingQuit = true;
            }
            for (int task = 0; task < jobs_->BatchTaskCount(); ++task) {
                if (jobs_->BatchTaskActive(task)) {
                    jobs_->StopBatch();
                    mayClose = false;
                    PendingQuit = true;
                }
            }
        }
        CaptureSettings(*this);
        SaveSettings();
        // The credits stay on the page while the window stays open.
        if (mayClose) {
            FreeCreditLabels();
        }
        return mayClose;
    }
    CaptureSettings(*this);
    SaveSettings();
    if (jobs_ != nullptr) {
        jobs_->ForgetBatch();
    }
    FreeCreditLabels();
    return true;
}

void TF_MainForm::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        event->accept();
        // Closing the main window ends the program, whatever else is open.
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

}  // namespace ostrel
