#include "app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/choice_lists.h"
#include "app/job_control.h"
#include "app/options/skin_tab.h"
#include "app/own_settings_controls.h"
#include "app/pages.h"
#include "engine/completion_actions.h"
#include "engine/tool_set.h"
#include "i18n/catalogue.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/credit_labels.h"
#include "settings/settings_file.h"
#include "settings/widgets/settings_controls.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

constexpr int kHintHidePauseMs = 7500;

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
    controls_.banner = BuildBanner(banner);
    layout->addWidget(banner);

    pages_->setObjectName("PC_Principal");
    controls_.pages = pages_;
    popupMenu_->setObjectName("PopupMenu1");
    const auto sheet = [this](const char* name) {
        auto* page = new QWidget(pages_);
        page->setObjectName(name);
        pages_->addTab(page, QString());
        return page;
    };
    controls_.compression = BuildCompressionPage(sheet("TS_Compression"));
    controls_.decompression = BuildDecompressionPage(sheet("TS_Decompression"));
    controls_.batch = BuildBatchPage(sheet("TS_Lots"), popupMenu_);
    controls_.options = BuildOptionsPage(sheet("TS_Options"));
    controls_.about = BuildAboutPage(sheet("TS_Apropos"));
    controls_.infoSys = BuildInfoSysPage(sheet("TS_InfoSys"));
    credits_ = std::make_unique<CreditLabels>(*controls_.about.page);
    MakeChoiceListsTypeProof(controls_);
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
    controls_.debugView = debugView_;
    controls_.dotsTimer = dotsTimer_;
    controls_.gridTimer = gridTimer_;

    resize(sizeHint().expandedTo(QSize(920, 680)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(size().boundedTo(area.size()));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TF_MainForm::~TF_MainForm() = default;

bool TF_MainForm::FormCreate(const ReminderSources& reminder) {
    BuildCatalogue();
    if (const std::optional<int> message = DrawReminder(reminder)) {
        ShowMessageBox(CatalogueText(*message), kMsgInformation, kBtnOk);
    }
    controls_.batch.results->setColumnWidth(1, 106);
    controls_.batch.results->setRowHeight(0, 17);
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
    if (skins_ == nullptr) {
        return;
    }
    const std::optional<LanguageLine> line = ReadLanguageLine();
    skins_->Start(line ? line->skinName : std::string());
}

void TF_MainForm::RebuildCreditLabels() {
    // One pixel higher than the texts lay them out.
    credits_->Rebuild(224, CreditLinkColour());
}

void TF_MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TF_MainForm::SaveAllSettings() {
    if (settings_ != nullptr) {
        CaptureSettings(*this, *settings_);
        SaveSettings(*settings_);
    }
    SaveOwnSettings(CaptureOwnSettings(controls_));
}

bool TF_MainForm::FormClose() {
    if (terminating_) {
        return true;
    }
    if (controls_.options.killBeforeQuit->isChecked()) {
        bool mayClose = true;
        if (jobs_ != nullptr && quit_ != nullptr) {
            bool stopped = false;
            bool keptRunning = false;
            const auto stop = [&](bool wentAhead) { (wentAhead ? stopped : keptRunning) = true; };
            if (jobs_->CompressionActive()) {
                stop(jobs_->StopCompression());
            }
            if (jobs_->DecompressionActive()) {
                stop(jobs_->StopDecompression());
            }
            for (int task = 0; task < jobs_->BatchTaskCount(); ++task) {
                if (jobs_->BatchTaskActive(task)) {
                    stop(jobs_->StopBatch());
                }
            }
            // Work the user chose to keep running keeps the program open with
            // nothing pending. Otherwise the end of the stopped work ends the
            // program, unless it ended already while the user was asked.
            quit_->pending = stopped && !keptRunning && jobs_->EndsToCome();
            mayClose = !keptRunning && !quit_->pending;
        }
        SaveAllSettings();
        // The credits stay on the page while the window stays open.
        if (mayClose) {
            credits_->Free();
        }
        return mayClose;
    }
    SaveAllSettings();
    if (jobs_ != nullptr) {
        jobs_->LeaveJobsRunning();
        jobs_->ForgetBatch();
    }
    credits_->Free();
    return true;
}

void TF_MainForm::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        event->accept();
        closed_ = true;
        // Closing the main window ends the program, whatever else is open.
        // Before the main loop runs (a start-up message box is up) quit()
        // does nothing: the boxes are closed, no more are shown and the
        // loop is not run.
        QCoreApplication::quit();
        CurrentDialogs().CloseAll();
    } else {
        event->ignore();
        // A quit that asked for this close did not happen either.
        CurrentSystemActions().CancelQuit();
    }
}

}  // namespace ostrel
